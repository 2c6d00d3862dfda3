#include "windows/DebugConsole.h"

#include "room/Main.h"
#include "windows/ConsoleTextArea.h"
#include "windows/PanelWindow.h"

DebugConsole::DebugConsole() : TextArea(new ConsoleTextArea(this)) {
  PanelWindow::Fill(*this, TextArea, QStringLiteral("Debug Console"), QSize(640, 400));
}

DebugConsole::~DebugConsole() = default;

DebugConsole* DebugConsole::instance() {
  QPointer<DebugConsole>& window = PanelWindow::The<DebugConsole>();
  if (!window) window = new DebugConsole();
  return window;
}

DebugConsole* DebugConsole::existing() { return PanelWindow::The<DebugConsole>(); }

void DebugConsole::Log(const QString& text, const QColor& colour) {
  const Main* main = Main::existing();
  if (!main || !main->DebugEnabled || Paused) return;
  TextArea->AppendStamped(text, colour);
}

void DebugConsole::LogCat(qint64 category, const QString& text, const QColor& colour) {
  const Main* main = Main::existing();
  if (!main || !main->DebugEnabled || category < 1 || category > 8) return;
  if (!IsCategoryEnabled(category)) return;
  Log(CategoryPrefix(category) + text, colour);
}

bool DebugConsole::IsCategoryEnabled(qint64 category) const {
  return category >= 1 && category <= 8 && (mCategoryFlags >> (category - 1)) & 1;
}

void DebugConsole::SetCategoryEnabled(qint64 category, bool on) {
  if (category < 1 || category > 8) return;
  const auto bit = quint8(1u << (category - 1));
  mCategoryFlags = on ? quint8(mCategoryFlags | bit) : quint8(mCategoryFlags & ~bit);
}

QString DebugConsole::CategoryPrefix(qint64 category) {
  static const char* const prefixes[] = {"[USR] ", "[HOT] ", "[NET] ", "[GFX] ",
                                         "[WEB] ", "[IPT] ", "[UI ] ", "[BOO] "};
  if (category < 1 || category > 8) return {};
  return QString::fromLatin1(prefixes[category - 1]);
}
