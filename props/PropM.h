#pragma once
// The prop store: props decoded and held in memory, the prop codec's
// checksum and flags, and the prop bag's index and record file. The Vivivu
// palette (PropM::palcolor, VivivuClutOpen, VivivuClutClose) lives with the
// pictures that encode against it.
#include "graphics/PropMPalette.h"

#include <QByteArray>
#include <QByteArrayView>

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <unordered_map>
#include <utility>
#include <vector>

class FolderItem;
class MyPicture;
class PropInfo;
class PropWebPAnim;
class QFile;
class QString;

namespace PropM {

// The prop cache: every prop decoded and held in memory.
inline std::vector<std::shared_ptr<PropInfo>> prop;

// ---- Prop codec ----

// The prop checksum of the bytes: from 0xD9216290, for each byte rotate
// the value left by one bit and XOR the byte in.
[[nodiscard]] std::uint32_t GenerateCRC(QByteArrayView data);
// True when any bit of the mask is set in the flags.
[[nodiscard]] bool GetFlag(std::int64_t flags, std::int64_t mask);
// The cached prop with the id, or none. Checksum 0 matches any checksum.
[[nodiscard]] std::shared_ptr<PropInfo> PROPfind(std::int64_t propId, std::uint32_t checksum);
// Sets (value true) or clears the mask's bits in the flags; a mask already
// in that state leaves the flags as they are.
void SetFlag(std::int64_t& flags, std::int64_t mask, bool value);

// Flag bits of a prop record.
inline constexpr std::int64_t kFlagHead = 0x0002;
inline constexpr std::int64_t kFlagGhost = 0x0004;
inline constexpr std::int64_t kFlagRare = 0x0008;
inline constexpr std::int64_t kFlagAnimated = 0x0010;
inline constexpr std::int64_t kFlagBounce = 0x0020;
inline constexpr std::int64_t kFlag20Bit = 0x0040;
inline constexpr std::int64_t kFlag16Bit = 0x0080;
inline constexpr std::int64_t kFlag32Bit = 0x0100;
inline constexpr std::int64_t kFlagS20Bit = 0x0200;
inline constexpr std::int64_t kFlagPictureData = 0x0400;
inline constexpr std::int64_t kFlagWebP = 0x0800;

// Layout of a prop record (big-endian): name field, header, image data.
inline constexpr int kRecordNameBytes = 32;
inline constexpr int kRecordWidthAt = 32;
inline constexpr int kRecordHeightAt = 34;
inline constexpr int kRecordOffXAt = 36;
inline constexpr int kRecordOffYAt = 38;
inline constexpr int kRecordFlagsAt = 42;
inline constexpr int kRecordDataAt = 44;
// An advanced prop: the S20 fallback image, then the advanced header and
// the payload.
inline constexpr int kAdvancedLengthAt = 4884;
inline constexpr int kAdvancedWidthAt = 4888;
inline constexpr int kAdvancedHeightAt = 4890;
inline constexpr int kAdvancedOffXAt = 4892;
inline constexpr int kAdvancedOffYAt = 4894;
inline constexpr int kAdvancedSpeedAt = 4896;
inline constexpr int kAdvancedFlagsAt = 4898;
inline constexpr int kAdvancedPayloadAt = 4900;
// Declared data lengths the decoder accepts lie below this; so do records
// the bag stores (up to and including it).
inline constexpr std::int64_t kMaxPropData = 3145728;

// ---- Classic pixel encodings (44 x 44) ----

inline constexpr int kPropSide = 44;
// A decoded pixel buffer: blue, green, red, alpha a pixel, rows of 176 bytes.
inline constexpr int kPropPixelBytes = kPropSide * kPropSide * 4;
inline constexpr int k16BitDataBytes = kPropSide * kPropSide * 2;
inline constexpr int kPairDataBytes = kPropSide * kPropSide / 2 * 5;
// Kinds of StringtoVivivuProp.
inline constexpr std::int64_t kKindS20Bit = 1;
inline constexpr std::int64_t kKind20Bit = 2;
inline constexpr std::int64_t kKind32Bit = 3;

// A zero-filled (fully transparent) decoded pixel buffer.
[[nodiscard]] std::shared_ptr<QByteArray> NewPropPixelBuffer();
// 8-bit runs of palette indices; reads at most the data given, writes
// only inside the grid. A ghost level above 1 halves the opacity.
[[nodiscard]] std::shared_ptr<QByteArray> Decode8bitProp(QByteArrayView data, std::uint8_t ghost);
// The 20-bit, S20-bit or 32-bit data decoded. Fewer than 5 bytes: the
// transparent buffer; 5 or more but short of the encoding's length:
// OutOfBoundsException.
[[nodiscard]] std::shared_ptr<QByteArray> StringtoVivivuProp(QByteArrayView data, std::int64_t kind,
                                                             std::uint8_t ghost);
// The 16-bit data (3872 bytes; shorter raises OutOfBoundsException) as a
// straight-ARGB picture.
[[nodiscard]] std::shared_ptr<MyPicture> propdecode16BIT(QByteArrayView data);

// ---- Record encoder ----

struct PropRecord {
  QByteArray record;           // the whole record, big-endian, uncompressed
  std::uint32_t checksum = 0;  // the prop checksum
};
// The record of a new prop: the picture encoded as the flags choose
// (0x0800 WebP payload, 0x0400 PNG of the full picture, each behind the
// picture as S20 fallback; 0x0040, 0x0100, 0x0200; else 8-bit, which needs
// the colour table open), the header with the offsets and flags, and the
// name (with `defaultName`, an empty or blank one takes the preference's).
// The checksum covers the zlib stream of the image data, the fallback image
// alone for an advanced prop, or the raw 8-bit data. A missing picture
// raises NilObjectException.
[[nodiscard]] PropRecord EncodePropRecord(MyPicture* picture, std::int64_t flags, std::int64_t offX, std::int64_t offY,
                                          MyPicture* full, std::int64_t fullX, std::int64_t fullY,
                                          const QByteArray& webp, std::int16_t speed, const QString& name,
                                          bool defaultName = true);
// Makes a new prop: its record as EncodePropRecord builds it (logging a
// WebP prop), a new id, the record appended to the bag and the prop filed
// in the current category. False when the bag did not store it; it is not
// filed then.
bool makepropdata(MyPicture* picture, std::int64_t flags, std::int64_t offX, std::int64_t offY, MyPicture* full,
                  std::int64_t fullX, std::int64_t fullY, const QByteArray& webp, std::int16_t speed,
                  const QString& name);

// ---- Props from pictures ----

// The largest side of a large prop; the import size setting is read within
// the preferences' range (0..176), so a grid's side is at most this too.
inline constexpr std::int64_t kLargePropSide = 220;
inline constexpr std::int64_t kMaxImportAvatarSize = 176;
// The side of the square pasted pictures are fitted into: the import size
// setting (within its range) plus 44.
[[nodiscard]] std::int64_t ImportSide();
// (width, height) shrunk to fit `side` keeping the proportion: the width
// first, then the height, each ratio taken before the product and the
// product truncated. Nothing is enlarged.
[[nodiscard]] std::pair<std::int64_t, std::int64_t> FitIntoSide(std::int64_t side, std::int64_t width,
                                                                std::int64_t height);
// A pasted picture as props of the format setting: one picture-data prop,
// or a grid of classic 44 x 44 props centred on the wearer, made bottom
// right first. Every prop has the head flag and the extra flags.
void makepasteprops(MyPicture* picture, bool saveToBag, std::int64_t extraFlags);
// One large prop: around the WebP bytes given (with the WebP flag), or from
// the picture fitted into at most 220 pixels. False when the bag did not
// store it.
bool makepasteLARGEprops(MyPicture* picture, std::int64_t flags, bool saveToBag, const QByteArray& webp,
                         std::int16_t speed, std::int64_t xShift, std::int64_t yShift, const QString& name);
// The classic prop editor's save: the picture under the editor's name,
// flags and offsets as a new prop, filed by the edit-save setting. A 16-bit
// prop is stored 20-bit and a WebP prop as picture data, each with the
// flag of what it holds.
void editpropdata(const QString& name, MyPicture* picture, std::int64_t flags, std::int64_t offX, std::int64_t offY,
                  std::int64_t index);

// ---- Animations as props ----

// The longest payload an advanced prop may carry and still fit the bag.
inline constexpr std::int64_t kMaxAdvancedPayload = kMaxPropData - kAdvancedPayloadAt;
// Replaces `frames` by a full-size ARGB copy of each frame of the picture
// and `delays` by each frame's delay in ms from its frame-delay item (100
// where the item has none, all 100 without a readable item; extra delays
// stay). Nothing changes for a missing picture, one without frames, or one
// whose frames together pass the limits of outside pictures.
void ExtractGifFrames(MyPicture* picture, std::vector<std::shared_ptr<MyPicture>>& frames,
                      std::vector<std::int64_t>& delays);
// The frames as one WebP prop in the bag, without asking anything: one
// frame lossless, several as an animation whose quality follows the frame
// count, thinned evenly (at most ten passes, at least two frames kept)
// until it fits the bag. All frames take the first one's size fitted into
// the large-prop side. True when the bag stored the prop; false for no
// frames, no encoding, or an animation still too large.
// The frames one thinning pass keeps of an animation of `frames` frames
// (at least 3) that encoded to `bytes`: the share that would make 3 MiB,
// at least 2 and fewer than before, spread evenly from the first to the
// last.
[[nodiscard]] std::vector<std::int64_t> ThinningPass(std::int64_t frames, std::int64_t bytes);
bool SaveAnimatedPropSilent(const std::vector<std::shared_ptr<MyPicture>>& frames,
                            const std::vector<std::int64_t>& delays, bool saveToBag, bool head, bool ghost);
// Avatar props from a file: a still or animated WebP or an animated PNG (by
// content), a video (by name, within 500 MiB and 15 minutes), or any other
// picture. Made at once (a still picture with `direct` or the creation
// lock; an animation or video when `silent`), or handed to the import
// dialogs or the animated prop editor, after the import-mode question for
// several frames; that question never waits. True when the import failed
// or was refused.
bool CreateAvatarFromFile(bool saveToBag, const FolderItem& file, bool direct, bool silent);

// ---- Animation control ----

// Frames held by id (pause or seek); none until the first hold.
inline std::optional<std::unordered_map<std::int64_t, std::int64_t>> mAnimPropLockedFrame;
// Holds the newest cached prop with the id at the frame it shows.
void PausePropAnim(std::int64_t id);
// Releases the hold of the id.
void PlayPropAnim(std::int64_t id);
// Releases the hold and shows frame 0.
void RestartPropAnim(std::int64_t id);
// Shows the frame (clamped to the prop's frames) and holds it there.
void SeekPropFrame(std::int64_t id, std::int64_t frame);
// The held frame of the id, or -1.
[[nodiscard]] std::int64_t GetAnimLockedFrame(std::int64_t id);

// ---- Animated prop playback ----

// The one animator of all animated props; none until the first animated
// prop is cached, then running for the rest of the program.
inline std::shared_ptr<PropWebPAnim> webpPropAnimator;
// Called by whoever caches a prop: when the prop has frames and no animator
// runs yet, creates and starts it and logs "[webp] <caller>: animated prop
// id=… frames=…".
void EnsurePropAnimator(const PropInfo& p, const QString& caller);

// ---- Prop data decoder ----

// Frames and delays (ms) of the last animated WebP prop decoded; every
// decode empties them first.
inline std::vector<std::shared_ptr<MyPicture>> tmpAnimFrames;
inline std::vector<std::int64_t> tmpAnimDelays;
// Deepest nesting of decodes; a deeper one is dropped.
inline constexpr int kMaxDecodeDepth = 8;

// The picture of a prop's data: classic image data (uncompressed) or an
// advanced prop's payload. A length outside 1..3145727, data shorter than
// the length or of the wrong length for its encoding give the placeholder;
// a picture-data payload that does not load gives none; so does a decode
// nested deeper than kMaxDecodeDepth. `keepStraight` keeps a classic or
// still WebP picture in straight ARGB.
[[nodiscard]] std::shared_ptr<MyPicture> DecodePropData(std::int64_t length, std::int64_t flags, const QByteArray& data,
                                                        bool keepStraight);
[[nodiscard]] std::shared_ptr<MyPicture> DecodePropDataInner(std::int64_t length, std::int64_t flags,
                                                             const QByteArray& data, bool keepStraight);

// ---- Smileys ----

// The prop id of the smiley of that face and colour: face + 13 x colour
// - 2^31 (its checksum is that id + 2^31 + 1).
[[nodiscard]] std::int64_t givesmiley(std::int64_t face, std::int64_t colour);
// The cached prop of that id and, unless the checksum is 0, that checksum.
[[nodiscard]] std::shared_ptr<PropInfo> PROPfind(std::int64_t id, std::uint32_t checksum);
// Set by "~xt smiley": the next smiley read from the bag fails with I/O
// error 131.
inline bool simulateGetSmileyIOOnNext = false;
// The smiley's picture for the windows: a copy of the cached prop's
// picture at full opacity, else decoded from its bag record as 32-bit data,
// else the placeholder; none when the decoder gives none. A failed bag read
// is logged and gives the placeholder.
[[nodiscard]] std::shared_ptr<MyPicture> GetSmiley(std::uint8_t face, std::uint8_t colour);
// The 44 x 44 face of the current smiley set (face at most 12, colour at
// most 15), or none when no set can be read.
[[nodiscard]] std::shared_ptr<MyPicture> BuildSmileyFromSet(std::int64_t face, std::int64_t colour);
// The same with the sets folder given.
[[nodiscard]] std::shared_ptr<MyPicture> BuildSmileyFromSetIn(const QString& setsFolder, std::int64_t face,
                                                              std::int64_t colour);

// ---- Prop bag ----
// Records are big-endian: a 32-byte name field (length byte, at most 31
// bytes), six 16-bit header values (flags at record offset 42), then the
// prop data from offset 44.

// The index, one entry per record, the same index in every array.
inline std::vector<std::int32_t> PBid;     // prop id
inline std::vector<std::uint32_t> PBcrc;   // prop checksum
inline std::vector<std::int64_t> PBstart;  // start of the record in the record file
inline std::vector<std::uint32_t> PBlen;   // length of the record
// The open record file, or none. Its position is shared by every reader,
// one of them on a worker thread, so positioned reads go through
// PropBagRead, which holds PropBagLock from the seek to the end of the read.
inline std::shared_ptr<QFile> PropBagStream;
inline std::mutex PropBagLock;

// The index of the prop in the bag, or -1. Checksum 0: the first record
// with the id; otherwise the last record with the id and the checksum.
[[nodiscard]] std::int64_t FindBagProp(std::int32_t propId, std::uint32_t checksum);
// The length of the record file; 0 when none is open.
[[nodiscard]] std::int64_t PropBagLength();
// Exactly `length` bytes of the record file from `position`. No file open,
// a failed seek or a short read raise IOException.
[[nodiscard]] QByteArray PropBagRead(std::int64_t position, std::int64_t length);
// Reads the bag record at index `index` into the prop cache and answers it;
// none when the record cannot be read. With `trimCache` the cache is
// trimmed afterwards.
std::shared_ptr<PropInfo> RetrieveBagProp(std::int64_t index, bool trimCache);
// The new-prop record that offers the bag's prop to the prop web service:
// one JSON object, or empty for a prop not in the bag, a classic prop, or a
// record that cannot be read.
[[nodiscard]] QByteArray NewPropRecord(std::int64_t propId);

// ---- Prop cache ----

// Whether an open room still uses the prop. The rooms install it; without
// it every cached prop counts as used.
inline std::function<bool(std::int64_t propId)> PropInUse;
// Drops the cached props that no room uses.
void CacheRemoveProp(bool all, bool deep);
// CacheRemoveProp, deep at most every 1800 ticks.
void CacheRemovePropThrottled();

}  // namespace PropM
