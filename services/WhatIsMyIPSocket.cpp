#include "services/WhatIsMyIPSocket.h"

#include "common/Pref.h"
#include "room/Main.h"
#include "room/TheRoom.h"
#include "services/PublicAddress.h"

#include <QRegularExpression>
#include <QUrl>

namespace {

constexpr quint32 kGreen = 0x008800;
constexpr quint32 kRed = 0xCC0000;

// The host named in the report lines: the configured page's host.
QString serviceHost() { return QUrl(Pref::whatismyipurl).host(); }

// The answer is outside text written into the chat log, so only a plain
// address is shown.
bool isDottedIPv4(const QByteArray& text) {
  if (text.size() > WhatIsMyIPSocket::MaxAddressBytes) return false;
  static const QRegularExpression pattern(QStringLiteral("^(\\d{1,3})\\.(\\d{1,3})\\.(\\d{1,3})\\.(\\d{1,3})$"));
  const auto match = pattern.match(QString::fromLatin1(text));
  if (!match.hasMatch()) return false;
  for (int i = 1; i <= 4; ++i)
    if (match.captured(i).toInt() > 255) return false;
  return true;
}

// Writes to whichever room is current when the answer arrives; nothing when
// no room is open.
void report(const QString& text, quint32 colour) {
  Main* main = Main::existing();
  if (main && main->currentroom) main->currentroom->logmsg(text, colour);
}

}  // namespace

WhatIsMyIPSocket::WhatIsMyIPSocket(QObject* parent) : HTTP11Socket(parent) {}
WhatIsMyIPSocket::~WhatIsMyIPSocket() = default;

void WhatIsMyIPSocket::PageReceived(const QString& url, qint64 status, const Dictionary& headers,
                                    const QByteArray& content, const TextEncoding& encoding) {
  Q_UNUSED(url);
  Q_UNUSED(headers);
  Q_UNUSED(encoding);
  try {
    if (status == 200) {
      const QByteArray body = content.trimmed();
      if (isDottedIPv4(body))
        report(QStringLiteral("Your public IPv4: ") + QString::fromLatin1(body), kGreen);
      else
        report(QStringLiteral("~whatismyip: server could not determine your IPv4 (only IPv6 visible)."), kRed);
    } else {
      report(QStringLiteral("~whatismyip: HTTP ") + QString::number(status) + QStringLiteral(" from ") + serviceHost() +
                 QStringLiteral("."),
             kRed);
    }
  } catch (...) {
    // The report is a courtesy; the socket must leave the list regardless.
  }
  Globals::ForgetWhatIsMyIPSocket(this);
}

void WhatIsMyIPSocket::Error(qint64 code) {
  try {
    report(QStringLiteral("~whatismyip: network error (code ") + QString::number(code) +
               QStringLiteral("). Could not reach ") + serviceHost() + QStringLiteral("."),
           kRed);
  } catch (...) {
  }
  Globals::ForgetWhatIsMyIPSocket(this);
}
