#include "graphics/MyPicture.h"

#include "common/FolderItem.h"
#include "common/RuntimeException.h"
#include "graphics/GdiPlusBitmap.h"
#include "graphics/GdiPlusColorMatrix.h"
#include "graphics/GdiPlusEffect.h"
#include "graphics/GdiPlusImageAttributes.h"
#include "graphics/MyGraphics.h"
#include "platform/gdiplus/GdiPlusFlat.h"

#include <QBuffer>
#include <QFile>

#include <cerrno>
#include <cstring>
#include <filesystem>

#include <fcntl.h>
#include <unistd.h>

namespace {

// The size of the frame-delay item of a picture with one frame: the 24-byte
// record and one delay.
constexpr std::int64_t kOneFrameDelayItem = 28;

}  // namespace

MyPicture::MyPicture(const FolderItem* file, bool keepFormat) {
  if (!file) return;
  GdiPlusBitmap loaded(file->NativePath(), false);
  mLastResult = loaded.GetLastStatus();
  mHandle = loaded.Handle();
  loaded.Handle(0);
  setSize();
  if (!keepFormat && !isAnimated() && GetPixelFormat() != PixelFormat32bppPARGB) ConvertToPARGB();
}

MyPicture::MyPicture(std::uintptr_t hbitmap) {
  const auto made = GdiPlusBitmap::FromHBITMAP(hbitmap, 0);
  mLastResult = made->GetLastStatus();
  mHandle = made->Handle();
  made->Handle(0);
  setSize();
}

MyPicture::MyPicture(std::int64_t width, std::int64_t height, std::int64_t stride, GdiPlus::PixelFormat format,
                     std::shared_ptr<QByteArray> block, bool keepFormat)
    : GdiPlusBitmap(width, height, stride, format, block ? block->data() : nullptr) {
  remember = std::move(block);
  mWidth = width;
  mHeight = height;
  if (keepFormat) return;
  const std::uintptr_t before = mHandle;
  ConvertToPARGB();
  // A converted copy no longer lives in the caller's block.
  if (mHandle != before) remember.reset();
}

MyPicture::MyPicture(std::int64_t width, std::int64_t height, GdiPlus::PixelFormat format)
    : GdiPlusBitmap(width, height, format) {
  mWidth = width;
  mHeight = height;
}

MyPicture::MyPicture(const QImage& picture, GdiPlus::PixelFormat /*format*/) {
  const int w = picture.width();
  const int h = picture.height();
  mWidth = w;
  mHeight = h;
  if (w <= 0 || h <= 0) return;
  // Straight alpha, rows of exactly 4 w bytes, copied at once (no event
  // loop runs inside the copy).
  const QImage straight = picture.convertToFormat(QImage::Format_ARGB32);
  auto block = std::make_shared<QByteArray>(static_cast<qsizetype>(w) * 4 * h, '\0');
  for (int y = 0; y < h; ++y)
    std::memcpy(block->data() + static_cast<qsizetype>(y) * w * 4, straight.constScanLine(y),
                static_cast<std::size_t>(w) * 4);
  GdiPlusBitmap made(w, h, static_cast<std::int64_t>(w) * 4, PixelFormat32bppARGB, block->data());
  mLastResult = made.GetLastStatus();
  mHandle = made.Handle();
  made.Handle(0);
  remember = std::move(block);
}

MyPicture::~MyPicture() {
  // The surface goes before the image it draws on.
  PicGraphics.reset();
}

void MyPicture::setSize() {
  mWidth = GetWidth();
  mHeight = GetHeight();
}

std::shared_ptr<MyPicture> MyPicture::Clone(GdiPlus::PixelFormat format) {
  const auto copy = GdiPlusBitmap::Clone(0, 0, mWidth, mHeight, format);
  if (!copy) throw NilObjectException(QStringLiteral("MyPicture: GDI+ could not copy the picture"));
  auto picture = std::make_shared<MyPicture>(copy->Handle(), GdiPlus::Status::Ok);
  copy->Handle(0);
  picture->mWidth = mWidth;
  picture->mHeight = mHeight;
  return picture;
}

void MyPicture::adopt(MyPicture& source) {
  PicGraphics.reset();
  if (mHandle != 0 && IsGdiPlusSupported()) (void)call(GdiPlusFlat::GdipDisposeImage);
  mHandle = source.mHandle;
  source.mHandle = 0;
}

void MyPicture::ConvertToPARGB() {
  if (mWidth == 0 || GetPixelFormat() == PixelFormat32bppPARGB) return;
  useCachedBitmap = false;
  const auto copy = Clone(PixelFormat32bppPARGB);
  adopt(*copy);
}

std::uint32_t MyPicture::getFormat() {
  GdiPlus::CLSID format{};
  GetRawFormat(format);
  return format.Data1;
}

std::shared_ptr<MyGraphics> MyPicture::Graphics() {
  if (!PicGraphics) PicGraphics = std::make_shared<MyGraphics>(this);
  return PicGraphics;
}

void MyPicture::Graphics(std::shared_ptr<MyGraphics> surface) { PicGraphics = std::move(surface); }

void MyPicture::InvalidateCache() {
  gHandle = 0;
  cachedCopy.reset();
}

// --- Frames ------------------------------------------------------------------------

bool MyPicture::isAnimated() { return GetPropertyItemSize(PropertyTagFrameDelay) > kOneFrameDelayItem; }

GdiPlus::CLSID MyPicture::firstFrameDimension() {
  std::vector<GdiPlus::CLSID> dimensions(1);
  if (GetFrameDimensionsCount() > 0 && GetFrameDimensionsList(dimensions, 1) == GdiPlus::Status::Ok)
    return dimensions[0];
  return {};
}

std::int64_t MyPicture::GetFrameCount() {
  if (mWidth == 0) return 0;
  return GdiPlusImage::GetFrameCount(firstFrameDimension());
}

void MyPicture::SelectFrame(std::int64_t index) {
  if (cls.Data1 == 0 && GetFrameDimensionsCount() > 0) cls = firstFrameDimension();
  SelectActiveFrame(cls, index);
}

std::unique_ptr<std::vector<std::shared_ptr<MyPicture>>> MyPicture::OpenMultipleFrames() {
  if (mWidth == 0) return nullptr;
  const GdiPlus::CLSID dimension = firstFrameDimension();
  const std::int64_t count = GdiPlusImage::GetFrameCount(dimension);
  auto frames = std::make_unique<std::vector<std::shared_ptr<MyPicture>>>();
  for (std::int64_t i = 0; i < count; ++i) {
    SelectActiveFrame(dimension, i);
    frames->push_back(MakeCopy(1.0F, PixelFormat32bppARGB));
  }
  return frames;
}

std::unique_ptr<std::vector<QImage>> MyPicture::OpenMultipleFramesRB() {
  if (mWidth == 0) return nullptr;
  const GdiPlus::CLSID dimension = firstFrameDimension();
  const std::int64_t count = GdiPlusImage::GetFrameCount(dimension);
  auto frames = std::make_unique<std::vector<QImage>>();
  for (std::int64_t i = 0; i < count; ++i) {
    SelectActiveFrame(dimension, i);
    frames->push_back(RBPicture(false));
  }
  return frames;
}

namespace {

[[noreturn]] void saveFailed(const QString& what, const QString& path, int error) {
  throw IOException(
      QStringLiteral("MyPicture: %1 %2: %3").arg(what, path, QString::fromLocal8Bit(std::strerror(error))), error);
}

// Writes all the bytes to a new file and flushes them to disk; removes it
// again on any failure.
void writeNewFile(const QString& path, const QByteArray& bytes) {
  const QByteArray native = QFile::encodeName(path);
  const int fd = ::open(native.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
  if (fd < 0) saveFailed(QStringLiteral("cannot create"), path, errno);
  qsizetype done = 0;
  while (done < bytes.size()) {
    const ssize_t n = ::write(fd, bytes.constData() + done, static_cast<std::size_t>(bytes.size() - done));
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      const int error = n < 0 ? errno : EIO;
      ::close(fd);
      ::unlink(native.constData());
      saveFailed(QStringLiteral("cannot write"), path, error);
    }
    done += n;
  }
  if (::fsync(fd) != 0 || ::close(fd) != 0) {
    const int error = errno;
    ::unlink(native.constData());
    saveFailed(QStringLiteral("cannot write"), path, error);
  }
}

}  // namespace

void MyPicture::SaveToFile(const FolderItem* file, bool replace) {
  if (!file) return;
  const QString target = file->NativePath();
  const std::filesystem::path targetPath(QFile::encodeName(target).toStdString());
  std::error_code ec;
  if (!replace && std::filesystem::exists(std::filesystem::symlink_status(targetPath, ec)))
    saveFailed(QStringLiteral("will not replace"), target, EEXIST);
  if (mWidth == 0) saveFailed(QStringLiteral("no pixels to write to"), target, EINVAL);
  const QByteArray png = toPngData();
  if (png.isEmpty()) saveFailed(QStringLiteral("cannot encode"), target, EINVAL);
  // The whole file first under a temporary name, then one rename: a failed
  // save never leaves a partial or empty picture behind.
  const QString temporary = target + QStringLiteral(".tmp");
  ::unlink(QFile::encodeName(temporary).constData());
  writeNewFile(temporary, png);
  const std::filesystem::path temporaryPath(QFile::encodeName(temporary).toStdString());
  if (!replace && std::filesystem::exists(std::filesystem::symlink_status(targetPath, ec))) {
    std::filesystem::remove(temporaryPath, ec);
    saveFailed(QStringLiteral("will not replace"), target, EEXIST);
  }
  std::filesystem::rename(temporaryPath, targetPath, ec);
  if (ec) {
    std::error_code ignored;
    std::filesystem::remove(temporaryPath, ignored);
    saveFailed(QStringLiteral("cannot rename over"), target, ec.value());
  }
}
