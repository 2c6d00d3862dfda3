// Avatar props from one file: WebP and animated PNG by their content, video
// by its name, any other picture by opening it; made at once, saved
// silently, or handed to the import dialogs or the animated prop editor.
#include "common/CrashRing.h"
#include "common/DebugCategories.h"
#include "common/FolderItem.h"
#include "common/Placeholders.h"
#include "common/Pref.h"
#include "common/Strings.h"
#include "graphics/MyPicture.h"
#include "graphics/PictureReader.h"
#include "media/APNGCodec.h"
#include "media/VideoCodec.h"
#include "media/WebPCodec.h"
#include "platform/reelmint/libmf.h"
#include "props/PropM.h"
#include "props/codec/AvatarImportHost.h"
#include "props/codec/PropMPayloadReader.h"

#include <QColor>
#include <QFile>

namespace PropM {

namespace {

using Frames = AvatarImportHost::Frames;
using Delays = AvatarImportHost::Delays;

constexpr std::int64_t kLargestVideoBytes = 524288000;
constexpr std::int64_t kLongestVideoMs = 900000;
constexpr std::int64_t kAutoVideoFrames = 75;
constexpr std::int64_t kAutoVideoSpanMs = 15000;
constexpr std::int16_t kEditorSpeed = 100;

void log(const QString& text, QRgb colour) { Globals::DebugLogCat(Globals::DebugCat::WEB, text, QColor(colour)); }

QString oneDecimal(double value) { return QString::number(value, 'f', 1); }

const AvatarImportHost& host() { return CurrentAvatarImportHost(); }

void message(bool silent, const QString& text) {
  if (!silent && host().showMessage) host().showMessage(text);
}

// Saves the frames at once when silent (the result: whether that failed),
// else shows them in the animated-image import dialog.
bool deliver(const Frames& frames, const Delays& delays, bool saveToBag, bool silent) {
  if (silent) return !SaveAnimatedPropSilent(frames, delays, saveToBag, true, false);
  if (host().loadAnimatedFrames) host().loadAnimatedFrames(frames, delays, saveToBag, true, false);
  return false;
}

// The import-mode question; its answer arrives later and runs the branch
// chosen. The import itself ends here either way.
void askMode(const QString& value, std::function<void()> manual, std::function<void()> automatic) {
  if (!host().askImportMode) return;
  host().askImportMode(Strings::fillPlaceholders(Strings::animImportChooseMode(), {value}),
                       Strings::animImportAutoBtn(), Strings::animImportManualBtn(),
                       [manual = std::move(manual), automatic = std::move(automatic)](ImportMode mode) {
                         if (mode == ImportMode::ManualTrim) manual();
                         if (mode == ImportMode::Auto) automatic();
                       });
}

// The frames of an animation, logged after `logPrefix`: saved when silent,
// else shown, after the question between the animated prop editor and the
// import dialog when there are several.
bool animationFrames(const QString& logPrefix, const Frames& frames, const Delays& delays, bool saveToBag,
                     bool silent) {
  log(logPrefix + QStringLiteral("%1x%2 frames=%3")
                      .arg(frames.front()->Width())
                      .arg(frames.front()->Height())
                      .arg(frames.size()),
      0x008800);
  if (silent || frames.size() == 1) return deliver(frames, delays, saveToBag, silent);
  askMode(
      QString::number(frames.size()),
      [frames, delays, saveToBag] {
        if (host().editorLoadFrames) host().editorLoadFrames(frames, delays, saveToBag, kEditorSpeed);
      },
      [frames, delays, saveToBag] { (void)deliver(frames, delays, saveToBag, false); });
  return false;
}

bool stillWebP(const FolderItem& file, bool saveToBag, bool silent) {
  const QImage decoded = WebPCodec::Decode(&file);
  if (decoded.isNull()) {
    log(QStringLiteral("[webp] CreateAvatarFromFile: decode failed for ") + file.Name(), 0xCC0000);
    return true;
  }
  const Frames frames{std::make_shared<MyPicture>(decoded, MyPicture::PixelFormat32bppARGB)};
  return deliver(frames, {0}, saveToBag, silent);
}

bool animatedWebP(const FolderItem& file, bool saveToBag, bool silent) {
  Delays delays;
  Frames frames;
  // The decoder keeps the animation within the limits of outside pictures;
  // a file larger than they allow is not read at all.
  if (file.Length() <= PictureReader::kMaxBytes) {
    QFile in(file.NativePath());
    if (in.open(QIODevice::ReadOnly)) frames = DecodeAnimatedPayload(in.readAll(), delays);
  }
  if (frames.empty()) {
    log(QStringLiteral("[webp] CreateAvatarFromFile: animated decode failed for ") + file.Name(), 0xCC0000);
    return true;
  }
  return animationFrames(QStringLiteral("[webp] CreateAvatarFromFile: animated "), frames, delays, saveToBag, silent);
}

bool video(const FolderItem& file, bool saveToBag, bool silent) {
  const QString name = file.Name();
  if (!VideoCodec::IsAvailable()) {
    log(QStringLiteral("[video] Reelmint.dll not found — cannot import ") + name, 0xCC0000);
    message(silent, QStringLiteral("Reelmint.dll not found. Copy it to the application folder to import videos."));
    return true;
  }
  const std::int64_t size = file.Length();
  if (size > kLargestVideoBytes) {
    const QString mb = QString::number(size / 1048576);
    log(QStringLiteral("[video] skipped (too large ") + mb + QStringLiteral(" MB): ") + name, 0xCC8800);
    message(silent, QStringLiteral("Video too large (") + mb +
                        QStringLiteral(" MB).\nMaximum supported size is 500 MB.\n\nPlease trim or re-encode the "
                                       "video first."));
    return true;
  }
  std::int64_t length = 0;
  std::int32_t width = 0;
  std::int32_t height = 0;
  double seconds = 0;
  double fps = 0;
  if (void* handle = libmf::MFOpen(file.NativePath(), width, height, seconds, fps)) {
    length = libmf::MFGetDuration(handle);
    if (length <= 0) length = std::int64_t(1000 * seconds);
    libmf::MFClose(handle);
  }
  if (length > kLongestVideoMs) {
    const QString minutes = oneDecimal(double(length) / 60000);
    log(QStringLiteral("[video] skipped (too long ") + minutes + QStringLiteral(" min): ") + name, 0xCC8800);
    message(silent, QStringLiteral("Video too long (") + minutes +
                        QStringLiteral(" min).\nMaximum supported length is 15 min.\n\nPlease trim the video first."));
    return true;
  }
  const auto extract = [file](Frames& frames, Delays& delays) {
    return VideoCodec::ExtractFrames(&file, frames, delays, kAutoVideoFrames, kAutoVideoSpanMs, 0, 0);
  };
  if (silent) {
    Frames frames;
    Delays delays;
    if (!extract(frames, delays)) return true;
    return deliver(frames, delays, saveToBag, true);
  }
  askMode(
      oneDecimal(double(length) / 1000) + QLatin1Char('s'),
      [file] {
        if (host().editorLoadVideo) (void)host().editorLoadVideo(file);
      },
      [file, extract, saveToBag] {
        Frames frames;
        Delays delays;
        if (extract(frames, delays))
          (void)deliver(frames, delays, saveToBag, false);
        else
          log(QStringLiteral("[video] CreateAvatarFromFile: extract failed for ") + file.Name(), 0xCC0000);
      });
  return false;
}

// The frames of the picture's first frame dimension; 1 when they cannot be
// counted.
std::int64_t frameCount(MyPicture& picture) {
  try {
    const std::int64_t dimensions = picture.GetFrameDimensionsCount();
    if (dimensions < 1) return 1;
    std::vector<GdiPlus::CLSID> list(static_cast<std::size_t>(dimensions));
    (void)picture.GetFrameDimensionsList(list, dimensions);
    return picture.GdiPlusImage::GetFrameCount(list.front());
  } catch (...) {
    return 1;
  }
}

bool anyPicture(const FolderItem& file, bool saveToBag, bool direct, bool silent) {
  auto picture = std::make_shared<MyPicture>(&file, true);
  if (picture->Width() == 0) return true;
  if (frameCount(*picture) > 1 && libwebp::IsAvailable()) {
    if (!silent) {
      if (host().loadAnimatedImage) host().loadAnimatedImage(picture, saveToBag);
      return false;
    }
    Frames frames;
    Delays delays;
    ExtractGifFrames(picture.get(), frames, delays);
    if (frames.empty()) return true;
    return deliver(frames, delays, saveToBag, true);
  }
  if (Pref::lockpropcreation || direct) {
    const auto frames = picture->OpenMultipleFrames();
    if (!frames) return false;
    const bool several = frames->size() > 1;
    const std::int64_t extra = several && (Pref::importavatarsize == 0 || Pref::propformat == 0) ? kFlagAnimated : 0;
    for (auto it = frames->rbegin(); it != frames->rend(); ++it) makepasteprops(it->get(), saveToBag, extra);
    return false;
  }
  if (host().loadimage) host().loadimage(picture);
  return false;
}

}  // namespace

bool CreateAvatarFromFile(bool saveToBag, const FolderItem& file, bool direct, bool silent) {
  if (WebPCodec::IsWebPFile(&file)) {
    return WebPCodec::IsAnimatedFile(&file) ? animatedWebP(file, saveToBag, silent)
                                            : stillWebP(file, saveToBag, silent);
  }
  if (APNGCodec::IsAPNGFile(&file)) {
    Delays delays;
    std::int64_t loops = 0;
    const Frames frames = APNGCodec::DecodeAPNGFile(&file, delays, loops);
    if (!frames.empty())
      return animationFrames(QStringLiteral("[apng] CreateAvatarFromFile: "), frames, delays, saveToBag, silent);
    log(QStringLiteral("[apng] decode returned 0 frames, falling through to static PNG path"), 0xCC6600);
  }
  if (VideoCodec::IsVideoFile(&file)) return video(file, saveToBag, silent);
  return anyPicture(file, saveToBag, direct, silent);
}

}  // namespace PropM
