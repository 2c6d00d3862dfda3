// A start of the program for the single-instance tests. It runs the
// program's single-instance step and reports on its output what became of
// it: "first" for the running copy, which then stays until it is ended, or
// "ended <ms>" with the milliseconds the step took in a copy that ends.
//
// With "--open" it runs the whole opening sequence instead, prints each
// message it shows as "message: <text>", answers it, and ends.
#include "app/App.h"
#include "ui/AlertService.h"

#include <QApplication>
#include <QElapsedTimer>

#include <QTimer>

#include <cstdio>

namespace {

class PrintingAlerts final : public AlertService {
 public:
  void ShowMessage(QWidget*, const QString& text, std::function<void()> done) override {
    std::printf("message: %s\n", text.toUtf8().constData());
    std::fflush(stdout);
    if (done) QTimer::singleShot(0, std::move(done));
  }
};

int openProgram() {
  AlertService::Install(std::make_unique<PrintingAlerts>());
  QTimer::singleShot(0, [] {
    if (!App::Event_Open(QCoreApplication::arguments())) QCoreApplication::quit();
  });
  // However the opening ends, the helper does not stay.
  QTimer::singleShot(10000, [] { QCoreApplication::exit(2); });
  return QApplication::exec();
}

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Quillhaven"));
  if (QCoreApplication::arguments().contains(QStringLiteral("--open"))) return openProgram();
  QElapsedTimer clock;
  clock.start();
  if (!App::OpenSingleInstance(QCoreApplication::arguments())) {
    std::printf("ended %lld\n", static_cast<long long>(clock.elapsed()));
    return 0;
  }
  std::printf(App::mainapp ? "first\n" : "unguarded\n");
  std::fflush(stdout);
  return QApplication::exec();
}
