#pragma once
// The program's tooltip: a title and a text shown for a control. An empty
// text leaves no tip shown.
#include <QObject>
#include <QString>

class ToolTip2 : public QObject {
  Q_OBJECT
 public:
  explicit ToolTip2(QObject* parent = nullptr) : QObject(parent) {}

  [[nodiscard]] QString Title() const { return mTitle; }
  // A title longer than 100 characters raises UnsupportedFormatException.
  void setTitle(const QString& title);
  [[nodiscard]] QString Text() const { return mText; }
  void setText(const QString& text);
  // True while the tip has a text to show.
  [[nodiscard]] bool HasTool() const { return !mText.isEmpty(); }

 private:
  QString mTitle;
  QString mText;
};
