#pragma once
// The read-only text area of the diagnostics consoles and its one way of
// adding a line: "[HH:mm:ss] " + text in the given colour.
#include <QTextEdit>

class QColor;

class ConsoleTextArea final : public QTextEdit {
 public:
  explicit ConsoleTextArea(QWidget* parent);
  // Logged text comes from servers and scripts: it is always added as plain
  // text, never read as markup.
  void AppendStamped(const QString& text, const QColor& colour);
};
