// The room split around a web embed: what lies below it (shown through a
// transparent page) and what lies in front of it (composed over the page).
// The frame paints, in order, layer 0, loose props and avatars, layer 1,
// name tags, layer 2, balloons, layer 3: an item lies below an embed of
// layer L when the frame paints it before spot layer L, in front of it
// otherwise; spots are split by the in-front rule. Everything is drawn
// whole, as the last frame left the pictures.
#include "room/RoomPasses.h"
#include "room/TheRoom.h"

void TheRoom::DrawEmbedSide(MyGraphics& surface, qint64 embedLayer, qint64 embedIndex, bool inFront) {
  using RoomPasses::Look;
  // The frame paints items of position p just before spot layer p.
  const auto onThisSide = [&](qint64 p) { return inFront ? p > embedLayer : p <= embedLayer; };
  DrawDoorLayerInto(surface, 0, 0, embedIndex, inFront);
  if (onThisSide(1)) RoomPasses::LooseProps(*this, surface, 0);
  if (onThisSide(1) && !hideUsers) RoomPasses::Avatars(*this, surface, 0, Look::AsLastShown);
  DrawDoorLayerInto(surface, 1, 1, embedIndex, inFront);
  if (onThisSide(2) && RoomPasses::MenuChecked("ViewShowNames") && !hideUsers)
    RoomPasses::NameTags(*this, surface, 0, Look::AsLastShown);
  DrawDoorLayerInto(surface, 2, 2, embedIndex, inFront);
  if (onThisSide(3)) RoomPasses::Balloons(*this, surface, 0, Look::AsLastShown);
  DrawDoorLayerInto(surface, 3, 3, embedIndex, inFront);
}

void TheRoom::DrawBelowEmbedLayers(MyGraphics& surface, qint64 embedLayer, qint64 embedIndex) {
  DrawEmbedSide(surface, embedLayer, embedIndex, false);
}
