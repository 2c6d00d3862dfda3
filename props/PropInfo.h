#pragma once
// One prop: its identity (id and checksum), its flags, the offset of its
// picture from the wearer's position and the decoded picture, which is
// none until the prop's data has arrived and been decoded.
#include <QtGlobal>

#include <memory>

class MyPicture;

class PropInfo final {
 public:
  // Flag values.
  static constexpr qint64 kHead = 2;
  static constexpr qint64 kAnimate = 16;
  static constexpr qint64 kBounce = 32;

  // `h` and `v` are the record's offsets, which count from the centre of the
  // 44 x 44 face: the picture's top-left corner lies at (h - 21, v - 21)
  // from the wearer's position.
  PropInfo(qint64 id, quint32 checksum, qint16 h, qint16 v, qint64 flags, std::shared_ptr<MyPicture> picture);

  qint64 ID = 0;
  quint32 CRC = 0;
  qint64 FLAG = 0;
  qint16 OffX = 0;
  qint16 OffY = 0;
  std::shared_ptr<MyPicture> PROP;

  // The picture shown for a prop that failed: one shared 44 x 44 picture.
  [[nodiscard]] static std::shared_ptr<MyPicture> FailedProp();
};
