#include "net/HTTPAuth.h"

#include <QCryptographicHash>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QtEndian>

namespace {

QString md5Hex(const QString& text) {
  return QString::fromLatin1(QCryptographicHash::hash(text.toUtf8(), QCryptographicHash::Md5).toHex());
}

// A value in double quotes, with the two characters that would end it
// early escaped.
QString quoted(QString value) {
  value.replace(u'\\', QStringLiteral("\\\\")).replace(u'"', QStringLiteral("\\\""));
  return u'"' + value + u'"';
}

}  // namespace

QString HTTPAuth::credentials() {
  if (type.compare(QLatin1String("Basic"), Qt::CaseInsensitive) == 0) return basicCredentials();
  if (type.compare(QLatin1String("Digest"), Qt::CaseInsensitive) == 0) return digestCredentials();
  return {};
}

QString HTTPAuth::basicCredentials() const {
  return type + u' ' + QString::fromLatin1((username + u':' + password).toUtf8().toBase64());
}

QString HTTPAuth::digestCredentials() {
  const Dictionary params = digestDictionary();
  bool auth = false;
  bool authInt = false;
  authMethods(params.Lookup("qop").toString(), auth, authInt);
  const QString ha1 = md5Hex(username + u':' + realm + u':' + password);
  const QString ha2 = md5Hex(method + u':' + uri);
  const QString nonce = params.Lookup("nonce").toString();
  QString value = type + QStringLiteral(" username=") + quoted(username) + QStringLiteral(", realm=") + quoted(realm) +
                  QStringLiteral(", nonce=") + quoted(nonce) + QStringLiteral(", uri=") + quoted(uri);
  if (auth) {
    const QString nc = nonceCount().toLower();
    const QString cnonce = clientNonce().toLower();
    const QString response = md5Hex(ha1 + u':' + nonce + u':' + nc + u':' + cnonce + QStringLiteral(":auth:") + ha2);
    return value + QStringLiteral(", qop=auth, nc=") + nc + QStringLiteral(", cnonce=") + quoted(cnonce) +
           QStringLiteral(", response=") + quoted(response);
  }
  return value + QStringLiteral(", response=") + quoted(md5Hex(ha1 + u':' + nonce + u':' + ha2));
}

Dictionary HTTPAuth::digestDictionary() const {
  // A quoted value runs to its closing quote, commas included (a qop list
  // such as "auth,auth-int" is one value); an unquoted one to the next comma.
  static const QRegularExpression pattern(QStringLiteral("\\s*,?\\s*([^=,\\s]+)\\s*=\\s*(?:\"([^\"]*)\"?|([^,]*))"));
  Dictionary result;
  auto it = pattern.globalMatch(digest);
  while (it.hasNext()) {
    const auto m = it.next();
    const QString value = m.hasCaptured(2) ? m.captured(2) : m.captured(3);
    result.setValue(m.captured(1).toUtf8(), value.trimmed());
  }
  return result;
}

void HTTPAuth::authMethods(const QString& qop, bool& auth, bool& authInt) {
  for (const QString& item : qop.split(u',')) {
    const QString m = item.trimmed();
    if (m == QLatin1String("auth")) auth = true;
    if (m == QLatin1String("auth-int")) authInt = true;
  }
}

QString HTTPAuth::nonceCount() {
  ++requestCount;
  return QStringLiteral("%1").arg(quint32(requestCount), 8, 16, QLatin1Char('0'));
}

QString HTTPAuth::clientNonce() {
  const float value = float(QRandomGenerator::system()->generateDouble());
  uchar bytes[4];
  qToLittleEndian(value, bytes);
  return QString::fromLatin1(QByteArray(reinterpret_cast<const char*>(bytes), 4).toHex());
}
