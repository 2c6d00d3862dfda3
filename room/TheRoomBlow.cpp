#include "room/TheRoom.h"

#include "common/Clock.h"
#include "common/CrashRing.h"
#include "common/DebugCategories.h"
#include "common/Pref.h"
#include "common/Strings.h"
#include "common/TextEncoding.h"
#include "common/Version.h"
#include "room/RoomMessageFields.h"
#include "room/UserInfo.h"

#include <QColor>

namespace {

// The reference of a server's text-encoding announcement ("OCNE" read
// big-endian).
constexpr qint64 kEncodingAnnouncement = 0x4F434E45;
constexpr quint32 kVersionColour = 0x505000;
constexpr quint32 kProfileColour = 0x500050;
constexpr double kOfferLifetimeSeconds = 60;

// A decoration id as a sender writes it: decimal text, white space around
// it allowed, read like the start of a number; anything else reads 0.
qint64 decorationId(const ByteBlock& m) {
  const QByteArray text = RoomMessageFields::ZeroEnded(m, 16).trimmed();
  qsizetype end = 0;
  if (end < text.size() && (text[end] == '-' || text[end] == '+')) ++end;
  while (end < text.size() && (std::isdigit(static_cast<unsigned char>(text[end])) || text[end] == '.')) ++end;
  bool ok = false;
  const double value = text.first(end).toDouble(&ok);
  return ok ? qint64(value) : 0;
}

}  // namespace

void TheRoom::ReceivedBlowThrough(const ByteBlock& m) {
  const qint64 reference = m.Int32Value(8);
  if (reference == kEncodingAnnouncement) {
    // Another client may write this reference; it may only pick one of the
    // encodings the program offers.
    const QString name = QString::fromLatin1(m.StringValue(12, m.Int32Value(4)));
    if (const std::optional<TextEncoding> encoding = TextEncoding::FromName(name))
      serverTextEncoding = encoding->internetName();
    else
      Globals::DebugLogCat(Globals::DebugCat::NET,
                           QStringLiteral("blow: text encoding announced that the program does not offer: ") + name,
                           QColor(0x00, 0xFF, 0x00));
    return;
  }
  const quint32 sub = m.UInt32Value(12);
  // Answers go to the asker alone: its id exactly as it came.
  const QByteArray asker = m.StringValue(8, 4);
  auto answer = [&](const char(&code)[5], const QByteArray& data) {
    sendBlow(0, false, currentUserId, asker, FourLetterCode(code), data);
  };
  if (reference > 0 && sub == FourLetterCode("verc")) {
    const Globals::VersionNumbers v = Globals::RunningVersion();
    answer("vers", (Pref::nametext() + QStringLiteral(" is on Quillhaven v") + QString::number(v.major) + u'.' +
                    QString::number(v.minor) + u'.' + QString::number(v.bug) + QString::number(v.nonRelease) +
                    QStringLiteral(" for Windows"))
                       .toUtf8());
    return;
  }
  if (sub == FourLetterCode("vers")) {
    logmsg(QString::fromUtf8(RoomMessageFields::ZeroEnded(m, 16)), kVersionColour);
    return;
  }
  const std::shared_ptr<UserInfo> sender = getUser(reference);
  if (!sender) return;
  if (sub == FourLetterCode("info")) {
    if (reference == currentUserId) return;
    sender->blowflags = m.UInt8Value(16);
    answer("infO", QByteArray(1, char(Pref::BlowInfoFlags & 0xFF)));
  } else if (sub == FourLetterCode("infO")) {
    sender->blowflags = m.UInt8Value(16);
  } else if (sub == FourLetterCode("prof")) {
    QString profile = Pref::profile;
    // No media player reports a song here.
    if (Pref::proitunes) profile += QStringLiteral("\r\n") + Strings::isnowplaying() + QStringLiteral(": Nothing");
    answer("proF", profile.toUtf8());
  } else if (sub == FourLetterCode("proF")) {
    logmsg(sender->name + u' ' + Strings::profile() + QStringLiteral(":\n") +
               QString::fromUtf8(RoomMessageFields::ZeroEnded(m, 16)),
           kProfileColour);
  } else if (sub == FourLetterCode("deco")) {
    sender->currentDecorationID = std::max<qint64>(decorationId(m), 0);
  } else if (sub == FourLetterCode("offe")) {
    const qint64 id = decorationId(m);
    if (id <= 0) return;
    pendingOfferDecoID = id;
    pendingOfferDecoFromNick = sender->name;
    pendingOfferDecoExpiresAt = Clock::EpochSeconds() + kOfferLifetimeSeconds;
    CHAT(nullptr, Strings::decoOfferReceived().replace(QStringLiteral("%1"), sender->name).toUtf8(), false, true);
  }
}
