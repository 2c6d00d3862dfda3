#pragma once
// A chat log control: a read-only list of entries, each a label in its own
// colour followed by its text. Outside text is shown as plain text, never as
// markup.
#include <QTextEdit>

class ChatLog final : public QTextEdit {
  Q_OBJECT
 public:
  explicit ChatLog(QWidget* parent = nullptr);

  // Whether the control takes entries at all.
  [[nodiscard]] bool ShouldLog() const { return true; }
  // Appends one entry: the label in the colour (RGB), then the text in the
  // control's own colour. `flag` is accepted for callers that pass one; it
  // changes nothing here.
  void logchat(const QString& label, quint32 colour, const QString& text, bool flag);
};
