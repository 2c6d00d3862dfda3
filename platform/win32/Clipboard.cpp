#include "platform/win32/Clipboard.h"

#include "platform/gdiplus/GdiPlusFlat.h"
#include "platform/gdiplus/GdiPlusLibrary.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QMimeData>
#include <QUrl>

#include <cstring>
#include <map>

namespace Win32 {
namespace {

// A raw device-independent bitmap a program put on the clipboard.
const QString kDibMime = QStringLiteral("application/x-quillhaven-dib");

constexpr SIZE_T kMaxBlock = SIZE_T{1} << 30;

struct Blocks {
  std::map<HGLOBAL, QByteArray> blocks;
  HGLOBAL next = 0x1000;
};

Blocks& blocks() {
  static Blocks all;
  return all;
}

HGLOBAL keep(QByteArray bytes) {
  Blocks& all = blocks();
  all.next += 0x10;
  all.blocks.emplace(all.next, std::move(bytes));
  return all.next;
}

// The blocks the clipboard handed out while it was open last.
std::vector<HGLOBAL>& handedOut() {
  static std::vector<HGLOBAL> handles;
  return handles;
}

QClipboard* clipboard() {
  return qobject_cast<QGuiApplication*>(QCoreApplication::instance()) ? QGuiApplication::clipboard() : nullptr;
}

void put32(QByteArray& block, qsizetype at, std::uint32_t value) { std::memcpy(block.data() + at, &value, 4); }

// A 40-byte header and bottom-up premultiplied 32-bit rows.
QByteArray dibOf(const QImage& picture) {
  const QImage pixels = picture.convertToFormat(QImage::Format_ARGB32_Premultiplied);
  const qsizetype row = qsizetype(pixels.width()) * 4;
  QByteArray block(40 + row * pixels.height(), '\0');
  put32(block, 0, 40);
  put32(block, 4, std::uint32_t(pixels.width()));
  put32(block, 8, std::uint32_t(pixels.height()));
  const std::uint16_t planes = 1;
  const std::uint16_t bits = 32;
  std::memcpy(block.data() + 12, &planes, 2);
  std::memcpy(block.data() + 14, &bits, 2);
  put32(block, 20, std::uint32_t(row * pixels.height()));
  for (int y = 0; y < pixels.height(); ++y)
    std::memcpy(block.data() + 40 + row * (pixels.height() - 1 - y), pixels.constScanLine(y), std::size_t(row));
  return block;
}

// DROPFILES (names at offset 20, wide) and the zero-terminated names, with
// a second zero at the end.
QByteArray dropFilesOf(const QList<QUrl>& urls) {
  QByteArray block(20, '\0');
  put32(block, 0, 20);
  put32(block, 16, 1);
  for (const QUrl& url : urls) {
    if (!url.isLocalFile()) continue;
    const std::u16string name = url.toLocalFile().toStdU16String();
    block.append(reinterpret_cast<const char*>(name.c_str()), qsizetype((name.size() + 1) * 2));
  }
  block.append(2, '\0');
  return block;
}

bool hasLocalFiles(const QMimeData* data) {
  if (!data || !data->hasUrls()) return false;
  for (const QUrl& url : data->urls())
    if (url.isLocalFile()) return true;
  return false;
}

// The pixels of a GDI+ bitmap (as GdipCreateHBITMAPFromBitmap makes one).
QImage pictureOfBitmap(HANDLE bitmap) {
  using namespace GdiPlusFlat;
  const auto image = reinterpret_cast<Gp>(bitmap);
  UINT width = 0;
  UINT height = 0;
  if (!GdiPlusLibrary::Exports(GdipBitmapLockBits.name) ||
      GdiPlusLibrary::Bind(GdipGetImageWidth)(image, &width) != 0 ||
      GdiPlusLibrary::Bind(GdipGetImageHeight)(image, &height) != 0 || width == 0 || height == 0)
    return {};
  const std::int32_t rect[4] = {0, 0, std::int32_t(width), std::int32_t(height)};
  // The public record and room for what the library keeps behind it.
  alignas(8) unsigned char data[128] = {};
  constexpr INT kPremultiplied = 0xE200B;
  if (GdiPlusLibrary::Bind(GdipBitmapLockBits)(image, rect, 1, kPremultiplied, data) != 0) return {};
  std::int32_t stride = 0;
  std::uint64_t scan0 = 0;
  std::memcpy(&stride, data + 8, 4);
  std::memcpy(&scan0, data + 16, 8);
  QImage picture(int(width), int(height), QImage::Format_ARGB32_Premultiplied);
  if (scan0 != 0 && stride >= std::int32_t(width) * 4)
    for (int y = 0; y < int(height); ++y)
      std::memcpy(picture.scanLine(y), reinterpret_cast<const unsigned char*>(scan0) + std::ptrdiff_t(y) * stride,
                  std::size_t(width) * 4);
  GdiPlusLibrary::Bind(GdipBitmapUnlockBits)(image, data);
  return picture;
}

}  // namespace

BOOL OpenClipboard(HWND) {
  for (const HGLOBAL handle : handedOut()) blocks().blocks.erase(handle);
  handedOut().clear();
  return 1;
}

BOOL CloseClipboard() { return 1; }

BOOL EmptyClipboard() {
  if (QClipboard* board = clipboard()) board->clear();
  return 1;
}

BOOL IsClipboardFormatAvailable(UINT format) {
  QClipboard* board = clipboard();
  const QMimeData* data = board ? board->mimeData() : nullptr;
  if (!data) return 0;
  if (format == CF_DIB) return data->hasFormat(kDibMime) || data->hasImage();
  if (format == CF_HDROP) return hasLocalFiles(data);
  return 0;
}

HANDLE GetClipboardData(UINT format) {
  QClipboard* board = clipboard();
  const QMimeData* data = board ? board->mimeData() : nullptr;
  if (!data) return 0;
  QByteArray block;
  if (format == CF_DIB && data->hasFormat(kDibMime))
    block = data->data(kDibMime);
  else if (format == CF_DIB && data->hasImage())
    block = dibOf(qvariant_cast<QImage>(data->imageData()));
  else if (format == CF_HDROP && hasLocalFiles(data))
    block = dropFilesOf(data->urls());
  else
    return 0;
  const HGLOBAL handle = keep(std::move(block));
  handedOut().push_back(handle);
  return handle;
}

HANDLE SetClipboardData(UINT format, HANDLE data) {
  QClipboard* board = clipboard();
  if (!board || data == 0) return 0;
  if (format == CF_BITMAP) {
    const QImage picture = pictureOfBitmap(data);
    // The clipboard owns the bitmap from here on: it is released at once.
    GdiPlusLibrary::Bind(GdiPlusFlat::GdipDisposeImage)(reinterpret_cast<GdiPlusFlat::Gp>(data));
    if (picture.isNull()) return 0;
    board->setImage(picture);
    return data;
  }
  if (format == CF_DIB) {
    const auto found = blocks().blocks.find(data);
    if (found == blocks().blocks.end()) return 0;
    // Added to what is there, as each format set after EmptyClipboard is.
    auto* mime = new QMimeData;
    if (const QMimeData* current = board->mimeData()) {
      for (const QString& kind : current->formats()) mime->setData(kind, current->data(kind));
      if (current->hasImage()) mime->setImageData(current->imageData());
    }
    mime->setData(kDibMime, found->second);
    board->setMimeData(mime);
    blocks().blocks.erase(found);
    return data;
  }
  return 0;
}

HGLOBAL GlobalAlloc(UINT, SIZE_T bytes) {
  if (bytes > kMaxBlock) return 0;
  return keep(QByteArray(qsizetype(bytes), '\0'));
}

void* GlobalLock(HGLOBAL memory) {
  const auto found = blocks().blocks.find(memory);
  return found == blocks().blocks.end() ? nullptr : found->second.data();
}

BOOL GlobalUnlock(HGLOBAL memory) { return blocks().blocks.count(memory) ? 1 : 0; }

SIZE_T GlobalSize(HGLOBAL memory) {
  const auto found = blocks().blocks.find(memory);
  return found == blocks().blocks.end() ? 0 : SIZE_T(found->second.size());
}

HGLOBAL GlobalFree(HGLOBAL memory) { return blocks().blocks.erase(memory) ? 0 : memory; }

}  // namespace Win32
