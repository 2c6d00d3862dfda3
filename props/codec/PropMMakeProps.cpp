// New props from pictures: the record of one prop stored in the bag, a
// pasted picture cut into a grid of classic props or made one large prop,
// and the classic prop editor's save.
#include "common/CrashRing.h"
#include "common/DebugCategories.h"
#include "common/Pref.h"
#include "common/RuntimeException.h"
#include "graphics/MyGraphics.h"
#include "graphics/MyPicture.h"
#include "props/PropM.h"
#include "props/codec/NewPropBag.h"

#include <QColor>

#include <algorithm>
#include <functional>

namespace PropM {

namespace {

constexpr auto kScaling = GdiPlus::InterpolationMode::HighQualityBicubic;
// Where the centre of the 44 x 44 prop cell lies from its corner.
constexpr std::int64_t kCellCentre = kPropSide / 2;
// Flush delay of the bag after the editor's save.
constexpr std::int64_t kEditorFlushMs = 1;

void refreshBagWindow() {
  if (const auto& refresh = CurrentNewPropBag().updatepropwindow) refresh();
}

// Stores the record under a new id and files it; false when the bag
// refused it (or there is no bag). A refused record is not filed: the
// category would name a prop the bag does not hold. `announce` logs the
// new id before the record is stored.
bool storeAndFile(const PropRecord& made, std::int64_t flushMs,
                  const std::function<void(std::int32_t id)>& announce = {}) {
  const NewPropBag& bag = CurrentNewPropBag();
  if (!bag.createpropid || !bag.PropBagWrite) return false;
  const std::int32_t id = bag.createpropid(made.checksum);
  if (announce) announce(id);
  if (!bag.PropBagWrite(made.record, id, made.checksum, flushMs)) return false;
  if (bag.PropBagSaveAfterEdit) bag.PropBagSaveAfterEdit(id, made.checksum);
  return true;
}

// The picture resized to the fitted size of `side`.
std::shared_ptr<MyPicture> fitted(MyPicture& picture, std::int64_t side) {
  const auto [width, height] = FitIntoSide(side, picture.Width(), picture.Height());
  return picture.Resize(width, height, kScaling, true);
}

std::int64_t formatFlags(std::int64_t format) {
  switch (format) {
    case 0: return kFlagPictureData;
    case 1: return kFlag32Bit;
    case 2: return kFlag20Bit;
    case 3: return kFlagS20Bit;
    default: return 0;
  }
}

}  // namespace

bool makepropdata(MyPicture* picture, std::int64_t flags, std::int64_t offX, std::int64_t offY, MyPicture* full,
                  std::int64_t fullX, std::int64_t fullY, const QByteArray& webp, std::int16_t speed,
                  const QString& name) {
  const PropRecord made = EncodePropRecord(picture, flags, offX, offY, full, fullX, fullY, webp, speed, name);
  if (!GetFlag(flags, kFlagWebP)) return storeAndFile(made, 0);
  return storeAndFile(made, 0, [&](std::int32_t id) {
    Globals::DebugLogCat(Globals::DebugCat::WEB,
                         QStringLiteral("[webp] encoded advanced prop id=%1 webp=%2B dims=%3x%4 speed=%5%")
                             .arg(id)
                             .arg(webp.size())
                             .arg(full->Width())
                             .arg(full->Height())
                             .arg(speed),
                         QColor(0x008800));
  });
}

std::int64_t ImportSide() { return std::min<std::int64_t>(Pref::importavatarsize, kMaxImportAvatarSize) + kPropSide; }

std::pair<std::int64_t, std::int64_t> FitIntoSide(std::int64_t side, std::int64_t width, std::int64_t height) {
  if (side < width) {
    const double ratio = double(side) / double(width);
    height = std::int64_t(double(height) * ratio);
    width = side;
  }
  if (side < height) {
    const double ratio = double(side) / double(height);
    width = std::int64_t(double(width) * ratio);
    height = side;
  }
  return {width, height};
}

void makepasteprops(MyPicture* picture, bool saveToBag, std::int64_t extraFlags) {
  if (!picture) throw NilObjectException(QStringLiteral("pasted picture missing"));
  std::int64_t flags = formatFlags(Pref::propformat);
  SetFlag(flags, kFlagHead, true);
  SetFlag(flags, extraFlags, true);
  if (Pref::propformat == 0) {
    (void)makepasteLARGEprops(picture, flags, saveToBag, {}, 100, 0, 0, {});
    return;
  }
  const std::int64_t side = ImportSide();
  const std::shared_ptr<MyPicture> scaled = fitted(*picture, side);
  // Whole cells: the cells of the last row and column reach past the
  // square and stay transparent there.
  const std::int64_t cells = (side + kPropSide - 1) / kPropSide;
  MyPicture canvas(cells * kPropSide, cells * kPropSide, MyPicture::PixelFormat32bppARGB);
  canvas.Graphics()->DrawPicture(false, scaled.get(), (side - scaled->Width()) / 2, (side - scaled->Height()) / 2, 0, 0,
                                 0, 0, 0, 0);
  canvas.Graphics(nullptr);
  for (std::int64_t row = cells - 1; row >= 0; --row) {
    for (std::int64_t column = cells - 1; column >= 0; --column) {
      const std::int64_t x = column * kPropSide;
      const std::int64_t y = row * kPropSide;
      MyPicture cell(kPropSide, kPropSide, MyPicture::PixelFormat32bppARGB);
      cell.Graphics()->DrawPicture(false, &canvas, 0, 0, kPropSide, kPropSide, x, y, kPropSide, kPropSide);
      cell.Graphics(nullptr);
      // A refused cell is logged by the bag; the grid goes on.
      (void)makepropdata(&cell, flags, x + kCellCentre - side / 2, y + kCellCentre - side / 2, nullptr, 0, 0, {}, 100,
                         {});
    }
  }
  refreshBagWindow();
}

bool makepasteLARGEprops(MyPicture* picture, std::int64_t flags, bool /*saveToBag*/, const QByteArray& webp,
                         std::int16_t speed, std::int64_t xShift, std::int64_t yShift, const QString& name) {
  if (!picture) throw NilObjectException(QStringLiteral("large prop picture missing"));
  bool stored = false;
  if (GetFlag(flags, kFlagWebP) && !webp.isEmpty()) {
    // The WebP bytes already hold the prop's picture at its size.
    const std::shared_ptr<MyPicture> icon = picture->MakeIcon(kPropSide);
    stored = makepropdata(icon.get(), flags, 0, 0, picture, kCellCentre - picture->Width() / 2 + xShift,
                          kCellCentre - picture->Height() / 2 + yShift, webp, speed, name);
  } else {
    const std::shared_ptr<MyPicture> full = fitted(*picture, std::min(ImportSide(), kLargePropSide));
    const std::shared_ptr<MyPicture> icon = full->MakeIcon(kPropSide);
    stored = makepropdata(icon.get(), flags, 0, 0, full.get(), kCellCentre - full->Width() / 2,
                          kCellCentre - full->Height() / 2, {}, 100, name);
  }
  refreshBagWindow();
  return stored;
}

void editpropdata(const QString& name, MyPicture* picture, std::int64_t flags, std::int64_t offX, std::int64_t offY,
                  std::int64_t /*index*/) {
  if (!picture) throw NilObjectException(QStringLiteral("edited prop picture missing"));
  // The record must hold what its flags announce: the editor writes no
  // WebP and no 16-bit data, so such props become picture data and 20-bit.
  if (GetFlag(flags, kFlagWebP)) {
    SetFlag(flags, kFlagWebP, false);
    SetFlag(flags, kFlagPictureData, true);
  }
  if (GetFlag(flags, kFlag16Bit) && !GetFlag(flags, kFlagPictureData)) {
    SetFlag(flags, kFlag16Bit, false);
    SetFlag(flags, kFlag20Bit, true);
  }
  PropRecord made;
  if (GetFlag(flags, kFlagPictureData)) {
    const std::shared_ptr<MyPicture> icon = picture->MakeIcon(kPropSide);
    made = EncodePropRecord(icon.get(), flags, offX, offY, picture, offX, offY, {}, 0, name, false);
  } else {
    made = EncodePropRecord(picture, flags, offX, offY, nullptr, 0, 0, {}, 0, name, false);
  }
  (void)storeAndFile(made, kEditorFlushMs);
  refreshBagWindow();
}

}  // namespace PropM
