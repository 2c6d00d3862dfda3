#pragma once
// One occupant of a room, the user's own included: who it is, where it
// stands, its face and colour with the smiley picture, its worn props with
// their animation, and its name tag. Owned by its room, which it reaches
// through a weak back-reference; it never paints itself but marks the areas
// it covers for the room's painter.
//
// Defined over two files: the occupant, its props, smiley and animation
// here (UserInfo.cpp), the name tag in UserInfoNameTag.cpp.
#include "common/ByteBlock.h"

#include <QList>
#include <QString>
#include <QTimer>

#include <memory>
#include <vector>

class MyPicture;
class PropInfo;
class TheRoom;

class UserInfo final {
 public:
  UserInfo();
  ~UserInfo();
  UserInfo(const UserInfo&) = delete;
  UserInfo& operator=(const UserInfo&) = delete;

  // The animation runs at this period; a step happens at most once per
  // kAnimationThrottleMicros however closely the timer's actions follow.
  static constexpr int kAnimationPeriodMs = 350;
  static constexpr double kAnimationThrottleMicros = 320000;

  qint64 userid = 0;
  QString name;  // changed only through updatename
  qint64 x = 0;  // the centre of the 44 x 44 face, room pixels
  qint64 y = 0;
  quint8 face = 0;
  quint8 facecolor = 0;
  std::shared_ptr<PropInfo> Smiley;              // the face picture, held as a prop
  std::vector<std::shared_ptr<PropInfo>> props;  // the worn props, in order
  bool headprop = false;                         // a worn prop carries the head flag
  bool propmuted = false;                        // the user hides this occupant's props
  qint64 Currentindex = -1;                      // index in props of the frame shown; -1: none
  bool bounce = false;
  qint64 blowflags = 0;  // the byte announced in "info" or "infO"
  qint64 currentDecorationID = 0;
  std::shared_ptr<MyPicture> tag;       // the rendered name tag
  QList<qint64> customNameTagPosition;  // empty, or the x, y of a locked tag
  std::weak_ptr<TheRoom> parentroom;

  // ---- Worn props ----
  // The prop ids of a block of 8-byte prop entries: the signed 32-bit value
  // at 0, 8, 16, ... while the offset is inside the block. A last entry of
  // 4 to 7 bytes still gives its id; 1 to 3 bytes raise OutOfBoundsException.
  [[nodiscard]] static QList<qint64> blockPIDs2Ary(const ByteBlock& block);
  [[nodiscard]] QList<qint64> toPropIds() const;
  // True when the ids differ from those worn (count or any position).
  [[nodiscard]] bool CheckProps(const QList<qint64>& ids) const;
  [[nodiscard]] bool HasProp(qint64 id) const;
  // Asks the room to dress its own occupant without the first worn prop of
  // that id; nothing when none is worn.
  void RemoveProp(qint64 id);

  // ---- Face and colour ----
  // Sets Smiley for face and facecolor: the cached prop, else a picture cut
  // from the smiley set, else the failed-prop placeholder.
  void CacheSmiley();
  // A face or colour number that differs from the stored one (compared as
  // the whole number) is stored as its low 8 bits, the smiley is chosen
  // again, the area is marked, the room's tempInt becomes this occupant's
  // id and "FACECHANGE" or "COLORCHANGE" runs. An equal number does nothing.
  void changeFace(qint64 value);
  void changeColor(qint64 value);

  // ---- Animation ----
  // Starts or stops the prop animation for the props worn now.
  void InitAnimate();
  // The timer's action.
  void Event_Action();
  void AnimateThrottled();
  [[nodiscard]] bool AnimationRunning() const { return mTimer.isActive(); }
  [[nodiscard]] int AnimationPeriod() const { return mTimer.interval(); }
  // Stops the animation for good (the occupant leaves its room).
  void StopAnimation() { mTimer.stop(); }

  // ---- Repaint marking ----
  // Marks the face area, and with `withName` the re-rendered name tag.
  void paintfacechange(bool withName);
  // Marks every area the occupant covers; the caller starts the flush.
  void PrepDrawEntity();
  // Hooks of the room model's move; they have no effect.
  void usersCollided() {}
  [[nodiscard]] qint64 indexByVerticalPosition(qint64) const { return 0; }

  // ---- Name tag ----
  // Renders `tag` anew from the name, the colour and the name-tag settings.
  void CreateNameTag();
  // Takes the new name and renders the tag; with `repaint` marks the old and
  // the new tag area.
  void updatename(const QString& newName, bool repaint);
  // The tag's left and top edge for the occupant at x or y, inside the
  // room's background. They need a rendered tag.
  [[nodiscard]] qint64 NameXbounds(qint64 atX) const;
  [[nodiscard]] qint64 NameYbounds(qint64 atY) const;
  void resetNamePosition() { customNameTagPosition.clear(); }

 private:
  void Animate();
  bool GetNextIndex();
  void Prepdraw(bool flush);
  [[nodiscard]] bool isFrame(qint64 index) const;
  // The room, which every marking and event needs; raises NilObjectException
  // when the occupant has none.
  [[nodiscard]] std::shared_ptr<TheRoom> room() const;
  void markTag(bool flush);

  bool direction = false;  // true: from the last prop towards the first
  double mLastAnimMicros = 0;
  QTimer mTimer;
};
