#include "ui/ChatLog.h"

#include <QTextCursor>

ChatLog::ChatLog(QWidget* parent) : QTextEdit(parent) {
  setReadOnly(true);
  setAcceptRichText(false);
}

void ChatLog::logchat(const QString& label, quint32 colour, const QString& text, bool flag) {
  Q_UNUSED(flag);
  if (!ShouldLog()) return;
  QTextCursor cursor(document());
  cursor.movePosition(QTextCursor::End);
  if (!document()->isEmpty()) cursor.insertBlock();
  QTextCharFormat labelFormat;
  labelFormat.setForeground(QColor::fromRgb(QRgb(colour & 0xFFFFFF)));
  cursor.insertText(label, labelFormat);
  cursor.insertText(text, QTextCharFormat());
}
