#include "windows/DebugConsole.h"

#include "app/Main.h"
#include "windows/ConsoleTextArea.h"

#include <QPointer>
#include <QVBoxLayout>

namespace {
QPointer<DebugConsole>& theConsole() {
  static QPointer<DebugConsole> console;
  return console;
}
}  // namespace

DebugConsole::DebugConsole() : TextArea(new ConsoleTextArea(this)) {
  setWindowTitle(QStringLiteral("Debug Console"));
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(TextArea);
  resize(640, 400);
}

DebugConsole::~DebugConsole() = default;

DebugConsole* DebugConsole::instance() {
  if (!theConsole()) theConsole() = new DebugConsole();
  return theConsole();
}

DebugConsole* DebugConsole::existing() { return theConsole(); }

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
