#include "room/TheRoom.h"

#include "room/UserInfo.h"

void TheRoom::logmsg(const QString& text) { mLogLines.push_back({text, std::nullopt}); }

void TheRoom::logmsg(const QString& text, quint32 colour) { mLogLines.push_back({text, colour & 0xFFFFFFu}); }

void TheRoom::CancelWhisper() {
  if (whisperuserid <= 0 && whisperIds.empty()) return;
  whisperuserid = 0;
  whisperIds.clear();
  whisperNames.clear();
  whispertext.clear();
  mWhisperSentCount = 0;
  mGroupWhisperSkip = 0;
}

void TheRoom::CHAT(const std::shared_ptr<UserInfo>& speaker, const QByteArray& text, bool whisper, bool decoded) {
  const QString line = decoded ? QString::fromUtf8(text) : decodeChatText(text);
  const QString who = speaker ? speaker->name + QStringLiteral(": ") : QString();
  // Whispers stand out from the room's talk.
  if (whisper)
    logmsg(who + line, 0x808080);
  else
    logmsg(who + line);
}
