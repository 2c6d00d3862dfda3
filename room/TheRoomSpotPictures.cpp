// The room's side of the spot pictures: which picture a state shows, and
// loading or fetching picture files through the room media.
#include "room/TheRoom.h"

#include "common/CrashRing.h"
#include "common/FolderItem.h"
#include "graphics/InterfacePictures.h"
#include "graphics/MyColor.h"
#include "graphics/MyPicture.h"
#include "media/WebPAnimationReader.h"
#include "media/WebPCodec.h"
#include "room/DoorInfo.h"
#include "room/GifAnimation.h"
#include "room/PictureInfo.h"
#include "room/RoomHost.h"
#include "room/WebPAnimation.h"
#include "room/WebPAsyncBgDecoder.h"

#include <QColor>
#include <QFile>

#include <algorithm>

std::shared_ptr<PictureInfo> TheRoom::RETURNdoorpicINDEX(const DoorInfo& spot, qint64 stateIndex) const {
  const DoorStateInfo* stateInfo = spot.getStateInfo(stateIndex);
  if (!stateInfo) return nullptr;
  const auto it = std::find_if(PICTURES.begin(), PICTURES.end(),
                               [stateInfo](const auto& p) { return p && p->id == stateInfo->picId; });
  return it == PICTURES.end() ? nullptr : *it;
}

namespace {

constexpr qint64 kShadow = 0x20;
constexpr std::uint32_t kPngFormat = 0xB96B3CAF;
constexpr std::uint32_t kJpegFormat = 0xB96B3CAE;

bool sameName(const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) == 0; }

void logWeb(const QString& text, const QColor& colour) { Globals::DebugLogCat(Globals::DebugCat::WEB, text, colour); }

// The file format as GDI+ names it. The picture read converts to PARGB and
// forgets its file's format, so PNG and JPEG are told by their first bytes.
std::uint32_t formatOf(const FolderItem& file, MyPicture& picture) {
  QFile in(file.NativePath());
  const QByteArray head = in.open(QIODevice::ReadOnly) ? in.read(4) : QByteArray();
  if (head.startsWith(QByteArrayLiteral("\x89PNG"))) return kPngFormat;
  if (head.startsWith(QByteArrayLiteral("\xFF\xD8\xFF"))) return kJpegFormat;
  return picture.getFormat();
}

// The classic colour key of a plain picture, by the entry's transparency.
void colourKey(PictureInfo& entry, std::uint32_t format) {
  MyPicture& picture = *entry.image;
  const qint64 t = entry.transparency;
  if (t >= 1 && t <= 255 && !picture.HasTransparency()) {
    const std::shared_ptr<MyColor> key = picture.GetPaletteIndexColor(t);
    entry.image = picture.maketransparency(key.get(), 8);
  } else if (t == 0 && (format == kJpegFormat || !picture.HasTransparency())) {
    const MyColor key = picture.Pixel(0, picture.Height() - 1);
    entry.image = picture.maketransparency(&key, 12);
  }
}

}  // namespace

void TheRoom::loadSpotAnimatedWebP(PictureInfo& entry, const QString& file) {
  if (webpAnimationExists(entry.name)) return;
  WebPAnimationReader reader;
  QImage frame0;
  qint64 delay = 0;
  if (!reader.Open(file) || !reader.Next(frame0, delay)) return;
  entry.hasAlpha = true;
  auto animation = std::make_shared<WebPAnimation>(shared_from_this(), std::vector<QImage>{frame0},
                                                   std::vector<qint64>{delay}, entry.image, entry.name);
  doorWebPAnimations.push_back(animation);
  if (reader.FrameCount() > 1) {
    animation->asyncDecoding = true;
    doorWebPDecoders.push_back(std::make_shared<WebPAsyncBgDecoder>(animation, file, 1));
  }
  logWeb(QStringLiteral("[webp] animated spot '%1': sync frame 0 (%2x%3), async decode started for rest")
             .arg(entry.name)
             .arg(reader.CanvasWidth())
             .arg(reader.CanvasHeight()),
         QColor(0, 0x88, 0));
}

bool TheRoom::LoadDoorPic(const FolderItem& file, bool paintNow) {
  if (const auto& load = RoomHosting::Host().LoadDoorPicFile) return load(*this, file, paintNow);
  const QString name = file.Name();
  const auto found =
      std::find_if(PICTURES.begin(), PICTURES.end(), [&](const auto& p) { return p && sameName(p->name, name); });
  if (found == PICTURES.end()) return false;
  const std::shared_ptr<PictureInfo> entry = *found;
  entry->f = file;
  for (std::size_t i = 0; i < door.size(); ++i) {
    const std::shared_ptr<DoorInfo> spot = door[i];
    if (!spot) continue;
    const DoorStateInfo* state = spot->getStateInfo(spot->state);
    if (!state || state->picId != entry->id) continue;
    if (file.Exists() && !entry->loaded) {
      entry->loaded = true;
      entry->image = Globals::LoadMyPictureSmart(&file);
      if (!entry->image || entry->image->Width() <= 0) return true;
      const std::uint32_t format = formatOf(file, *entry->image);
      if (format == kPngFormat || (spot->flags & kShadow)) entry->hasAlpha = true;
      if (WebPCodec::IsAnimatedFile(&file)) {
        loadSpotAnimatedWebP(*entry, file.NativePath());
      } else if (entry->image->isAnimated()) {
        if (!gifAnimationExists(entry->name))
          doorAnimations.push_back(std::make_shared<GifAnimation>(shared_from_this(), entry->image, entry->name));
      } else if (WebPCodec::IsWebPFile(&file)) {
        entry->hasAlpha = true;
      } else {
        colourKey(*entry, format);
      }
    }
    if (paintNow) spot->PictureDrawprep(entry, false);
  }
  if (paintNow) PAINTnow();
  return false;
}
