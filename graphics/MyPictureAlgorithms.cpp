// Whole-picture pixel algorithms: flood fill, colour-key transparency,
// cropping to content, alpha from a mask and square icons.
#include "common/RuntimeException.h"
#include "graphics/GdiPlusImageAttributes.h"
#include "graphics/MyGraphics.h"
#include "graphics/MyPicture.h"

#include <cstring>
#include <utility>
#include <vector>

namespace {

constexpr auto kReadWrite = static_cast<GdiPlus::ImageLockMode>(3);

std::uint32_t wordAt(const unsigned char* at) {
  std::uint32_t value = 0;
  std::memcpy(&value, at, 4);
  return value;
}

}  // namespace

void MyPicture::FloodFill(std::int64_t x, std::int64_t y, const MyColor* fill, std::int64_t tolerance) {
  if (!fill) throw NilObjectException(QStringLiteral("MyPicture: no fill colour"));
  if (x < 0 || x >= mWidth || y < 0 || y >= mHeight) return;
  StartRGBSurface(kReadWrite);
  if (!PixelData) return;
  const std::uint32_t value = fill->GetValue();
  const MyColor start(wordAt(PixelData + pixelOffset(x, y)));
  std::vector<bool> visited(static_cast<std::size_t>(mWidth * mHeight), false);
  const auto seen = [&](std::int64_t px, std::int64_t py) {
    return visited[static_cast<std::size_t>(py * mWidth + px)];
  };
  // Every painted pixel is marked first and never tested again, so the
  // pixels compared are in their state before the fill.
  const auto matches = [&](std::int64_t px, std::int64_t py) {
    return !seen(px, py) && CheckColor(MyColor(wordAt(PixelData + pixelOffset(px, py))), start, tolerance);
  };
  const auto paint = [&](std::int64_t px, std::int64_t py) {
    visited[static_cast<std::size_t>(py * mWidth + px)] = true;
    std::memcpy(PixelData + pixelOffset(px, py), &value, 4);
  };
  // Runs still to fill, kept on a stack of our own: a region as large as
  // the picture must not exhaust the call stack.
  std::vector<std::pair<std::int64_t, std::int64_t>> pending{{x, y}};
  while (!pending.empty()) {
    const auto [sx, sy] = pending.back();
    pending.pop_back();
    if (seen(sx, sy)) continue;
    std::int64_t left = sx;
    paint(left, sy);
    while (left - 1 >= 0 && matches(left - 1, sy)) paint(--left, sy);
    std::int64_t right = sx;
    while (right + 1 < mWidth && matches(right + 1, sy)) paint(++right, sy);
    // One seed per matching stretch of the rows above and below the run.
    for (const std::int64_t ny : {sy - 1, sy + 1}) {
      if (ny < 0 || ny >= mHeight) continue;
      bool inStretch = false;
      for (std::int64_t i = left; i <= right; ++i) {
        const bool match = matches(i, ny);
        if (match && !inStretch) pending.emplace_back(i, ny);
        inStretch = match;
      }
    }
  }
  EndRGBSurface();
}

std::shared_ptr<MyPicture> MyPicture::maketransparency(const MyColor* key, std::int64_t tolerance) {
  if (!key) return shared_from_this();
  auto keyed = std::make_shared<MyPicture>(mWidth, mHeight, PixelFormat32bppPARGB);
  // The key alone for this one draw; the picture then gets its own
  // attributes back (its adjustments and any key of its own).
  const auto saved = std::exchange(ima, nullptr);
  const bool savedSet = std::exchange(transparencySet, true);
  const MyColor savedKey = std::exchange(transparencyKey, *key);
  const std::int64_t savedTolerance = std::exchange(transparencyTolerance, tolerance);
  const auto savedMatrix = std::exchange(colormatrix, nullptr);
  rebuildAttributes();
  keyed->Graphics()->DrawPicture(true, this, 0, 0, 0, 0, 0, 0, 0, 0);
  ima = saved;
  transparencySet = savedSet;
  transparencyKey = savedKey;
  transparencyTolerance = savedTolerance;
  colormatrix = savedMatrix;
  return keyed;
}

void MyPicture::setTransparency(const MyColor* key, std::int64_t tolerance) {
  if (key) {
    transparencyKey = *key;
    transparencyTolerance = tolerance;
    transparencySet = true;
    rebuildAttributes();
    return;
  }
  transparencySet = false;
  // Without the key, the colour matrix (if any) stays in force.
  if (!DeleteMatrix()) rebuildAttributes();
}

std::shared_ptr<MyPicture> MyPicture::CropDeadPixels() {
  // A picture without pixels (a failed load) is its own crop.
  if (mWidth < 1 || mHeight < 1) return shared_from_this();
  std::int64_t minX = mWidth - 1;
  std::int64_t minY = mHeight - 1;
  std::int64_t maxX = 0;
  std::int64_t maxY = 0;
  StartRGBSurface(GdiPlus::ImageLockMode::Read);
  if (!PixelData) return shared_from_this();
  for (std::int64_t y = 0; y < mHeight; ++y)
    for (std::int64_t x = 0; x < mWidth; ++x) {
      if (PixelData[pixelOffset(x, y) + 3] == 0) continue;
      maxX = std::max(maxX, x);
      minY = std::min(minY, y);
      minX = std::min(minX, x);
      maxY = std::max(maxY, y);
    }
  EndRGBSurface();
  if (maxX < minX || maxY < minY) return shared_from_this();
  const std::int64_t w = maxX - minX + 1;
  const std::int64_t h = maxY - minY + 1;
  auto cropped = std::make_shared<MyPicture>(w, h, PixelFormat32bppPARGB);
  cropped->Graphics()->DrawPicture(true, this, 0, 0, w, h, minX, minY, w, h);
  return cropped;
}

void MyPicture::DrawMaskInto(const MyPicture* mask) {
  if (!mask) throw NilObjectException(QStringLiteral("MyPicture: no mask"));
  if (mask->Width() < mWidth || mask->Height() < mHeight)
    throw OutOfBoundsException(QStringLiteral("MyPicture: the mask is smaller than the picture"));
  auto& source = const_cast<MyPicture&>(*mask);  // only read, through a read lock
  StartRGBSurface(kReadWrite);
  source.StartRGBSurface(GdiPlus::ImageLockMode::Read);
  if (PixelData && source.PixelData) {
    for (std::int64_t y = 0; y < mHeight; ++y)
      for (std::int64_t x = 0; x < mWidth; ++x)
        PixelData[pixelOffset(x, y) + 3] = static_cast<unsigned char>(255 - source.PixelData[source.pixelOffset(x, y)]);
  }
  EndRGBSurface();
  source.EndRGBSurface();
}

bool MyPicture::borderHasContent() const {
  const auto live = [this](std::int64_t x, std::int64_t y) { return PixelData[pixelOffset(x, y) + 3] != 0; };
  for (std::int64_t x = 0; x < mWidth; ++x)
    if (live(x, 0) || live(x, mHeight - 1)) return true;
  for (std::int64_t y = 0; y < mHeight; ++y)
    if (live(0, y) || live(mWidth - 1, y)) return true;
  return false;
}

std::shared_ptr<MyPicture> MyPicture::MakeIcon(std::int64_t size) {
  std::shared_ptr<MyPicture> source;
  try {
    source = CropDeadPixels();
  } catch (const std::exception&) {
    source = nullptr;
  }
  if (!source || source->Width() < 1 || source->Height() < 1 || source->Width() > mWidth || source->Height() > mHeight)
    source = shared_from_this();
  if (size >= mWidth && size >= mHeight) {
    if (source->Width() * 10 >= mWidth * 9 && source->Height() * 10 >= mHeight * 9) return shared_from_this();
    StartRGBSurface(GdiPlus::ImageLockMode::Read);
    const bool touches = PixelData && borderHasContent();
    EndRGBSurface();
    if (touches) return shared_from_this();
  }
  std::int64_t w = source->Width();
  std::int64_t h = source->Height();
  if (w >= 1 && h >= 1 && size >= 1) {
    const double factor = h <= w ? static_cast<double>(size) / static_cast<double>(w)
                                 : static_cast<double>(size) / static_cast<double>(h);
    w = std::clamp<std::int64_t>(static_cast<std::int64_t>(static_cast<double>(w) * factor), 1, size);
    h = std::clamp<std::int64_t>(static_cast<std::int64_t>(static_cast<double>(h) * factor), 1, size);
  }
  auto icon = std::make_shared<MyPicture>(size, size, PixelFormat32bppARGB);
  const auto resized = source->Resize(w, h, GdiPlus::InterpolationMode::HighQualityBicubic, false);
  icon->Graphics()->DrawPicture(true, resized.get(), (size - w) / 2, (size - h) / 2, 0, 0, 0, 0, 0, 0);
  return icon;
}
