// Repair of room texts that an older client stored in Windows Latin-1 on a
// server that now speaks UTF-8: the bytes are read again as Latin-1 and the
// room is saved with their UTF-8 form.
#include "common/PrefEncoding.h"
#include "room/DoorInfo.h"
#include "room/TheRoom.h"

namespace {

// Absent encoding: Windows Latin-1.
void reread(QString& text, QByteArray& bytes) {
  text = Pref::DefineUTF8(bytes, std::nullopt);
  bytes = text.toUtf8();
}

}  // namespace

void TheRoom::aRoomConvertEncoding() {
  for (const auto& spot : door)
    if (spot) reread(spot->name, spot->nameBytes);
  reread(ROOMINFOname, ROOMINFOnameBytes);
  reread(ROOMINFOartist, ROOMINFOartistBytes);
  reread(ROOMINFObgfullname, ROOMINFObgfullnameBytes);
  const QByteArray save = roomdataSEND(false, true);
  if (!save.isEmpty()) Write(save);
}
