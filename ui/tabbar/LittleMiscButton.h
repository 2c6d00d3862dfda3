#pragma once
// A small button without a window of its own: its owner places it in its own
// coordinates, forwards pointer events to it and has it paint into the
// owner's painter. It is made from an image and three masks, one per look:
// normal, under the pointer, pressed. The event operations return whether the
// owner must repaint (for a press: whether the press is the button's).
//
// Hover and press: a move over the button hovers it; a press on it arms it;
// leaving it unhovers and disarms it, and coming back hovers it without
// arming it again (a drag back onto it arms it again).
#include "ui/tabbar/CustomTabGlobals.h"

#include <QPainter>

#include <memory>

class LittleMiscButton final {
 public:
  using Picture = std::shared_ptr<const MaskedPicture>;

  // Raises NilObjectException when there is no image.
  LittleMiscButton(Picture data, Picture mask, Picture over, Picture down);

  [[nodiscard]] bool mouseDown(qint64 px, qint64 py);
  [[nodiscard]] bool mouseDrag(qint64 px, qint64 py);
  [[nodiscard]] bool mouseMove(qint64 px, qint64 py);
  // Disarms, then does what mouseMove does: a point outside, such as
  // (-1, -1), tells whether the pointer was over the button and unhovers it.
  [[nodiscard]] bool mouseUp(qint64 px, qint64 py);
  // Draws the button at (offsetX + x, offsetY + y): a light grey disc with a
  // grey ring, and the image over it through the mask of the current look.
  void paint(QPainter& g, qint64 offsetX, qint64 offsetY);

  [[nodiscard]] qint64 width() const { return mPic ? mPic->width() : 0; }
  [[nodiscard]] qint64 height() const { return mPic ? mPic->height() : 0; }
  // The look the button shows now: hovered, armed.
  [[nodiscard]] bool hovered() const { return mToggle; }
  [[nodiscard]] bool armed() const { return mClicked; }

  // A hidden button takes no hits, answers false to every event and draws
  // nothing.
  bool visible = true;
  qint64 x = 0;
  qint64 y = 0;

 private:
  [[nodiscard]] bool hit(qint64 px, qint64 py) const;

  bool mClicked = false;
  Picture mData;
  Picture mDown;
  Picture mMask;
  Picture mOver;
  std::unique_ptr<MaskedPicture> mPic;
  bool mToggle = false;
};
