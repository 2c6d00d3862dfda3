// Feeds arbitrary frames to the message frame of a connected room. Every
// message comes from a server or, relayed, from another client, so no input
// may crash, hang or make the room grow without bound.
#include "common/ByteBlock.h"
#include "room/TheRoom.h"

#include <QApplication>

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  static QApplication app(*argc, *argv);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // The first byte picks the byte order; the rest is cut into whole
  // messages by their own length fields, the way the socket cuts them.
  if (size < 1) return 0;
  const bool littleEndian = (data[0] & 1) != 0;
  const QByteArray bytes(reinterpret_cast<const char*>(data + 1), qsizetype(size - 1));
  auto room = std::make_shared<TheRoom>();
  room->servertype = littleEndian;
  room->fullyloggedin = (data[0] & 2) != 0;
  room->currentUserId = 7;
  qsizetype at = 0;
  while (at + 12 <= bytes.size()) {
    const ByteBlock header(bytes.mid(at, 12), littleEndian);
    const qint64 length = header.Int32Value(4);
    if (length < 0 || at + 12 + length > bytes.size()) break;
    const ByteBlock message(bytes.mid(at, 12 + length), littleEndian);
    room->PacketReceivedImpl(message.UInt32Value(0), message);
    at += 12 + length;
  }
  room->Destroy();
  return 0;
}
