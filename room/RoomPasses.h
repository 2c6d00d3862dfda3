#pragma once
// The passes of the room frame that draw what stands on the room floor and
// above it: loose props, spot names, avatars, name tags, balloons and spot
// outlines. Each draws in room units into the frame's surface and skips the
// items that no dirty rectangle touches (count 0: the whole room).
#include <QtGlobal>

class DoorInfo;
class MyGraphics;
class TheRoom;

namespace RoomPasses {

// How occupants, tags and balloons look. In the frame they take the hover
// highlight and whisper dimming and show their icons and thought trails;
// below or over a web embed they are drawn as the last frame left their
// pictures, with no icons, trails or dirty test.
enum class Look { Frame, AsLastShown };

void LooseProps(TheRoom& room, MyGraphics& g, qint64 count);
void SpotNames(TheRoom& room, MyGraphics& g, qint64 count);
void Avatars(TheRoom& room, MyGraphics& g, qint64 count, Look look = Look::Frame);
void NameTags(TheRoom& room, MyGraphics& g, qint64 count, Look look = Look::Frame);
void Balloons(TheRoom& room, MyGraphics& g, qint64 count, Look look = Look::Frame);
void SpotOutlines(TheRoom& room, MyGraphics& g);

// A spot's name label: white rounded box (x, y, w, h) from nameRect with
// the name centred in black, in the plain label style.
void SpotLabel(MyGraphics& g, const DoorInfo& spot, qint64 x, qint64 y, qint64 w, qint64 h);

// Whether the menu item of that name is ticked (through the room host).
[[nodiscard]] bool MenuChecked(const char* item);

}  // namespace RoomPasses
