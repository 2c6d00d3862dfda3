#include "windows/BetaDebugConsole.h"

#include "app/Main.h"
#include "windows/ConsoleTextArea.h"

#include <QCloseEvent>
#include <QPointer>
#include <QVBoxLayout>

namespace {
QPointer<BetaDebugConsole>& theConsole() {
  static QPointer<BetaDebugConsole> console;
  return console;
}
}  // namespace

BetaDebugConsole::BetaDebugConsole() : TextArea(new ConsoleTextArea(this)) {
  setWindowTitle(QStringLiteral("Beta Debug Console"));
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(TextArea);
  resize(640, 400);
}

BetaDebugConsole::~BetaDebugConsole() = default;

BetaDebugConsole* BetaDebugConsole::instance() {
  if (!theConsole()) theConsole() = new BetaDebugConsole();
  return theConsole();
}

BetaDebugConsole* BetaDebugConsole::existing() { return theConsole(); }

void BetaDebugConsole::Log(const QString& text, const QColor& colour) {
  if (Paused) return;
  TextArea->AppendStamped(text, colour);
}

void BetaDebugConsole::Event_Close() {
  if (Main* main = Main::existing()) main->BetaDebugEnabled = false;
}

void BetaDebugConsole::closeEvent(QCloseEvent* event) {
  Event_Close();
  QWidget::closeEvent(event);
}
