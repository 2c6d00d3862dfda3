#include "windows/DebugConsole.h"

#include "common/DebugCategories.h"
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
  if (!main || !main->DebugEnabled || !Globals::FindDebugCategory(category)) return;
  if (!IsCategoryEnabled(category)) return;
  Log(CategoryPrefix(category) + text, colour);
}

static_assert(Globals::DebugCat::kCount <= 32, "one bit of mCategoryFlags per category");

bool DebugConsole::IsCategoryEnabled(qint64 category) const {
  return Globals::FindDebugCategory(category) && (mCategoryFlags >> (category - 1)) & 1;
}

void DebugConsole::SetCategoryEnabled(qint64 category, bool on) {
  if (!Globals::FindDebugCategory(category)) return;
  const auto bit = quint32(1u << (category - 1));
  mCategoryFlags = on ? (mCategoryFlags | bit) : (mCategoryFlags & ~bit);
}

QString DebugConsole::CategoryPrefix(qint64 category) {
  const Globals::DebugCategory* row = Globals::FindDebugCategory(category);
  if (!row) return {};
  // Names are padded to three letters so the texts line up.
  return QStringLiteral("[%1] ").arg(QLatin1String(row->name), -3);
}
