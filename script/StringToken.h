#pragma once
// A text value. The bytes are kept as they came (UTF-8, unvalidated), so any
// byte, a zero byte included, survives a round trip through a script.
#include "script/VariantToken.h"

class StringToken final : public VariantToken {
 public:
  StringToken(QByteArray text, std::int64_t offset)
      : VariantToken(IptConstants::String, offset), data(std::move(text)) {
    noteMade(weightOfBytes(data.size()));
  }

  [[nodiscard]] IptRef<IptToken> clone() const override { return makeIpt<StringToken>(data, -1); }
  [[nodiscard]] QVariant dataValue() const override { return QString::fromUtf8(data); }
  [[nodiscard]] bool isNumerical() const override { return reading().numeric; }
  [[nodiscard]] std::int64_t toInteger() const override { return reading().integer; }
  [[nodiscard]] QByteArray toString() const override { return data; }
  QH_IPT_CLASS_NAME(StringToken);

  // The number at the start of a text: blanks and tabs skipped, an optional
  // sign, digits with an optional fraction and exponent; the rest ignored.
  // No digits give 0; there is no radix prefix ("0x1F" reads 0).
  [[nodiscard]] static double leadingNumber(const QByteArray& text);
  // leadingNumber truncated toward zero; NaN or out of range give INT64_MIN.
  [[nodiscard]] static std::int64_t leadingInteger(const QByteArray& text);
  // The whole text, blanks around it aside, is one number of that form.
  [[nodiscard]] static bool isNumericText(const QByteArray& text);

  // Not changed in place once the token is made: its reading as a number is
  // kept.
  QByteArray data;

 private:
  struct Reading {
    std::int64_t integer = 0;
    bool numeric = false;
    const char* text = nullptr;  // the bytes it was read from
    qsizetype size = -1;
  };
  // The text read as a number, worked out on the first conversion: scripts
  // convert the same value again and again (a counter, a comparison), and
  // reading a long text takes as long as the text.
  [[nodiscard]] const Reading& reading() const;

  mutable Reading mReading;
};
