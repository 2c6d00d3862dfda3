#include "room/Main.h"

#include "common/Globals.h"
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
  if (theMain()) return theMain();
  // The closing window's rooms are what the quit sequence reaches; no new
  // window is built once quitting has begun.
  if (Globals::appIsQuitting) return nullptr;
  auto* main = new Main();
  // Known before its body is built: anything the building runs finds this
  // window rather than making a second one.
  theMain() = main;
  try {
    main->BuildBody();
  } catch (...) {
    theMain() = nullptr;
    delete main;
    throw;
  }
  return main;
}

Main* Main::existing() { return theMain(); }
