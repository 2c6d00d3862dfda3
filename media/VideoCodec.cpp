#include "media/VideoCodec.h"

#include "common/CrashRing.h"
#include "common/DebugCategories.h"
#include "common/FolderItem.h"
#include "graphics/MyPicture.h"
#include "platform/reelmint/libmf.h"

#include <QColor>

#include <algorithm>
#include <array>

namespace VideoCodec {

namespace {

void log(const QString& text, QRgb colour) { Globals::DebugLogCat(Globals::DebugCat::WEB, text, QColor(colour)); }

QString oneDecimal(double value) { return QString::number(value, 'f', 1); }

// Closes the handle on every path out.
struct OpenVideo {
  void* handle = nullptr;
  ~OpenVideo() { libmf::MFClose(handle); }
};

}  // namespace

bool IsVideoFile(const FolderItem* file) {
  if (!file || !file->Exists() || file->IsFolder()) return false;
  static constexpr std::array<const char*, 11> kExtensions{".mp4", ".avi", ".mov", ".wmv",  ".mkv", ".m4v",
                                                           ".mpg", ".asf", ".3gp", ".mpeg", ".webm"};
  const QString name = file->Name().toLower();
  return std::any_of(kExtensions.begin(), kExtensions.end(),
                     [&](const char* extension) { return name.endsWith(QLatin1String(extension)); });
}

bool IsAvailable() { return libmf::IsAvailable(); }

bool ExtractFrames(const FolderItem* file, std::vector<std::shared_ptr<MyPicture>>& frames,
                   std::vector<std::int64_t>& delays, std::int64_t count, std::int64_t spanMs, double unused,
                   std::int64_t startMs) {
  if (!IsAvailable() || !file || !file->Exists()) return false;
  const QString name = file->Name();
  std::int32_t width = 0;
  std::int32_t height = 0;
  double seconds = 0;
  double fps = 0;
  OpenVideo video;
  video.handle = libmf::MFOpen(file->NativePath(), width, height, seconds, fps);
  if (!video.handle) {
    log(QStringLiteral("[video] MFOpen failed: ") + name + QStringLiteral(" stage=") +
            QString::number(libmf::MFGetLastError()) + QStringLiteral(" hr=0x") +
            QString::number(quint32(libmf::MFGetLastHR()), 16).toUpper(),
        0xCC0000);
    return false;
  }
  log(QStringLiteral("[video] opened %1 %2x%3 dur=%4s fps=%5")
          .arg(name)
          .arg(width)
          .arg(height)
          .arg(oneDecimal(seconds), oneDecimal(fps)),
      0x008800);
  if (width > kMaxVideoSide || height > kMaxVideoSide) {
    log(QStringLiteral("[video] rejected %1 %2x%3 (exceeds %4px, would OOM Win32)")
            .arg(name)
            .arg(width)
            .arg(height)
            .arg(kMaxVideoSide),
        0xCC0000);
    return false;
  }
  // A frame of no size holds no pixels; none is asked for then.
  if (width < 1 || height < 1) {
    log(QStringLiteral("[video] no frames extracted from ") + name, 0xCC0000);
    return false;
  }
  const std::int64_t allowed = kFrameBudgetBytes / (std::int64_t(width) * height * 4);
  if (allowed < count) {
    log(QStringLiteral("[video] frame budget %1 -> %2 for %3x%4").arg(count).arg(allowed).arg(width).arg(height),
        0xFF8800);
    count = allowed;
  }
  count = std::max<std::int64_t>(count, 2);
  const auto asked = std::int32_t(std::min<std::int64_t>(count, INT32_MAX));
  const auto span = std::int32_t(std::clamp<std::int64_t>(spanMs, INT32_MIN, INT32_MAX));
  const std::int32_t got = startMs < 1
                               ? libmf::MFExtractFrames(video.handle, asked, span, unused)
                               : libmf::MFExtractFramesRange(video.handle, asked, span, unused,
                                                             std::int32_t(std::min<std::int64_t>(startMs, INT32_MAX)));
  if (got <= 0) {
    log(QStringLiteral("[video] no frames extracted from ") + name, 0xCC0000);
    return false;
  }
  log(QStringLiteral("[video] extracted %1 frames from %2").arg(got).arg(name), 0x008800);
  frames.clear();
  delays.clear();
  // The bridge holds at most what was asked for, whatever it answers.
  const std::int32_t held = std::min(got, asked);
  const qsizetype rowBytes = qsizetype(width) * 4;
  for (std::int32_t i = 0; i < held; ++i) {
    const unsigned char* pixels = libmf::MFGetFramePixels(video.handle, i);
    if (!pixels) continue;
    auto block = std::make_shared<QByteArray>(reinterpret_cast<const char*>(pixels), rowBytes * height);
    // The picture keeps its own copy of the bridge's pixels as its store.
    frames.push_back(
        std::make_shared<MyPicture>(width, height, rowBytes, MyPicture::PixelFormat32bppARGB, std::move(block), true));
    delays.push_back(libmf::MFGetFrameDelay(video.handle, i));
  }
  log(QStringLiteral("[video] converted %1 frames to MyPicture %2x%3").arg(frames.size()).arg(width).arg(height),
      0x008800);
  return !frames.empty();
}

}  // namespace VideoCodec
