#pragma once
// One server connection and its current room: the network session, the room
// model, its painting, chat and scripts. One per tab; shared by pointer and
// never owned by a QObject parent.
#include "common/LiveCounter.h"
#include "protocol/ZivezaDudazi.h"

#include <memory>
#include <vector>

class UserInfo;
class DoorInfo;
class GifAnimation;
class WebPAnimation;
class WebPAsyncBgDecoder;
class WebPAsyncCacheReader;
class VideoBGPlayer;
class vivivuFiler;

class TheRoom : public ZivezaDudazi, public LiveCounter<TheRoom> {
  Q_OBJECT
 public:
  TheRoom();
  ~TheRoom() override;

  QString servername;                   // as the server reports it after logon
  qint64 logstreamDayLogStarted = -1;   // -1: no HTML day log started yet

  std::vector<std::shared_ptr<UserInfo>> user;
  std::vector<std::shared_ptr<DoorInfo>> door;
  std::vector<std::shared_ptr<GifAnimation>> doorAnimations;
  std::vector<std::shared_ptr<WebPAnimation>> doorWebPAnimations;
  std::vector<std::shared_ptr<WebPAsyncBgDecoder>> doorWebPDecoders;
  std::vector<std::shared_ptr<WebPAsyncCacheReader>> doorWebPCacheReaders;
  std::vector<std::shared_ptr<VideoBGPlayer>> doorVideoPlayers;
  std::vector<qint32> createdWebViewHandles;
  std::vector<std::shared_ptr<vivivuFiler>> vivivufile;

  // Performance-log stamps (microseconds): connection start and navigation.
  double mPerfConnectStartUs = 0;
  double mPerfNavStartUs = 0;
};
