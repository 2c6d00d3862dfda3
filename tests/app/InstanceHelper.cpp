// A start of the program for the single-instance tests. It runs the
// program's single-instance step and reports on its output what became of
// it: "first" for the running copy, which then stays until it is ended, or
// "ended <ms>" with the milliseconds the step took in a copy that ends.
#include "app/App.h"

#include <QApplication>
#include <QElapsedTimer>

#include <cstdio>

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Quillhaven"));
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
