#pragma once
// The room description that "room" and "sRom" carry, read from the message
// into plain values before any of it reaches the room model. The message
// comes from the server (and, through an operator's save, from another
// client), so every offset and count is checked: a description that cannot
// be read whole, or that asks for more than a room can hold, raises and the
// room keeps what it had.
//
// The body is a 40-byte room record and a variable buffer. Every offset is a
// signed 16-bit count of bytes from the start of that buffer (message offset
// 52 + value); texts are raw bytes, decoded by the room in the server's
// encoding.
#include "common/ByteBlock.h"

#include <QByteArray>

#include <vector>

struct RoomDescription final {
  // Where the variable buffer starts in the whole message.
  static constexpr qsizetype kBufferStart = 52;
  static constexpr qsizetype kSpotEntrySize = 48;
  static constexpr qsizetype kPictureEntrySize = 12;
  static constexpr qsizetype kLoosePropEntrySize = 24;
  static constexpr qsizetype kPaintEntrySize = 10;
  // Chains may loop, so a count of 32767 can repeat one entry that often.
  // A room never holds more than these; a description that asks for more is
  // refused.
  static constexpr qint64 kMaxLooseProps = 4096;
  static constexpr qint64 kMaxPaintStrokes = 4096;
  // Scripts run to their zero byte and entries may share their data, so the
  // bytes copied out of one description are bounded as a whole.
  static constexpr qsizetype kMaxCopiedBytes = 16 * 1024 * 1024;

  struct State {
    qint64 picId = 0;
    qint64 picY = 0;
    qint64 picX = 0;
  };
  struct Spot {
    qint64 flags = 0;
    qint64 refCon = 0;
    qint64 y = 0;
    qint64 x = 0;
    qint64 id = 0;
    qint64 dest = 0;
    qint64 type = 0;
    qint64 state = 0;
    std::vector<qint64> points;  // horizontal, vertical, for each point
    std::vector<State> states;
    QByteArray name;
    QByteArray script;
  };
  struct Picture {
    qint64 id = 0;
    QByteArray name;
    qint64 transparency = 0;
  };
  struct LooseProp {
    qint64 id = 0;
    quint32 checksum = 0;
    qint64 y = 0;
    qint64 x = 0;
  };
  struct Paint {
    qint64 type = 0;
    QByteArray data;
  };

  qint64 flags = 0;
  qint64 id = 0;
  QByteArray name;
  QByteArray background;
  QByteArray artist;
  QByteArray password;  // deciphered, raw bytes
  std::vector<Spot> spots;
  std::vector<Picture> pictures;
  std::vector<LooseProp> looseProps;
  std::vector<Paint> paint;
  bool littleEndian = true;

  // Reads a whole message (header included). Raises OutOfBoundsException
  // when a read falls outside the message or a limit above is passed.
  [[nodiscard]] static RoomDescription Parse(const ByteBlock& message);
};
