#pragma once
// One decoded prop in memory: its identity (id and checksum), its flags, the
// position of its picture relative to its wearer, the picture drawn for it,
// the frames of an animated prop and the fade-in state of a new arrival.
// Shared by the prop cache, the occupants that wear it and the painters.
#include <QImage>
#include <QtGlobal>

#include <memory>
#include <vector>

class MyPicture;
class PropFader;
class QImage;

class PropInfo final : public std::enable_shared_from_this<PropInfo> {
 public:
  // Flag values.
  static constexpr qint64 kHead = 2;
  static constexpr qint64 kAnimate = 16;
  static constexpr qint64 kBounce = 32;
  // Fade-in step of a prop fully shown.
  static constexpr quint8 kFadedIn = 10;
  // The placeholder picture is this wide and high, and so recognised.
  static constexpr int kPlaceholderSide = 132;

  // A prop that carries only its id: it holds the place of a prop that has
  // not arrived yet, with no picture.
  explicit PropInfo(qint64 id);
  // A decoded prop. `h` and `v` are the record's offsets, which count from
  // the corner of the 44 x 44 cell: the picture's top-left corner lies at
  // (h - 21, v - 21) from the wearer's position. With no picture the prop
  // shows the placeholder and is marked as such.
  PropInfo(qint64 id, quint32 checksum, qint16 h, qint16 v, qint64 flags, std::shared_ptr<MyPicture> picture);

  quint32 CRC = 0;
  quint8 fadein = 0;
  qint64 FLAG = 0;
  qint64 ID = 0;
  bool isPlaceholder = false;
  qint16 OffX = 0;
  qint16 OffY = 0;
  std::shared_ptr<MyPicture> PROP;
  // Frames of an animated prop with their delays in ms, played by the
  // animator; PROP is the frame shown.
  std::vector<std::shared_ptr<MyPicture>> webpFrames;
  std::vector<qint64> webpDelays;
  qint64 webpFrameIndex = 0;
  bool webpBounceFwd = true;
  // Playback speed of an animated prop in percent.
  qint16 speedPercent = 100;
  // Cached dimmed and brightened variants of the picture.
  QImage mDimmedNativePic;
  QImage mBrightenedNativePic;

  // The one fader of every prop fading in; exists while a fade-in runs.
  static inline std::shared_ptr<PropFader> FadeTimer;

  // Starts the fade-in of a newly arrived prop: through the shared fader,
  // or at once when fading is disabled.
  void initPropFader();
  // The picture changed: drops the cached variants, puts this prop in place
  // of the worn entries with its id in every open room and marks the places
  // that show it for repainting; once faded in, shows the picture at full
  // opacity. Only a prop held by a shared pointer reaches the rooms.
  void updateProp();

  // A copy of the picture with every pixel's opacity times the amount
  // (limited to 0..1) and its colours kept; a null image for none.
  [[nodiscard]] static QImage BuildDimmedPicture(const QImage& picture, float amount);
  // A copy with amount x 255 (truncated, not limited; negative darkens)
  // added to each colour channel and the opacity kept; the picture itself
  // when that is 0; a null image for none.
  [[nodiscard]] static QImage BuildBrightenedPicture(const QImage& picture, float amount);

  // A new placeholder picture: a yellow 132 x 132 card with a black frame
  // asking the user to update. Every call draws a picture of its own.
  [[nodiscard]] static std::shared_ptr<MyPicture> FailedProp();

  // The same two copies premultiplied for drawing; none for no source or an
  // empty one.
  [[nodiscard]] static std::shared_ptr<QImage> BuildDimmedPicture(const QImage* source, float factor);
  [[nodiscard]] static std::shared_ptr<QImage> BuildBrightenedPicture(const QImage* source, float brightness);
};
