#pragma once
// The main window's chat input: a one-line field that asks its owner about
// every key first (the owner may take the key, so the field does not apply
// it) and keeps carriage returns and line feeds, which the owner inserts for
// lines sent to peers with breaks in them.
#include <QLineEdit>

#include <functional>

class ChatInputField final : public QLineEdit {
  Q_OBJECT
 public:
  explicit ChatInputField(QWidget* parent = nullptr);

  // Called with the key text (Keyboard::KeyText, Ctrl+Backspace as 127) and
  // the event's modifiers; true takes the key.
  std::function<bool(const QString& key, Qt::KeyboardModifiers modifiers)> KeyDown;

  // The key text of an event as the chat input's handler reads it.
  [[nodiscard]] static QString KeyTextOf(const QKeyEvent& event);

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  bool event(QEvent* event) override;
};
