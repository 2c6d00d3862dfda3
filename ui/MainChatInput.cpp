// The chat input line: its editing keys, the history of sent lines, the
// length limit, and handing a typed line to the active room.
#include "common/Clock.h"
#include "common/KeyboardMap.h"
#include "common/Strings.h"
#include "room/ChatEnvironment.h"
#include "room/Main.h"
#include "room/RuzuduZizodezizi.h"
#include "room/TheRoom.h"

#include <QLineEdit>

namespace {

constexpr quint32 kRed = 0xFF0000;
// Longer lines are cut by the send operations anyway; the field stops
// taking keys once a line is past this.
constexpr qint64 kChatByteLimit = 240;
constexpr qint64 kScriptByteLimit = 999999999;
constexpr int kMaxLineBreaks = 3;
// The line break sent to peers inside a line.
const QString kLineBreak = QStringLiteral("\r\n");

qint64 codeOf(const QString& key) { return key.isEmpty() ? 0 : qint64(key.at(0).unicode()); }

bool held(std::uint8_t code) { return Keyboard::AsyncKeyDown(code); }

bool isSeparator(QChar c) {
  const char16_t u = c.unicode();
  return u == u' ' || u == 9 || u == 10 || u == 11 || u == 13 || u == 127;
}

// Deletes the selection, else the word before the caret with the
// separators between it and the caret.
void deleteWordBefore(QLineEdit& field) {
  if (field.hasSelectedText()) {
    field.insert(QString());
    return;
  }
  const QString text = field.text();
  const qint64 start = field.cursorPosition();
  qint64 pos = start;
  while (pos > 0 && isSeparator(text.at(pos - 1))) --pos;
  while (pos > 0 && !isSeparator(text.at(pos - 1))) --pos;
  field.setSelection(int(pos), int(start - pos));
  field.insert(QString());
}

// Keys that still act on a line past the limit, judged by what is held.
bool limitExemptKeyHeld() {
  const Globals::KeyCodes& k = Globals::Keys;
  for (const std::uint8_t code : {k.Enter, k.Backspace, k.Return, k.Left, k.Right, k.Up, k.Down})
    if (held(code)) return true;
  return false;
}

}  // namespace

bool Main::TextField2_KeyDown(const QString& key, Qt::KeyboardModifiers modifiers) {
  if (!TextField2) return false;
  QLineEdit& field = *TextField2;
  const qint64 code = codeOf(key);
  const bool control = modifiers & Qt::ControlModifier;

  if (TabTabs(key)) return true;
  if (code == 127 && control && held(Globals::Keys.Backspace)) {
    deleteWordBefore(field);
    return true;
  }
  if (control && (code == 13 || code == 3)) {
    if (field.text().count(kLineBreak) < kMaxLineBreaks) field.insert(kLineBreak);
    return true;
  }
  // Every key below asks the active room; the window has one from its
  // opening on, but a key arriving during teardown finds none.
  const std::shared_ptr<TheRoom> room = currentroom;
  if (!room) return false;
  if (KeyDown(key, false, modifiers)) return true;
  if (code == 27 && ChatEnvironment1 && ChatEnvironment1->bg) ChatEnvironment1->bg->setFocus(Qt::OtherFocusReason);

  const QString line = field.text();
  const bool whisper = room->HasWhisperTargets();
  const qint64 limit = line.startsWith(u'/') ? kScriptByteLimit : kChatByteLimit;
  if (line.toUtf8().size() > limit && !field.hasSelectedText() && !limitExemptKeyHeld()) return true;

  if (code != 13 && code != 3) {
    if (chathistory.isEmpty()) return false;
    const qint64 last = chathistory.size() - 1;
    if (held(Globals::Keys.Down)) {
      if (++historyindex > last) historyindex = 0;
    } else if (held(Globals::Keys.Up)) {
      if (--historyindex < 0) historyindex = last;
    } else {
      return false;
    }
    const QString entry = chathistory.at(historyindex);
    field.setText(entry);
    field.setSelection(0, int(entry.size()));
    return true;
  }
  field.clear();
  SendChatLine(room, line, whisper);
  return true;
}

void Main::SendChatLine(const std::shared_ptr<TheRoom>& room, QString line, bool whisper) {
  if (line.isEmpty()) return;
  chathistory.append(line);
  historyindex = chathistory.size();

  if (line.startsWith(u'/')) {
    if (room->cyborgsAREon())
      room->DaveveViridaz->executeScript(line.mid(1), false);
    else if ((room->serverflags & 0x0002) == 0)
      room->logmsg(Strings::cyborgdisabledserver(), kRed);
    else if (room->ROOMINFOflags & 0x0010)
      room->logmsg(Strings::cyborgdisabledroom(), kRed);
    return;
  }
  if (line.startsWith(u'~')) {
    if (chatRoute.chatComs) chatRoute.chatComs(*room, line);
    return;
  }
  if (chatRoute.runscriptOUTCHAT) chatRoute.runscriptOUTCHAT(*room, line);
  // The scripts may have closed the tab or its connection meanwhile; the
  // room object is still ours, and its sends check the connection.
  if (line.isEmpty()) return;
  if (!whisper) {
    room->mWhisperSentCount = 0;
    room->sendXtlk(line, room->currentUserId);
    return;
  }
  // Collected first: removing a target changes the list being walked.
  std::vector<qint64> gone;
  for (const qint64 id : room->whisperIds)
    if (!room->IsUserOnlineGlobally(id)) gone.push_back(id);
  for (const qint64 id : gone)
    if (chatRoute.RemoveWhisperUser) chatRoute.RemoveWhisperUser(*room, id);
  if (!room->HasWhisperTargets()) {
    room->logmsg(Strings::msgnotsent(), kRed);
    return;
  }
  const qint64 targets = qint64(room->whisperIds.size());
  if (targets >= 2) room->mGroupWhisperSkip = targets - 1;
  room->mWhisperSentCount = targets;
  room->mWhisperSentTime = Clock::Microseconds();
  const QString text = targets >= 2 ? QStringLiteral("[Group PM] ") + line : line;
  // A copy: a send that fails may end the connection and its whisper state.
  const std::vector<qint64> ids = room->whisperIds;
  for (const qint64 id : ids) room->sendWhisper(room->currentUserId, id, text);
}

void Main::InstallChatInputDefaults() {
  chatRoute.runscriptOUTCHAT = [](TheRoom& room, QString& line) {
    room.chatstr = line;
    room.tempInt = room.currentUserId;
    room.DaveveViridaz->triggerHotspotEvents(QStringLiteral("OUTCHAT"));
    room.DaveveViridaz->triggerCyborgEvent(QStringLiteral("OUTCHAT"));
    line = room.chatstr;
  };
  chatRoute.RemoveWhisperUser = [](TheRoom& room, qint64 userId) {
    for (std::size_t i = 0; i < room.whisperIds.size(); ++i) {
      if (room.whisperIds[i] != userId) continue;
      room.whisperIds.erase(room.whisperIds.begin() + qsizetype(i));
      if (qsizetype(i) < room.whisperNames.size()) room.whisperNames.removeAt(qsizetype(i));
      break;
    }
    room.whisperuserid = room.whisperIds.empty() ? 0 : room.whisperIds.front();
  };
}
