#include "ui/controls/NumberDialContainer.h"

#include <QLineEdit>
#include <QRegularExpression>
#include <QToolButton>

#include <algorithm>
#include <cmath>

namespace {

// The number a text starts with, as the framework's text-to-number
// conversion reads it: leading blanks skipped, 0 when there is none.
double leadingNumber(const QString& text) {
  static const QRegularExpression number(QStringLiteral(R"(^\s*([+-]?(\d+\.?\d*|\.\d+)([eE][+-]?\d+)?))"));
  const auto m = number.match(text);
  return m.hasMatch() ? m.captured(1).toDouble() : 0.0;
}

QToolButton* arrow(QWidget* parent, Qt::ArrowType type, int top, int height) {
  auto* b = new QToolButton(parent);
  b->setArrowType(type);
  b->setAutoRepeat(true);
  b->setFocusPolicy(Qt::NoFocus);
  b->setGeometry(0, top, 13, height);
  return b;
}

}  // namespace

NumberDialContainer::NumberDialContainer(QWidget* parent) : QWidget(parent) {
  resize(50, 27);
  mField = new QLineEdit(this);
  mField->setGeometry(3, 4, 30, 20);
  mField->setInputMask(QStringLiteral("###"));
  mField->setText(QString());
  mField->setFocusPolicy(Qt::ClickFocus);
  QFont font = mField->font();
  font.setPointSize(9);
  mField->setFont(font);
  auto* arrows = new QWidget(this);
  arrows->setObjectName(QStringLiteral("UpDownArrows1"));
  arrows->setGeometry(34, 2, 13, 23);
  mUp = arrow(arrows, Qt::UpArrow, 0, 11);
  mDown = arrow(arrows, Qt::DownArrow, 11, 12);
  connect(mUp, &QToolButton::clicked, this, &NumberDialContainer::UpDownArrows1_Up);
  connect(mDown, &QToolButton::clicked, this, &NumberDialContainer::UpDownArrows1_Down);
}

qint64 NumberDialContainer::clamped(qint64 value) const {
  if (value > maxlimit) value = maxlimit;
  if (value < minlimit) value = minlimit;
  return value;
}

quint8 NumberDialContainer::intValue() {
  const double typed = leadingNumber(mField->text());
  // Bounded before the conversion so that no typed number can overflow it.
  const qint64 whole = static_cast<qint64>(std::trunc(std::clamp(typed, -1.0e15, 1.0e15)));
  const qint64 result = clamped(whole);
  mIntVal = static_cast<quint8>(result);
  if (leadingNumber(mField->text()) != static_cast<double>(result)) mField->setText(QString::number(result));
  return mIntVal;
}

void NumberDialContainer::setIntValue(qint64 value) {
  mIntVal = static_cast<quint8>(clamped(value));
  mField->setText(QString::number(mIntVal));
}

// The step is taken in 64 bits and clamped before it is stored, so that 255
// stepping up (or 0 stepping down) stays at its limit instead of wrapping.
void NumberDialContainer::UpDownArrows1_Up() {
  if (mIntVal == maxlimit) return;
  setIntValue(static_cast<qint64>(intValue()) + 1);
}

void NumberDialContainer::UpDownArrows1_Down() {
  if (mIntVal == minlimit) return;
  setIntValue(static_cast<qint64>(intValue()) - 1);
}
