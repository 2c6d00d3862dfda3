#include "windows/BetaDebugConsole.h"

#include "app/Main.h"
#include "common/CrashRing.h"

#include <QCloseEvent>
#include <QPointer>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextEdit>
#include <QVBoxLayout>

namespace {
QPointer<BetaDebugConsole>& theConsole() {
  static QPointer<BetaDebugConsole> console;
  return console;
}
}  // namespace

BetaDebugConsole::BetaDebugConsole() : TextArea(new QTextEdit(this)) {
  setWindowTitle(QStringLiteral("Beta Debug Console"));
  TextArea->setReadOnly(true);
  TextArea->setAcceptRichText(false);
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
  QString clock = Globals::LogTimeText();
  clock.truncate(8);  // HH:mm:ss
  QTextCharFormat format;
  if (colour.isValid()) format.setForeground(colour);
  QTextCursor cursor(TextArea->document());
  cursor.movePosition(QTextCursor::End);
  if (!TextArea->document()->isEmpty()) cursor.insertBlock();
  cursor.insertText(u'[' + clock + QStringLiteral("] ") + text, format);
}

void BetaDebugConsole::Event_Close() {
  if (Main* main = Main::existing()) main->BetaDebugEnabled = false;
}

void BetaDebugConsole::closeEvent(QCloseEvent* event) {
  Event_Close();
  QWidget::closeEvent(event);
}
