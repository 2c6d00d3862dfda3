#include "ui/ThemedBevelButton.h"

#include "ui/theme/Theme.h"

#include <QMouseEvent>
#include <QPainter>

ThemedBevelButton::ThemedBevelButton(QWidget* parent) : QWidget(parent) {
  setFocusPolicy(Qt::NoFocus);
  setAttribute(Qt::WA_TranslucentBackground);
}

void ThemedBevelButton::setCaption(const QString& caption) {
  if (caption == mCaption) return;
  mCaption = caption;
  update();
}

void ThemedBevelButton::setValue(bool value) {
  mValue = value;
  update();
}

void ThemedBevelButton::paintEvent(QPaintEvent*) {
  QPainter g(this);
  g.setRenderHint(QPainter::Antialiasing);
  const bool down = mPressed || (ButtonType == 1 && mValue);
  const QColor face = Theme::GetColor(down ? QStringLiteral("accent_pressed") : QStringLiteral("bg_panel"));
  g.setPen(Theme::GetColor(QStringLiteral("border")));
  g.setBrush(face);
  g.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 3, 3);
  g.setPen(down ? Theme::GetColor(QStringLiteral("text_primary")).lighter(200)
                : Theme::GetColor(QStringLiteral("text_primary")));
  g.drawText(rect(), Qt::AlignCenter, mCaption);
}

void ThemedBevelButton::mousePressEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return;
  mPressed = true;
  update();
}

void ThemedBevelButton::mouseReleaseEvent(QMouseEvent* event) {
  if (!mPressed) return;
  mPressed = false;
  update();
  if (!rect().contains(event->position().toPoint())) return;
  if (ButtonType == 1) mValue = !mValue;
  emit Action();
}
