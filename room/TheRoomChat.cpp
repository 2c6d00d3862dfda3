#include "room/TheRoom.h"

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
