// The server's version of a spot: the snapshot taken when the spot is read
// from a room description, kept up to date as the server confirms changes,
// and the merge of an operator's saved room coming back from the server.
#include "room/DoorInfo.h"

#include "common/CrashRing.h"
#include "common/DebugCategories.h"
#include "common/Dictionary.h"

#include <QColor>

#include <algorithm>

namespace {

// The text with CR LF and lone CR turned into LF.
QByteArray withLF(QByteArray text) {
  text.replace("\r\n", "\n");
  text.replace('\r', '\n');
  return text;
}

void logMerge(const QString& text) { Globals::DebugLogCat(Globals::DebugCat::IPT, text, QColor(0x00, 0x88, 0x00)); }

}  // namespace

std::shared_ptr<DoorInfo> DoorInfo::PacketCopy() const {
  auto p = std::make_shared<DoorInfo>();
  copyPersistent(*this, *p);
  p->parentroom.reset();  // a snapshot belongs to no room
  p->id = id;
  p->x = x;
  p->y = y;
  p->Points = Points;
  for (const DoorStateInfo& s : stateInfos)
    if (!s.temp) p->stateInfos.emplace_back(s.picId, s.picX, s.picY, false);
  return p;
}

void DoorInfo::RememberPacket() { lastPacket = PacketCopy(); }

void DoorInfo::NoteServerLoc() {
  if (lastPacket) {
    lastPacket->x = x;
    lastPacket->y = y;
  }
  if (copy) {
    copy->x = x;
    copy->y = y;
  }
}

void DoorInfo::NoteServerState(qint64 newState) {
  if (lastPacket) lastPacket->state = newState;
  if (copy) copy->state = newState;
}

void DoorInfo::NoteServerPicLoc() {
  if (!lastPacket) return;
  const DoorStateInfo* current = getStateInfo();
  if (!current) return;
  for (DoorInfo* target : {lastPacket.get(), copy.get()}) {
    if (!target) continue;
    if (DoorStateInfo* s = target->getStateInfo(state)) {
      s->picX = current->picX;
      s->picY = current->picY;
    }
  }
}

bool DoorInfo::SameGeometry(const DoorInfo& incoming, const DoorInfo& snapshot) {
  if (incoming.x != snapshot.x || incoming.y != snapshot.y) return false;
  if (incoming.Points.size() != snapshot.Points.size()) return false;
  // Element 0 is the placeholder and carries nothing.
  return std::equal(incoming.Points.begin() + 1, incoming.Points.end(), snapshot.Points.begin() + 1);
}

bool DoorInfo::SameStates(const DoorInfo& incoming, const DoorInfo& snapshot) {
  const auto served = [](const DoorInfo& spot) {
    std::vector<const DoorStateInfo*> list;
    for (const DoorStateInfo& s : spot.stateInfos)
      if (!s.temp) list.push_back(&s);
    return list;
  };
  const auto a = served(incoming);
  const auto b = served(snapshot);
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (a[i]->picId != b[i]->picId || a[i]->picX != b[i]->picX || a[i]->picY != b[i]->picY) return false;
  return true;
}

void DoorInfo::MergePacket(DoorInfo& incoming) {
  const DoorInfo* snap = lastPacket.get();
  const bool destChanged = !snap || incoming.dest != snap->dest;
  const bool refConChanged = !snap || incoming.refCon != snap->refCon;
  const bool typeChanged = !snap || incoming.type != snap->type;
  const bool stateChanged = !snap || incoming.state != snap->state;
  const bool nameChanged = !snap || incoming.name.toUtf8() != snap->name.toUtf8();
  bool scriptChanged = !snap;
  if (snap) {
    const QByteArray served = snap->script.toUtf8();
    const QByteArray echoed = incoming.script.toUtf8();
    if (served != echoed) {
      const QString sizes = QStringLiteral(" (") + QString::number(served.size()) + QStringLiteral(" -> ") +
                            QString::number(echoed.size()) + QStringLiteral(" bytes)");
      const QString spot = QStringLiteral("[ROOMSET] spot ") + QString::number(id);
      // Line endings alone are not an edit: the server may store them
      // otherwise than this client sent them.
      scriptChanged = withLF(served) != withLF(echoed);
      if (scriptChanged)
        logMerge(spot + QStringLiteral(" script changed") + sizes);
      else
        logMerge(spot + QStringLiteral(" script came back with other line endings only") + sizes +
                 QStringLiteral(": not an edit"));
    }
  }
  const bool geometryChanged = !snap || !SameGeometry(incoming, *snap);
  const bool statesChanged = !snap || !SameStates(incoming, *snap);

  scriptChangedBySave = scriptChanged;
  if (destChanged) dest = incoming.dest;
  if (refConChanged) refCon = incoming.refCon;
  if (typeChanged) type = incoming.type;
  if (stateChanged) state = incoming.state;
  if (nameChanged) name = incoming.name;

  // Bit by bit: what the server changed comes from it, the rest stays ours.
  const qint64 changedBits = snap ? (incoming.flags ^ snap->flags) : ~qint64(0);
  flags = snap ? ((flags & ~changedBits) | (incoming.flags & changedBits)) : incoming.flags;
  if (!snap || (changedBits & kLayerBits) != 0) drawlayer = incoming.drawlayer;

  if (geometryChanged) {
    x = incoming.x;
    y = incoming.y;
    Points = incoming.Points;
  }

  if (scriptChanged) {
    script = incoming.script;
    auto table = incoming.IptEventHandlers ? incoming.IptEventHandlers : std::make_shared<Dictionary>();
    // Handlers that scripts set or removed at run time outlive the new
    // script.
    if (scriptHandlers) {
      const QList<QByteArray> keys = scriptHandlers->Keys();
      const QVariantList values = scriptHandlers->Values();
      for (qsizetype i = 0; i < keys.size(); ++i) {
        if (values[i].isValid())
          table->setValue(keys[i], values[i]);
        else
          table->Remove(keys[i]);
      }
    }
    incoming.IptEventHandlers.reset();
    if (IptEventHandlers && IptEventHandlers != table) *IptEventHandlers = Dictionary();
    IptEventHandlers = table;
  }

  if (statesChanged) {
    const DoorStateInfo* shown = getStateInfo();
    const bool showingTemp = shown && shown->temp;
    const qint64 shownIndex = shown ? state : -1;
    std::vector<DoorStateInfo> local;
    qint64 tempIndexOfShown = -1;
    for (qint64 i = 0; i < qint64(stateInfos.size()); ++i) {
      if (!stateInfos[std::size_t(i)].temp) continue;
      if (i == shownIndex) tempIndexOfShown = qint64(local.size());
      local.push_back(std::move(stateInfos[std::size_t(i)]));
    }
    stateInfos = incoming.stateInfos;
    const qint64 served = qint64(stateInfos.size());
    for (DoorStateInfo& s : local) stateInfos.push_back(std::move(s));
    // The temporary picture on show stays on show.
    if (!stateChanged && showingTemp) state = served + tempIndexOfShown;
  }
  for (DoorStateInfo& s : stateInfos) s.InvalidateMacOpacity();

  if (copy) {
    copy->parentroom.reset();
    copy = incoming.clone(false);
  }
  lastPacket = incoming.lastPacket ? incoming.lastPacket : incoming.PacketCopy();

  if (geometryChanged) {
    doorPrep();
    moveWebViewer();
  }
  if (incoming.IptEventHandlers) *incoming.IptEventHandlers = Dictionary();
  incoming.IptEventHandlers.reset();
  incoming.lastPacket.reset();
  incoming.parentroom.reset();
}
