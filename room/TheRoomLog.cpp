// The room's status lines: each goes to the tab's day log, the crash ring,
// the classic transcript and the HTML chat log window, as its form says.
#include "common/CrashRing.h"
#include "common/Globals.h"
#include "common/Pref.h"
#include "room/RoomHost.h"
#include "room/TheRoom.h"

#include <utility>

namespace {

constexpr quint32 kPendingCleanColour = 0x0000FF;
constexpr quint32 kPendingBagColour = 0xFF8800;

// A dark transcript (its background 0x0D1117, which the window above owns)
// lightens the system colours that would vanish on it.
quint32 displayColour(TheRoom& room, quint32 colour) {
  const RoomHost& host = RoomHosting::Host();
  if (!host.TranscriptDark || !host.TranscriptDark(room)) return colour;
  switch (colour) {
    case 0x000000: return 0xC9D1D9;
    case 0x333333: return 0xCCCCCC;
    case 0x0066CC: return 0x66BBFF;
    default: return colour;
  }
}

}  // namespace

void TheRoom::logmsg(const QString& text) { logmsg(text, 0); }

void TheRoom::logmsg(const QString& text, quint32 colour) {
  colour &= 0xFFFFFFu;
  if (Pref::logtofile) LogToFile(QString(), 0, colour, text, false);
  Globals::AppendCrashLog(QStringLiteral("ROOM"), text);
  mLogLines.push_back({text, colour});
  const RoomHost& host = RoomHosting::Host();
  if (host.TranscriptLine) host.TranscriptLine(*this, text, displayColour(*this, colour), false);
  if (host.AppendRealMessage) host.AppendRealMessage(*this, text, colour);
  // Notices left by the start-up work show once, after the first line any
  // room logs; each is taken before it is logged so the nested call finds
  // nothing more.
  if (!Globals::pendingAutoCleanMsg.isEmpty()) {
    const QString notice = std::exchange(Globals::pendingAutoCleanMsg, QString());
    logmsg(notice, kPendingCleanColour);
  }
  if (!Globals::pendingBagBackupMsg.isEmpty()) {
    const QString notice = std::exchange(Globals::pendingBagBackupMsg, QString());
    logmsg(notice, kPendingBagColour);
  }
}

void TheRoom::logmsg(const QString& text, quint32 colour, bool bold) {
  colour &= 0xFFFFFFu;
  if (Pref::logtofile) LogToFile(QString(), 0, colour, text, false);
  mLogLines.push_back({text, colour});
  const RoomHost& host = RoomHosting::Host();
  if (host.TranscriptLine) host.TranscriptLine(*this, text, displayColour(*this, colour), bold);
  if (host.AppendRealMessage) host.AppendRealMessage(*this, text, colour);
}

void TheRoom::logmsgNoHTMLMirror(const QString& text, quint32 colour) {
  colour &= 0xFFFFFFu;
  if (Pref::logtofile) LogToFile(QString(), 0, colour, text, false);
  mLogLines.push_back({text, colour});
  const RoomHost& host = RoomHosting::Host();
  if (host.TranscriptLine) host.TranscriptLine(*this, text, displayColour(*this, colour), false);
}
