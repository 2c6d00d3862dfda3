#pragma once
// The script-errors window: its log receives the packet log of every
// connection whose packet logging is on.
#include <QWidget>

class ChatLog;

class ScriptErrors final : public QWidget {
  Q_OBJECT
 public:
  // The single window, created (not shown) on first use.
  static ScriptErrors* instance();
  // The window if it exists; never creates it.
  static ScriptErrors* existing();

  ChatLog* edtScriptErrorssLog = nullptr;

 private:
  ScriptErrors();
  ~ScriptErrors() override;
};
