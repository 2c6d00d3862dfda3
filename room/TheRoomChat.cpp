// Incoming chat: one line a user, the server or this client wants shown in
// the room. It is notified, logged to every sink, passed through the chat
// script events, parsed for its balloon prefixes and shown as a balloon.
#include "common/Globals.h"
#include "common/Pref.h"
#include "common/PrefEncoding.h"
#include "common/ScriptSandbox.h"
#include "common/StallWatch.h"
#include "common/StringUtils.h"
#include "common/Strings.h"
#include "room/Bubbles.h"
#include "room/Main.h"
#include "room/RoomHost.h"
#include "room/RuzuduZizodezizi.h"
#include "room/TheRoom.h"
#include "room/UserInfo.h"

#include <QRegularExpression>

namespace {

constexpr quint32 kWhisperColour = 0x009600;
constexpr quint32 kServerColour = 0xFF0000;
constexpr qint64 kStatusChat = 2;
constexpr qint64 kStatusPage = 5;
constexpr qint64 kStatusWhisper = 6;
constexpr qsizetype kNameColumn = 17;
constexpr qsizetype kSystemPagePrefixLength = 18;

// The balloon prefixes at the start of a line.
struct Prefixes {
  qint64 type = 0;
  qint64 x = -1;
  qint64 y = -1;
  bool noBalloon = false;
  QString text;  // what the balloon shows
  QString sound;
};

Prefixes parsePrefixes(const QString& line) {
  static const QRegularExpression soundPattern(QStringLiteral("([a-zA-Z0-9._-]*)(\\s?)"));
  static const QRegularExpression placePattern(QStringLiteral("(\\-?\\d+\\s*)[\\s,]*(\\-?\\d+\\s*)"));
  Prefixes p;
  qsizetype at = 0;
  while (at < line.size()) {
    const QChar c = line.at(at);
    if (c == u'!') {
      ++at;
      p.type |= Bubbles::kSpiky;
    } else if (c == u':') {
      ++at;
      p.type |= Bubbles::kThought;
    } else if (c == u'^') {
      ++at;
      p.type |= Bubbles::kSticky;
    } else if (c == u')') {
      ++at;
      const QRegularExpressionMatch m = soundPattern.match(line, at);
      if (m.hasMatch() && !m.captured(1).isEmpty()) {
        at += m.capturedLength(0);
        p.sound = m.captured(1);
      }
    } else if (c == u'@') {
      ++at;
      // Not anchored: the numbers may stand later in the line; the cursor
      // still moves by the match's length only.
      const QRegularExpressionMatch m = placePattern.match(line, at);
      if (m.hasMatch()) {
        p.type |= Bubbles::kPlaced;
        at += m.capturedLength(0);
        p.x = qint64(m.captured(1).trimmed().toDouble());
        p.y = qint64(m.captured(2).trimmed().toDouble());
      }
    } else if (c == u';') {
      p.noBalloon = true;
      return p;
    } else {
      break;
    }
  }
  p.text = line.mid(at);
  return p;
}

void tabStatus(TheRoom& room, qint64 status) {
  if (room.isCurrentRoom()) return;
  if (const auto& change = RoomHosting::Host().ChangeTabStatus) change(room, status);
}

void flashIfInBackground() {
  if (Globals::AppActive) return;
  if (const auto& flash = RoomHosting::Host().FlashMainWindow) flash();
}

// The separator of the transcript: a column after the name, or a line of
// its own.
QString nameSeparator(const QString& name) {
  if (Pref::logstyle <= 0) return QStringLiteral("\n");
  const qsizetype pad = kNameColumn - name.size();
  return pad > 0 ? u':' + QString(pad, u' ') : QStringLiteral(": ");
}

}  // namespace

void TheRoom::CHAT(const std::shared_ptr<UserInfo>& speaker, const QByteArray& text, bool whisper, bool decoded) {
  QString display = decoded ? QString::fromUtf8(text) : decodeChatText(text);
  QString scriptCopy = decoded ? display : decodeServerText(text);
  scriptCopy = StringUtils::ChatBreakToSpace(scriptCopy);

  if (whisper && speaker && speaker->userid == currentUserId && mGroupWhisperSkip > 0) {
    --mGroupWhisperSkip;
    return;
  }

  const RoomHost& host = RoomHosting::Host();
  if (!speaker && whisper) {
    logmsg(display, kWhisperColour);
    runscriptINCHAT(display, 0, true);
    flashIfInBackground();
    tabStatus(*this, kStatusWhisper);
    if (!Globals::AppActive && host.PlayInternalSound) host.PlayInternalSound(QStringLiteral("Whispered"));
  } else if (!speaker) {
    const QString received = display;
    if (!decoded && serverHasEntryPasswords &&
        display == QStringLiteral("That room has a password.  Use 'password <text> to go there")) {
      if (host.ShowRoom) host.ShowRoom(*this);
      if (host.PromptText) {
        const std::weak_ptr<TheRoom> weak = weak_from_this();
        // The prompt does not block the message handler; its answer goes out
        // only while the room lives, and never reaches a log.
        host.PromptText(QStringLiteral("The ") + servername + QStringLiteral(" server says:"),
                        Strings::roomhaspassword(), [weak](const QString& answer) {
                          const std::shared_ptr<TheRoom> room = weak.lock();
                          if (!room || room->mDestroyed || answer.isEmpty()) return;
                          room->sendTalk(room->currentUserId, QStringLiteral("'password ") + answer, true);
                        });
      }
      return;
    }
    if (!decoded) {
      chatstr = display;
      DaveveViridaz->triggerHotspotEvents(QStringLiteral("SERVERMSG"));
      DaveveViridaz->triggerCyborgEvent(QStringLiteral("SERVERMSG"));
      display = chatstr;
      if (display == QString(QChar(0))) return;
    }
    const bool page = display.startsWith(QStringLiteral("Page from "));
    if (page) tabStatus(*this, kStatusPage);
    const bool systemPage = (Pref::blocknewroompages || Pref::silentservermessages) &&
                            received.startsWith(QStringLiteral("Page from System: "));
    if (Pref::blocknewroompages && systemPage &&
        received.indexOf(QStringLiteral(" created a new room "), kSystemPagePrefixLength) >= 0)
      return;
    QString logged = received;
    if (logged.contains(QStringLiteral("has played:"), Qt::CaseInsensitive))
      logged = Pref::DecodeVideoTitleEntities(logged);
    if (display.contains(QStringLiteral("has played:"))) display = Pref::DecodeVideoTitleEntities(display);
    logmsg(QStringLiteral("*** ") + logged, kServerColour);
    if (Pref::silentservermessages && systemPage) return;
    if (Pref::silentpages && page) return;
  } else {
    if (!display.isEmpty()) {
      const bool fromOther = speaker != currentUser;
      if (fromOther && whisper) {
        flashIfInBackground();
        tabStatus(*this, kStatusWhisper);
      } else if (fromOther) {
        tabStatus(*this, kStatusChat);
      }
      if (Pref::logtofile) LogToFile(speaker->name, quint8(speaker->facecolor + 1), 0, display, whisper);
      const quint32 colour = Globals::bubblecolors[speaker->facecolor < 16 ? speaker->facecolor : 0].rgb() & 0xFFFFFFu;
      mLogLines.push_back({speaker->name + nameSeparator(speaker->name) + display, colour});
      if (host.TranscriptChat)
        host.TranscriptChat(*this, speaker->name, colour, nameSeparator(speaker->name) + display, whisper);
      if (host.AppendRealChat) host.AppendRealChat(*this, speaker->name, display, whisper, colour);
    }
    // What the scripts leave here changes neither the logs nor the balloon.
    runscriptINCHAT(scriptCopy, speaker->userid, whisper);
  }

  const Prefixes p = parsePrefixes(display);
  if (!p.sound.isEmpty() && !p.sound.startsWith(u'.') && Globals::ValidateScriptFilename(p.sound))
    playsound(p.sound, false, false, Pref::dlsound);
  if (p.noBalloon || p.text.isEmpty()) return;
  const qint64 kind = speaker ? (whisper ? 1 : 0) : (whisper ? 3 : 2);
  BUBBLEcreate(whisper, p.text, speaker, p.x, p.y, p.type, kind);
}
