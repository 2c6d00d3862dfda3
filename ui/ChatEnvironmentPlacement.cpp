// The room view container against the main window's chat row: the canvas
// kept within reach of the scroll bars, the label row, the chat input row
// and the horizontal scroll bar laid out under it, and the chat input's
// keyboard focus taken back from a web view on the canvas.
#include "common/CrashRing.h"
#include "common/DebugCategories.h"
#include "room/ChatEnvironment.h"
#include "room/Main.h"
#include "room/RoomCanvas.h"
#include "ui/ThemedBevelButton.h"

#include <QApplication>
#include <QColor>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>

#include <algorithm>

namespace {

constexpr qint64 kLeastMainHeight = 100;
constexpr qint64 kLabelRowRoom = 56;  // the label row never starts lower than this above the bottom
constexpr qint64 kRowHeight = 24;     // a label or field height outside 1..200 counts as this
constexpr qint64 kLargestRowHeight = 200;
constexpr qint64 kFieldBottomMargin = 4;
constexpr qint64 kWhisperButtonDrop = 2;
constexpr qint64 kButtonGap = 2;
constexpr qint64 kRowInset = 10;
constexpr qint64 kRowNarrowing = 20;
constexpr qint64 kFieldToTranslate = 8;
constexpr qint64 kStatusToWhisper = 4;

qint64 rowHeight(const QWidget& control) {
  const qint64 h = control.height();
  return h < 1 || h > kLargestRowHeight ? kRowHeight : h;
}

// Each write only when the value changes: this runs on every drag step and
// every step of a live resize.
void setLeft(QWidget& control, qint64 left) {
  if (control.x() != left) control.move(int(left), control.y());
}
void setTop(QWidget& control, qint64 top) {
  if (control.y() != top) control.move(control.x(), int(top));
}
void setWidth(QWidget& control, qint64 width) {
  if (control.width() != width) control.resize(int(width), control.height());
}

// Moves a button of the row to its place; its old place is repainted so
// that nothing of it stays behind.
void placeButton(QWidget& body, QWidget& button, qint64 left, qint64 top) {
  if (button.x() == left && button.y() == top) return;
  const QRect old = button.geometry();
  button.move(int(left), int(top));
  body.update(old);
}

struct ChatRow {
  QWidget* body;
  QScrollBar* hBar;
  QScrollBar* vBar;
  QLabel* population;
  QLabel* status;
  QWidget* whisper;
  QLineEdit* field;
  QWidget* translate;
  QWidget* emoji;
};

}  // namespace

bool ChatEnvironment::SetEnvoLocation(qint64 left, qint64 top, bool liveResize) {
  Main* main = Main::existing();
  if (!main || !bg) return false;
  QWidget* body = main->centralWidget() ? main->centralWidget() : main;
  const ChatRow row{body,
                    main->hBar,
                    main->vBar,
                    main->population,
                    main->StaticText2,
                    main->btnMultiWhisper.data(),
                    main->TextField2,
                    main->btnTranslate,
                    main->btnEmojiPicker};
  if (!row.hBar || !row.vBar || !row.population || !row.status || !row.whisper || !row.field || !row.translate ||
      !row.emoji)
    return false;
  const qint64 mainH = body->height();
  if (mainH < kLeastMainHeight || height() < 1) return false;

  // The scroll bars' limits win over the container's when the two cross.
  qint64 x = std::min<qint64>(left, width() - bg->width());
  if (x < -qint64(row.hBar->value())) x = -qint64(row.hBar->value());
  qint64 y = std::min<qint64>(top, height() - bg->height());
  if (y < -qint64(row.vBar->value())) y = -qint64(row.vBar->value());
  bool stood = false;
  if (!liveResize) {
    stood = bg->x() == x && bg->y() == y;
    if (!stood) bg->move(int(x), int(y));
  }
  // Whatever the resize, the canvas is never left out of vertical reach.
  if (height() < bg->y()) setTop(*bg, 0);
  if (bg->y() < -(height() + bg->height())) setTop(*bg, 0);

  const qint64 rawTop = qint64(this->y()) + bg->y() + bg->height() + (row.hBar->isHidden() ? 0 : row.hBar->height());
  const qint64 maxTop = mainH - kLabelRowRoom;
  const qint64 labelH = rowHeight(*row.status);
  const qint64 fieldH = rowHeight(*row.field);
  qint64 labelTop = std::min(std::max<qint64>(rawTop, 0), maxTop);
  const qint64 maxFieldTop = mainH - fieldH - kFieldBottomMargin;
  qint64 fieldTop = labelTop + labelH;
  if (fieldTop > maxFieldTop) {
    fieldTop = maxFieldTop;
    labelTop = maxFieldTop - labelH;
  }
  // A window too short for both rows keeps the label row in it; the input
  // row then follows it even below the window.
  if (labelTop < 0) {
    labelTop = 0;
    fieldTop = labelH;
  }
  if (fieldTop != labelTop + labelH || labelTop != rawTop)
    Globals::DebugLogCat(Globals::DebugCat::UI,
                         QStringLiteral("[ENVO] clamp mainH=%1 maxTop=%2 maxFieldTop=%3 rawTop=%4 labelTop=%5 "
                                        "fieldTop=%6 labelH=%7 fieldH=%8 envTop=%9 envH=%10 bgTop=%11 bgH=%12")
                             .arg(mainH)
                             .arg(maxTop)
                             .arg(maxFieldTop)
                             .arg(rawTop)
                             .arg(labelTop)
                             .arg(fieldTop)
                             .arg(labelH)
                             .arg(fieldH)
                             .arg(this->y())
                             .arg(height())
                             .arg(bg->y())
                             .arg(bg->height()),
                         QColor(0xFF, 0x66, 0x00));

  if (row.status->y() != labelTop || row.population->y() != labelTop ||
      row.whisper->y() != labelTop + kWhisperButtonDrop || row.field->y() != fieldTop) {
    const QRect oldWhisper = row.whisper->geometry();
    row.status->move(row.status->x(), int(labelTop));
    row.population->move(row.population->x(), int(labelTop));
    row.whisper->move(row.whisper->x(), int(labelTop + kWhisperButtonDrop));
    row.field->move(row.field->x(), int(fieldTop));
    if (row.whisper->y() != oldWhisper.y()) body->update(oldWhisper);
  }
  // The scroll bar ends where the label row begins, shown or not.
  setTop(*row.hBar, labelTop - row.hBar->height());

  const qint64 rowLeft = std::max<qint64>(0, bg->x()) + kRowInset;
  bool shifted = false;
  if (row.field->x() != rowLeft) {
    setLeft(*row.field, rowLeft);
    setLeft(*row.population, rowLeft);
    setLeft(*row.status, rowLeft + row.population->width());
    shifted = true;
  }
  const qint64 rowWidth = std::min<qint64>(bg->width(), body->width()) - kRowNarrowing;
  const qint64 fieldWidth = rowWidth - (row.emoji->width() + kButtonGap + row.translate->width() + kFieldToTranslate);
  if (row.field->width() != fieldWidth) {
    setWidth(*row.field, fieldWidth);
    setWidth(*row.status, rowWidth - row.population->width() - row.whisper->width() - kStatusToWhisper);
  }
  placeButton(*body, *row.translate, rowLeft + fieldWidth + kFieldToTranslate,
              row.field->y() + (row.field->height() - row.translate->height()) / 2);
  placeButton(*body, *row.emoji, row.translate->x() + row.translate->width() + kButtonGap,
              row.field->y() + (row.field->height() - row.emoji->height()) / 2);
  placeButton(*body, *row.whisper, rowLeft + rowWidth - row.whisper->width(), row.whisper->y());
  if (!liveResize && shifted) {
    row.population->update();
    row.status->update();
    row.field->update();
  }
  return stood;
}

void ChatEnvironment::ReassertChatInputFocus() {
  Main* main = Main::existing();
  if (!main || !main->TextField2) return;
  // Another program, or a dialog or tool window of this one, in front:
  // its focus is left alone.
  if (QApplication::activeWindow() != main) return;
  QWidget* field = main->TextField2;
  if (QApplication::focusWidget() == field) return;
  field->setFocus(Qt::OtherFocusReason);
}
