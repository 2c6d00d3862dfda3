// Files the server sends in pieces: the room's pending downloads, the
// routing of each piece and not-found answer, and the report limiter of
// missing files.
#include "common/Clock.h"
#include "common/CrashRing.h"
#include "common/FileNamePolicy.h"
#include "room/TheRoom.h"
#include "room/vivivuFiler.h"

#include <QFileInfo>

#include <algorithm>

namespace {

constexpr qsizetype kFirstPieceData = 92;
constexpr qsizetype kLaterPieceData = 24;
constexpr double kMissRepeatMicros = 3000000;
constexpr double kMissForgetMicros = 10000000;
constexpr std::size_t kMissNamesKept = 50;

bool same(const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) == 0; }

}  // namespace

void TheRoom::DownloadVivivuAsset(const QString& tmpFile) {
  const QString base = QFileInfo(tmpFile).fileName();
  if (!base.endsWith(QStringLiteral(".tmp"), Qt::CaseInsensitive)) return;
  const QString name = base.left(base.size() - 4);
  if (name.isEmpty()) return;
  // The name comes from the room or the server; it is written only as a
  // plain name inside its folder.
  if (!FileNamePolicy::isSafeComponent(name)) {
    Globals::DebugLog(QStringLiteral("[SEC] download of an unsafe file name refused: ") + name);
    return;
  }
  if (std::any_of(vivivufile.begin(), vivivufile.end(), [&](const auto& f) { return same(f->filename, name); })) return;
  auto filer = std::make_shared<vivivuFiler>();
  vivivufile.push_back(filer);
  filer->filename = name;
  filer->parentroom = weak_from_this();
  // Servers keep their pictures as PNG: a GIF is asked for as PNG first.
  QString ask = name;
  if (same(ask.right(3), QStringLiteral("gif"))) ask = ask.left(ask.size() - 3) + QStringLiteral("png");
  filer->RequestFile(ask, tmpFile);
}

void TheRoom::DownloadsHault() {
  const std::vector<std::shared_ptr<vivivuFiler>> pending = vivivufile;
  for (const auto& filer : pending) filer->DownloadFileClose(true);
  vivivufile.clear();
}

void TheRoom::FileData(const ByteBlock& m) {
  const qint64 id = m.Int32Value(12);
  const qint64 length = m.Int32Value(16);
  const qint64 piece = m.Int16Value(20);
  std::shared_ptr<vivivuFiler> filer;
  for (auto it = vivivufile.rbegin(); it != vivivufile.rend() && !filer; ++it)
    if ((*it)->ID == id) filer = *it;
  if ((!filer || piece == 0) && length > 0 && length < m.Size()) {
    // The name is a length-prefixed string in a 64-byte field.
    const qsizetype nameLength = std::min<qsizetype>(m.UInt8Value(28), 63);
    const QString name = decodeServerText(m.StringValue(29, nameLength));
    const qint64 announced = m.Int32Value(24);
    const QByteArray data = m.StringValue(kFirstPieceData, length);
    std::shared_ptr<vivivuFiler> asked;
    for (auto it = vivivufile.rbegin(); it != vivivufile.rend() && !asked; ++it)
      if (same((*it)->fname, name)) asked = *it;
    if (!asked) return;
    // A block that runs past the message is dropped; the transfer waits on.
    if (kFirstPieceData + length > m.Size()) return;
    asked->ID = id;
    asked->size = announced;
    if (announced < 0 || announced > vivivuFiler::kMaxBytes) {
      Globals::DebugLog(QStringLiteral("[FILE] ") + name + QStringLiteral(" announces ") + QString::number(announced) +
                        QStringLiteral(" bytes, over the limit: download ended"));
      asked->DownloadFileClose(true);
      return;
    }
    asked->AddToFile(data);
    return;
  }
  if (length >= 1 && filer && kLaterPieceData + length <= m.Size())
    filer->AddToFile(m.StringValue(kLaterPieceData, length));
}

void TheRoom::FileNotFound(const QString& name) {
  const std::vector<std::shared_ptr<vivivuFiler>> pending = vivivufile;
  for (const auto& filer : pending)
    if (same(filer->fname, name)) filer->retry();
}

bool TheRoom::ShouldLogImageMiss(const QString& name) {
  if (name.isEmpty()) return true;
  const double now = Clock::Microseconds();
  const auto found = mImageMissTimes.find(name);
  if (found != mImageMissTimes.end() && now - found->second < kMissRepeatMicros) return false;
  mImageMissTimes[name] = now;
  if (mImageMissTimes.size() > kMissNamesKept)
    std::erase_if(mImageMissTimes, [now](const auto& entry) { return now - entry.second > kMissForgetMicros; });
  return true;
}
