// Whisper targets as the room's pointer handling changes them: a click on
// an occupant adds it, or removes it when it is one already.
#include "room/TheRoom.h"

#include "common/Strings.h"
#include "room/RoomHost.h"

#include <algorithm>

namespace {
constexpr std::size_t kMaxWhisperTargets = 5;
}

void TheRoom::AddWhisperUser(qint64 userId, const QString& name) {
  const auto found = std::find(whisperIds.begin(), whisperIds.end(), userId);
  if (found != whisperIds.end()) {
    const auto at = found - whisperIds.begin();
    whisperIds.erase(found);
    if (at < whisperNames.size()) whisperNames.removeAt(at);
  } else if (multiWhisperOn) {
    if (whisperIds.size() >= kMaxWhisperTargets) {
      logmsg(Strings::maxwhispertargets(), 0xFF0000);
      return;
    }
    whisperIds.push_back(userId);
    whisperNames << name;
  } else {
    whisperIds.assign(1, userId);
    whisperNames = QStringList{name};
  }
  whisperuserid = whisperIds.empty() ? 0 : whisperIds.front();
  whispertext = whisperIds.empty() ? QString() : Strings::whisperto() + u' ' + whisperNames.join(QStringLiteral(", "));
  setWhisperStatus();
  PAINTROOM();
}

void TheRoom::setWhisperStatus() {
  if (const auto& status = RoomHosting::Host().StatusMsg) status(whispertext);
}
