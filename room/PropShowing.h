#pragma once
// Where the rooms show a prop: the prop codec's refresh of a prop that
// changed its picture, and the prop ids the active room uses for the
// animator. The application hands these to the codec through its room host.
#include <QtGlobal>

#include <memory>
#include <unordered_set>
#include <vector>

class PropInfo;
class TheRoom;

namespace PropShowing {

// In each room, in order: for each occupant the last worn entry with the
// prop's id (whatever its checksum) becomes the prop, the occupant's
// animation restarts for an animated prop while animations are on, a first
// head prop hides the face, and the prop's rectangle is marked; then every
// loose prop with the id is marked. Marks wait for the room's next paint.
void ShowPropInRooms(const std::vector<std::shared_ptr<TheRoom>>& rooms, const std::shared_ptr<PropInfo>& prop);

// Adds the ids of every occupant's face and worn props and of the loose
// props of the room.
void CollectPropIdsInUse(const TheRoom& room, std::unordered_set<qint64>& ids);

// How many props the rooms use at most: per occupant the worn props and the
// face, plus the loose props. The prop cache keeps this many and a margin.
[[nodiscard]] qint64 PropInUseEstimate(const std::vector<std::shared_ptr<TheRoom>>& rooms);

// After the prop cache was emptied: every room forgets what it asked for
// and asks again for every occupant's face and props and for its loose
// props.
void ReloadProps(const std::vector<std::shared_ptr<TheRoom>>& rooms);

}  // namespace PropShowing
