// Room sounds: a sound named in chat, the sound and MIDI script commands
// and a sound file that has arrived all go through playsound, which streams
// it, plays it from the media folders or fetches it first.
#include "common/CrashRing.h"
#include "common/FileNamePolicy.h"
#include "common/SoundFormat.h"
#include "common/StringUtils.h"
#include "net/WebFetch.h"
#include "room/RoomHost.h"
#include "room/TheRoom.h"

#include <QColor>
#include <QDir>
#include <QFileInfo>
#include <QUrl>

namespace {

// The file `name`, else `name` + ".wav", in the folder; empty when neither
// exists.
QString soundIn(const QString& folder, const QString& name) {
  for (const QString& candidate : {name, name + QStringLiteral(".wav")}) {
    const QString path = folder + u'/' + candidate;
    if (QFileInfo(path).isFile()) return path;
  }
  return {};
}

}  // namespace

void TheRoom::playsound(const QString& name, bool repeat, bool asMidi, bool fetchIfMissing) {
  const RoomHost& host = RoomHosting::Host();
  if (host.playsound) {
    host.playsound(*this, name, repeat, asMidi, fetchIfMissing);
    return;
  }
  const qint64 volume = host.AppVolume ? host.AppVolume() : 10;
  if (volume <= 0) return;
  // A relative name that streams is joined to the media address: it is
  // held to the same test as a file name.
  if (name.contains(u'\\') || name.contains(QStringLiteral(".."))) return;
  if (name.contains(u'/')) {
    const QString address = name.contains(QStringLiteral("://")) ? name : serverhttp + name;
    // Only web addresses stream, and only those the URL policy lets through:
    // a name in another user's chat line must not reach files or the LAN.
    const QUrl url(address);
    if (!StringUtils::isHTTPurl(address) || !url.isValid()) {
      Globals::DebugLogCat(Globals::DebugCat::NET,
                           QStringLiteral("[SEC] sound address refused: ") + WebFetch::forLog(url), QColor(0xCC, 0, 0));
      return;
    }
    WebFetch::check(url, this, [url, volume](const WebFetch::Checked& checked) {
      if (checked.verdict != WebFetch::Verdict::Allowed) {
        Globals::DebugLogCat(Globals::DebugCat::NET,
                             QStringLiteral("[SEC] sound address refused: ") + WebFetch::forLog(url),
                             QColor(0xCC, 0, 0));
        return;
      }
      if (const auto& stream = RoomHosting::Host().SoundStream) stream(url.toString(), volume);
    });
    return;
  }
  if (name.contains(u':') || !FileNamePolicy::isSafeMediaName(name)) return;
  const QString root = MediaRoot();
  if (root.isEmpty()) return;
  QDir().mkpath(root + QStringLiteral("/Sounds"));
  QString file = soundIn(root + QStringLiteral("/Sounds"), name);
  const bool serverKnown = !serverMedia.isEmpty() && FileNamePolicy::isSafeComponent(serverMedia);
  if (file.isEmpty() && serverKnown) file = soundIn(root + u'/' + serverMedia + QStringLiteral("/Sounds"), name);
  if (!file.isEmpty()) {
    const QString format = Globals::whatFormat(file);
    const bool midi = asMidi || format == QStringLiteral("MID");
    const auto playing = [&](const QString& alias) { return host.SoundIsPlaying && host.SoundIsPlaying(alias); };
    if (!midi && playing(QStringLiteral("sound"))) return;
    if (asMidi && playing(QStringLiteral("midi"))) return;
    if (midi) {
      if (host.MidiPlay) host.MidiPlay(file, volume, repeat);
    } else if (host.SoundPlay) {
      host.SoundPlay(file, volume, format);
    }
    return;
  }
  if (!fetchIfMissing) return;
  QString target;
  RequestMediaDirectory(target, name, QStringLiteral("Sounds"));
  if (target.isEmpty() || QFileInfo::exists(target)) return;
  if (DownloadVivivuFile(target, false, serverhttp + name)) soundstopped = true;
}
