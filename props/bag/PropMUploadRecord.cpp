// The record that offers a prop of the user's bag to the prop web service.
// Only props with their own picture format are offered: advanced (WebP)
// props and custom PNG props.
#include "common/CrashRing.h"
#include "common/DebugCategories.h"
#include "common/FastJSON.h"
#include "common/RuntimeException.h"
#include "common/StringUtils.h"
#include "props/PropM.h"

#include <QColor>
#include <QtEndian>

namespace PropM {

namespace {

constexpr std::int64_t kFlagOffset = 42;
// Size, offsets and speed of a prop with its own picture format.
constexpr std::int64_t kGeometryOffset = 4888;

qint16 int16At(const QByteArray& bytes, qsizetype at) { return qFromBigEndian<qint16>(bytes.constData() + at); }

}  // namespace

QByteArray NewPropRecord(std::int64_t propId) {
  const std::int64_t i = FindBagProp(std::int32_t(propId), 0);
  if (i < 0 || !PropBagStream) return {};
  const std::size_t at = std::size_t(i);
  try {
    const std::int64_t start = PBstart.at(at);
    const qint16 flags = int16At(PropBagRead(start + kFlagOffset, 2), 0);
    const bool advanced = (flags & kFlagWebP) != 0;
    if (!advanced && (flags & kFlagPictureData) == 0) return {};
    const qsizetype nameLength = quint8(PropBagRead(start, 1).at(0));
    QByteArray name = FastJSON::escapeJsonString(PropBagRead(start + 1, nameLength));
    name.replace('\0', QByteArray());
    const QByteArray geometry = PropBagRead(start + kGeometryOffset, advanced ? 10 : 8);
    const qint64 width = int16At(geometry, 0);
    const qint64 height = int16At(geometry, 2);
    qint64 speed = advanced ? int16At(geometry, 8) : 0;
    if (advanced && speed <= 0) speed = 100;

    QByteArray record;
    record.reserve(advanced ? 220 : 190);
    record += advanced ? R"({"format":"webp","name":")" : R"({"format":"png","name":")";
    record += name;
    record += R"(","size":{"w":)" + QByteArray::number(width) + R"(,"h":)" + QByteArray::number(height);
    record += R"(},"offsets":{"x":)" + QByteArray::number(int16At(geometry, 4)) + R"(,"y":)" +
              QByteArray::number(int16At(geometry, 6)) + '}';
    if (advanced) record += R"(,"speed":)" + QByteArray::number(speed);
    record += R"(,"flags":")" + StringUtils::Short2Ascii(flags, true).toHex().toUpper();
    record += R"(","id":)" + QByteArray::number(propId) + R"(,"crc":)" + QByteArray::number(PBcrc.at(at)) + '}';
    if (advanced)
      Globals::DebugLogCat(Globals::DebugCat::WEB,
                           QStringLiteral("[webp] retrieve2upload: advanced prop id=%1 dims=%2x%3 speed=%4%")
                               .arg(propId)
                               .arg(width)
                               .arg(height)
                               .arg(speed),
                           QColor(0, 136, 0));
    return record;
  } catch (const IOException& e) {
    Globals::AppendCrashLog(
        QStringLiteral("BAG"),
        QStringLiteral("retrieve2upload: IO %1 on prop id=%2, skipped").arg(e.ErrorNumber).arg(propId));
  } catch (const std::exception&) {
    Globals::AppendCrashLog(QStringLiteral("BAG"),
                            QStringLiteral("retrieve2upload: unknown error on prop id=%1, skipped").arg(propId));
  }
  return {};
}

}  // namespace PropM
