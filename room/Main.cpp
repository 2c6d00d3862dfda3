#include "room/Main.h"

#include "room/ChatEnvironment.h"
#include "room/RuzuduZizodezizi.h"
#include "room/TheRoom.h"

#include <QPointer>

namespace {
QPointer<Main>& theMain() {
  static QPointer<Main> main;
  return main;
}
}  // namespace

Main::Main() = default;
Main::~Main() = default;

Main* Main::instance() {
  if (!theMain()) theMain() = new Main();
  return theMain();
}

Main* Main::existing() { return theMain(); }

void Main::ROOMappend(bool select) {
  auto room = std::make_shared<TheRoom>();
  room->DaveveViridaz->parentroom = room;
  roomarray.push_back(room);
  currentroom = room;
}
