#include "common/PrefSettingsRecords.h"

#include "common/BinaryStream.h"
#include "common/Files.h"
#include "common/Pref.h"
#include "common/PrefNotice.h"
#include "common/PrefSettingsFile.h"
#include "common/RuntimeException.h"
#include "common/StringUtils.h"
#include "platform/protect/Protect.h"

#include <QStringList>

#include <algorithm>
#include <type_traits>

namespace Pref {
namespace {

// What one length field can count.
constexpr qsizetype kMaxRecord = 65535;

QString utf8(const QByteArray& bytes) { return QString::fromUtf8(bytes); }

// ---- Rules for values out of a setting's range ---------------------------

std::int64_t asStored(std::int64_t v) { return v; }
QString textAsStored(const QString& v) { return v; }
// Outside lo..hi the setting takes `otherwise`.
template <std::int64_t Lo, std::int64_t Hi, std::int64_t Otherwise>
std::int64_t inRange(std::int64_t v) {
  return (v < Lo || v > Hi) ? Otherwise : v;
}
template <std::int64_t Lo, std::int64_t Hi>
std::int64_t clamped(std::int64_t v) {
  return std::clamp(v, Lo, Hi);
}
double zoomRule(double v) { return (v < 0.25 || v > 5.0) ? 1.0 : v; }
QString reaperRule(const QString& v) {
  if (v.compare(QLatin1String("destroy"), Qt::CaseInsensitive) == 0) return v;
  if (v.compare(QLatin1String("suspend"), Qt::CaseInsensitive) == 0) return v;
  return QStringLiteral("suspend");
}
std::int64_t cacheMBRule(std::int64_t v) { return inRange<5, 10000, 200>(v); }
std::int64_t fpsRule(std::int64_t v) { return (v == 0 || v == 15 || v == 30 || v == 60) ? v : 0; }
std::int64_t backupDaysRule(std::int64_t v) { return v < 0 ? 7 : std::min<std::int64_t>(v, 365); }
std::int64_t notNegative(std::int64_t v) { return std::max<std::int64_t>(v, 0); }

// ---- How values are stored ------------------------------------------------

template <typename Write>
QByteArray bytesOf(Write write) {
  BinaryWriteStream w;
  write(w);
  return w.Bytes();
}

enum class Width { I8, U8, I16, U16, I32, I64 };

template <Width W>
constexpr qsizetype byteCount() {
  switch (W) {
    case Width::I8:
    case Width::U8: return 1;
    case Width::I16:
    case Width::U16: return 2;
    case Width::I32: return 4;
    case Width::I64: return 8;
  }
  return 0;
}

template <Width W>
std::int64_t readInteger(BinaryReadStream& r) {
  if constexpr (W == Width::I8) {
    return r.ReadInt8();
  } else if constexpr (W == Width::U8) {
    return r.ReadUInt8();
  } else if constexpr (W == Width::I16) {
    return r.ReadInt16();
  } else if constexpr (W == Width::U16) {
    return r.ReadUInt16();
  } else if constexpr (W == Width::I32) {
    return r.ReadInt32();
  } else {
    return r.ReadInt64();
  }
}

template <Width W>
void writeInteger(BinaryWriteStream& w, std::int64_t v) {
  if constexpr (W == Width::I8) {
    w.WriteInt8(std::int8_t(v));
  } else if constexpr (W == Width::U8) {
    w.WriteUInt8(std::uint8_t(v));
  } else if constexpr (W == Width::I16) {
    w.WriteInt16(std::int16_t(v));
  } else if constexpr (W == Width::U16) {
    w.WriteUInt16(std::uint16_t(v));
  } else if constexpr (W == Width::I32) {
    w.WriteInt32(std::int32_t(v));
  } else {
    w.WriteInt64(v);
  }
}

// One byte, 0 or 1.
template <bool* F>
constexpr SettingsRecord Flag(std::uint16_t tag, std::uint16_t olderTag = 0) {
  return {tag,
          olderTag,
          F,
          1,
          [] { return bytesOf([](BinaryWriteStream& w) { w.WriteBoolean(*F); }); },
          [](const QByteArray& v) { *F = BinaryReadStream(v).ReadBoolean(); }};
}

// A big-endian integer of the given width.
template <auto* F, Width W, std::int64_t (*Rule)(std::int64_t) = asStored>
constexpr SettingsRecord Integer(std::uint16_t tag) {
  using T = std::remove_reference_t<decltype(*F)>;
  return {tag,
          0,
          F,
          byteCount<W>(),
          [] { return bytesOf([](BinaryWriteStream& w) { writeInteger<W>(w, std::int64_t(*F)); }); },
          [](const QByteArray& v) {
            BinaryReadStream r(v);
            *F = T(Rule(readInteger<W>(r)));
          }};
}

// A big-endian IEEE double.
template <double* F, double (*Rule)(double)>
constexpr SettingsRecord Real(std::uint16_t tag) {
  return {tag,
          0,
          F,
          8,
          [] { return bytesOf([](BinaryWriteStream& w) { w.WriteDouble(*F); }); },
          [](const QByteArray& v) { *F = Rule(BinaryReadStream(v).ReadDouble()); }};
}

// UTF-8, as long as the value; cut by whole characters to what a record holds.
template <QString* F, QString (*Rule)(const QString&) = textAsStored>
constexpr SettingsRecord Text(std::uint16_t tag) {
  return {tag,
          0,
          F,
          0,
          [] { return StringUtils::trunkUnicode(*F, kMaxRecord).toUtf8(); },
          [](const QByteArray& v) { *F = Rule(utf8(v)); }};
}

// The first `Count` elements of a window position, signed 16 bits each.
template <Position* F, std::size_t Count>
constexpr SettingsRecord Place(std::uint16_t tag, std::uint16_t olderTag = 0) {
  return {tag,
          olderTag,
          F,
          qsizetype(2 * Count),
          [] { return bytesOf([](BinaryWriteStream& w) { WriteXY(w, *F, Count); }); },
          [](const QByteArray& v) {
            BinaryReadStream r(v);
            ReadXY(r, *F, Count);
          }};
}

// A client-identity block: its bytes as they are, eight when read back.
template <QByteArray* F>
constexpr SettingsRecord IdentityBlock(std::uint16_t tag) {
  return {tag, 0, F, 8, [] { return *F; }, [](const QByteArray& v) { *F = v.left(8); }};
}

// ---- Values with a layout of their own ------------------------------------

// The saved-tabs value: version 2, then six length-prefixed fields per tab.
// Whole tabs only, while the value fits one record.
QByteArray savedTabsBlock() {
  QByteArray block(1, char(2));
  for (const QString& line : savedTabs) {
    const QStringList fields = line.split(QChar(9));
    BinaryWriteStream entry;
    for (int i = 0; i < 6; ++i) {
      QString field = i < fields.size() ? fields[i] : QString();
      field.remove(QChar(13));
      field.remove(QChar(10));
      entry.WritePString(field);
    }
    if (block.size() + entry.Size() > kMaxRecord) break;
    block += entry.Bytes();
  }
  return block;
}

// Version 1 holds three fields per tab, version 2 six; at most 50 tabs, and
// only those with a name and an address.
void readSavedTabs(const QByteArray& value) {
  savedTabs.clear();
  const int version = value.size() >= 2 ? std::uint8_t(value[0]) : 0;
  if (version != 1 && version != 2) return;
  const int count = version == 1 ? 3 : 6;
  BinaryReadStream r(value.mid(1));
  while (!r.AtEnd() && savedTabs.size() < 50) {
    QStringList fields;
    for (int i = 0; i < count; ++i) fields << DecodeStoredText(r.ReadPString());
    while (fields.size() < 6) fields << QString();
    if (!fields[0].isEmpty() && !fields[1].isEmpty()) savedTabs << fields.join(QChar(9));
  }
}

// The translation key is sealed for this user; in the clear it never
// reaches the disk.
QByteArray sealedApiKey() {
  if (translateCustomApiKey.isEmpty()) return {};
  auto sealed = Protect::Seal(Globals::PrefsFolderForApp().NativePath(), translateCustomApiKey.toUtf8());
  if (!sealed || sealed->size() > kMaxRecord) {
    LogLine(QStringLiteral("[PREF] translation key not saved: it could not be sealed"));
    return {};
  }
  return *sealed;
}

void openApiKey(const QByteArray& value) {
  translateCustomApiKey.clear();
  if (value.isEmpty()) return;
  if (auto plain = Protect::Open(Globals::PrefsFolderForApp().NativePath(), value)) {
    translateCustomApiKey = QString::fromUtf8(*plain);
    return;
  }
  // Not ours to open (another machine's file, or a damaged value): the user
  // enters the key again rather than have sealed bytes used as a key.
  LogLine(QStringLiteral("[PREF] saved translation key could not be opened; it is dropped"));
}

// ---- The table --------------------------------------------------------------

// In file order. New settings go at the end; a tag is never reused.
constexpr SettingsRecord kRecords[] = {
    Text<&languageOverride>(1),
    Flag<&showPropIndicators>(2),
    Flag<&syntaxHighlight>(3),
    Flag<&cyborgEditorDark>(4),
    Flag<&chatLogDark>(5),
    Flag<&chatLogClassicMode>(6),
    Flag<&hideDecorations>(7),
    Real<&webEmbedZoom, zoomRule>(10),
    Flag<&webEmbedDisabled>(11),
    Text<&webEmbedReaperMode, reaperRule>(12),
    Flag<&webCacheAutoClean>(13),
    Integer<&webCacheAutoCleanMB, Width::I32, cacheMBRule>(14),
    Flag<&webEmbedSoftwareRendering>(15),
    Flag<&webForceLowQuality>(16),
    Flag<&roomAnimDisabled>(17),
    Flag<&debugConsoleEnabled>(20),
    Integer<&debugCategoryFlags, Width::I32>(21),
    Flag<&showHiddenRooms>(22),
    Flag<&showHiddenUsers>(23),
    Flag<&crashReportingEnabled>(24),
    Integer<&animPropsFps, Width::I32, fpsRule>(25),
    Integer<&animBgFps, Width::I32, fpsRule>(26),
    Place<&debugConsoleXY, 4>(27),
    Flag<&chatLogEmoticons>(30),
    Flag<&nametagShowMigratedV1>(31),
    Flag<&nametagShowMigratedV2>(32),
    Flag<&showNames>(33),
    Flag<&discordActivityEnabled>(710),
    Flag<&discordShowVivivu>(711),
    Flag<&discordShowRoomUsers>(712),
    Flag<&discordShowServerUsers>(713),
    Integer<&roomFitWindow, Width::I8>(720),
    Flag<&roomFitScreen>(721),
    Flag<&useWebPForProps>(100),
    Place<&EmojiPickerXY, 2>(101, 40),
    Flag<&EmojiPickerVisible>(102, 41),
    Flag<&translateEnabled>(200),
    Text<&translateTargetLang>(201),
    Integer<&translateEngine, Width::U8>(202),
    Text<&translateConfigSeedURL1>(210),
    Text<&translateConfigSeedURL2>(211),
    Text<&translateConfigSeedURL3>(212),
    Text<&translateLastConfigJSON>(213),
    Integer<&translateLastConfigFetchTime, Width::I64>(214),
    Flag<&translateBubbles>(220),
    Flag<&translateAlwaysOn>(221),
    Flag<&translateCacheInvalidatedV2>(222),
    Text<&translateCustomProvider>(223),
    {224, 0, &translateCustomApiKey, 0, sealedApiKey, openApiKey},
    Text<&translateOpenAIModel>(225),
    Text<&translateOutLastLang>(226),
    Place<&TranslatorComposerXY, 2>(103),
    Flag<&TranslatorComposerVisible>(104),
    Flag<&bigPropsEnabled>(300),
    Integer<&chatInputFontSize, Width::I32, inRange<9, 36, 14>>(301),
    Flag<&accessibilityLinkSizes>(302),
    Text<&speechVoiceName>(310),
    Integer<&speechRate, Width::I32, inRange<50, 200, 100>>(311),
    Integer<&speechVolume, Width::I32, inRange<0, 100, 80>>(312),
    Flag<&speechReadChat>(313),
    Flag<&speechReadWhispers>(314),
    Flag<&speechReadServerMsg>(315),
    Flag<&speechReadRoomMsg>(316),
    Integer<&speechMaxLength, Width::I32, clamped<0, 10000>>(317),
    Flag<&speechReadOwn>(318),
    Integer<&currentDecorationID, Width::I32, notNegative>(400),
    Place<&decorationWindowXY, 4>(401),
    Place<&giphyWindowXY, 4>(701),
    Place<&chatLogPrototypeXY, 4>(50),
    Flag<&chatLogPrototypeVisible>(51),
    Flag<&useNewChatLog>(52),
    Flag<&chatLogTime12h>(53),
    Flag<&chatLogCompactMode>(54),
    Integer<&lastSeenWhatsNew, Width::I32>(500),
    Text<&debugAuthCacheJSON>(501),
    Integer<&debugAuthCacheTime, Width::I64>(502),
    Flag<&autoBackupBag>(600),
    Integer<&bagBackupIntervalDays, Width::I16, backupDaysRule>(601),
    Integer<&bagBackupKeepCount, Width::I16, clamped<1, 5>>(602),
    Integer<&lastBagBackup, Width::I64>(603),
    Text<&pendingRestoreBackup>(604),
    Integer<&editPropSaveMode, Width::I8, inRange<0, 2, 0>>(605),
    Flag<&cacheAnimFramesToDisk>(606),
    Text<&themeName>(700),
    Flag<&fontPrefsResetV1>(703),
    Flag<&rememberTabs>(730),
    Flag<&autoConnectTabs>(731),
    // A setting since dropped; its record is still written, empty.
    {732, 0, nullptr, 0, [] { return QByteArray(); }, [](const QByteArray&) {}},
    {733, 0, &savedTabs, 0, savedTabsBlock, readSavedTabs},
    Flag<&showTabUnread>(734),
    Flag<&linuxChatLogsMoved>(740),
    Integer<&autoReconnectMinutes, Width::U16>(741),
    Integer<&autoReconnectTries, Width::U16>(742),
    IdentityBlock<&clientIdA>(750),
    IdentityBlock<&clientIdB>(751),
};

const SettingsRecord* recordTagged(int tag) {
  for (const SettingsRecord& record : kRecords)
    if (record.tag == tag || (record.olderTag != 0 && record.olderTag == tag)) return &record;
  return nullptr;
}

void readRecords(BinaryReadStream& r) {
  // A file from before names had a record of their own shows them.
  showNames = true;
  while (r.Remaining() >= 4) {
    const int tag = r.ReadUInt16();
    const int length = r.ReadUInt16();
    if (r.Remaining() < length) break;
    const QByteArray value = r.Read(length);
    const SettingsRecord* record = recordTagged(tag);
    if (record && value.size() >= record->minLength) record->apply(value);
  }
}

// The layout before tagged records: the same settings in a fixed order,
// read while the bytes last.
void readOlderTail(BinaryReadStream& r) {
  if (r.AtEnd()) return;
  languageOverride = utf8(r.ReadPString());
  bool* const flags[] = {&showPropIndicators, &syntaxHighlight, &cyborgEditorDark, &chatLogDark};
  for (bool* f : flags) {
    if (r.AtEnd()) return;
    *f = r.ReadBoolean();
  }
  if (r.AtEnd()) return;
  webEmbedZoom = zoomRule(r.ReadDouble());
  if (r.AtEnd()) return;
  webEmbedDisabled = r.ReadBoolean();
  if (r.AtEnd()) return;
  webEmbedReaperMode = reaperRule(utf8(r.ReadPString()));
  if (r.AtEnd()) return;
  webCacheAutoClean = r.ReadBoolean();
  if (r.AtEnd()) return;
  webCacheAutoCleanMB = cacheMBRule(r.ReadInt32());
  if (r.AtEnd()) return;
  debugConsoleEnabled = r.ReadBoolean();
  if (r.AtEnd()) return;
  debugCategoryFlags = r.ReadInt32();
  if (r.AtEnd()) return;
  webEmbedSoftwareRendering = r.ReadBoolean();
  if (r.AtEnd()) return;
  chatLogEmoticons = r.ReadBoolean();
  switch (r.Remaining()) {
    case 6: useWebPForProps = r.ReadBoolean(); [[fallthrough]];
    case 5:
      ReadXY(r, EmojiPickerXY, 2);
      EmojiPickerVisible = r.ReadBoolean();
      break;
    case 1: useWebPForProps = r.ReadBoolean(); break;
    default: break;
  }
}

}  // namespace

std::span<const SettingsRecord> SettingsRecords() { return kRecords; }

const SettingsRecord* SettingsRecordOf(const void* setting) {
  if (!setting) return nullptr;
  for (const SettingsRecord& record : kRecords)
    if (record.setting == setting) return &record;
  return nullptr;
}

void WriteSettingsRecords(BinaryWriteStream& w) {
  w.Write("PTLV");
  w.WriteUInt8(1);
  for (const SettingsRecord& record : kRecords) {
    const QByteArray value = record.value();
    if (value.size() > kMaxRecord) throw OutOfBoundsException(QStringLiteral("settings record too long"));
    w.WriteUInt16(record.tag);
    w.WriteUInt16(std::uint16_t(value.size()));
    w.Write(value);
  }
}

void ReadSettingsTail(BinaryReadStream& r) {
  if (r.Remaining() < 5) return;
  const qsizetype mark = r.Position();
  if (r.Read(4) == "PTLV") {
    (void)r.ReadUInt8();
    readRecords(r);
  } else {
    r.setPosition(mark);
    readOlderTail(r);
  }
}

}  // namespace Pref
