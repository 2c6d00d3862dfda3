#pragma once
// A whole number between two limits: a three-digit field to type it and a
// pair of arrows to step it by one. The owner sets the limits, then the
// value, and reads the value whenever it needs it; the field's text is where
// the user's input lives until then.
#include <QWidget>

class QLineEdit;
class QToolButton;

class NumberDialContainer : public QWidget {
  Q_OBJECT
 public:
  explicit NumberDialContainer(QWidget* parent = nullptr);

  // The field's number, truncated and clamped (upper limit first, then
  // lower); the field is rewritten only when its number differs.
  [[nodiscard]] quint8 intValue();
  // Stores the value clamped to the limits and shows it.
  void setIntValue(qint64 value);

  [[nodiscard]] QLineEdit* efield() const { return mField; }
  [[nodiscard]] QToolButton* upArrow() const { return mUp; }
  [[nodiscard]] QToolButton* downArrow() const { return mDown; }
  [[nodiscard]] quint8 intVal() const { return mIntVal; }

  void UpDownArrows1_Up();
  void UpDownArrows1_Down();

  qint64 maxlimit = 255;
  qint64 minlimit = 0;

 private:
  [[nodiscard]] qint64 clamped(qint64 value) const;

  QLineEdit* mField = nullptr;
  QToolButton* mUp = nullptr;
  QToolButton* mDown = nullptr;
  quint8 mIntVal = 0;
};
