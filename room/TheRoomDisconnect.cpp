#include "room/TheRoom.h"

#include "net/PWSrequestTimer.h"
#include "net/PropRequestTimer.h"
#include "room/IdlePingTimer.h"
#include "room/Main.h"
#include "room/RuzuduZizodezizi.h"
#include "room/UserInfo.h"

namespace {
// How long a goodbye may take to leave. The wait does not run the event
// loop: a message or the room's own teardown must not run in the middle of
// a disconnect.
constexpr int kGoodbyeWaitMs = 50;
}  // namespace

void TheRoom::disconnect() {
  if (IsConnected() && fullyloggedin) {
    sendBye();
    Flush();
    WaitForBytesWritten(kGoodbyeWaitMs);
  }
  CancelWhisper();
  DownloadsHault();
  mWhisperSentCount = 0;
  mGroupWhisperSkip = 0;
  mOnlineUserIds.reset();
  if (isCurrentRoom()) multiWhisperOn = false;
  PAINTrects.assign(1, 0);
  clearroom(true);
  OwnPropIDs.clear();
  currentUserStatus = 0;
  ryit = false;
  error = true;
  fullyloggedin = false;
  TCPDNSSocket::Close();
}

void TheRoom::Destroy() {
  mDestroyed = true;
  StopAutoReconnect();
  PropRequester->stop();
  if (PWSrt) PWSrt->stop();
  Rpropids.clear();
  TCPDNSSocket::Close();
  DownloadsHault();
  doorAnimations.clear();
  doorWebPAnimations.clear();
  doorWebPDecoders.clear();
  doorWebPCacheReaders.clear();
  doorVideoPlayers.clear();
  door.clear();
  createdWebViewHandles.clear();
  DaveveViridaz->Destroy();
  ReleaseBalloons();
  for (const auto& occupant : user) {
    occupant->StopAnimation();
    occupant->parentroom.reset();
  }
  user.clear();
  userLayered.clear();
  if (currentUser) {
    currentUser->parentroom.reset();
    currentUser.reset();
  }
  if (IdlePinger) IdlePinger->Unlink();
  mAutolistQueue.clear();
}
