// The whisper targets of the chat input: one outside group mode, up to five
// in it, and the status text naming them.
#include "common/Strings.h"
#include "room/Main.h"
#include "room/RoomHost.h"
#include "room/TheRoom.h"

#include <algorithm>

namespace {

constexpr std::size_t kMaxGroupTargets = 5;
constexpr quint32 kRefusalColour = 0xFF0000;

void statusItalic(bool italic) {
  if (const auto& set = RoomHosting::Host().StatusLabelItalic) set(italic);
}

void statusAccent(bool accent) {
  if (const auto& set = RoomHosting::Host().StatusLabelAccent) set(accent);
}

// The room is repainted at once: the targets' name tags change their look.
void repaintNow(TheRoom& room) {
  room.PAINTrects.assign(1, 0);
  room.PAINTROOM();
}

}  // namespace

void TheRoom::AddWhisperUser(qint64 userId, const QString& name) {
  if (IsWhisperTarget(userId)) {
    RemoveWhisperUser(userId);
    return;
  }
  if (multiWhisperOn) {
    if (whisperIds.size() >= kMaxGroupTargets) {
      logmsg(Strings::maxwhispertargets(), kRefusalColour);
      return;
    }
  } else {
    whisperIds.clear();
    whisperNames.clear();
  }
  whisperIds.push_back(userId);
  whisperNames.push_back(name);
  whisperuserid = whisperIds.front();
  UpdateWhisperText();
  statusItalic(true);
  setWhisperStatus();
  if (const auto& focus = RoomHosting::Host().FocusChatInput) focus();
  repaintNow(*this);
}

void TheRoom::RemoveWhisperUser(qint64 userId) {
  const auto it = std::find(whisperIds.begin(), whisperIds.end(), userId);
  if (it != whisperIds.end()) {
    const auto index = it - whisperIds.begin();
    whisperIds.erase(it);
    whisperNames.removeAt(index);
  }
  whisperuserid = whisperIds.empty() ? 0 : whisperIds.front();
  UpdateWhisperText();
  if (whisperuserid == 0) statusItalic(false);
  setWhisperStatus();
  repaintNow(*this);
}

void TheRoom::CancelWhisper() {
  if (whisperuserid <= 0 && whisperIds.empty()) return;
  statusItalic(false);
  whisperuserid = 0;
  whisperIds.clear();
  whisperNames.clear();
  mWhisperSentCount = 0;
  mGroupWhisperSkip = 0;
  whispertext.clear();
  setWhisperStatus();
  repaintNow(*this);
}

void TheRoom::UpdateWhisperText() {
  if (whisperIds.empty()) {
    whispertext.clear();
    statusAccent(false);
  } else if (whisperIds.size() == 1) {
    whispertext = Strings::whisperingto() + QStringLiteral(": ") + whisperNames.value(0);
    statusAccent(false);
  } else {
    whispertext = Strings::groupwhisper() + QStringLiteral(": ") + whisperNames.join(QStringLiteral(", ")) +
                  QStringLiteral("  [X]");
    statusAccent(true);
  }
}

void TheRoom::setWhisperStatus() {
  if (!HasWhisperTargets()) whispertext.clear();
  if (mouseoveruserid < 1) {
    if (const auto& status = RoomHosting::Host().StatusMsg) status(whispertext);
    statusAccent(whisperIds.size() > 1);
    return;
  }
  // The hovered user's own status shows now; the whisper status comes back
  // with the next call after the pointer leaves.
  mouseoveruserid = 0;
  if (const auto& hover = RoomHosting::Host().MouseOverUserAgain) hover(*this);
}
