#include "room/TheRoom.h"

#include "common/Clock.h"
#include "common/RuntimeException.h"
#include "common/StallWatch.h"
#include "common/Strings.h"
#include "protocol/RivuroRovar.h"
#include "room/RoomHost.h"
#include "room/RoomMessageFields.h"
#include "room/UserInfo.h"

namespace {

// A client's own whisper that comes back as its own talk within this time
// did not reach its target.
constexpr double kWhisperWindowUs = 3000000.0;
constexpr quint32 kNotDeliveredColour = 0xFF0000;

// The enciphered text of "xtlk" and "xwis", deciphered: a 16-bit length L
// at 12 counts itself, the text and a closing zero byte.
QByteArray decipheredText(const ByteBlock& m) {
  const qint64 length = m.Int16Value(12);
  if (length < 3) throw OutOfBoundsException(QStringLiteral("enciphered text length %1 below 3").arg(length));
  // Cipher limit checked first, so nothing is deciphered half-way.
  if (length - 3 > RivuroRovar::kMaxTextLength)
    throw OutOfBoundsException(QStringLiteral("enciphered text of %1 bytes").arg(length - 3));
  QByteArray text = m.StringValue(14, length - 3);
  RivuroRovar::DecryptString(text);
  return text;
}

// The not-delivered check of own talk: true when the line is the echo of a
// whisper that did not arrive (it is then reported and not shown).
bool whisperNotDelivered(TheRoom& room, qint64 speakerId) {
  if (room.mWhisperSentCount <= 0 || speakerId != room.currentUserId) return false;
  if (Clock::Microseconds() - room.mWhisperSentTime < kWhisperWindowUs) {
    --room.mWhisperSentCount;
    room.logmsg(Strings::whispernotdelivered(), kNotDeliveredColour);
    return true;
  }
  room.mWhisperSentCount = 0;
  return false;
}

}  // namespace

void TheRoom::ReceivedEncipheredTalk(const ByteBlock& m) {
  const qint64 speakerId = m.Int32Value(8);
  if (whisperNotDelivered(*this, speakerId)) return;
  const std::shared_ptr<UserInfo> speaker = getUser(speakerId);
  CHAT(speaker, decipheredText(m), false, false);
}

void TheRoom::ReceivedEncipheredWhisper(const ByteBlock& m) {
  const qint64 speakerId = m.Int32Value(8);
  if (mWhisperSentCount > 0 && speakerId == currentUserId) --mWhisperSentCount;
  const std::shared_ptr<UserInfo> speaker = getUser(speakerId);
  CHAT(speaker, decipheredText(m), true, false);
  const RoomHost& host = RoomHosting::Host();
  // A whisper without a known speaker rings from the chat handler itself.
  if (speaker && !Globals::AppActive && speakerId != currentUserId && host.PlayInternalSound)
    host.PlayInternalSound(QStringLiteral("Whispered"));
}

void TheRoom::ReceivedTalk(const ByteBlock& m) {
  const qint64 speakerId = m.Int32Value(8);
  if (whisperNotDelivered(*this, speakerId)) return;
  const std::shared_ptr<UserInfo> speaker = getUser(speakerId);
  CHAT(speaker, RoomMessageFields::ZeroEnded(m, 12), false, false);
}

void TheRoom::ReceivedWhisper(const ByteBlock& m) { CHAT(nullptr, RoomMessageFields::ZeroEnded(m, 12), true, false); }
