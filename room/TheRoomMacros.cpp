// Avatar macros: 48 saved outfits put on with F1 to F12 and their Shift,
// Ctrl and Ctrl+Shift forms, read from the prop bag's macro file; and the
// keypad keys that change the face and its colour.
#include "common/CrashRing.h"
#include "common/DebugCategories.h"
#include "common/KeyboardMap.h"
#include "common/Pref.h"
#include "common/RuntimeException.h"
#include "graphics/MyPicture.h"
#include "platform/keyboard/Keyboard.h"
#include "props/PropM.h"
#include "room/RoomHost.h"
#include "room/RuzuduZizodezizi.h"
#include "room/TheRoom.h"
#include "room/UserInfo.h"

#include <QFile>

#include <algorithm>
#include <cerrno>

namespace {

constexpr qint64 kFirstFunctionKey = 200;
constexpr qint64 kFunctionKeys = 12;
constexpr qint64 kRecordSize = 42;
constexpr qint64 kPropsPerMacro = 9;
constexpr int kSyntheticIoError = 131;
constexpr quint32 kBagColour = 0xFF8000;

// The macro file is big-endian whatever the machine.
qint32 readInt32(QFile& file) {
  const QByteArray bytes = file.read(4);
  if (bytes.size() != 4) throw IOException(QStringLiteral("short read in the macro file"), EIO);
  return qint32((quint32(quint8(bytes[0])) << 24) | (quint32(quint8(bytes[1])) << 16) |
                (quint32(quint8(bytes[2])) << 8) | quint32(quint8(bytes[3])));
}

quint8 readByte(QFile& file) {
  const QByteArray bytes = file.read(1);
  if (bytes.size() != 1) throw IOException(QStringLiteral("short read in the macro file"), EIO);
  return quint8(bytes[0]);
}

}  // namespace

bool TheRoom::MacroKeys(qint64 keyCode, bool checkOnly) {
  if (Keyboard::AsyncOptionKey()) return false;
  if (!checkOnly && !Globals::FunctionKeyHeld()) return false;
  const qint64 index = keyCode - kFirstFunctionKey;
  if (index < 0 || index >= kFunctionKeys) return false;
  const bool ctrl = Keyboard::AsyncControlKey();
  const bool shift = Keyboard::AsyncShiftKey();
  const qint64 bank = ctrl && shift ? 36 : ctrl ? 24 : shift ? 12 : 0;
  if (!checkOnly) MacroSet(index + bank);
  return true;
}

void TheRoom::MacroSet(qint64 slot) {
  const std::shared_ptr<UserInfo> occupant = currentUser;
  if (!occupant || lockUserProps) return;
  if (DaveveViridaz->triggerCyborgEvent(QStringLiteral("MACRO") + QString::number(slot))) return;
  const std::shared_ptr<QFile> file = PropM::PropBagMacroStream;
  if (!file || !file->isOpen()) return;
  try {
    if (PropM::simulateMacroSetIOOnNext) {
      PropM::simulateMacroSetIOOnNext = false;
      throw IOException(QStringLiteral("Synthetic IO 131 from ~xt macroset"), kSyntheticIoError);
    }
    const qint64 at = slot * kRecordSize;
    // A slot beyond the file's end (only a script can ask for one) is empty.
    if (slot < 0 || at + kRecordSize > file->size()) return;
    if (!file->seek(at)) throw IOException(QStringLiteral("seek in the macro file"), EIO);
    QList<qint64> props;
    for (qint64 k = 0; k < kPropsPerMacro; ++k) {
      const qint32 id = readInt32(*file);
      if (id == 0) break;
      props << id;
    }
    if (!file->seek(at + kPropsPerMacro * 4)) throw IOException(QStringLiteral("seek in the macro file"), EIO);
    occupant->face = readByte(*file);
    occupant->facecolor = readByte(*file);
    occupant->CacheSmiley();
    occupant->CreateNameTag();
    const qint64 decoration = std::max<qint64>(readInt32(*file), 0);
    if (decoration != Pref::currentDecorationID) {
      Pref::currentDecorationID = decoration;
      lastDecoID = decoration;
      occupant->currentDecorationID = decoration;
      broadcastDecoToRoom();
      if (decoration >= 1)
        if (const auto& fetch = RoomHosting::Host().DecorationFetchIfMissing) fetch(decoration);
    }
    if (occupant->tag)
      paintrect(occupant->NameXbounds(occupant->x), occupant->NameYbounds(occupant->y), occupant->tag->Width(),
                occupant->tag->Height(), false);
    sendMacroDress(props, occupant->face, occupant->facecolor);
    dressprops(occupant, true, props, true, true);
  } catch (const IOException& e) {
    const QString text =
        QStringLiteral("MacroSet: IO %1 reading macro slot %2, skipped (no broadcast)").arg(e.ErrorNumber).arg(slot);
    Globals::AppendCrashLog(QStringLiteral("BAG"), text);
    Globals::DebugLogCat(Globals::DebugCat::UI, QStringLiteral("[BAG] ") + text, QColor(kBagColour));
  }
}

bool TheRoom::keydownface(bool checkOnly) {
  const std::shared_ptr<UserInfo> occupant = currentUser;
  const qint64 face = Globals::KeyDownFaceChange();
  if (face >= 0 && occupant && face != occupant->face) {
    if (!checkOnly) {
      sendFace(face);
      occupant->changeFace(face);
    }
    return true;
  }
  const qint64 step = Globals::KeyDownFaceColorChange();
  if (step == 0 || !occupant) return false;
  if (!checkOnly) {
    const qint64 colour = (qint64(occupant->facecolor) + step + 16) % 16;
    if (colour != occupant->facecolor) {
      sendFaceColor(colour);
      occupant->changeColor(colour);
    }
  }
  return true;
}
