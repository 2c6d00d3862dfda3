// Quillhaven's entry point: brings up the framework and runs the
// application object's opening sequence, then its quit sequence when the
// event loop ends.
#include "app/App.h"
#include "common/StallWatch.h"
#include "graphics/GdiPlus.h"
#include "ui/menus/FileTypes.h"

#include <QApplication>
#include <QStyleFactory>

int main(int argc, char** argv) {
  QApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Quillhaven"));
  QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
  // Before any window or dialog can ask for a type.
  FileTypes::Initialize();
  // Every picture and drawing surface goes through GDI+; without it they
  // stay empty (and say so through their statuses) rather than fail.
  GdiPlus::Startup();

  if (!App::Event_Open(QCoreApplication::arguments())) return 0;
  QObject::connect(&app, &QGuiApplication::applicationStateChanged,
                   [](Qt::ApplicationState state) { Globals::AppActive = state == Qt::ApplicationActive; });
  QObject::connect(&app, &QCoreApplication::aboutToQuit, [] { App::Event_Close(); });
  return QApplication::exec();
}
