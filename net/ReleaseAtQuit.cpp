#include "net/ReleaseAtQuit.h"

#include <QCoreApplication>

#include <algorithm>
#include <vector>

namespace ReleaseAtQuit {

bool install(void (*release)()) {
  QCoreApplication* app = QCoreApplication::instance();
  if (!app) return false;
  // Plain function pointers: nothing here has a destructor of its own.
  static std::vector<void (*)()> installed;
  if (std::find(installed.begin(), installed.end(), release) != installed.end()) return true;
  installed.push_back(release);
  QObject::connect(app, &QCoreApplication::aboutToQuit, release);
  qAddPostRoutine(release);
  return true;
}

}  // namespace ReleaseAtQuit
