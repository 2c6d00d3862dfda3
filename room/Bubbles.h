#pragma once
// One chat balloon of a room: the text a speaker said, rendered once into a
// picture with a soft shadow and shown beside the speaker until its life
// ends. A balloon that would cover another shown balloon waits; its life
// starts only when it shows. The room's list `bubble` owns it; the room
// painter draws `image` at (x, y) with the tail or the thought trail.
#include <QString>
#include <QTimer>

#include <cstdint>
#include <memory>
#include <vector>

class GdiPlusBrush;
class GdiPlusPen;
class GdiSurface;
class MyPicture;
class TheRoom;
class UserInfo;

class Bubbles final : public std::enable_shared_from_this<Bubbles> {
 public:
  // Style bits of `type`.
  static constexpr qint64 kSticky = 1;   // dims at the end of its life; blocks nobody
  static constexpr qint64 kThought = 2;  // cloud body, trail of circles
  static constexpr qint64 kSpiky = 4;    // spiky body; wins over thought
  static constexpr qint64 kPlaced = 8;   // spoken from a given point

  Bubbles();
  ~Bubbles();
  Bubbles(const Bubbles&) = delete;
  Bubbles& operator=(const Bubbles&) = delete;

  std::weak_ptr<TheRoom> parentroom;
  std::shared_ptr<UserInfo> owner;  // the speaker; cleared when the balloon leaves the list
  QString chatstr;
  qint64 type = 0;
  qint64 kind = 0;  // 0 spoken, 1 whispered, 2 without a speaker, 3 whispered without one
  bool whisper = false;
  quint32 bcolor = 0;  // 0xRRGGBB
  qint64 x = 0;
  qint64 y = 0;
  qint64 width = 0;
  qint64 height = 0;
  float GDIwidth = 0;
  float GDIheight = 0;
  qint64 originx = 0;
  qint64 originy = 0;
  bool left = false;
  std::vector<qint64> tailPoly;      // x, y pairs; empty without a tail
  std::shared_ptr<MyPicture> image;  // none while waiting
  bool fading = false;

  // The life in milliseconds, set at creation; it runs from display.
  void setLife(int milliseconds) { mTimer.setInterval(milliseconds); }
  [[nodiscard]] int Life() const { return mTimer.interval(); }
  [[nodiscard]] bool Living() const { return mTimer.isActive(); }
  // Switches the life timer off (the room's clean-up).
  void StopLife() { mTimer.stop(); }
  // Switches the life timer on again, repeating (the hover let go).
  void ResumeLife() {
    mTimer.setSingleShot(false);
    mTimer.start();
  }

  // Offers the balloon for display: true when it shows, false when it
  // overlaps a shown balloon and keeps waiting.
  bool BUBBLEdrawOK();
  // Renders `image` in the shape that `type` selects.
  void Create();
  // Records the balloon's areas for repaint.
  void BUBBLEdrawPrep();
  // The end of the balloon's life.
  void Event_Action();
  // A left edge that keeps the right edge inside the room.
  [[nodiscard]] qint64 Xbounds(qint64 atLeft, qint64 ofWidth) const;
  // A top edge centring the height on the point, inside the room.
  [[nodiscard]] qint64 Ybounds(qint64 centre, qint64 ofHeight) const;

  // Offers every waiting balloon of the room again, oldest first.
  static void OfferWaiting(TheRoom& room);
  // The spiky body's outline in a W x H box, x and y alternating.
  [[nodiscard]] static std::vector<std::int64_t> SpikyPolygon(qint64 w, qint64 h);

 private:
  void Bubble();
  void BubbleSpikey();
  void BubbleThought();
  void speak(const TheRoom& room) const;
  [[nodiscard]] std::shared_ptr<TheRoom> room() const;
  // Fills the shape in a W x H box, and outlines it when a pen is given.
  using Shape = void (*)(GdiSurface& surface, qint64 w, qint64 h, const GdiPlusBrush* fill, const GdiPlusPen* pen);
  void render(Shape shape, qint64 textX, qint64 textY);

  QTimer mTimer;
};
