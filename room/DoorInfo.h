#pragma once
// One spot of the room: an area of the room picture given by an outline,
// with its type, options, script, styles, picture states, web page and the
// copies that authoring keeps. The room owns its spots in `door` (drawing
// order, bottom first); a spot reaches its room through a weak
// back-reference.
//
// Defined across files by concern: the record and its state list here
// (DoorInfo.cpp), the outline's geometry (DoorInfoGeometry.cpp), repaint
// requests and the gradient picture (DoorInfoDrawing.cpp), copies and
// restore (DoorInfoCopy.cpp), merging the server's echo (DoorInfoMerge.cpp)
// and the web view (DoorInfoWeb.cpp).
#include "room/DoorStateInfo.h"

#include <QImage>
#include <QSizeF>
#include <QString>

#include <functional>
#include <memory>
#include <vector>

class Dictionary;
class GdiPlusBrush;
class GdiPlusGraphicsPath;
class PictureInfo;
class TheRoom;

class DoorInfo final {
 public:
  // Option bits of `flags`.
  static constexpr qint64 kLayerAll = 0x0001;
  static constexpr qint64 kDontMoveHere = 0x0002;
  static constexpr qint64 kLayerProps = 0x0004;
  static constexpr qint64 kShowName = 0x0008;
  static constexpr qint64 kDrawFrame = 0x0010;
  static constexpr qint64 kLayerNameTags = 0x0040;
  // The bits from which the picture layer is derived.
  static constexpr qint64 kLayerBits = kLayerAll | kLayerProps | kLayerNameTags;

  // The settings a spot's name is measured with (those of the room's
  // drawing surface), and the measurement: the text's size within a box of
  // width × height (0: no limit). Replaceable so tests pin the metrics; none
  // measures through GDI+.
  struct TextSettings {
    QString TextFont;
    float TextSize = 0.0F;
    bool bold = false;
    bool italic = false;
    bool Underline = false;
    bool Strikeout = false;
    bool wrap = false;
    qint64 center = 0;
    quint32 fillColor = 0;
  };
  using StringSizeFunction = std::function<QSizeF(const TextSettings&, const QString& text, float width, float height)>;
  static void setStringSize(StringSizeFunction measure);

  DoorInfo();
  ~DoorInfo();
  DoorInfo(const DoorInfo&) = delete;
  DoorInfo& operator=(const DoorInfo&) = delete;

  // ---- Identity and the room description's fields ----
  qint64 id = 0;  // unique among the room's spots; 16 bits on the wire
  QString name;
  QByteArray nameBytes;  // the name as the description carried it
  qint64 type = 0;       // see DoorTypeText
  qint64 flags = 0;
  qint64 dest = 0;   // room a passage leads to; 0: none
  qint64 state = 0;  // index of the current state in stateInfos
  qint64 refCon = 0;
  QString script;
  qint64 x = 0;
  qint64 y = 0;
  quint8 drawlayer = 0;  // 0 under the avatars .. 3 above everything

  // ---- Outline and geometry ----
  // Element 0 is a placeholder, then x and y of each vertex as offsets from
  // (x, y). Whoever fills it appends pairs and keeps the placeholder.
  std::vector<qint64> Points{0};
  float curve = 0.0F;  // tension of a closed curve; 0: a polygon
  // Bounds of gPath, rebuilt with it by doorPrep.
  qint64 LeftEdge = 0;
  qint64 TopEdge = 0;
  qint64 RightEdge = 0;
  qint64 BottomEdge = 0;
  std::shared_ptr<GdiPlusGraphicsPath> gPath;  // none until doorPrep
  qint8 Clip = 0;

  // ---- Pictures ----
  std::vector<DoorStateInfo> stateInfos;
  quint8 picPosition = 0;
  qint8 pinLayer = 0;
  qint8 embedLayerOverride = -1;  // -1: the page follows drawlayer

  // ---- Style ----
  quint32 borderColor = 0xFF000000;
  qint64 borderSize = 1;
  std::shared_ptr<GdiPlusBrush> brush;  // none: no fill
  qint64 mMacBackgroundARGB = 0;
  bool mMacGradientActive = false;
  qint64 mMacGradientFirst = 0;
  qint64 mMacGradientSecond = 0;
  qint64 mMacGradientAngleDeg = 0;
  qint64 mMacGradientOffsetX = 0;
  qint64 mMacGradientOffsetY = 0;
  std::shared_ptr<QImage> mMacGradientCache;
  qint64 extendedGradientInfo = 0;
  QString fontName;  // empty: the plain name tag
  qint64 fontSize = 0;
  qint64 fontColor = 0;
  bool fontBold = false;
  bool fontItalic = false;
  bool fontUnderline = false;
  bool fontStrikeout = false;
  qint8 fontCenter = 0;
  qint64 fontPad = 0;

  // ---- Scripts ----
  // Event name to parsed handler; none until the script host parses.
  std::shared_ptr<Dictionary> IptEventHandlers;
  // Handlers set at run time; an invalid value records a removed handler.
  std::shared_ptr<Dictionary> scriptHandlers;
  bool scriptChangedBySave = false;
  bool roomGenerated = true;
  bool temp = false;  // exists on this client only

  // ---- Authoring copies ----
  std::shared_ptr<DoorInfo> lastPacket;  // the spot as the server last described it

  // ---- Web page shown in the spot ----
  bool webViewerActive = false;
  qint32 webViewHandle = -1;
  QString pendingWebUrl;
  QString webEmbedLastURL;
  bool webEmbedDocLoaded = false;
  double webMediaEndedAt = 0.0;
  bool webMediaSuspended = false;
  qint64 webEmbedHiddenTicks = 0;
  bool webViewTransparent = false;
  bool webBgPushed = false;
  bool webViewClickThrough = false;
  bool webMuted = false;
  bool mutedBySoundStop = false;
  qint64 webOpacity = 100;

  std::weak_ptr<TheRoom> parentroom;

  // ---- Record ----
  [[nodiscard]] QString DoorTypeText() const;
  // Passage, shutable or lockable door.
  [[nodiscard]] bool isDoor() const;
  // True when a spot of the room's list has this id (this one included).
  [[nodiscard]] bool Exists() const;
  // Raises the id to the first one at or above it that no spot of the room
  // has; nothing without a room.
  void SetUniqueID();
  // Asks the user to confirm, then sends the operator's request to delete
  // the spot; true when it was sent. The spot stays until the server says.
  bool Delete();
  // The picture layer that the option bits ask for; bit 0x0004 wins over
  // 0x0040, which wins over 0x0001. Without them the layer stays.
  void setLayerFromFlags();
  // Whether spot outlines are drawn: passages while the show-doors item is
  // ticked (`asDoor` says whether the spot is one), every spot while
  // authoring with the Operator window item ticked.
  [[nodiscard]] static bool DoorVisible(bool asDoor);
  // A non-zero ARGB colour fills the outline with a solid brush, 0 removes
  // the fill; either way the framework gradient goes.
  void setBackgroundColor(quint32 argb);
  // The spot clipboard of authoring's copy and paste, shared by every room.
  [[nodiscard]] static std::shared_ptr<DoorInfo> DoorCopy();
  static void setDoorCopy(std::shared_ptr<DoorInfo> spot);
  void applyTransparentRoomBg(bool flag);

  // ---- States ----
  void AddStatePic(qint64 picId, qint64 picX, qint64 picY, bool temporary);
  // Inserts at `index` (0..count); an index outside changes nothing.
  void InsertStatePic(qint64 picId, qint64 picX, qint64 picY, qint64 index, bool temporary);
  // Removes the state at `index`; an index outside changes nothing.
  void RemoveStatePic(qint64 index);
  // The current state, or none when `state` lies outside the list.
  [[nodiscard]] DoorStateInfo* getStateInfo();
  [[nodiscard]] DoorStateInfo* getStateInfo(qint64 index);
  [[nodiscard]] const DoorStateInfo* getStateInfo(qint64 index) const;
  // States that show a picture of the room's list; 0 without a room.
  [[nodiscard]] qint64 NbrPics() const;
  [[nodiscard]] bool PicIDexists(qint64 picId) const;
  // Removes the temporary states, last first, through the room's picture
  // removal.
  void removeTempStates();

  // ---- Geometry ----
  void doorPrep();
  [[nodiscard]] bool IsWithin(qint64 px, qint64 py) const;
  void polygonBounds(qint64& left, qint64& top, qint64& width, qint64& height) const;
  void picBounds(qint64& left, qint64& top, qint64& width, qint64& height, const PictureInfo* picture,
                 const DoorStateInfo* stateInfo, bool withRotation) const;
  void nameRect(qint64& left, qint64& top, qint64& width, qint64& height, qint64 boxWidth, qint64 boxHeight,
                bool padded) const;
  void ReCenterDoor();
  void Rotate(double degrees);

  // ---- Repaint requests ----
  void prepDraw(bool shapeOnly);
  void PolygonDrawprep(bool flush);
  void PictureDrawprep(const PictureInfo* picture, bool flush);
  void PictureDrawprep(const std::shared_ptr<PictureInfo>& picture, bool flush) {
    PictureDrawprep(picture.get(), flush);
  }
  void NameTagPrepDraw();
  void BuildMacGradient(qint64 first, qint64 second, qint64 angle);
  void RefreshMacGradient();

  // ---- Copies ----
  [[nodiscard]] std::shared_ptr<DoorInfo> clone(bool duplicate) const;
  void storeCopy();
  void restore(bool keepCurrent);
  void updateName(const QString& newName);
  [[nodiscard]] const std::shared_ptr<DoorInfo>& undoCopy() const { return copy; }

  // ---- The server's echo ----
  [[nodiscard]] std::shared_ptr<DoorInfo> PacketCopy() const;
  void RememberPacket();
  void NoteServerLoc();
  void NoteServerPicLoc();
  void NoteServerState(qint64 newState);
  void MergePacket(DoorInfo& incoming);

  // ---- Web view ----
  void closeWebEmbed(bool recycle);
  void applyWebMute(bool mute);
  void applyWebOpacity(qint64 percent);
  void moveWebViewer();
  void setWebViewerLoc(bool visible);
  [[nodiscard]] QString BuildRoomBgDataURL() const;

 private:
  // The fields that travel with every copy of a spot: its room, options,
  // name, script, state, type and layer.
  static void copyPersistent(const DoorInfo& from, DoorInfo& to);
  // The room, or NilObjectException.
  [[nodiscard]] std::shared_ptr<TheRoom> room() const;
  // The spot's vertices' offset box; false with fewer than two vertices.
  bool vertexBox(qint64& minX, qint64& minY, qint64& maxX, qint64& maxY) const;
  void calculateRotate(qint64& width, qint64& height, const DoorStateInfo& stateInfo) const;
  // The view rectangle at the room's zoom and the screen's scale.
  void viewBounds(const TheRoom& room, const char* operation, qint32& left, qint32& top, qint32& right,
                  qint32& bottom) const;
  [[nodiscard]] static bool SameGeometry(const DoorInfo& incoming, const DoorInfo& snapshot);
  [[nodiscard]] static bool SameStates(const DoorInfo& incoming, const DoorInfo& snapshot);

  std::shared_ptr<DoorInfo> copy;  // the undo copy
};
