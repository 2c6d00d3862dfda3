#pragma once
// A server's text encoding, known by its IANA charset name. Only encodings
// in which ASCII stays ASCII are offered, so bytes that frame the protocol
// never change meaning. Every conversion stands alone: a character cut at
// the end of one message never carries into the next.
#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>

#include <optional>

class TextEncoding final {
 public:
  [[nodiscard]] static TextEncoding UTF8();
  [[nodiscard]] static TextEncoding Windows1252();
  // The offered encoding of that name (letter case ignored); nothing for any
  // other name, or one the platform cannot convert.
  [[nodiscard]] static std::optional<TextEncoding> FromName(QStringView name);

  // The IANA name as the list of offered encodings spells it.
  [[nodiscard]] const QString& internetName() const noexcept { return mName; }
  [[nodiscard]] bool isUTF8() const noexcept;

  // The text in this encoding. A character the encoding lacks becomes 0x1A
  // and sets *lost.
  [[nodiscard]] QByteArray encode(QStringView text, bool* lost = nullptr) const;
  // The bytes read in this encoding. Bytes that do not form a character
  // become U+FFFD.
  [[nodiscard]] QString decode(QByteArrayView bytes) const;

  friend bool operator==(const TextEncoding& a, const TextEncoding& b) { return a.mName == b.mName; }

 private:
  explicit TextEncoding(QString name) : mName(std::move(name)) {}
  QString mName;
};
