#include "room/TheRoom.h"

#include "common/Dictionary.h"
#include "common/FastJSON.h"
#include "common/RuntimeException.h"
#include "room/RoomMessageFields.h"
#include "room/RuzuduZizodezizi.h"
#include "room/UserInfo.h"

void TheRoom::ReceivedScriptSignal(const ByteBlock& m) {
  const std::shared_ptr<UserInfo> sender = getUser(m.Int32Value(8));
  tempInt = sender ? sender->userid : 0;
  iswhisper = getUser(m.Int32Value(12)) ? 1 : 0;
  chatstr = decodeChatText(RoomMessageFields::ZeroEnded(m, 16));
  DaveveViridaz->triggerHotspotEvents(QStringLiteral("SIGNAL"));
}

void TheRoom::ReceivedJson(const ByteBlock& m) {
  jsonSupport = true;
  std::optional<Dictionary> json;
  try {
    json = FastJSON::parse(m.Bytes().mid(12));
  } catch (const RuntimeException&) {
    return;
  }
  if (!json) return;
  const QVariant body = json->Lookup("body");
  const QString name = QString::fromUtf8(json->Lookup("name").toByteArray());
  if (name.compare(QStringLiteral("ptoken"), Qt::CaseInsensitive) != 0) return;
  // A body that is not an object changes nothing.
  if (!body.canConvert<Dictionary>() || body.userType() != qMetaTypeId<Dictionary>()) return;
  SetVivivuToken(body.value<Dictionary>());
}
