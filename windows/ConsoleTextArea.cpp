#include "windows/ConsoleTextArea.h"

#include "common/CrashRing.h"

#include <QColor>
#include <QTextCharFormat>
#include <QTextCursor>

ConsoleTextArea::ConsoleTextArea(QWidget* parent) : QTextEdit(parent) {
  setReadOnly(true);
  setAcceptRichText(false);
}

void ConsoleTextArea::AppendStamped(const QString& text, const QColor& colour) {
  QString clock = Globals::LogTimeText();
  clock.truncate(8);  // HH:mm:ss
  QTextCharFormat format;
  if (colour.isValid()) format.setForeground(colour);
  QTextCursor cursor(document());
  cursor.movePosition(QTextCursor::End);
  if (!document()->isEmpty()) cursor.insertBlock();
  cursor.insertText(u'[' + clock + QStringLiteral("] ") + text, format);
}
