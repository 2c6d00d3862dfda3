#include "windows/BetaDebugConsole.h"

#include "room/Main.h"
#include "windows/ConsoleTextArea.h"
#include "windows/PanelWindow.h"

#include <QCloseEvent>

BetaDebugConsole::BetaDebugConsole() : TextArea(new ConsoleTextArea(this)) {
  PanelWindow::Fill(*this, TextArea, QStringLiteral("Beta Debug Console"), QSize(640, 400));
}

BetaDebugConsole::~BetaDebugConsole() = default;

BetaDebugConsole* BetaDebugConsole::instance() {
  QPointer<BetaDebugConsole>& window = PanelWindow::The<BetaDebugConsole>();
  if (!window) window = new BetaDebugConsole();
  return window;
}

BetaDebugConsole* BetaDebugConsole::existing() { return PanelWindow::The<BetaDebugConsole>(); }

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
