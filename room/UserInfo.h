#pragma once
// One occupant of the current room: who it is, where it stands, its face,
// colour and worn props, and what it announced to other clients. Owned by
// its room, which it reaches through a weak back-reference.
#include "common/ByteBlock.h"

#include <QList>
#include <QString>

#include <memory>

class TheRoom;

class UserInfo final {
 public:
  qint64 userid = 0;
  QString name;
  quint8 face = 0;
  quint8 facecolor = 0;
  qint64 x = 0;
  qint64 y = 0;
  QList<qint64> props;     // worn prop ids
  bool headprop = false;   // a worn prop with a picture replaces the face
  bool propmuted = false;  // the user hid this occupant's props
  qint64 blowflags = 0;    // the byte announced in "info" or "infO"
  qint64 currentDecorationID = 0;
  std::weak_ptr<TheRoom> parentroom;

  // The prop ids of a block of 8-byte prop entries: the signed 32-bit value
  // at 0, 8, 16, ... while the offset is inside the block. A last entry of
  // 4 to 7 bytes still gives its id; 1 to 3 bytes raise OutOfBoundsException.
  [[nodiscard]] static QList<qint64> blockPIDs2Ary(const ByteBlock& block);

  // A face or colour number that differs from the stored one (compared as
  // the whole number) is stored as its low 8 bits; the room's tempInt
  // becomes this occupant's id and "FACECHANGE" or "COLORCHANGE" runs. An
  // equal number does nothing.
  void changeFace(qint64 value);
  void changeColor(qint64 value);
  // Takes the new name.
  void updatename(const QString& newName, bool repaint);
};
