#pragma once
// One server connection and its current room: the network session, the room
// model, its painting, chat and scripts. One per tab; shared by pointer and
// never owned by a QObject parent.
//
// The class is declared once here and defined across files named after the
// concern: the connection events (TheRoomConnection), disconnect and
// teardown (TheRoomDisconnect), the message frame with its one table of
// handlers (TheRoomDispatch), one file per family of server messages, the
// automatic reconnect (TheRoomReconnect), the media token (TheRoomToken) and
// the room model's and chat's files.
#include "common/ByteBlock.h"
#include "common/LiveCounter.h"
#include "common/PrefPasswords.h"
#include "protocol/ZivezaDudazi.h"
#include "room/RoomDescription.h"

#include <QStringList>

#include <array>
#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <vector>

class QTimer;
class QDateTime;
class QFile;

class FrameworkGraphics;
class MyGraphics;
class MyPicture;
class PicturePlus;
class QImage;
class PropRequestTimer;
class PWSrequestTimer;
class PropInfo;
class propSocPost;

class Dictionary;
class DoorInfo;
class Bubbles;
class FolderItem;
class DrawInfo;
class PictureInfo;
class GifAnimation;
class IdlePingTimer;
class RuzuduZizodezizi;
class UserInfo;
class VideoBGPlayer;
class WebPAnimation;
class WebPAsyncBgDecoder;
class WebPAsyncCacheReader;
class vivivuFiler;
class IRoomScriptEvents;

class TheRoom : public ZivezaDudazi,
                public LiveCounter<TheRoom>,
                public Pref::AutoLoginTarget,
                public std::enable_shared_from_this<TheRoom> {
  Q_OBJECT
 public:
  TheRoom();
  ~TheRoom() override;

  // ---- Session state ----
  QString servername;      // as the server reports it after logon
  QString serverMedia;     // servername made safe for folder names
  QString serverhttp;      // the server's media address, ends in "/"
  qint64 serverflags = 0;  // from "sinf", with 0x4000 added
  bool serverHasEntryPasswords = false;
  bool serverHasPropRanks = false;
  bool serverHasBigRoomData = false;
  qint64 serverusercount = 0;
  qint64 logstreamDayLogStarted = -1;  // -1: no HTML day log started yet
  // Connection not usable: from construction until connected, and again
  // after a disconnect; the keep-alive ping is skipped while it is set.
  bool error = true;
  bool mDestroyed = false;  // set by Destroy; later socket errors are ignored
  bool alreadyAutoOp = false;
  bool autoAuthAttempted = false;
  bool authInProgress = false;
  bool requestroomlistONCE = false;
  bool jsonSupport = false;
  bool guest = false;
  qint64 comsmenuvalues = 0;
  qint64 currentUserStatus = 0;  // bit 1: operator
  bool multiWhisperOn = false;
  bool navInProgress = false;
  bool outchatNav = false;
  QString password;  // the operator password of this connection, enciphered
  // Downloads and prop requests asked for on this connection.
  std::set<qint64> already;  // props offered to the prop web service
  // Prop web-service requests made for each prop id.
  std::map<qint64, qint64> alreadyDL;
  // Props at the prop web service right now, by an offer or a query.
  std::vector<qint64> quepids;
  std::vector<qint64> OwnPropIDs;  // worn by the own occupant, in order
  // Props still to ask the Vivivu server for, newest first.
  std::vector<qint64> Rpropids;
  // Asks for the oldest of Rpropids on each tick; off while it is empty.
  PropRequestTimer* PropRequester = nullptr;
  // Gathers prop ids for one prop web-service query; made on first use.
  PWSrequestTimer* PWSrt = nullptr;
  QStringList roomids;  // room ids of the server's room list
  // The last room and user list messages, whole.
  std::optional<ByteBlock> RoomlistDATA;
  std::optional<ByteBlock> UserlistDATA;
  // Users who signed on and wait for the delayed list request.
  std::deque<qint64> mAutolistQueue;
  // Ids of users known to be online; none until the first user list.
  std::optional<std::set<qint64>> mOnlineUserIds;
  qint64 LastLogOnUserID = 0;
  qint64 LastLogOnTicks = 0;
  // Media access token of the server and the URL prefixes it is valid for.
  QString vivivuToken;
  QStringList vivivuTokenPrefixes;
  // The one pending decoration offer of this connection.
  qint64 pendingOfferDecoID = 0;
  QString pendingOfferDecoFromNick;
  double pendingOfferDecoExpiresAt = 0;
  qint64 lastDecoID = -1;

  // ---- Room model ----
  qint64 ROOMINFOid = 0;
  qint64 ROOMINFOflags = 0;
  QString ROOMINFOname;
  QString ROOMINFObgname;
  QString ROOMINFObgfullname;
  QString ROOMINFOartist;
  QByteArray ROOMINFOpassword;  // as the description carries it, not converted
  QString customBGurl;
  QString mBgLoadedFor;
  bool DONTsaveroomID = false;
  QStringList RoomHistory{QString()};
  qint64 RoomHistoryINDEX = 0;
  bool autouserlayer = false;
  bool roomloading = false;
  bool updateLater = false;
  bool transfering = false;
  qint64 roomPropDropRank = 0;
  qint64 roomPropFreezeRank = 0;
  qint64 bgDownloadPercent = -1;
  // Loose props, parallel lists after one placeholder element.
  std::vector<qint64> loosepropsid{0};
  std::vector<quint32> loosepropscrc{0};
  std::vector<qint64> loosepropsx{0};
  std::vector<qint64> loosepropsy{0};
  // Dirty rectangles, four numbers each, after one placeholder element.
  std::vector<qint64> PAINTrects{0};
  // Paint stroke records of the room, as the server sent them.
  std::vector<std::shared_ptr<DrawInfo>> draw;
  std::vector<std::shared_ptr<PictureInfo>> PICTURES;
  qint64 doubleclickdoor = -1;  // the spot a double click opened; -1: none
  // Set by the operator's new-spot command; the next description read
  // re-centres its last spot.
  bool newdooradded = false;

  // The background picture; its size bounds the own avatar's moves.
  std::shared_ptr<MyPicture> CurrentBG;
  float zoom = 1.0f;             // 1.0 = 100 %
  bool slideBatchPaint = false;  // moves repaint through the slide timer
  quint8 DimRoomAlpha = 0;
  // Set by room scripts: avatars and smileys hidden, worn props locked.
  bool hideUsers = false;
  bool hideSmileys = false;
  bool lockUserProps = false;
  // The own avatar entered a Nav Area: it may move only within Nav Areas.
  bool withinNav = false;
  // Some spot is pinned to the bottom or the top of the drawing order.
  bool mHasPinnedDoors = false;
  std::shared_ptr<DoorInfo> olddoorMouseOver;
  std::shared_ptr<DoorInfo> highlitedoor;
  std::shared_ptr<DoorInfo> mouseoverDoor;

  std::vector<std::shared_ptr<UserInfo>> user;
  std::vector<std::shared_ptr<UserInfo>> userLayered;
  std::shared_ptr<UserInfo> currentUser;
  std::vector<std::shared_ptr<DoorInfo>> door;
  std::vector<std::shared_ptr<GifAnimation>> doorAnimations;
  std::vector<std::shared_ptr<WebPAnimation>> doorWebPAnimations;
  std::vector<std::shared_ptr<WebPAsyncBgDecoder>> doorWebPDecoders;
  std::vector<std::shared_ptr<WebPAsyncCacheReader>> doorWebPCacheReaders;
  std::vector<std::shared_ptr<VideoBGPlayer>> doorVideoPlayers;
  std::vector<qint32> createdWebViewHandles;
  std::vector<std::shared_ptr<vivivuFiler>> vivivufile;

  // ---- What the spots need of the painting and the room media ----
  // The main window's DPI divided by 96, or 1.0.
  [[nodiscard]] double winDpiScale() const;
  // Moves every spot's live web view with the room's zoom.
  void zoomWebEmbeds();
  // Loads a picture file into the entry of the same name (room media).
  bool LoadDoorPic(const FolderItem& file, bool paintNow);
  // Looks for a picture in the server's media folder, else downloads it
  // (from `address`, or from the server's media address).
  bool RequestPicture(const QString& name, bool background, const QString& address);
  // Stops the spot players whose pictures no state of a spot shows any
  // more; the number stopped.
  qint64 PruneRoomMedia();

  // ---- Occupants, balloons and files ----
  // The room's size: its background picture's.
  [[nodiscard]] qint64 RoomWidth() const;
  [[nodiscard]] qint64 RoomHeight() const;
  // The chat balloons, oldest first, and their fade animator.
  std::vector<std::shared_ptr<Bubbles>> bubble;
  QTimer* mBubbleAnimator = nullptr;
  void StartBubbleAnimator();
  // Empties the list: every balloon's life stops and its links go.
  void ReleaseBalloons();
  void BubbleAnimatorTick();
  // Takes the occupant's balloons out of the room; those waiting for room
  // may show.
  void BUBBLEpopUserBubbles(const std::shared_ptr<UserInfo>& occupant);

  // Files the server sends in pieces (the pending downloads are
  // `vivivufile`). Asks for the file whose ".tmp" path is given, unless its
  // name is unsafe or already asked for.
  void DownloadVivivuAsset(const QString& tmpFile);
  // Ends every pending download and deletes its temporary file.
  void DownloadsHault();
  // One whole "sFil" message.
  void FileData(const ByteBlock& message);
  void FileNotFound(const QString& name);
  // True when a missing file of that (lower-case) name is to be reported:
  // at most once in 3 seconds per name.
  [[nodiscard]] bool ShouldLogImageMiss(const QString& name);
  std::map<QString, double> mImageMissTimes;
  // Marks the download-progress strip of the shown room.
  void Downloadfileprogress() { Downloadfileprogress(nullptr); }
  // Installs a picture as the room's background and repaints it.
  bool LoadBackgroundPic(const std::shared_ptr<MyPicture>& picture, bool fromNetwork, const QString& file);
  // Plays a sound of the server's media folder.
  void playsound(const QString& name, bool repeat, bool asMidi, bool fetchIfMissing);
  // Text in the server's encoding.
  [[nodiscard]] QByteArray encodeServerText(const QString& text) const;

  // ---- Script event context ----
  qint64 tempInt = 0;    // WHOSENT, WHOCHANGE
  QString chatstr;       // SIGNALSTR, LASTNAME
  qint64 iswhisper = 0;  // ISPRIVATE

  // WHOROLL: the user last found under the pointer.
  qint64 mouseoveruserid = 0;
  // The handlers the server's room scripts had the client cache; null until
  // the first. They stay while the connection lives, across room changes.
  std::shared_ptr<Dictionary> CachedIptEvents;
  // Whether the user's own script may run in the current room.
  [[nodiscard]] bool cyborgsAREon() const;
  // The colour (0xRRGGBB) of the room's dimming; black until a script sets it.
  quint32 DimRoomColor = 0;
  // Runs the spot's SELECT then its MOUSEDOWN handler; true when it had a
  // SELECT handler.
  bool runscriptSELECT(const std::shared_ptr<DoorInfo>& spot);
  // What a click on the spot does: its SELECT handler, else its type's action.
  bool selectspot(const std::shared_ptr<DoorInfo>& spot);

  // ---- Owned helpers, made by the constructor ----
  IdlePingTimer* IdlePinger = nullptr;
  std::unique_ptr<RuzuduZizodezizi> DaveveViridaz;
  bool chatLogCompactMode = false;

  // Automatic reconnect: active run, tries made in it, and its timer (made
  // when the first run is scheduled).
  bool mARActive = false;
  qint64 mARTries = 0;
  QTimer* mARTimer = nullptr;
  void ScheduleAutoReconnect();
  void AutoReconnectTick(QTimer* timer);
  void AutoReconnectNow();
  [[nodiscard]] bool AutoReconnectPending() const;
  void AutoReconnectSucceeded();
  [[nodiscard]] static qint64 AutoReconnectTryLimit();
  // Ends a pending automatic reconnect: the run is over and its timer off.
  void StopAutoReconnect();
  // Connects this room again to its server and room.
  void reconnect();

  // ---- Access tokens ----
  // Takes the "body" object of a "ptoken" JSON message.
  void SetVivivuToken(const Dictionary& body);
  [[nodiscard]] static bool IsTokenPrefix(const QByteArray& prefix);
  // The token to send with a request to the URL, or empty.
  [[nodiscard]] QString VivivuTokenFor(const QString& url) const;

  // ---- Connection ----
  // Ends the connection and keeps the room for the next one: says goodbye
  // when logged on, empties the room and closes the socket. Named as the
  // framework's own disconnect; every disconnect request lands here.
  void disconnect();
  void Disconnect() override { disconnect(); }
  // Ends the room's life before the last reference goes: stops its activity,
  // closes the socket without a goodbye and breaks every back-reference.
  void Destroy();
  // True when another tab of the main window is logged on as that user.
  [[nodiscard]] bool IsMyOwnActiveConnection(qint64 userId) const;
  // One run of the delayed list request for a user who signed on.
  void FireAutolistDelayed();

  // ---- The message frame ----
  // Handles one whole message: packet log, size check, the handler of its
  // code, all inside one catch-all that keeps a failure within the message.
  void PacketReceivedImpl(quint32 code, const ByteBlock& message);
  // A handler of one server message; it reads the whole message, header
  // included.
  using Handler = void (TheRoom::*)(const ByteBlock& message);
  struct HandlerRow {
    MessageCode code;
    Handler handler;
  };
  // The handler of every code the server sends, in the order of the tests.
  [[nodiscard]] static const std::vector<HandlerRow>& Handlers();
  // The handler of a received code, or none.
  [[nodiscard]] static Handler HandlerFor(quint32 code);

  // ---- Server message handlers, one per code of the message table ----
  void ReceivedScriptSignal(const ByteBlock& m);
  void ReceivedJson(const ByteBlock& m);
  void ReceivedUserFace(const ByteBlock& m);
  void ReceivedUserColour(const ByteBlock& m);
  void ReceivedUserProps(const ByteBlock& m);
  void ReceivedUserOutfit(const ByteBlock& m);
  void ReceivedUserLocation(const ByteBlock& m);
  void ReceivedUserLeft(const ByteBlock& m);
  void ReceivedEncipheredWhisper(const ByteBlock& m);
  void ReceivedEncipheredTalk(const ByteBlock& m);
  void ReceivedTalk(const ByteBlock& m);
  void ReceivedWhisper(const ByteBlock& m);
  void ReceivedUserName(const ByteBlock& m);
  void ReceivedBye(const ByteBlock& m);
  void ReceivedPropData(const ByteBlock& m);
  void ReceivedPropDrop(const ByteBlock& m);
  void ReceivedPropMove(const ByteBlock& m);
  void ReceivedPropRanks(const ByteBlock& m);
  void ReceivedPropDelete(const ByteBlock& m);
  void ReceivedDraw(const ByteBlock& m);
  void ReceivedFilePiece(const ByteBlock& m);
  void ReceivedFileNotFound(const ByteBlock& m);
  void ReceivedMediaAddress(const ByteBlock& m);
  void ReceivedNavigationError(const ByteBlock& m);
  void ReceivedServerDown(const ByteBlock& m);
  void ReceivedPropRequest(const ByteBlock& m);
  void ReceivedUserStatus(const ByteBlock& m);
  void ReceivedSpotState(const ByteBlock& m);
  void ReceivedRoomUsers(const ByteBlock& m);
  void ReceivedUserLoggedOn(const ByteBlock& m);
  void ReceivedRoomSaved(const ByteBlock& m);
  void ReceivedRoomDescription(const ByteBlock& m);
  void ReceivedRoomDescriptionEnd(const ByteBlock& m);
  void ReceivedRoomList(const ByteBlock& m);
  void ReceivedUserList(const ByteBlock& m);
  void ReceivedUserEntered(const ByteBlock& m);
  void ReceivedServerInfo(const ByteBlock& m);
  void ReceivedAuthRequest(const ByteBlock& m);
  void ReceivedSpotMove(const ByteBlock& m);
  void ReceivedSpotPictureMove(const ByteBlock& m);
  void ReceivedDoorLock(const ByteBlock& m);
  void ReceivedDoorUnlock(const ByteBlock& m);
  void ReceivedIgnored(const ByteBlock& m);
  void ReceivedPing(const ByteBlock& m);
  void ReceivedBlowThrough(const ByteBlock& m);
  void ReceivedExtendedInfo(const ByteBlock& m);
  void ReceivedGreeting(const ByteBlock& m);

  // ---- Room model, as far as the message handlers need it ----
  [[nodiscard]] std::shared_ptr<UserInfo> getUser(qint64 userId) const;
  void AppendRoomuser(const QString& name, qint64 userId, qint64 x, qint64 y, qint64 facecolor, qint64 face,
                      const ByteBlock& props, bool entering);
  void processroomusers(const ByteBlock& records, qint64 count);
  void ROOMUserLeft(const std::shared_ptr<UserInfo>& occupant, bool signedOff);
  void ROOMUserMove(const std::shared_ptr<UserInfo>& occupant, qint64 x, qint64 y);
  // Renames the user when the avatar of another of the user's own tabs in
  // this room has the same name.
  void AutoResolveSelfNickConflict();
  // The first occupant with that name, letter case ignored.
  [[nodiscard]] std::shared_ptr<UserInfo> getUserByName(const QString& name) const;
  // Keeps userLayered sorted by y while autouserlayer is on; equal y keep
  // their arrival order.
  void autoLayerUser();
  // Moves the own avatar within the background, unless a "Don't move here"
  // spot (skipped with ignoreSpots) or the Nav Area rule refuses the point.
  void setpos(qint64 x, qint64 y, bool send, bool ignoreSpots, bool sendUnchanged);

  // ---- Online users and prop id texts ----
  void MarkUserOnline(qint64 userId);
  void MarkUserOffline(qint64 userId);
  [[nodiscard]] bool IsUserOnlineGlobally(qint64 userId) const;
  void PopulateOnlineFromUserList(const std::optional<ByteBlock>& list);
  // The worn prop ids as text, each after a blank.
  [[nodiscard]] static QString ID2String(const std::shared_ptr<UserInfo>& occupant);
  // At most ten prop ids read from a text such as "[12 -5  7]".
  [[nodiscard]] static QList<qint64> IDstring2DATA(const QString& text);

  // ---- Decorations ----
  // Announces lastDecoID to every other occupant (active room only).
  void broadcastDecoToRoom();
  void sendDecoToUser(qint64 userId);

  // ---- Worn props and prop requests ----
  void dressprops(const std::shared_ptr<UserInfo>& occupant, bool repaint, const QList<qint64>& props, bool repaintFace,
                  bool flush);
  // Sends the own new props to the server, then wears them.
  void Setprops(const QList<qint64>& props, bool byUser);
  [[nodiscard]] bool propIsBeingWorn(qint64 propId) const;
  // Whether an occupant of any room of the main window wears the prop.
  [[nodiscard]] static bool propWornInAnyRoom(qint64 propId);
  // Takes each missing prop from the bag, else queues it for the Vivivu
  // server and the prop web service.
  void RequestProp(const QList<qint64>& props, bool trimCache);
  void requestPWSprop(qint64 propId, qint64 stepMs);
  // One tick of PropRequester: asks for the oldest queued prop; false when
  // none was queued.
  bool PropRequesterTick();
  // Draws the own worn props into a PNG the user names.
  void exportavatar();
  // Offers own props to the server's prop web service, once per connection.
  void SuggestPropUpload(qint64 propId);
  void SuggestPropUploads(const QList<qint64>& props);
  // Drops a prop into the room: the server adds it with its "nPrp".
  void PropDrop(qint64 x, qint64 y, qint64 propId, quint32 checksum);

  // ---- Titles and presence ----
  // Shows "Users: n/m" in the main window when this room is current.
  void usercount();
  void UpdateRoomTitles();
  void UpdateDiscordPresence();
  // Fills the room page of the authoring window.
  void DisplayRoomInfo();
  // Leaves for another room after the LEAVE event; `force` skips the checks.
  void gotoroom(qint64 roomId, bool force);
  // "Click to enter" and the passage's destination room name.
  [[nodiscard]] QString ReturnRoomName(const std::shared_ptr<DoorInfo>& spot);

  // ---- Spots ----
  [[nodiscard]] std::shared_ptr<DoorInfo> RETURNdoorINDEX(qint64 spotId) const;
  // The picture that the spot's state at `index` shows, or none.
  [[nodiscard]] std::shared_ptr<PictureInfo> RETURNdoorpicINDEX(const DoorInfo& spot, qint64 stateIndex) const;
  [[nodiscard]] std::shared_ptr<DoorInfo> ServerSpot(qint64 roomId, qint64 spotId) const;
  void setdoorstate(qint64 roomId, qint64 spotId, qint64 state, bool quiet);
  // `picY` before `picX`, as the message carries them.
  void setpicloc(qint64 roomId, qint64 spotId, qint64 stateIndex, qint64 picY, qint64 picX);
  void spotmove(qint64 roomId, qint64 spotId, qint64 x, qint64 y);
  void ApplyDoorPins();
  [[nodiscard]] bool DoorPinsOutOfOrder() const;
  void SetSpotPin(const std::shared_ptr<DoorInfo>& spot, qint64 pin);
  // Opens the authoring window's spot page for door[index], or closes the
  // window when it is open.
  void opendoorinfo(qint64 index, bool scriptPage);

  // ---- Repainting ----
  // Queues a room rectangle for repaint unless it is empty or a listed one
  // covers it; flush starts the paint timer.
  void paintrect(qint64 x, qint64 y, qint64 width, qint64 height, bool flush);
  // Paints the listed rectangles now; nothing when none is listed.
  void PAINTnow();
  void PAINTROOM();
  void StartPaintFlushTimer();
  void StartSlidePaintTimer();
  [[nodiscard]] bool isAuthoring() const;
  // While the operator edits the room its animated background pauses.
  void SetEditModePaused(bool paused);
  bool editModePaused = false;
  void clearroom(bool all);
  // Reads a room description into the room model. A description that
  // cannot be read whole raises before the model changes.
  void roomdata(const ByteBlock& message, bool newRoom);
  // On a save's re-read, `oldSpots` (spot id to the room's spot before) gives
  // each described spot of that id its old object, which merges the new
  // data and takes the described place; `oldPictures` (picture id to the
  // room's picture before) lends each picture whose name and transparency
  // come back unchanged, so its loaded image stays. The entries used are
  // taken out of both.
  using SpotMap = std::map<qint64, std::shared_ptr<DoorInfo>>;
  using PictureMap = std::map<qint64, std::shared_ptr<PictureInfo>>;
  void roomdata(const RoomDescription& description, bool newRoom, SpotMap* oldSpots = nullptr,
                PictureMap* oldPictures = nullptr);
  // The description of a "room" or "sRom" message, or none when it cannot be
  // read whole; then the refusal is logged and the room stays as it was.
  [[nodiscard]] std::optional<RoomDescription> readRoomDescription(const ByteBlock& message) const;
  // The room as one "sRom" message for an operator's save, or empty when it
  // is too big to send (the room's log says why). A probe only measures:
  // it carries no paint and changes nothing.
  [[nodiscard]] QByteArray roomdataSEND(bool probe, bool withPaint);
  // Removes what only this client shows before a save: temporary spots and
  // states; states of pictures gone from the room point at picture 0.
  void roomdataDeleteTemp();
  void LOOSEpropADD(qint64 y, qint64 x, qint64 propId, quint32 checksum, bool append);
  void LOOSEpropMOVE(qint64 y, qint64 x, qint64 index);
  void LOOSEpropDELETE(qint64 index);
  void drawCMD(const ByteBlock& message);

  // ---- Chat ----
  // One line of room chat; `text` is decoded from the server's encoding
  // unless `decoded`.
  void CHAT(const std::shared_ptr<UserInfo>& speaker, const QByteArray& text, bool whisper, bool decoded);
  // Ends whisper mode.
  void CancelWhisper();

  // Whisper targets, in the order chosen; whisperuserid is the first, 0 when
  // there is none.
  std::vector<qint64> whisperIds;
  QStringList whisperNames;
  qint64 whisperuserid = 0;
  QString whispertext;
  qint64 mWhisperSentCount = 0;
  double mWhisperSentTime = 0;
  qint64 mGroupWhisperSkip = 0;
  [[nodiscard]] bool HasWhisperTargets() const { return !whisperIds.empty(); }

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

  // True when the main window shows this room.
  [[nodiscard]] bool isCurrentRoom() const;
  // Operator rank granted and the Operator menu item ticked.
  [[nodiscard]] bool isOperator() const;
  // The toolbar's Go Back and Go Forward follow the position in the room's
  // history: back while an entry lies before it (entry 0 is a placeholder),
  // forward while one follows it.
  void backforthbuttonenabler() const;

  // Performance-log stamps (microseconds): connection start and navigation.
  double mPerfConnectStartUs = 0;
  double mPerfNavStartUs = 0;

  // ---- Saved-password target ----
  [[nodiscard]] QString ConnectionKey() const override;
  [[nodiscard]] QString RoomUserName() const override;
  void SetOperatorPassword(const QString& enciphered) override;
  void sendOperatorRequest(const QString& enciphered) override;
  void sendUserName(const QString& name, bool remember) override;
  void sendSavedCredential(const QString& enciphered) override;
  using ZivezaDudazi::sendOperatorRequest;

  // ---- Room painting: buffers, frame, passes and scheduling ----
  // The room picture the frame draws into (background size × render scale),
  // the zoomed copy the room view shows (zoomed mode only, else none) and
  // the drawing surface over `buffer`.
  std::shared_ptr<PicturePlus> buffer;
  std::shared_ptr<QImage> bufferDbl;
  std::shared_ptr<MyGraphics> g;
  // True: zoomed mode (the frame copies `buffer` scaled into bufferDbl).
  bool GraphicsToggle = false;
  bool inPaintEvent = false;
  bool simulateOOMOnPaintRoom = false;
  // One-shot self-tests of the room canvas ("~xt paintnest", "~xt oom").
  bool simulateNestedPaintOnce = false;
  QString paintNestVerdict;
  bool simulateOOMOnNextPaint = false;
  bool mPaintInProgress = false;
  // Render scale, display size and the buffers.
  [[nodiscard]] double effRenderScale() const;
  [[nodiscard]] qint64 roomDisplayWidth() const;
  [[nodiscard]] qint64 roomDisplayHeight() const;
  void resetBufferGraphics();
  [[nodiscard]] std::shared_ptr<MyPicture> scaleForZoom(const std::shared_ptr<MyPicture>& picture, qint64& width,
                                                        qint64& height) const;
  // Scheduling: the flush, the slide flush and the forced frame.
  [[nodiscard]] static int ComputePaintFlushPeriod();
  void PaintFlushTick();
  void SlidePaintFlush();
  void forceRoomRepaintNow();
  void EraseDoorHighlite();
  // The dirty-rectangle tests: an item overlapping a listed rectangle, and
  // the containment walk that keeps the list free of nested rectangles.
  [[nodiscard]] bool CheckRects(qint64 x, qint64 y, qint64 width, qint64 height, qint64 count) const;
  bool CheckInsideRects(qint64 x, qint64 y, qint64 width, qint64 height);
  // The passes of the frame.
  void PAINTdoorpics(MyGraphics& surface, qint64 layer, qint64 count);
  void setDoorClipping();
  // Web embeds: whether a spot stands in front of the embed at embedIndex,
  // and the spots of a range of layers in front of it (or behind it) drawn
  // into another surface.
  [[nodiscard]] bool DoorInFrontOfEmbed(const DoorInfo& spot, qint64 spotIndex, qint64 embedIndex) const;
  void DrawDoorLayerInto(MyGraphics& surface, qint64 lowestLayer, qint64 highestLayer, qint64 embedIndex, bool inFront);
  // Everything of the room below an embed of that layer (0 to 3), over the
  // background the caller drew.
  void DrawBelowEmbedLayers(MyGraphics& surface, qint64 embedLayer, qint64 embedIndex);
  // Either side of an embed: below it (false) or in front of it (true).
  void DrawEmbedSide(MyGraphics& surface, qint64 embedLayer, qint64 embedIndex, bool inFront);
  // The composition overlays after each frame: per active web embed, what
  // lies in front of it and, for a transparent page, what lies below it,
  // pushed to the web-view bridge at display size.
  void RenderCompositionOverlay();
  void RenderOneCompositionEmbed(DoorInfo& spot, qint64 handle, qint64 index);
  void PushTransparentRoomBg(DoorInfo* spot, qint64 handle, qint64 layer, qint64 index);
  void ReassertEmbedZOrder();
  [[nodiscard]] bool hasWebEmbed() const;
  [[nodiscard]] static bool RectHit(qint64 x, qint64 y, qint64 width, qint64 height, qint64 left, qint64 top,
                                    qint64 right, qint64 bottom);
  [[nodiscard]] static bool CompEmbedHasContent(const DoorInfo&) { return true; }
  QString mLastOvSig;  // the last overlay push that was logged
  void PAINTdraws(MyGraphics& surface, bool front, qint64 count);
  // With a surface draws the download bar, without one marks its area.
  void Downloadfileprogress(MyGraphics* surface);
  [[nodiscard]] bool IsWhisperTarget(qint64 userId) const;

  // ---- Room input and authoring gestures ----
  // The gesture of a press lives until its release: the press answers true
  // when the room keeps it (its drag and release follow), false when it
  // ended there. Presses and drags come in canvas pixels, moves and
  // releases in room pixels.
  bool bgmousedown(qint64 x, qint64 y);
  void bgmousedrag(qint64 x, qint64 y);
  void BGmousemove(qint64 x, qint64 y);
  void bgmouseup(qint64 x, qint64 y);
  // Anchor of an authoring spot drag: [2] is the mode (0 the whole spot,
  // -2 its location only, j >= 1 the corner whose x is Points[j]); [0], [1]
  // the spot's location minus the press point (whole spot) or the press
  // point (location); [3], [4] the last whole-spot press point.
  std::array<qint64, 5> MouseDownDoorXY{};
  // The spot under the last ordinary press, for its MOUSEDRAG and MOUSEUP.
  std::shared_ptr<DoorInfo> currentSpot;
  // The presses' hit tests at a room point; true when the press was taken.
  bool MouseDownSelf(qint64 x, qint64 y);
  bool MouseDownProp(qint64 x, qint64 y);
  bool MouseDownUser(qint64 x, qint64 y);
  bool MouseDownLooseProp(qint64 x, qint64 y);
  bool MouseDownPictureDrag(qint64 x, qint64 y);
  bool MouseDownDoor(qint64 x, qint64 y);
  // The drag steps of authoring: a spot's shape, a spot's picture.
  void DragSpotShape(qint64 rx, qint64 ry);
  void DragSpotPicture(qint64 rx, qint64 ry);
  // Hover hit tests. MouseOverDoor runs the spots' ROLLOVER, ROLLOUT and
  // MOUSEMOVE (a spot left for the bare room is rolled out 400 ms later,
  // unless the pointer comes back); MouseOverUser the occupants' events.
  std::shared_ptr<DoorInfo> MouseOverDoor(qint64 x, qint64 y);
  [[nodiscard]] std::shared_ptr<DoorInfo> MouseOverDoorLayer(qint64 x, qint64 y) const;
  void RolloutHysteresisTick();
  [[nodiscard]] std::shared_ptr<UserInfo> MouseOverUserINDEX(qint64 x, qint64 y) const;
  bool MouseOverUser(qint64 x, qint64 y);
  std::shared_ptr<PropInfo> MouseOverProp(qint64 x, qint64 y);
  [[nodiscard]] qint64 MouseOverLooseProp(qint64 x, qint64 y, bool boundsOnly) const;
  // Pop-up menus: another occupant, a loose prop, a spot while authoring.
  void MENUopenuser(qint64 uid, const QString& name);
  void MENUopenlooseprop(qint64 x, qint64 y, qint64 index);
  void ContextualMenuDoorAuthor(const std::shared_ptr<DoorInfo>& spot);
  // The operator's spot commands on the authoring selection.
  void AuthorDoorLayerMoveBackwards();
  void AuthorDoorLayerMoveBottom();
  void AuthorDoorLayerMoveForwards();
  void AuthorDoorLayerMoveTop();
  void AuthorDoorRotateLeft();
  void AuthorDoorRotateRight();
  void AuthorNewSpot();
  // ---- Room media: folders, downloads, backgrounds and spot pictures ----
  // The players of the background: at most one is set after a load.
  std::shared_ptr<GifAnimation> backgroundAnimation;
  std::shared_ptr<WebPAnimation> backgroundWebPAnimation;
  std::shared_ptr<VideoBGPlayer> videoBGPlayer;
  // Feeds frames 1 onward of an animated WebP background.
  std::shared_ptr<WebPAsyncBgDecoder> backgroundWebPDecoder;
  // A zoom factor and scroll position that wait for the background (set by
  // the tab session restore), and what the main window applies when the
  // room's tab becomes active.
  bool hasPendingZoom = false;
  float pendingZoom = 1.0F;
  bool hasPendingScroll = false;
  qint64 pendingScrollX = 0;
  qint64 pendingScrollY = 0;
  qint64 savedScrollX = 0;
  qint64 savedScrollY = 0;
  bool needsRoomFit = false;
  // Where ROOMREADY goes; the script host unless a test puts a recorder.
  std::shared_ptr<IRoomScriptEvents> scriptEvents;
  // The folder "Media" below the per-user data folder; empty before that
  // folder is known.
  [[nodiscard]] static QString MediaRoot();
  // The name of a server's media folder: the announced name made safe,
  // with the host and port, so that servers announcing the same name keep
  // apart; empty for an empty name.
  [[nodiscard]] static QString ServerMediaName(const QString& server, const QString& host, qint64 port);
  // `file` becomes the file `name` in the `kind` folder ("Pictures" or
  // "Sounds") of this server's media folder, made when missing; empty when a
  // folder cannot be made, the server's folder is not known yet or the name
  // would leave the folder.
  void RequestMediaDirectory(QString& file, const QString& name, const QString& kind);
  // The picture folders whose files this room may show by path: the shared
  // one and this server's.
  [[nodiscard]] QStringList MediaFolders();
  // Starts fetching the final file `file` from `address` (full, relative to
  // the server's media address, or empty); true when a download started.
  bool DownloadVivivuFile(const QString& file, bool background, const QString& address);
  [[nodiscard]] bool DownloadInProgress(const QString& name) const;
  [[nodiscard]] qint64 FindFileQuery(const QString& name) const;
  // Forgets every picture of the room, deletes their files and fetches
  // them again.
  void ReloadMedia();
  // Recognises a video by its first 12 bytes.
  [[nodiscard]] static bool IsVideoFile(const QString& file);
  // Makes the video file the background; false when it cannot play.
  bool AttachVideoBG(const QString& file);
  // What the frame draws as the background: the frame a GIF player shows
  // now, else the background picture (which WebP players draw into).
  [[nodiscard]] std::shared_ptr<MyPicture> BackgroundFrame() const;
  // The spot players of a picture name.
  [[nodiscard]] bool gifAnimationExists(const QString& name) const;
  [[nodiscard]] bool webpAnimationExists(const QString& name) const;
  // Stops a WebP player and cancels the decoders that feed it.
  void StopWebPAnimation(const std::shared_ptr<WebPAnimation>& animation);
  // The first picture entry showing that very picture, and unloading one.
  [[nodiscard]] std::shared_ptr<PictureInfo> PictureShowing(const MyPicture* picture) const;
  static void UnloadKeptPicture(const std::shared_ptr<PictureInfo>& entry);
  // Set when a room sound had to be fetched; the chat path clears it after
  // each sound it names. While set, a sound arriving over HTTP is not
  // played on arrival. One for the program.
  static inline bool soundstopped = false;
  // Media preload: the current batch's requests, downloads that will report
  // back, files ready and failed, and whether the batch check is scheduled.
  qint64 mPreloadAsked = 0;
  qint64 mPreloadPending = 0;
  qint64 mPreloadOk = 0;
  qint64 mPreloadFailed = 0;
  bool mPreloadCheckArmed = false;
  // One MEDIAPRELOAD request: a plain media file name.
  void PreloadMedia(const QString& request);
  // A preload download has reported back.
  void PreloadFinished(bool ok);
  // The file on disk (shared folder first) with at least one byte, or empty.
  [[nodiscard]] QString PreloadCached(const QString& name, const QString& kind) const;
  void ArmPreloadCheck();
  void PreloadCheck();
  // Detaches the background's GIF and WebP players from the room and drops
  // them.
  void dropBackgroundPlayers();
  // A spot picture that is an animated WebP: frame 0 now, the rest later.
  void loadSpotAnimatedWebP(PictureInfo& entry, const QString& file);
  // ---- Room chat: log lines, day logs, events, balloons, whispers, commands ----
  // The log line forms beside the plain ones: with a bold flag (no crash
  // ring, no pending notices) and without the HTML chat log window.
  void logmsg(const QString& text, quint32 colour, bool bold);
  void logmsgNoHTMLMirror(const QString& text, quint32 colour);
  // The HTML day log of this tab: its slot among the tabs of one server
  // (0 none yet, -1 never again), the safe name the slot was given for and
  // the open file.
  qint64 logSlot = 0;
  QString logSlotVivivu;
  QFile* logstream = nullptr;
  // A chat line (non-empty name) or a system line (empty name) of the day log.
  void LogToFile(const QString& name, quint8 nameColour, quint32 colour, const QString& text, bool whisper);
  void EnsureLogSlot();
  [[nodiscard]] bool LogSlotTaken(qint64 slot, const QString& name) const;
  [[nodiscard]] QString LogSafeMediaName() const;
  [[nodiscard]] QString LogFileName(qint64 slot, const QDateTime& date) const;
  void LogtoFileClose();

  // Chat events: the spot scripts, then the user's own script; the text
  // given by reference takes what the scripts left in CHATSTR.
  void runscriptINCHAT(QString& text, qint64 userId, bool whisper);
  void runscriptOUTCHAT(QString& text);
  void runscriptLOCK();
  void runscriptUNLOCK();
  void runscriptSIGNON();
  void runscriptUSERENTER(qint64 userId);
  void runscriptUSERMOVE(const std::shared_ptr<UserInfo>& occupant);

  // Makes a balloon of one chat line (type bits of Bubbles; kind 0 talk,
  // 1 whisper, 2 line without a speaker, 3 whisper without one).
  void BUBBLEcreate(bool whisper, const QString& text, const std::shared_ptr<UserInfo>& speaker, qint64 x, qint64 y,
                    qint64 type, qint64 kind);

  // Whisper targets: a second add of the same user removes it.
  void AddWhisperUser(qint64 userId, const QString& name);
  void RemoveWhisperUser(qint64 userId);
  void UpdateWhisperText();
  void setWhisperStatus();

  // Avatar macros of the function keys and the keypad's face keys; with
  // `checkOnly` they only answer whether they would take the key.
  bool MacroKeys(qint64 keyCode, bool checkOnly);
  void MacroSet(qint64 slot);
  bool keydownface(bool checkOnly);

  // The room texts as the description carried them, for re-reading them in
  // another encoding.
  QByteArray ROOMINFOnameBytes;
  QByteArray ROOMINFOartistBytes;
  QByteArray ROOMINFObgfullnameBytes;
  // Re-reads the spot names and room texts as Windows Latin-1, stores them
  // as UTF-8 and saves the room to the server.
  void aRoomConvertEncoding();

  // Runs a line typed behind "~" as a client command of this room.
  void chatComs(const QString& line);

 protected:
  void Connected() override;
  void DataSent() override;
  void Event_Error(qint64 code) override;
  void PacketReceived(quint32 code, const ByteBlock& message) override;

 private:
  // The per-connection steps of Connected after the per-server check.
  void connectedHistoryAndStatus();
  [[nodiscard]] QString decodeServerText(QByteArrayView bytes) const;
  [[nodiscard]] QString decodeChatText(QByteArrayView bytes) const;
  [[nodiscard]] std::shared_ptr<UserInfo> userFromReference(const ByteBlock& m) const;
  void spotMessage(const ByteBlock& m, qint64 lockState);
  [[nodiscard]] QByteArray buildRoomSave(bool probe, bool withPaint);
  // The script host's side of reading a spot from a room description.
  void parseSpotScript(DoorInfo& spot);
  // After a save's re-read: appends the script spots and the script
  // pictures the saved room lacks; a script picture whose id the saved room
  // gave another picture moves to a free id.
  void carryScriptContent(const std::vector<std::shared_ptr<DoorInfo>>& scriptSpots,
                          const std::vector<std::shared_ptr<PictureInfo>>& previousPictures);

  std::vector<LogLine> mLogLines;
  // The spot rolled out once the 400 ms pass, and their timer.
  std::shared_ptr<DoorInfo> mPendingRolloutDoor;
  QTimer* mRolloutHysteresisTimer = nullptr;
  // A picture press of the authoring mode wrote the picture-drag record.
  bool mPictureDragPressed = false;
  // The authoring selection, or none.
  [[nodiscard]] std::shared_ptr<DoorInfo> selectedDoor() const;
  // Whether the floor or a spot was taken by the paint press.
  bool paintPress(qint64 x, qint64 y, qint64 rx, qint64 ry);
  void copyStroke(qint64 x, qint64 y);
  void sendRoomSave();
  void spotTip(const DoorInfo& spot);
  void floorMenu();
  // Adds the spot clipboard's spot on top and selects it.
  void pasteDoor();
  void moveSpotLayer(qint64 from, qint64 to);
  void rotateSelected(double degrees);
  QTimer* mPaintFlushTimer = nullptr;
  QTimer* mSlidePaintTimer = nullptr;
  // The framework picture over `buffer`'s pixels: `g` draws through it at
  // natural size; in zoomed mode the frame's copy reads it.
  std::shared_ptr<FrameworkGraphics> mBufferContext;
  // The frame's steps (TheRoomFrame.cpp).
  void paintBackground(qint64 count);
  // False when the frame must stop (no canvas area, out of memory).
  bool copyIntoCanvas(qint64 count);
};
