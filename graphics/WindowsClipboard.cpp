#include "graphics/WindowsClipboard.h"

#include "common/FolderItem.h"
#include "common/RuntimeException.h"
#include "graphics/GdiPlusColor.h"
#include "graphics/MyPicture.h"
#include "graphics/PictureReader.h"
#include "platform/win32/Clipboard.h"
#include "platform/win32/ExportTable.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QStringDecoder>

#include <cstring>
#include <optional>

namespace WindowsClipboard {
namespace {

template <typename F>
F* user32(const char* name) {
  return Win32::Resolve<F>("user32", name);
}
template <typename F>
F* kernel32(const char* name) {
  return Win32::Resolve<F>("kernel32", name);
}

// Opens the clipboard and closes it again however the scope is left.
class OpenClipboard final {
 public:
  OpenClipboard() { user32<decltype(Win32::OpenClipboard)>("OpenClipboard")(0); }
  ~OpenClipboard() {
    try {
      user32<decltype(Win32::CloseClipboard)>("CloseClipboard")();
    } catch (...) {
      // Nothing more to release.
    }
  }
  OpenClipboard(const OpenClipboard&) = delete;
  OpenClipboard& operator=(const OpenClipboard&) = delete;
};

// The bytes of a clipboard format's block, copied out under its lock; none
// when the format is missing or its block cannot be locked.
std::optional<QByteArray> clipboardBlock(Win32::UINT format) {
  if (!user32<decltype(Win32::IsClipboardFormatAvailable)>("IsClipboardFormatAvailable")(format)) return std::nullopt;
  const Win32::HANDLE handle = user32<decltype(Win32::GetClipboardData)>("GetClipboardData")(format);
  if (handle == 0) return std::nullopt;
  const void* data = kernel32<decltype(Win32::GlobalLock)>("GlobalLock")(handle);
  std::optional<QByteArray> bytes;
  if (data)
    bytes = QByteArray(static_cast<const char*>(data),
                       static_cast<qsizetype>(kernel32<decltype(Win32::GlobalSize)>("GlobalSize")(handle)));
  kernel32<decltype(Win32::GlobalUnlock)>("GlobalUnlock")(handle);
  return bytes;
}

template <typename T>
std::optional<T> readAt(const QByteArray& block, qsizetype offset) {
  if (offset < 0 || offset + qsizetype(sizeof(T)) > block.size()) return std::nullopt;
  T value{};
  std::memcpy(&value, block.constData() + offset, sizeof(T));
  return value;
}

constexpr std::uint32_t kBitFields = 3;
constexpr std::int32_t kMaxSide = 16384;

// A picture of a 32-bit DIB, or nil. Only a 32-bit header-described block
// whose pixels all lie inside it is taken.
std::shared_ptr<MyPicture> pictureOfDib(const QByteArray& dib) {
  const auto headerSize = readAt<std::uint32_t>(dib, 0);
  const auto width = readAt<std::int32_t>(dib, 4);
  const auto height = readAt<std::int32_t>(dib, 8);
  const auto bitCount = readAt<std::uint16_t>(dib, 14);
  const auto compression = readAt<std::uint32_t>(dib, 16);
  const auto sizeImage = readAt<std::uint32_t>(dib, 20);
  if (!headerSize || !width || !height || !bitCount || !compression || !sizeImage) return nullptr;
  if (*headerSize < 40 || *bitCount != 32 || *width <= 0 || *width > kMaxSide || *height == 0 || *height < -kMaxSide ||
      *height > kMaxSide)
    return nullptr;
  const qint64 rows = *height < 0 ? -qint64(*height) : qint64(*height);
  const qint64 length = qint64(*width) * 4 * rows;
  // The masks of BI_BITFIELDS follow the header; they are skipped.
  const qint64 offset = qint64(*headerSize) + (*compression == kBitFields ? 12 : 0);
  if ((*sizeImage != 0 && *sizeImage < length) || offset + length > dib.size()) return nullptr;
  auto pixels = std::make_shared<QByteArray>(dib.mid(offset, length));
  // A screenshot's padding byte, all zero, is no transparency.
  bool anyAlpha = false;
  for (qsizetype i = 3; i < pixels->size() && !anyAlpha; i += 4) anyAlpha = (*pixels)[i] != 0;
  if (!anyAlpha)
    for (qsizetype i = 3; i < pixels->size(); i += 4) (*pixels)[i] = char(0xFF);
  auto picture = std::make_shared<MyPicture>(*width, rows, qint64(*width) * 4, MyPicture::PixelFormat32bppPARGB,
                                             std::move(pixels), true);
  // Rows are stored bottom-up unless the height is negative.
  if (*height > 0) picture->Flip(false);
  return picture;
}

// The first name of a DROPFILES block, ending at its zero or the block's
// end.
QString firstDroppedFile(const QByteArray& drop) {
  const auto names = readAt<std::uint32_t>(drop, 0);
  const auto wide = readAt<std::uint32_t>(drop, 16);
  if (!names || !wide || *names >= std::uint32_t(drop.size())) return {};
  if (*wide != 0) {
    std::u16string name;
    for (qsizetype at = *names; at + 1 < drop.size(); at += 2) {
      const char16_t unit = char16_t(std::uint8_t(drop[at]) | std::uint8_t(drop[at + 1]) << 8);
      if (unit == 0) break;
      name.push_back(unit);
    }
    return QString::fromStdU16String(name);
  }
  const QByteArray bytes = drop.mid(*names);
  const qsizetype end = bytes.indexOf('\0');
  QStringDecoder local(QStringDecoder::System, QStringDecoder::Flag::Stateless);
  return local.decode(end < 0 ? bytes : bytes.left(end));
}

bool usable(const std::shared_ptr<MyPicture>& picture) {
  return picture && picture->GetLastStatus() == GdiPlus::Status::Ok;
}

}  // namespace

std::shared_ptr<MyPicture> picFromClipboard() {
  std::shared_ptr<MyPicture> picture;
  {
    const OpenClipboard open;
    if (const auto dib = clipboardBlock(Win32::CF_DIB)) picture = pictureOfDib(*dib);
  }
  if (!usable(picture)) {
    const QClipboard* board = QGuiApplication::clipboard();
    const QImage image = board ? board->image() : QImage();
    if (!image.isNull()) picture = std::make_shared<MyPicture>(image, MyPicture::PixelFormat32bppARGB);
  }
  if (!picture) picture = picFromClipboardFile();
  return picture;
}

std::shared_ptr<MyPicture> picFromClipboardFile() {
  QString name;
  {
    const OpenClipboard open;
    if (const auto drop = clipboardBlock(Win32::CF_HDROP)) name = firstDroppedFile(*drop);
  }
  if (name.isEmpty()) return nullptr;
  const FolderItem file(name);
  if (!file.Exists()) return nullptr;
  const QImage image = PictureReader::read(file.NativePath());
  if (image.isNull()) return nullptr;
  return std::make_shared<MyPicture>(image, MyPicture::PixelFormat32bppARGB);
}

void picToClipboard(MyPicture* picture) {
  const OpenClipboard open;
  user32<decltype(Win32::EmptyClipboard)>("EmptyClipboard")();
  if (!picture) throw NilObjectException(QStringLiteral("WindowsClipboard: no picture to copy"));
  const GdiPlusColor background(0U);
  std::uintptr_t bitmap = 0;
  picture->GetHBITMAP(&background, bitmap);
  user32<decltype(Win32::SetClipboardData)>("SetClipboardData")(Win32::CF_BITMAP, static_cast<Win32::HANDLE>(bitmap));
}

}  // namespace WindowsClipboard
