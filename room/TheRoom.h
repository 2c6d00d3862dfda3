#pragma once
// One server connection and its current room: the network session, the room
// model, its painting, chat and scripts. One per tab; shared by pointer and
// never owned by a QObject parent.
#include "common/LiveCounter.h"
#include "protocol/ZivezaDudazi.h"

#include <QStringList>

#include <memory>
#include <optional>
#include <vector>

class QTimer;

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

  QString servername;                  // as the server reports it after logon
  qint64 logstreamDayLogStarted = -1;  // -1: no HTML day log started yet

  std::vector<std::shared_ptr<UserInfo>> user;
  std::vector<std::shared_ptr<DoorInfo>> door;
  std::vector<std::shared_ptr<GifAnimation>> doorAnimations;
  std::vector<std::shared_ptr<WebPAnimation>> doorWebPAnimations;
  std::vector<std::shared_ptr<WebPAsyncBgDecoder>> doorWebPDecoders;
  std::vector<std::shared_ptr<WebPAsyncCacheReader>> doorWebPCacheReaders;
  std::vector<std::shared_ptr<VideoBGPlayer>> doorVideoPlayers;
  std::vector<qint32> createdWebViewHandles;
  std::vector<std::shared_ptr<vivivuFiler>> vivivufile;

  // Automatic reconnect: active run, tries made in it, and its timer (made
  // when the first run is scheduled).
  bool mARActive = false;
  qint64 mARTries = 0;
  QTimer* mARTimer = nullptr;
  // Ends a pending automatic reconnect: the run is over and its timer off.
  void StopAutoReconnect();

  // Whisper targets, in the order chosen; whisperuserid is the first, 0 when
  // there is none.
  std::vector<qint64> whisperIds;
  QStringList whisperNames;
  qint64 whisperuserid = 0;
  QString whispertext;
  qint64 mWhisperSentCount = 0;
  qint64 mGroupWhisperSkip = 0;
  [[nodiscard]] bool HasWhisperTargets() const { return !whisperIds.empty(); }
  // Leaves whisper mode: no targets, counters back to 0.
  void CancelWhisper();

  // A line of the room's chat log; a line without a colour is shown in the
  // log's default colour.
  struct LogLine {
    QString text;
    std::optional<quint32> colour;  // 0xRRGGBB
  };
  // Writes a line to the room's chat log.
  void logmsg(const QString& text);
  void logmsg(const QString& text, quint32 colour);
  [[nodiscard]] const std::vector<LogLine>& LogLines() const { return mLogLines; }

  // Performance-log stamps (microseconds): connection start and navigation.
  double mPerfConnectStartUs = 0;
  double mPerfNavStartUs = 0;

 protected:
  void Connected() override;

 private:
  std::vector<LogLine> mLogLines;
};
