// Quillhaven's entry point. The start-up sequence grows here as the
// application object takes shape; for now it brings up the framework and
// runs the event loop.
#include <QApplication>
#include <QStyleFactory>

int main(int argc, char** argv) {
  QApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Quillhaven"));
  QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
  return QApplication::exec();
}
