#pragma once
// The prop store: props decoded and held in memory, the prop codec's
// checksum and flags, and the prop bag's index and record file. The Vivivu
// palette (PropM::palcolor, VivivuClutOpen, VivivuClutClose) lives with the
// pictures that encode against it.
#include "graphics/PropMPalette.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <unordered_map>
#include <utility>
#include <vector>

class ByteBlock;
class LoadPropNames;
class FolderItem;
class MyPicture;
class PropCatagory;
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
// Answered from hashes over the index arrays, kept in step with appends;
// code that replaces the arrays wholesale calls ResetBagLookups.
[[nodiscard]] std::int64_t FindBagProp(std::int32_t propId, std::uint32_t checksum);
// Forgets the hashes of FindBagProp; the next look-up rebuilds them.
void ResetBagLookups();
// The length of the record file; 0 when none is open.
[[nodiscard]] std::int64_t PropBagLength();
// Exactly `length` bytes of the record file from `position`. No file open,
// a failed seek or a short read raise IOException.
[[nodiscard]] QByteArray PropBagRead(std::int64_t position, std::int64_t length);
// Reads the bag record at index `index` into the prop cache and answers it:
// the decoded prop, or the placeholder when the record cannot be read or is
// damaged (every read is bounded by the record and the file). With
// `trimCache` the cache is trimmed afterwards. An index outside the arrays
// raises OutOfBoundsException.
std::shared_ptr<PropInfo> RetrieveBagProp(std::int64_t index, bool trimCache);
// The new-prop record that offers the bag's prop to the prop web service:
// one JSON object, or empty for a prop not in the bag, a classic prop, or a
// record that cannot be read.
[[nodiscard]] QByteArray NewPropRecord(std::int64_t propId);

// ---- Prop cache ----

// Whether an open room still uses the prop. The rooms install it; without
// it every cached prop counts as used.
inline std::function<bool(std::int64_t propId)> PropInUse;
// `all`: empties the cache. Otherwise, when forced or when the cache holds
// more than 20 props beyond what the rooms use, drops every cached prop
// that no room uses.
void CacheRemoveProp(bool all, bool force);
// CacheRemoveProp, forced at most every 1800 ticks.
void CacheRemovePropThrottled();

// ---- Prop bag store: folder, streams, appends ----
// The bag folder is "PropBag.bundle" in the per-user data folder. Its record
// file ("Quillhaven.props") holds the records back to back and is only ever
// appended to; its index ("Quillhaven.pids") holds one 16-byte big-endian
// entry per record (id i32, checksum u32, start u32, length u32).

// The bag folder's path; empty while no bag is open.
inline QString TheBag;
// The open index file and macro file, or none.
inline std::shared_ptr<QFile> PropBagIDStream;
inline std::shared_ptr<QFile> PropBagMacroStream;
// Prop names by index entry (raw record bytes), kept while names are on.
inline std::vector<QByteArray> PBCachePropNames;
// The running prop-name loader, or none; changed under PropBagLock.
inline std::shared_ptr<LoadPropNames> PropNameThread;
// Format version of the open bag: 1 once open.
inline std::uint8_t loadedBAGversion = 0;

// The favourites: Trash at 0, the main category at 1, the user's from 2.
inline std::vector<std::shared_ptr<PropCatagory>> PropCatagories;
inline std::int64_t CurrentCatagoryIndex = 1;
// The prop a prop editor is replacing, 0 for none.
inline std::int64_t mEditingOldPropID = 0;

// Fault injection for the diagnostic chat commands: the next operation of
// the kind clears its switch and fails once.
inline bool simulatePropBagWriteIOOnNext = false;
inline bool simulateFlushTimerIOOnNext = false;
inline bool simulatePropBagReadIOOnNext = false;
inline bool simulatePropBagCorruptPayloadOnNext = false;
inline bool simulateGetPropAsPNGIOOnNext = false;
inline bool simulateGetSmileyIOOnNext = false;
inline bool simulatePOSTNewIOOnNext = false;
inline bool simulateQueryPropRequestIOOnNext = false;
inline bool simulateMacroSetIOOnNext = false;
inline bool simulateMacrosCellIOOnNext = false;

// The largest record file: every start offset fits the index's u32.
[[nodiscard]] std::int64_t BagMaxBytes();
// Opens an existing bag file (read-write or read-only), trying 10 times
// 200 ms apart while another program holds it, then once more; none when
// the last try fails too.
[[nodiscard]] std::shared_ptr<QFile> OpenBagFileWithRetry(const QString& path, bool readWrite);
// Writes `bytes` to "<path>.tmp" in the same folder, flushes it to disk and
// renames it over `path`; the old file stays whole until the rename. Raises
// IOException (the .tmp is removed) when any step fails.
void ReplaceBagFile(const QString& path, const QByteArray& bytes);
// Called between the steps of every bag rewrite; tests kill the process
// there to prove that any crash leaves a readable bag.
inline std::function<void()> BagCrashPoint;

// Opens the bag (creating a new one on first use): macro file, categories,
// index, record file, then the name loader. False after a message that
// says why the bag cannot be opened; the program must not run on then.
[[nodiscard]] bool PropBagInitialize();
// Stops the name loader and closes every bag stream.
void PropBagClose();
// Writes "Version" (the single byte 1). True when it could not be written.
[[nodiscard]] bool PropBagSaveVersion();
// Step functions of PropBagInitialize (false: a message was shown).
[[nodiscard]] bool PropBagCreateNew();
[[nodiscard]] bool PropBagPidsInit();
[[nodiscard]] bool PropBagPropsInit();

// Appends a record (8 to 3145728 bytes) to the record file, its entry to
// the index file and the arrays, and arms the flush timer to flush both
// files `flushMs` ms after the last append. False when nothing was stored
// (no bag, bad size, bag full, I/O error: both files are cut back).
[[nodiscard]] bool PropBagWrite(const QByteArray& data, std::int64_t propId, std::uint32_t checksum,
                                std::int64_t flushMs);
// Flushes the record and index files to disk now (what the timer does).
void PropBagFlush();
// True while a purge rewrites the bag: appends to categories, their rewrites
// and renames are refused meanwhile; reads stay allowed.
[[nodiscard]] bool PurgeRunning();
// Set once the first full-bag refusal was reported; stays for the process.
[[nodiscard]] bool PropBagFullLogged();

// True while the record and index files are open.
[[nodiscard]] bool PropBagIsOpen();

// ---- Macro file ----
// 48 slots of 42 bytes: nine i32 prop ids, face u8, colour u8, decoID i32.
inline constexpr qsizetype kMacroSlotBytes = 42;
// Opens "macro" (moving 38-byte slots to 42 once). False after a message.
[[nodiscard]] bool PropBagMacroInit();
// Whether any slot of the (big-endian) macro bytes names the prop id.
[[nodiscard]] bool searchMacros(const QByteArray* buffer, std::int64_t propId);

// ---- Favourites ----
// Builds PropCatagories from the bag folder: Trash, the main category, then
// "<n>-<name>.favs" by number.
bool PropBagFavInit();
// A category for the file; on a load error, an empty one in memory only.
[[nodiscard]] std::shared_ptr<PropCatagory> SafeCategory(const QString& name, const QString& file);
// Renumbers the user categories' files by their list positions.
void renameAllPropCategories();
// The bytes of every category file; the number of entries of all.
[[nodiscard]] std::uint64_t GetFavPropLength();
[[nodiscard]] std::int64_t CountFavProps();
// The prop's index in the current category, or -1.
[[nodiscard]] std::int64_t FindFavProp(std::int32_t propId);
// Adds the prop to the current category unless its id is there already.
bool PropBagSaveFav(std::int64_t propId, std::uint32_t checksum, bool flush);
// Files a prop a prop editor just stored, as Pref::editPropSaveMode says.
void PropBagSaveAfterEdit(std::int64_t propId, std::uint32_t checksum);
// Asks, then empties the Trash category.
void EmptyPropTrash();

// ---- Purge ----
// Compacts the bag to the records that categories, macros and cached
// smiley faces use. However it ends, the bag is open again afterwards; a
// failure is reported with its code. A purge asked for while one runs is
// refused with the alert sound.
void purgeprops();

// ---- Backups and restore ----
// At start-up, before the bag opens: a backup when automatic backups are on
// and due, recorded in Pref::lastBagBackup (seconds since 1970, UTC).
void BackupPropBagIfDue();
// Copies every plain file of the bag folder into a new dated backup in
// "PropBagBackups", then rotates; true when the backup is complete.
[[nodiscard]] bool BackupPropBag(const QString& bag);
// Copies one file in 1 MiB chunks, moving the progress bar from `start` to
// `end`, and syncs it to disk; false when any step fails.
[[nodiscard]] bool CopyBagFileWithProgress(const QString& source, const QString& target, std::int64_t start,
                                           std::int64_t end);
// Deletes the oldest backups beyond `keep` (at least 1); snapshots stay.
void RotateBagBackups(const QString& backups, std::int64_t keep);
// At start-up, before the bag opens: restores the backup that
// Pref::pendingRestoreBackup names (and clears it). The bag is replaced only
// by a complete bag, after a snapshot of it was made.
void RestorePropBagIfPending();

// ---- Prop bag look-ups ----

// The index of the newest record with the name (letter case ignored), or
// -1; -1 too while prop names are off.
[[nodiscard]] std::int64_t FindPropName(const QString& name);
// True when the bag holds exactly this record for the id and checksum.
[[nodiscard]] bool BagHasIdenticalProp(std::int32_t propId, std::uint32_t checksum, const QByteArray& record);
// A new prop id for a prop of that checksum: never reserved for the
// built-in smileys, never in the bag.
[[nodiscard]] std::int64_t createpropid(std::uint32_t checksum);
// The built-in smileys' ids.
inline constexpr std::int64_t kFirstReservedPropId = -2147483648LL;
inline constexpr std::int64_t kLastReservedPropId = -2147483440LL;

// ---- Prop cache ----

// Turns a record into a cached prop (inserted at the front). From a server
// (`fromServer`): the whole asset message in the connection's byte order;
// a cached id gives none; a prop the bag lacks is stored. A message too
// short for its fields raises OutOfBoundsException before anything is
// cached or stored. From the bag: the retrieval block (the 8-byte head of
// offsets, speed and flags, then the image data), or empty for the
// placeholder of entry `index`.
std::shared_ptr<PropInfo> CacheProp(bool fromServer, std::int64_t index, const ByteBlock& bytes, bool trimCache);
// Whether an open room still uses the prop (no rooms: false).
[[nodiscard]] bool propinuse(std::int64_t propId);
// How many props the open rooms use at most; the rooms install it.
inline std::function<std::int64_t()> PropInUseEstimate;
// Empties the cache and has every room ask for its props again.
void reloadallprops();
// Installed by the rooms: every room forgets its prop requests and asks again.
inline std::function<void()> ReloadRoomProps;

}  // namespace PropM
