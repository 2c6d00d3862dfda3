#include "room/TheRoom.h"

#include "common/Dictionary.h"
#include "net/PWSrequestTimer.h"
#include "net/PropRequestTimer.h"
#include "props/PropM.h"
#include "room/DoorInfo.h"
#include "room/IdlePingTimer.h"
#include "room/Main.h"
#include "room/RoomHost.h"
#include "room/RuzuduZizodezizi.h"
#include "room/UserInfo.h"

#include <QTimer>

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
  LogtoFileClose();
  mWhisperSentCount = 0;
  mGroupWhisperSkip = 0;
  mOnlineUserIds.reset();
  if (isCurrentRoom()) multiWhisperOn = false;
  PICTURES.clear();
  PAINTrects.assign(1, 0);
  clearroom(true);
  OwnPropIDs.clear();
  // Props only this connection wore leave the cache now.
  PropM::CacheRemoveProp(false, true);
  currentUserStatus = 0;
  ryit = false;
  error = true;
  fullyloggedin = false;
  PAINTROOM();
  TCPDNSSocket::Close();
}

void TheRoom::Destroy() {
  mDestroyed = true;
  LogtoFileClose();
  logSlot = -1;
  StopAutoReconnect();
  PropRequester->stop();
  if (PWSrt) PWSrt->stop();
  Rpropids.clear();
  TCPDNSSocket::Close();
  DownloadsHault();
  dropBackgroundPlayers();
  backgroundWebPDecoder.reset();
  videoBGPlayer.reset();
  doorAnimations.clear();
  doorWebPAnimations.clear();
  doorWebPDecoders.clear();
  doorWebPCacheReaders.clear();
  doorVideoPlayers.clear();
  for (std::shared_ptr<DoorInfo>* pointer : {&mouseoverDoor, &highlitedoor, &mPendingRolloutDoor, &currentSpot}) {
    if (*pointer) (*pointer)->parentroom.reset();
    pointer->reset();
  }
  // Each spot drops its authoring copy unrestored and closes its view for
  // good; no spot is left pointing at the room.
  for (const auto& spot : door) {
    spot->restore(true);
    if (spot->IptEventHandlers) *spot->IptEventHandlers = Dictionary();
    spot->parentroom.reset();
    spot->closeWebEmbed(false);
  }
  door.clear();
  mHasPinnedDoors = false;
  const RoomHost& host = RoomHosting::Host();
  for (const qint32 handle : createdWebViewHandles)
    if (handle >= 0 && host.CloseWebView) host.CloseWebView(handle);
  createdWebViewHandles.clear();
  DaveveViridaz->Destroy();
  ReleaseBalloons();
  // A timer may be the one whose tick got here: it goes once that returns.
  for (QTimer** timer : {&mBubbleAnimator, &mSlidePaintTimer, &mPaintFlushTimer}) {
    if (!*timer) continue;
    (*timer)->stop();
    (*timer)->deleteLater();
    *timer = nullptr;
  }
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
