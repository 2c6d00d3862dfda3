#include "room/TheRoom.h"

#include "common/CrashRing.h"
#include "common/DebugCategories.h"
#include "common/Dictionary.h"

#include <QColor>

namespace {

constexpr qsizetype kMinToken = 16;
constexpr qsizetype kMaxToken = 256;
constexpr qsizetype kMaxPrefix = 200;

void logToken(const QString& text) { Globals::DebugLogCat(Globals::DebugCat::NET, text, QColor(0x00, 0xFF, 0x00)); }

bool isTokenByte(char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || c == '.'; }

bool isHostByte(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '.' || c == ':';
}

}  // namespace

bool TheRoom::IsTokenPrefix(const QByteArray& prefix) {
  if (prefix.size() > kMaxPrefix) return false;
  QByteArray rest;
  if (prefix.startsWith("http://"))
    rest = prefix.mid(7);
  else if (prefix.startsWith("https://"))
    rest = prefix.mid(8);
  else
    return false;
  if (!rest.endsWith('/') || rest.contains("..")) return false;
  qsizetype hostBytes = 0;
  bool inPath = false;
  for (const char c : rest) {
    if (!inPath && c == '/') {
      inPath = true;
      continue;
    }
    if (!inPath) {
      if (!isHostByte(c)) return false;
      ++hostBytes;
    } else if (quint8(c) < 33 || quint8(c) > 126 || c == '\\') {
      return false;
    }
  }
  return hostBytes > 0;
}

void TheRoom::SetVivivuToken(const Dictionary& body) {
  vivivuToken.clear();
  vivivuTokenPrefixes.clear();
  const QByteArray token = body.Lookup("t").toByteArray();
  if (token.size() < kMinToken || token.size() > kMaxToken) return;
  if (!std::all_of(token.begin(), token.end(), isTokenByte)) return;
  const QByteArray prefixes = body.Lookup("u").toByteArray();
  for (const QByteArray& piece : prefixes.split(' '))
    if (IsTokenPrefix(piece)) vivivuTokenPrefixes.append(QString::fromLatin1(piece));
  if (vivivuTokenPrefixes.isEmpty()) {
    logToken(QStringLiteral("[PTOKEN] dropped: no usable URL prefix"));
    return;
  }
  vivivuToken = QString::fromLatin1(token);
  // The token is a credential: only its length is logged.
  logToken(QStringLiteral("[PTOKEN] stored, ") + QString::number(token.size()) + QStringLiteral(" bytes, for ") +
           vivivuTokenPrefixes.join(u' '));
}

QString TheRoom::VivivuTokenFor(const QString& url) const {
  if (vivivuToken.isEmpty()) return {};
  const QByteArray bytes = url.toUtf8();
  for (const QString& prefix : vivivuTokenPrefixes) {
    const QByteArray p = prefix.toLatin1();
    if (p.size() >= bytes.size() || !bytes.startsWith(p)) continue;
    const QByteArray rest = bytes.mid(p.size());
    if (rest.contains("..") || rest.toLower().contains("%2e") || rest.contains('\\')) return {};
    return vivivuToken;
  }
  return {};
}
