// The prop bag's menu actions: revealing its folder, purging it on demand,
// and the purge the opening schedules when the bag has grown far beyond the
// user's favourites.
#include "app/App.h"
#include "common/AppInfo.h"
#include "common/FolderItem.h"
#include "common/Strings.h"
#include "props/PropM.h"
#include "room/Main.h"
#include "room/TheRoom.h"
#include "ui/FilesUi.h"
#include "ui/WindowHelpers.h"

#include <QDir>
#include <QFile>
#include <QTimer>

namespace {

// How much larger than the favourites the bag's index may grow before the
// opening purges it.
constexpr qint64 kPurgeMargin = 200000;
constexpr int kPurgeDelayMs = 500;
constexpr quint32 kBlue = 0x0000FF;
constexpr qint64 kCautionIcon = 1;

}  // namespace

bool App::FileRevealPropFile_Action() {
  const FolderItem bag(QDir(AppInfo::UserSupport()).filePath(QStringLiteral("PropBag.bundle")));
  Globals::RevealinFinder(&bag);
  return true;
}

bool App::PropsPurge_Action() {
  Globals::ShowStandardAlert(nullptr, kCautionIcon, Strings::wouldlikepurgeprops(),
                             Strings::purgingpropfileperformance(), Strings::okay(), Strings::cancel(), QString(),
                             [](qint64 answer) {
                               if (answer == 1) PropM::purgeprops();
                             });
  return true;
}

bool App::ScheduleStartupPropPurge() {
  const std::shared_ptr<QFile> index = PropM::PropBagIDStream;
  if (!index || !index->isOpen() || mPurgeTimer) return false;
  const qint64 favourites = qint64(PropM::GetFavPropLength());
  if (!(favourites < index->size() - kPurgeMargin)) return false;
  const Main* main = Main::existing();
  if (main && main->currentroom) main->currentroom->logmsg(Strings::cleaningpropbag(), kBlue);
  mPurgeTimer = new QTimer(QCoreApplication::instance());
  mPurgeTimer->setSingleShot(true);
  mPurgeTimer->setInterval(kPurgeDelayMs);
  QObject::connect(mPurgeTimer, &QTimer::timeout, mPurgeTimer, &App::handlePurgeProps);
  mPurgeTimer->start();
  return true;
}

void App::handlePurgeProps() {
  if (QTimer* timer = mPurgeTimer) {
    timer->disconnect();
    timer->deleteLater();
    mPurgeTimer = nullptr;
  }
  PropM::purgeprops();
}
