#pragma once
// Writes prop bag folders for tests: records, the index, category files
// and the macro file, damaged variants included.
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <QtEndian>

#include <cstdint>
#include <vector>

namespace BagBuilder {

// A classic record: name, header (offsets 22/22, flags), then `dataBytes`
// bytes of image data (a byte pattern from the id), `total` bytes in all
// when given.
inline QByteArray Record(const QByteArray& name, std::int16_t flags, qsizetype dataBytes, char fill = 'x') {
  QByteArray r(44 + dataBytes, fill);
  r.replace(0, 32, QByteArray(32, '\0'));
  r[0] = char(name.size());
  r.replace(1, name.size(), name);
  const auto put = [&](qsizetype at, std::int16_t v) { qToBigEndian(v, r.data() + at); };
  put(32, 44);
  put(34, 44);
  put(36, 22);
  put(38, 22);
  put(40, 0);
  put(42, flags);
  return r;
}

// An advanced record (flag 0x0400 or 0x0800) of `length` bytes whose
// declared payload length is `payloadLength`.
inline QByteArray AdvancedRecord(std::int16_t flags, std::int32_t payloadLength, qsizetype length) {
  QByteArray r = Record("adv", flags, length - 44, '\0');
  qToBigEndian(payloadLength, r.data() + 4884);
  return r;
}

inline QByteArray Entry(std::int32_t id, std::uint32_t crc, std::uint32_t start, std::uint32_t length) {
  QByteArray e(16, '\0');
  qToBigEndian(id, e.data());
  qToBigEndian(crc, e.data() + 4);
  qToBigEndian(start, e.data() + 8);
  qToBigEndian(length, e.data() + 12);
  return e;
}

inline void WriteFile(const QString& path, const QByteArray& bytes) {
  QFile f(path);
  if (f.open(QIODevice::WriteOnly | QIODevice::Truncate)) f.write(bytes);
}

inline QByteArray ReadFile(const QString& path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

struct Prop {
  std::int32_t id;
  std::uint32_t crc;
  QByteArray record;
};

// A whole bag folder: records back to back with their index, an empty
// macro file and "Version"; categories are added by the caller.
inline void WriteBag(const QString& bag, const std::vector<Prop>& props) {
  QDir().mkpath(bag);
  QByteArray records;
  QByteArray index;
  for (const Prop& p : props) {
    index += Entry(p.id, p.crc, std::uint32_t(records.size()), std::uint32_t(p.record.size()));
    records += p.record;
  }
  WriteFile(bag + QStringLiteral("/Quillhaven.props"), records);
  WriteFile(bag + QStringLiteral("/Quillhaven.pids"), index);
  WriteFile(bag + QStringLiteral("/macro"), {});
  WriteFile(bag + QStringLiteral("/Version"), QByteArray(1, '\x01'));
}

}  // namespace BagBuilder
