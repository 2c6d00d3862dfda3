#pragma once
// A bevel button drawn from the theme: a plain push button (type 0) or a
// toggle (type 1, whose click inverts Value before Action). It never takes
// the keyboard focus.
#include <QString>
#include <QWidget>

class ThemedBevelButton : public QWidget {
  Q_OBJECT
 public:
  explicit ThemedBevelButton(QWidget* parent = nullptr);

  [[nodiscard]] QString Caption() const { return mCaption; }
  void setCaption(const QString& caption);
  [[nodiscard]] bool Value() const { return mValue; }
  void setValue(bool value);
  // 0 plain, 1 toggle.
  int ButtonType = 0;

 signals:
  void Action();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  QString mCaption;
  bool mValue = false;
  bool mPressed = false;
};
