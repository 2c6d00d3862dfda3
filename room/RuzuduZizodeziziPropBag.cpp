// The script host's prop operations that go through the user's prop bag:
// props named by their bag names, and the worn avatar filed into the bag.
#include "room/RuzuduZizodezizi.h"

#include "props/PropInfo.h"
#include "props/PropM.h"
#include "props/bag/PropBagHost.h"
#include "room/TheRoom.h"
#include "room/UserInfo.h"

#include <optional>

namespace {

// The bag index of the newest prop of that name, when the bag's index has
// that entry; a name index that runs past the index counts as not found
// rather than reading beyond it.
std::optional<std::size_t> bagIndexOfName(const QString& name) {
  const std::int64_t i = PropM::FindPropName(name);
  if (i < 0 || std::size_t(i) >= PropM::PBid.size() || std::size_t(i) >= PropM::PBcrc.size()) return std::nullopt;
  return std::size_t(i);
}

}  // namespace

qint64 RuzuduZizodezizi::getPropIdByName(const QString& name) {
  const auto i = bagIndexOfName(name);
  return i ? qint64(PropM::PBid[*i]) : 0;
}

void RuzuduZizodezizi::ADDLOOSEPROP(const QString& name, qint64 x, qint64 y) {
  const auto room = this->room();
  const auto i = bagIndexOfName(name);
  if (!i) return;
  room->PropDrop(x, y, PropM::PBid[*i], PropM::PBcrc[*i]);
}

void RuzuduZizodezizi::DONPROP(const QString& name) {
  if (const auto i = bagIndexOfName(name)) DONPROP(qint64(PropM::PBid[*i]));
}

void RuzuduZizodezizi::REMOVEPROP(const QString& name) {
  if (const auto i = bagIndexOfName(name)) REMOVEPROP(qint64(PropM::PBid[*i]));
}

qint64 RuzuduZizodezizi::HASPROP(const QString& name) {
  const auto i = bagIndexOfName(name);
  return i ? HASPROP(qint64(PropM::PBid[*i])) : 0;
}

void RuzuduZizodezizi::SAVEAVATAR() {
  if (PropM::PropEditorInUse()) return;
  const auto room = this->room();
  if (!room->currentUser || room->currentUser->props.empty()) return;
  // Filed from the top prop down; the category keeps one entry per id.
  // The bag window shows the category, so it is refreshed whenever any
  // prop was filed, not only the last one.
  const auto worn = room->currentUser->props;
  bool filed = false;
  for (auto prop = worn.rbegin(); prop != worn.rend(); ++prop)
    if (*prop && PropM::PropBagSaveFav((*prop)->ID, (*prop)->CRC, true)) filed = true;
  if (filed) PropM::updatepropwindow();
}
