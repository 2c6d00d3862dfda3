#include "ui/ChatInputField.h"

#include "platform/keyboard/Keyboard.h"

#include <QKeyEvent>

ChatInputField::ChatInputField(QWidget* parent) : QLineEdit(parent) {}

QString ChatInputField::KeyTextOf(const QKeyEvent& event) {
  // Ctrl+Backspace types the delete character, which is how the handler
  // tells the word deletion from a plain Backspace.
  if (event.key() == Qt::Key_Backspace && (event.modifiers() & Qt::ControlModifier)) return QString(QChar(127));
  return Keyboard::KeyText(event);
}

void ChatInputField::keyPressEvent(QKeyEvent* event) {
  if (KeyDown && KeyDown(KeyTextOf(*event), event->modifiers())) {
    event->accept();
    return;
  }
  QLineEdit::keyPressEvent(event);
}

bool ChatInputField::event(QEvent* event) {
  // Tab and Ctrl+Tab reach the key handler instead of moving the focus.
  if (event->type() == QEvent::KeyPress) {
    const auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab) {
      keyPressEvent(static_cast<QKeyEvent*>(event));
      return true;
    }
  }
  return QLineEdit::event(event);
}
