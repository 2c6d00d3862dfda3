// Media that scripts fetch ahead: each request is counted in the room's
// current batch, and once no preload download of the room is outstanding
// one summary line goes to the room's log. Only downloads whose end reaches
// this room count as outstanding, so a batch always ends.
#include "common/CrashRing.h"
#include "common/StringUtils.h"
#include "common/Strings.h"
#include "net/HTTPFileManager.h"
#include "room/MediaPreload.h"
#include "room/RoomMediaDownloads.h"
#include "room/TheRoom.h"

#include <QColor>
#include <QFileInfo>
#include <QTimer>

#include <algorithm>

namespace {

constexpr qint64 kMostPending = 100;
constexpr int kCheckDelayMs = 1500;

void logGfx(const QString& text, const QColor& colour) { Globals::DebugLogCat(Globals::DebugCat::GFX, text, colour); }

const QColor kFailed(0xCC, 0, 0);
const QColor kDone(0, 0x88, 0);

}  // namespace

void TheRoom::PreloadMedia(const QString& request) {
  if (mDestroyed) return;
  ++mPreloadAsked;
  const QString name = request.trimmed();
  const QString kind = MediaPreload::FolderFor(name);
  if (kind.isEmpty() || serverhttp.isEmpty() || serverMedia.isEmpty()) {
    const QString why = kind.isEmpty() ? QStringLiteral("not a media file name that may be fetched")
                                       : QStringLiteral("this server has no HTTP media");
    logGfx(QStringLiteral("[PRELOAD] refused '") + name + QStringLiteral("': ") + why, kFailed);
    ++mPreloadFailed;
    ArmPreloadCheck();
    return;
  }
  if (mPreloadPending >= kMostPending) {
    logGfx(QStringLiteral("[PRELOAD] refused '") + name + QStringLiteral("': 100 downloads already waiting"), kFailed);
    ++mPreloadFailed;
    ArmPreloadCheck();
    return;
  }
  if (!PreloadCached(name, kind).isEmpty()) {
    logGfx(QStringLiteral("[PRELOAD] already cached: ") + name, kDone);
    ++mPreloadOk;
    ArmPreloadCheck();
    return;
  }
  QString target;
  RequestMediaDirectory(target, name, kind);
  if (target.isEmpty()) {
    ++mPreloadFailed;
    ArmPreloadCheck();
    return;
  }
  HTTPFileManager& http = RoomMediaDownloads::Downloader();
  // A Vivivu transfer reports to no preload, and a file already tracked
  // reports to the room that tracked it: the request rides along uncounted.
  if (DownloadInProgress(name) || MediaPreload::IsTracked(target)) {
    logGfx(QStringLiteral("[PRELOAD] joined a running download: ") + name, kDone);
    ArmPreloadCheck();
    return;
  }
  const QString address = serverhttp + name;
  if (http.LookupFile(name + QStringLiteral(".tmp")) || http.LookupFile(name)) {
    MediaPreload::Track(target, shared_from_this(), false);
    ++mPreloadPending;
    ArmPreloadCheck();
    return;
  }
  const bool reports = StringUtils::isHTTPurl(address);
  if (reports) {
    MediaPreload::Track(target, shared_from_this(), true);
    ++mPreloadPending;
  }
  if (DownloadVivivuFile(target, false, address)) {
    logGfx(QStringLiteral("[PRELOAD] downloading: ") + name, QColor(0, 0x88, 0xCC));
  } else {
    if (reports) {
      bool quiet = false;
      (void)MediaPreload::Take(target, quiet);
      --mPreloadPending;
    }
    ++mPreloadFailed;
    logGfx(QStringLiteral("[PRELOAD] could not start: ") + name, kFailed);
  }
  ArmPreloadCheck();
}

QString TheRoom::PreloadCached(const QString& name, const QString& kind) const {
  const QString media = MediaRoot();
  if (media.isEmpty() || !QFileInfo(media).isDir()) return {};
  const QFileInfo shared(media + u'/' + kind + u'/' + name);
  if (shared.isFile() && shared.size() >= 1) return shared.filePath();
  if (serverMedia.isEmpty()) return {};
  const QFileInfo own(media + u'/' + serverMedia + u'/' + kind + u'/' + name);
  if (own.isFile() && own.size() >= 1) return own.filePath();
  return {};
}

void TheRoom::PreloadFinished(bool ok) {
  mPreloadPending = std::max<qint64>(0, mPreloadPending - 1);
  if (ok)
    ++mPreloadOk;
  else
    ++mPreloadFailed;
  if (mPreloadPending == 0) ArmPreloadCheck();
}

void TheRoom::ArmPreloadCheck() {
  if (mPreloadCheckArmed) return;
  mPreloadCheckArmed = true;
  std::weak_ptr<TheRoom> weak = weak_from_this();
  QTimer::singleShot(kCheckDelayMs, this, [weak] {
    if (const std::shared_ptr<TheRoom> room = weak.lock()) room->PreloadCheck();
  });
}

void TheRoom::PreloadCheck() {
  mPreloadCheckArmed = false;
  if (mDestroyed || mPreloadPending > 0 || mPreloadAsked == 0) return;
  const QString ok = QString::number(mPreloadOk);
  // Both numbers in one pass: a number never reads as a placeholder.
  const QString text = mPreloadFailed < 1
                           ? Strings::mediapreload_done().replace(QStringLiteral("%1"), ok)
                           : Strings::mediapreload_done_failed().arg(ok, QString::number(mPreloadFailed));
  logGfx(QStringLiteral("[PRELOAD] batch done: ok=%1 failed=%2").arg(mPreloadOk).arg(mPreloadFailed), kDone);
  logmsg(text, 0x0000FF);
  mPreloadAsked = mPreloadOk = mPreloadFailed = 0;
}
