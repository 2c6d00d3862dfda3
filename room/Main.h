#pragma once
// The main window: one tab per server connection. Other subsystems reach the
// open rooms and the active room through it, the rooms themselves among
// them, so the class is declared at the room layer; its window parts are
// defined in files of the layers that build them.
#include <QMainWindow>
#include <QPointer>

#include <memory>
#include <vector>

class ChatEnvironment;
class Dictionary;
class TheRoom;

class Main final : public QMainWindow {
  Q_OBJECT
 public:
  // The single main window, created on first use.
  static Main* instance();
  // The main window if it exists; never creates it (logging and early
  // start-up use this one).
  static Main* existing();

  // Makes a new room with its tab and makes it the current room.
  void ROOMappend(bool select = false);

  std::shared_ptr<TheRoom> currentroom;
  // The room view container; null until the window's controls are made.
  QPointer<ChatEnvironment> ChatEnvironment1;
  // One entry per tab; an entry may be empty.
  std::vector<std::shared_ptr<TheRoom>> roomarray;
  // True during a contextual press in the room: a face under a head prop
  // shows while it is set.
  bool blegging = false;
  // True while the debug console is switched on.
  bool DebugEnabled = false;
  // True while beta debug mode is on.
  bool BetaDebugEnabled = false;
  // True while interface work (a resize, a room change, a web view move) is
  // in progress; the room canvas's painting consults it.
  bool interfaceBusy = false;
  // While set, script errors are written into the script error window.
  bool ShowScriptErrors = true;
  // The handlers of the user's own script, one table for every room; null
  // until the script is read.
  std::shared_ptr<Dictionary> CyborgIpt;
  // The paint stroke being drawn: x, y pairs in room units (the line tool
  // stores them shifted back by half the pen).
  std::vector<qint64> paintpoints;

 private:
  Main();
  ~Main() override;
};
