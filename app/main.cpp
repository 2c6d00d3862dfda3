// Quillhaven's entry point: brings up the framework and the application
// object, whose opening sequence runs on the event loop's first turn and
// whose quit sequence runs as the loop ends.
#include "app/App.h"
#include "common/Globals.h"
#include "common/StallWatch.h"
#include "graphics/GdiPlus.h"
#include "props/PropM.h"
#include "ui/AlertService.h"
#include "ui/menus/FileTypes.h"

#include <QStyleFactory>
#include <QTimer>

int main(int argc, char** argv) {
  QApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
  App app(argc, argv);
  QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
  // Before any window or dialog can ask for a type.
  FileTypes::Initialize();
  // The prop bag on disk: a restore left pending and a due backup run before
  // it opens; a bag that cannot be opened ends the start.
  App::Bag.open = [] {
    PropM::RestorePropBagIfPending();
    PropM::BackupPropBagIfDue();
    return PropM::PropBagInitialize();
  };
  App::Bag.close = [] { PropM::PropBagClose(); };

  QTimer::singleShot(0, &app, [] {
    // Every picture and drawing surface goes through GDI+.
    if (!GdiPlus::Startup()) {
      AlertService::Current().ShowMessage(nullptr, QStringLiteral("GdiPlus was not loaded. Exiting program."),
                                          [] { QCoreApplication::quit(); });
      return;
    }
    // A start that ends without a window would otherwise never end.
    if (!App::Event_Open(QCoreApplication::arguments())) QCoreApplication::quit();
  });
  QObject::connect(&app, &QGuiApplication::applicationStateChanged, [](Qt::ApplicationState state) {
    if (state == Qt::ApplicationActive)
      App::Event_Activate();
    else
      Globals::AppActive = false;
  });
  QObject::connect(&app, &QCoreApplication::aboutToQuit, [] { App::Event_Close(); });
  return QApplication::exec();
}
