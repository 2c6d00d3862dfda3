#pragma once
// The tagged section of the settings file "Settings": after the positional
// run, "PTLV", a version byte, then records of a 16-bit tag, a 16-bit length
// and the value, all big-endian, so a reader skips what it does not know.
//
// Every setting kept there is one row of the table in PrefSettingsRecords.cpp:
// its tag, the setting, and how its value is stored and checked. The reader,
// the writer and the tests all walk that table, so a new setting is one new
// row at the table's end beside its field in Pref.h.
#include <QByteArray>

#include <cstdint>
#include <span>

class BinaryReadStream;
class BinaryWriteStream;

namespace Pref {

struct SettingsRecord {
  std::uint16_t tag;
  // The tag an older file gave the same setting, read as this one; 0: none.
  std::uint16_t olderTag;
  // The setting the record holds (&Pref::themeName); nullptr for a record
  // that is only kept in its place and always written empty.
  const void* setting;
  // Values shorter than this are skipped whole.
  qsizetype minLength;
  // The setting's value as the file stores it.
  QByteArray (*value)();
  // Sets the setting from a stored value of at least minLength bytes,
  // replacing what is out of the setting's range.
  void (*apply)(const QByteArray& value);
};

// Every record, in the order the file holds them.
[[nodiscard]] std::span<const SettingsRecord> SettingsRecords();
// The record that holds the setting; nullptr when none does.
[[nodiscard]] const SettingsRecord* SettingsRecordOf(const void* setting);

// Writes the section: "PTLV", the version byte and every record. A value too
// long for its length field raises OutOfBoundsException.
void WriteSettingsRecords(BinaryWriteStream& w);
// Reads what follows the positional run: the tagged section (until the bytes
// end or a record is cut short; records already read stand), or the fixed
// layout that came before it, read while its bytes last. Fewer than 5 bytes
// are not examined.
void ReadSettingsTail(BinaryReadStream& r);

}  // namespace Pref
