// Feeds arbitrary room descriptions to the reader and, when one is read
// whole, to the room model. A description comes from the server or, through
// an operator's save, from another client: offsets, counts and chains are
// whatever the sender wrote, so no input may crash, hang or make the room
// grow without bound.
#include "common/ByteBlock.h"
#include "common/RuntimeException.h"
#include "room/RoomDescription.h"
#include "room/TheRoom.h"

#include <QApplication>

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  static QApplication app(*argc, *argv);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // The first byte picks the byte order and whether the room is entered or
  // re-read after a save; the rest is the body after a 12-byte header.
  if (size < 1) return 0;
  const bool littleEndian = (data[0] & 1) != 0;
  const bool newRoom = (data[0] & 2) != 0;
  const QByteArray body(reinterpret_cast<const char*>(data + 1), qsizetype(size - 1));
  const ByteBlock message(QByteArray(12, '\0') + body, littleEndian);
  auto room = std::make_shared<TheRoom>();
  room->servertype = littleEndian;
  room->currentUserStatus = 1;
  try {
    const RoomDescription description = RoomDescription::Parse(message);
    room->roomdata(description, newRoom);
  } catch (const RuntimeException&) {
    // Refused whole: the reader raised before the room changed.
  }
  room->Destroy();
  return 0;
}
