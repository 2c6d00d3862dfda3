// Building the record of a new prop from its pictures: the encoding its
// flags choose, the header, and the checksum over the very bytes the asset
// message will carry.
#include "common/Pref.h"
#include "common/RuntimeException.h"
#include "common/StringUtils.h"
#include "graphics/MyPicture.h"
#include "media/zlib.h"
#include "props/PropM.h"

namespace PropM {

namespace {

QByteArray be16(std::int64_t value) { return StringUtils::Short2Ascii(std::int32_t(value & 0xFFFF), false); }

}  // namespace

PropRecord EncodePropRecord(MyPicture* picture, std::int64_t flags, std::int64_t offX, std::int64_t offY,
                            MyPicture* full, std::int64_t fullX, std::int64_t fullY, const QByteArray& webp,
                            std::int16_t speed, const QString& name, bool defaultName) {
  if (!picture) throw NilObjectException(QStringLiteral("prop picture missing"));
  const bool advanced = GetFlag(flags, kFlagWebP) || GetFlag(flags, kFlagPictureData);
  if (advanced && !full) throw NilObjectException(QStringLiteral("full prop picture missing"));
  PropRecord out;
  QByteArray data;
  if (advanced) {
    // The fallback image stands for the prop in the checksum; the payload
    // and its header are not covered.
    const QByteArray fallback = picture->propencodeS20BIT();
    out.checksum = GenerateCRC(zlib::zlibCompress(fallback));
    const bool webpProp = GetFlag(flags, kFlagWebP);
    const QByteArray payload = webpProp ? webp : full->toPngData();
    data = fallback + StringUtils::Long2Ascii(payload.size(), false) + be16(full->Width()) + be16(full->Height()) +
           be16(fullX) + be16(fullY) + be16(webpProp ? speed : 0) + be16(flags) + payload;
  } else if (GetFlag(flags, kFlag20Bit) || GetFlag(flags, kFlag32Bit) || GetFlag(flags, kFlagS20Bit)) {
    data = GetFlag(flags, kFlag20Bit)   ? picture->propencode20BIT()
           : GetFlag(flags, kFlag32Bit) ? picture->propencode32BIT()
                                        : picture->propencodeS20BIT();
    out.checksum = GenerateCRC(zlib::zlibCompress(data));
  } else {
    data = picture->propencode8BIT();
    out.checksum = GenerateCRC(data);
  }
  const QString shown = defaultName && name.trimmed().isEmpty() ? Pref::propname : name;
  out.record = StringUtils::PstringPADDING(shown.toUtf8(), kRecordNameBytes) + be16(kPropSide) + be16(kPropSide) +
               be16(offX) + be16(offY) + be16(0) + be16(flags) + data;
  return out;
}

}  // namespace PropM
