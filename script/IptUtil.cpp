#include "script/IptUtil.h"

#include "common/RuntimeException.h"
#include "script/IntegerToken.h"
#include "script/StringToken.h"

namespace IptUtil {

QString bool2iptString(bool value) { return value ? QStringLiteral("1") : QStringLiteral("0"); }

QString className(const IptToken& token) { return QString::fromLatin1(token.className()); }

QString className(const RuntimeException& error) { return error.Type(); }

QString tokenName(std::int64_t type) {
  static const char* const kNames[] = {"IptToken",       "IntegerToken", "IptVariable", "IptTokenList", "StringToken",
                                       "ArrayMarkToken", "ArrayToken",   "HashToken",   "FileToken",    "SoundToken"};
  if (type < 0 || type > 9) return {};
  return QString::fromLatin1(kNames[type]);
}

IptRef<IptToken> varToIptToken(const QVariant& value) {
  if (value.canConvert<IptRef<IptToken>>() && value.metaType() == QMetaType::fromType<IptRef<IptToken>>()) {
    IptRef<IptToken> token = value.value<IptRef<IptToken>>();
    if (token && token->tokenType() == IptConstants::String) return token;
  }
  if (value.metaType() == QMetaType::fromType<QString>()) return makeIpt<StringToken>(value.toString().toUtf8(), -1);
  if (value.metaType() == QMetaType::fromType<QByteArray>()) return makeIpt<StringToken>(value.toByteArray(), -1);
  return makeIpt<IntegerToken>(std::int64_t(value.toLongLong()), -1);
}

std::vector<std::int64_t> integersOf(const std::vector<IptRef<IptToken>>& tokens) {
  std::vector<std::int64_t> out;
  out.reserve(tokens.size());
  for (const IptRef<IptToken>& token : tokens) {
    if (!token) throw NilObjectException(QStringLiteral("Nil object: array entry"));
    out.push_back(token->toInteger());
  }
  return out;
}

QByteArray upperName(const QByteArray& name) {
  bool ascii = true;
  for (char c : name) {
    if (uchar(c) >= 0x80) {
      ascii = false;
      break;
    }
  }
  if (!ascii) return QString::fromUtf8(name).toUpper().toUtf8();
  QByteArray upper = name;
  for (char& c : upper) {
    if (c >= 'a' && c <= 'z') c = char(c - 32);
  }
  return upper;
}

}  // namespace IptUtil
