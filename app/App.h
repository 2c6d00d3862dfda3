#pragma once
// The application object: the single-instance step of the start-up and the
// menu items whose check marks the settings keep. The program's name,
// version and folders are in common/AppInfo.h.
#include <QString>
#include <QStringList>

#include <cstdint>

class MenuItem;

class App final {
 public:
  // The single-instance step of the opening. The copy that obtains the
  // lock "<product name> 3" in the user's runtime folder is the running copy:
  // it sets `mainapp`, listens on the channel and goes on starting (true).
  // A copy that finds the lock held hands the "vivivu://" address among
  // `arguments` (QCoreApplication::arguments()) to the running copy, waiting
  // at most 5 s for its answer, or nothing when there is none; it returns
  // false and ends without a window. When the lock cannot be used at all,
  // the copy runs unguarded (true, not listening).
  static bool OpenSingleInstance(const QStringList& arguments);
  // Lets go of the channel and the lock (at quit; tests start over with it).
  static void CloseSingleInstance();
  // True in the copy that holds the single-instance lock and listens.
  static inline bool mainapp = false;

  // Menu items of the menu bar whose check marks the settings keep.
  [[nodiscard]] static MenuItem* OptionsSpeechOn();
  [[nodiscard]] static MenuItem* ViewShowNames();
  [[nodiscard]] static MenuItem* OptionsPropWindow();
  [[nodiscard]] static MenuItem* ViewSnapWindowtoRoomSize();
  [[nodiscard]] static MenuItem* OptionsSoundVolume();
  [[nodiscard]] static MenuItem* OptionsChatLog();
  [[nodiscard]] static MenuItem* OptionsToolbar();
  [[nodiscard]] static MenuItem* StringsbookmarksAutoUpdateBookmarks();
  // Item `index` of the eleven sound volume levels (0–10); nullptr outside.
  [[nodiscard]] static MenuItem* Soundvolume(std::int64_t index);
};
