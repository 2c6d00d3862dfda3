// Starting the download of one media file: over HTTP from the server's
// media address (or a full address the room gives), else over the Vivivu
// file transfer; never twice for a file that is already coming.
#include "common/CrashRing.h"
#include "common/Pref.h"
#include "common/StringUtils.h"
#include "common/Strings.h"
#include "graphics/MyPicture.h"
#include "net/HTTPFileManager.h"
#include "net/WebFetch.h"
#include "room/RoomMediaDownloads.h"
#include "room/TheRoom.h"
#include "room/vivivuFiler.h"

#include <QColor>
#include <QFileInfo>
#include <QUrl>

namespace {

bool same(const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) == 0; }

}  // namespace

bool TheRoom::DownloadInProgress(const QString& name) const {
  for (const auto& filer : vivivufile)
    if (filer && same(filer->filename, name)) return true;
  return false;
}

qint64 TheRoom::FindFileQuery(const QString& name) const {
  for (qint64 i = qint64(vivivufile.size()) - 1; i >= 0; --i)
    if (vivivufile[std::size_t(i)] && same(vivivufile[std::size_t(i)]->fname, name)) return i;
  return -1;
}

bool TheRoom::DownloadVivivuFile(const QString& file, bool background, const QString& address) {
  const QString name = QFileInfo(file).fileName();
  if (background && same(name, ROOMINFObgname) && CurrentBG && CurrentBG->Width() > 0 && CurrentBG->Height() > 0) {
    // Black at the old size until the new background arrives.
    QImage fill(int(CurrentBG->Width()), int(CurrentBG->Height()), QImage::Format_ARGB32);
    fill.fill(QColor(0, 0, 0));
    auto black = std::make_shared<MyPicture>(fill, MyPicture::PixelFormat32bppPARGB);
    black->ConvertToPARGB();
    CurrentBG = black;
    backgroundAnimation.reset();
    backgroundWebPAnimation.reset();
    resetBufferGraphics();
  }
  // A download of that file is coming already, under its name or as
  // ".tmp" (the icon too: two downloads would write one ".tmp").
  HTTPFileManager& http = RoomMediaDownloads::Downloader();
  if (file.isEmpty() || name.isEmpty() || DownloadInProgress(name) || http.LookupFile(name + QStringLiteral(".tmp")) ||
      http.LookupFile(name))
    return false;
  QString url = address;
  if (!StringUtils::isHTTPurl(url)) url = serverhttp + url;
  Globals::DebugLog(
      QStringLiteral("DownloadVivivuFile: ") + name + QStringLiteral(" url=") + WebFetch::forLog(QUrl(url)),
      QColor(0, 0xCC, 0xFF));
  if ((currentUserStatus & 1) && Pref::logalldownloads && !name.toLower().startsWith(QStringLiteral("favicon.")))
    logmsg(Strings::requestingfile() + u' ' + name, 0);
  const QString tmp = file + QStringLiteral(".tmp");
  if (url.isEmpty() || !StringUtils::isHTTPurl(url)) {
    Globals::DebugLog(QStringLiteral("  -> Vivivu protocol (not HTTP)"), QColor(0xFF, 0xCC, 0));
    DownloadVivivuAsset(tmp);
    return true;
  }
  Globals::DebugLog(QStringLiteral("  -> HTTP download"), QColor(0, 0xFF, 0));
  http.DownloadFile(tmp, url);
  return true;
}
