#include "common/PrefSettingsFile.h"

#include "common/BinaryStream.h"
#include "common/PrefFiles.h"
#include "common/PrefSettingsRecords.h"
#include "platform/protect/Protect.h"
#include "tests/common/PrefTestFixture.h"
#include "tests/support/FileReadBack.h"

#include <QFile>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <functional>
#include <future>
#include <map>
#include <set>
#include <stdexcept>

namespace {

// Offsets of the positional run with every setting at its start-up value.
constexpr int kVersionText = 46;   // field 34
constexpr int kVolume = 92;        // field 44
constexpr int kVersionCode = 125;  // field 59
constexpr int kRunLength = 263;    // fields 1 to 113

// The tagged section at start-up values, from "PTLV" on, as every earlier
// version wrote it. Records added later follow it.
constexpr const char* kStartupRecords =
    "50544c560100010000000200010000030001000004000100000500010000060001000007000100000a00083ff0000000"
    "000000000b000100000c000773757370656e64000d000101000e0004000000c8000f0001000010000100001100010000"
    "1400010000150004000000000016000101001700010100180001010019000400000000001a000400000000001b000800"
    "00000000000000001e000101001f0001000020000100002100010002c600010002c700010102c800010102c900010102"
    "d000010002d100010000640001000065000400000000006600010000c800010000c9000000ca00010000d20037687474"
    "70733a2f2f636f6e6669672e7175696c6c686176656e2e6578616d706c652f7472616e736c6174652f636f6e6669672e"
    "6a736f6e00d3003868747470733a2f2f636f6e666967322e7175696c6c686176656e2e6578616d706c652f7472616e73"
    "6c6174652f636f6e6669672e6a736f6e00d4003868747470733a2f2f636f6e666967332e7175696c6c686176656e2e65"
    "78616d706c652f7472616e736c6174652f636f6e6669672e6a736f6e00d5000000d60008000000000000000000dc0001"
    "0000dd00010000de00010000df000000e0000000e1000b6770742d346f2d6d696e6900e2000000670004000000000068"
    "000100012c000100012d00040000000e012e00010001360000013700040000006401380004000000500139000101013a"
    "000101013b000100013c000100013d000400000000013e000100019000040000000001910008000000000000000002bd"
    "00080000000000000000003200080000000000000000003300010000340001010035000100003600010001f400040000"
    "000001f5000001f6000800000000000000000258000100025900020007025a00020001025b0008000000000000000002"
    "5c0000025d000100025e00010102bc0007636c617373696302bf00010002da00010002db00010002dc000002dd000102"
    "02de00010102e400010002e50002000002e60002000502ee000002ef0000";

QByteArray hex(const char* h) { return QByteArray::fromHex(h); }

const Pref::SettingsRecord& recordOf(const void* setting) {
  const Pref::SettingsRecord* r = Pref::SettingsRecordOf(setting);
  if (!r) throw std::logic_error("the setting has no record");
  return *r;
}

// One record as the file holds it: tag, length, value.
QByteArray record(int tag, const QByteArray& value) {
  BinaryWriteStream w;
  w.WriteUInt16(std::uint16_t(tag));
  w.WriteUInt16(std::uint16_t(value.size()));
  w.Write(value);
  return w.Bytes();
}
QByteArray record(const void* setting, const QByteArray& value) { return record(recordOf(setting).tag, value); }

struct Record {
  int tag;
  QByteArray value;
};

// The tagged section walked as a reader of the format would.
std::vector<Record> records(const QByteArray& file, qsizetype start) {
  std::vector<Record> out;
  BinaryReadStream r(file);
  r.setPosition(start + 5);
  while (r.Remaining() >= 4) {
    const int tag = r.ReadUInt16();
    const int len = r.ReadUInt16();
    out.push_back({tag, r.Read(len)});
  }
  return out;
}

class SettingsFileTest : public PrefTest {
 protected:
  QByteArray saved() {
    makeFolder();
    Pref::SaveSettings(file(QStringLiteral("Settings.tmp")));
    return FileReadBack::bytes(file(QStringLiteral("Settings")));
  }
  // A file of the start-up positional run followed by the given tail.
  void writeWithTail(const QByteArray& tail) {
    Pref::resetToInitialValues();
    const QByteArray run = saved().left(kRunLength);
    Pref::resetToInitialValues();
    ASSERT_TRUE(FileReadBack::write(file(QStringLiteral("Settings")), run + tail));
  }
  void writeRecords(const QByteArray& recordBytes) { writeWithTail(QByteArray("PTLV\x01", 5) + recordBytes); }
  bool load() { return Pref::LoadSettings(file(QStringLiteral("Settings"))); }
};

TEST_F(SettingsFileTest, WriterLaysDownTheStartupValuesByteForByte) {
  const QByteArray f = saved();
  EXPECT_EQ(f.left(25), hex("00000000000000000000"
                            "01"
                            "000000000000000000"
                            "f7f7ffffff"));
  EXPECT_EQ(f.mid(kVersionText, 8), QByteArray("\x07"
                                               "5.0.290"));
  EXPECT_EQ(f.mid(kVersionCode, 2), hex("61c8"));
  EXPECT_EQ(f.at(kVolume), char(12));                // no level ticked: eleven items + 1
  EXPECT_EQ(f.mid(kRunLength - 2, 2), hex("0000"));  // empty editor path

  // Every record in its place, no identity blocks made yet.
  EXPECT_EQ(f.mid(kRunLength, qstrlen(kStartupRecords) / 2).toHex(), QByteArray(kStartupRecords));
}

TEST_F(SettingsFileTest, WriterTransformations) {
  Pref::nametagfontsize = 14;
  Pref::antialiasing = true;
  Pref::editcheckerboard = false;
  Pref::propeditresizequality = 2;
  Pref::translateLastConfigJSON = QString(300, u'j');
  Pref::showNames = true;
  Pref::soundVolumeLevel = 2;
  const QByteArray f = saved();
  EXPECT_EQ(f.at(20), char(0x05));  // field 17
  EXPECT_EQ(f.at(10), char(0x00));  // field 7, inverted
  EXPECT_EQ(f.at(kVolume), char(3));
  EXPECT_EQ(f.at(39), char(0));  // field 29: names shown is stored inverted
  for (const auto& r : records(f, kRunLength)) {
    if (r.tag == recordOf(&Pref::translateLastConfigJSON).tag) {
      EXPECT_EQ(r.value, QByteArray(300, 'j'));
    }
    if (r.tag == recordOf(&Pref::showNames).tag) {
      EXPECT_EQ(r.value, hex("01"));
    }
  }
}

TEST_F(SettingsFileTest, SavedTabsAreCutAtCharactersAndKeepSixFields) {
  const QString longAscii(300, u'x');
  const QString acrossTheCut = QString(254, u'y') + QChar(0xE9);  // é would span bytes 255 and 256
  Pref::savedTabs = {QStringLiteral("Home\tvivivu://h:1/0\tthird"), longAscii + u'\t' + acrossTheCut};
  const QByteArray f = saved();
  QByteArray tabs;
  for (const auto& r : records(f, kRunLength)) {
    if (r.tag == recordOf(&Pref::savedTabs).tag) tabs = r.value;
  }
  QByteArray expected("\x02");
  expected += QByteArray("\x04Home\x0Evivivu://h:1/0\x05third", 26) + QByteArray(3, '\0');
  expected += char(0xFF) + QByteArray(255, 'x') + char(0xFE) + QByteArray(254, 'y') + QByteArray(4, '\0');
  EXPECT_EQ(tabs, expected);
}

// Every setting of the positional run, one value of each kind away from its
// start-up value.
struct Setting {
  const char* name;
  std::function<void()> set;
  std::function<bool()> holds;
};
#define QH_RT(field, value) \
  Setting { \
#field, [] { Pref::field = value; }, [] { return Pref::field == (value); } \
  }

// A stored value of the record's width that differs from `startup` and that
// the setting keeps as it is: its last bit turned over, or a text with two
// more characters. Settings that keep only some values give one of those.
QByteArray changedValue(const Pref::SettingsRecord& r, const QByteArray& startup) {
  if (r.setting == &Pref::animPropsFps || r.setting == &Pref::animBgFps) return hex("0000001e");
  if (r.setting == &Pref::bagBackupKeepCount) return hex("0003");
  if (r.setting == &Pref::webEmbedReaperMode) return QByteArray("destroy");
  if (r.setting == &Pref::savedTabs)
    return QByteArray(
        "\x02\x01R\x0evivivu://r:1/2\x01"
        "3\x00\x00\x00",
        23);
  if (r.minLength == 0) return startup + "\xC3\xA9x";
  if (startup.size() < r.minLength) return QByteArray(r.minLength, 'Z');
  QByteArray v = startup;
  v.back() = char(v.back() ^ 1);
  return v;
}

TEST_F(SettingsFileTest, EverySettingRoundTrips) {
  static const QColor c1(1, 2, 3), c2(250, 128, 7);
  static const Pref::Position pos{-1, 10, 300, 600};
  const std::vector<Setting> table = {
      QH_RT(nametagtextcolor, c1),
      QH_RT(nametagbgcolor, c2),
      QH_RT(nametagfontmenu, QStringLiteral("Déjà Sans")),
      QH_RT(nametagboldbevel, true),
      QH_RT(nametagbg, true),
      QH_RT(antialiasing, true),
      QH_RT(Maximized, true),
      QH_RT(MaximizedFromFile, true),
      QH_RT(dlsound, true),
      QH_RT(speechfontmenu, QStringLiteral("Tahoma")),
      QH_RT(editpensize, 7),
      QH_RT(namechange, true),
      QH_RT(timestamp, true),
      QH_RT(enterleave, true),
      QH_RT(smilefile, QStringLiteral("Ärger.png")),
      QH_RT(nametagfontsize, 264),
      QH_RT(speechfontsize, 9),
      QH_RT(dooroutlinecolor, c1),
      QH_RT(encodinglist, 200),
      QH_RT(logfontmenu, QStringLiteral("Mono")),
      QH_RT(logfontsizemenu, 36),
      QH_RT(autoop, false),
      QH_RT(autostar, true),
      QH_RT(autolist, true),
      QH_RT(propeditcolorpickerstyle, 2),
      QH_RT(animation, true),
      QH_RT(speechOn, true),
      QH_RT(showNames, true),
      QH_RT(tabLinks, true),
      QH_RT(toolbarSmallIcons, true),
      QH_RT(propWindowOpen, true),
      QH_RT(editBGcolor, c2),
      QH_RT(snapWindowToRoomSize, true),
      QH_RT(ChatlogXY, pos),
      QH_RT(PropwinXY, pos),
      QH_RT(usersXY, pos),
      QH_RT(paintcordinates, (Pref::Position{-5, 7, 0, 0})),
      QH_RT(PalwinXY, pos),
      QH_RT(paintcolor, c1),
      QH_RT(paintsize, 12),
      QH_RT(soundVolumeLevel, 4),
      QH_RT(penback, true),
      QH_RT(chatLogOpen, true),
      QH_RT(editpenantialias, true),
      QH_RT(smileywinXY, (Pref::Position{3, 4, 0, 0})),
      QH_RT(macrowinXY, pos),
      QH_RT(lockpropcreation, true),
      QH_RT(proitunes, true),
      QH_RT(propformat, 4),
      QH_RT(propname, QStringLiteral("My \u03b1 prop")),
      QH_RT(customcolor, true),
      QH_RT(thecustomcolor, c2),
      QH_RT(homevivivu, QStringLiteral("h.example:9998")),
      QH_RT(pcheck, true),
      QH_RT(logstyle, 2),
      QH_RT(bookmarksXY, pos),
      QH_RT(editpencolor, c1),
      QH_RT(soundsXY, pos),
      QH_RT(toolbarShown, true),
      QH_RT(logtofile, false),
      QH_RT(scripterrorXY, pos),
      QH_RT(CyborgwinXY, pos),
      QH_RT(importavatarsize, 88),
      QH_RT(superslidelive, true),
      QH_RT(nametagcustomcolor, true),
      QH_RT(editflooderase, true),
      QH_RT(editcutselection, true),
      QH_RT(editfilltolerance, 33),
      QH_RT(edittool, 5),
      QH_RT(editcheckerboard, true),
      QH_RT(PropEditWinXY, pos),
      QH_RT(smileydate, 3786825600.5),
      QH_RT(silentpages, true),
      QH_RT(silentservermessages, true),
      QH_RT(blocknewroompages, true),
      QH_RT(bubbleboldtext, true),
      QH_RT(bubblecentertext, false),
      QH_RT(editshowNametag, true),
      QH_RT(catListboxHeight, 65000),
      QH_RT(LiveDirectorySize, 40),
      QH_RT(livedirectoryXY, pos),
      QH_RT(LiveDirectortCats, 3),
      QH_RT(nametextAry, (QStringList{"Zoë", "Bob"})),
      QH_RT(dontHighlightAvatars, true),
      QH_RT(foregroundColor, c1),
      QH_RT(backgroundColor, c2),
      QH_RT(lockavatar, true),
      QH_RT(speechBubbleSpeed, 200),
      QH_RT(BrowserWindowXY, pos),
      QH_RT(disablePropFading, true),
      QH_RT(disableIptPropNames, true),
      QH_RT(IEversion, 2),
      QH_RT(propeditresizequality, 4),
      QH_RT(propeditconstrainproportions, true),
      QH_RT(authorScriptEditor, pos),
      QH_RT(proprequestdelay, 65535),
      QH_RT(logalldownloads, true),
      QH_RT(maxpropdownloadvalue, 11),
      QH_RT(webBrowserSilent, true),
      QH_RT(disableGPUrendering, true),
      QH_RT(autoUpdateBookmarks, true),
      QH_RT(showHidden, true),
      QH_RT(externalTextEditor, QStringLiteral("/usr/bin/kate")),
  };
  for (const auto& s : table) s.set();
  saved();
  Pref::resetToInitialValues();
  EXPECT_FALSE(load());
  for (const auto& s : table) EXPECT_TRUE(s.holds()) << s.name;
  EXPECT_TRUE(messages.isEmpty());

  // Every tagged record: a file holding a changed value of each loads, and
  // saves each value back unchanged. The key is sealed afresh at every save,
  // so it is compared as a setting instead.
  Pref::resetToInitialValues();
  const QByteArray startupFile = saved();
  std::map<int, QByteArray> startup;
  for (const auto& r : records(startupFile, kRunLength)) startup[r.tag] = r.value;
  const QString key = QStringLiteral("sk-secret-\u043a\u043b\u044e\u0447");
  std::map<int, QByteArray> changed;
  QByteArray section("PTLV\x01", 5);
  for (const Pref::SettingsRecord& r : Pref::SettingsRecords()) {
    ASSERT_TRUE(startup.count(r.tag)) << r.tag;
    QByteArray value;
    if (r.setting == &Pref::translateCustomApiKey) {
      value = Protect::Seal(Globals::PrefsFolderForApp().NativePath(), key.toUtf8()).value_or(QByteArray());
    } else if (r.setting) {
      value = changedValue(r, startup[r.tag]);
      EXPECT_NE(value, startup[r.tag]) << r.tag;
      changed[r.tag] = value;
    }
    section += record(r.tag, value);
  }
  ASSERT_TRUE(FileReadBack::write(file(QStringLiteral("Settings")), startupFile.left(kRunLength) + section));
  EXPECT_FALSE(load());
  EXPECT_EQ(Pref::translateCustomApiKey, key);
  std::map<int, QByteArray> savedAgain;
  for (const auto& r : records(saved(), kRunLength)) savedAgain[r.tag] = r.value;
  for (const auto& [tag, value] : changed) EXPECT_EQ(savedAgain[tag].toHex(), value.toHex()) << tag;
  EXPECT_TRUE(messages.isEmpty());
}

TEST_F(SettingsFileTest, EachRecordHasItsOwnTagAndSetting) {
  std::set<int> tags;
  std::set<const void*> settings;
  for (const Pref::SettingsRecord& r : Pref::SettingsRecords()) {
    EXPECT_TRUE(tags.insert(r.tag).second) << r.tag;
    if (r.olderTag) {
      EXPECT_TRUE(tags.insert(r.olderTag).second) << r.olderTag;
    }
    if (r.setting) {
      EXPECT_TRUE(settings.insert(r.setting).second) << r.tag;
      EXPECT_EQ(Pref::SettingsRecordOf(r.setting), &r);
    }
  }
  EXPECT_EQ(Pref::SettingsRecordOf(&Pref::PalwinXY), nullptr);  // kept in the positional run
}

TEST_F(SettingsFileTest, EveryMenuFontSizeSurvives) {
  for (int size = 9; size <= 264; size += 17) {
    Pref::logfontsizemenu = size;
    saved();
    Pref::logfontsizemenu = 0;
    load();
    EXPECT_EQ(Pref::logfontsizemenu, size);
  }
}

TEST_F(SettingsFileTest, ReaderReplacesOutOfRangeValues) {
  struct Case {
    QByteArray records;
    std::function<bool()> holds;
  };
  constexpr int kUnknownTag = 999;
  for (const Pref::SettingsRecord& r : Pref::SettingsRecords()) ASSERT_NE(r.tag, kUnknownTag);
  const Case cases[] = {
      {record(&Pref::webCacheAutoCleanMB, hex("00000004")), [] { return Pref::webCacheAutoCleanMB == 200; }},
      {record(&Pref::webCacheAutoCleanMB, hex("00000005")), [] { return Pref::webCacheAutoCleanMB == 5; }},
      {record(&Pref::webCacheAutoCleanMB, hex("00002711")), [] { return Pref::webCacheAutoCleanMB == 200; }},
      {record(&Pref::webEmbedZoom, hex("3fc999999999999a")), [] { return Pref::webEmbedZoom == 1.0; }},
      {record(&Pref::webEmbedZoom, hex("4014000000000000")), [] { return Pref::webEmbedZoom == 5.0; }},
      {record(&Pref::animPropsFps, hex("00000014")), [] { return Pref::animPropsFps == 0; }},
      {record(&Pref::animPropsFps, hex("0000001e")), [] { return Pref::animPropsFps == 30; }},
      {record(&Pref::webEmbedReaperMode, "pause"),
       [] { return Pref::webEmbedReaperMode == QStringLiteral("suspend"); }},
      {record(&Pref::webEmbedReaperMode, "DESTROY"),
       [] { return Pref::webEmbedReaperMode == QStringLiteral("DESTROY"); }},
      {record(&Pref::debugConsoleXY, hex("000100020003")),
       [] {
         return Pref::debugConsoleXY == Pref::Position{0, 0, 0, 0};
       }},
      {record(&Pref::debugConsoleXY, hex("0001000200030004")),
       [] {
         return Pref::debugConsoleXY == Pref::Position{1, 2, 3, 4};
       }},
      {record(&Pref::EmojiPickerXY, hex("0005fffa")),
       [] {
         return Pref::EmojiPickerXY == Pref::Position{5, -6, 0, 0};
       }},
      // The tag an older version gave the same setting.
      {record(recordOf(&Pref::EmojiPickerXY).olderTag, hex("00010002")),
       [] {
         return Pref::EmojiPickerXY == Pref::Position{1, 2, 0, 0};
       }},
      {record(&Pref::chatInputFontSize, hex("00000008")), [] { return Pref::chatInputFontSize == 14; }},
      {record(&Pref::speechMaxLength, hex("ffffffff")), [] { return Pref::speechMaxLength == 0; }},
      {record(&Pref::bagBackupIntervalDays, hex("ffff")), [] { return Pref::bagBackupIntervalDays == 7; }},
      {record(&Pref::bagBackupKeepCount, hex("0009")), [] { return Pref::bagBackupKeepCount == 5; }},
      {record(&Pref::editPropSaveMode, hex("03")), [] { return Pref::editPropSaveMode == 0; }},
      {record(&Pref::roomFitWindow, hex("ff")), [] { return Pref::roomFitWindow == -1; }},
      {record(&Pref::currentDecorationID, hex("80000000")), [] { return Pref::currentDecorationID == 0; }},
      {record(kUnknownTag, hex("0102030405")) + record(&Pref::showPropIndicators, hex("01")),
       [] { return Pref::showPropIndicators; }},  // unknown tag skipped
  };
  for (const auto& c : cases) {
    writeRecords(c.records);
    EXPECT_FALSE(load()) << c.records.toHex().toStdString();
    EXPECT_TRUE(c.holds()) << c.records.toHex().toStdString();
  }
  EXPECT_EQ(Pref::webCacheAutoCleanLimitMB(), 200);
  Pref::webCacheAutoCleanMB = 9;
  EXPECT_EQ(Pref::webCacheAutoCleanLimitMB(), 200);
  Pref::webCacheAutoCleanMB = 10;
  EXPECT_EQ(Pref::webCacheAutoCleanLimitMB(), 10);
}

TEST_F(SettingsFileTest, SavedTabsRecord) {
  auto tabsRecord = [](const QByteArray& value) { return record(&Pref::savedTabs, value); };
  Pref::savedTabs = {QStringLiteral("old")};
  writeRecords(tabsRecord(hex("03") + QByteArray("\x01"
                                                 "a\x01"
                                                 "b\x00\x00\x00\x00",
                                                 8)));
  load();
  EXPECT_TRUE(Pref::savedTabs.isEmpty());

  QByteArray v1("\x01");
  v1 += QByteArray(
      "\x01"
      "A\x01"
      "a\x01"
      "x",
      6);
  v1 += QByteArray(
      "\x01"
      "B\x00\x01"
      "y",
      5);  // empty address: dropped
  v1 += QByteArray(
      "\x01"
      "\xE9\x01"
      "c\x00",
      5);
  writeRecords(tabsRecord(v1));
  load();
  EXPECT_EQ(Pref::savedTabs, (QStringList{"A\ta\tx\t\t\t", QString::fromUtf8("\u00e9\tc\t\t\t\t")}));

  QByteArray many("\x02");
  for (int i = 0; i < 60; ++i) many += QByteArray("\x01n\x01u\x00\x00\x00\x00", 8);
  writeRecords(tabsRecord(many));
  load();
  EXPECT_EQ(Pref::savedTabs.size(), 50);
}

TEST_F(SettingsFileTest, ShortRecordsAndShortFiles) {
  // The last record announces 20 bytes with 10 left: earlier records stand.
  writeRecords(record(&Pref::showPropIndicators, hex("01")) +
               record(&Pref::syntaxHighlight, QByteArray(20, '\x01')).left(14));
  EXPECT_FALSE(load());
  EXPECT_TRUE(Pref::showPropIndicators);
  EXPECT_FALSE(Pref::syntaxHighlight);
  EXPECT_TRUE(Pref::showNames);  // no record of its own: names shown

  // The marker alone after the run is not examined.
  writeWithTail(QByteArray("PTLV"));
  EXPECT_FALSE(load());

  // Older layout: a tail without the marker, read while it lasts.
  writeWithTail(
      QByteArray("\x02"
                 "de\x01\x00\x01\x01",
                 7));
  EXPECT_FALSE(load());
  EXPECT_EQ(Pref::languageOverride, QStringLiteral("de"));
  EXPECT_TRUE(Pref::showPropIndicators);
  EXPECT_FALSE(Pref::syntaxHighlight);
  EXPECT_TRUE(Pref::chatLogDark);
  EXPECT_EQ(Pref::webEmbedZoom, 1.0);

  BinaryWriteStream older;
  older.WritePString(QStringLiteral("it"));
  for (int i = 0; i < 4; ++i) older.WriteBoolean(false);
  older.WriteDouble(2.0);
  older.WriteBoolean(true);
  older.WritePString(QStringLiteral("destroy"));
  older.WriteBoolean(false);
  older.WriteInt32(300);
  older.WriteBoolean(true);
  older.WriteInt32(7);
  older.WriteBoolean(true);
  older.WriteBoolean(false);
  older.Write(hex("0009000a01"));  // 5 left: emoji picker place and visibility
  writeWithTail(older.Bytes());
  EXPECT_FALSE(load());
  EXPECT_EQ(Pref::webEmbedZoom, 2.0);
  EXPECT_EQ(Pref::webCacheAutoCleanMB, 300);
  EXPECT_EQ(Pref::debugCategoryFlags, 7);
  EXPECT_EQ(Pref::EmojiPickerXY, (Pref::Position{9, 10, 0, 0}));
  EXPECT_TRUE(Pref::EmojiPickerVisible);
  EXPECT_FALSE(Pref::useWebPForProps);
}

TEST_F(SettingsFileTest, FileCutAfterField92KeepsLaterColoursAndReadsZeros) {
  Pref::backgroundColor = QColor(1, 1, 1);
  Pref::PalwinXY = {5, 6, 7, 8};
  const QByteArray full = saved();
  // Field 92 ends 44 bytes before the run's end at start-up values.
  ASSERT_TRUE(FileReadBack::write(file(QStringLiteral("Settings")), full.left(kRunLength - 44)));
  Pref::backgroundColor = QColor(9, 9, 9);
  Pref::proprequestdelay = 55;
  EXPECT_FALSE(load());
  EXPECT_EQ(Pref::backgroundColor, QColor(9, 9, 9));
  EXPECT_EQ(Pref::PalwinXY, (Pref::Position{5, 6, 0, 0}));
  EXPECT_EQ(Pref::proprequestdelay, 100);  // read as 0, which would stall the prop timer
  EXPECT_TRUE(messages.isEmpty());
}

TEST_F(SettingsFileTest, MissingFileGivesDefaultsWithoutMessage) {
  EXPECT_TRUE(load());
  EXPECT_EQ(Pref::nametext(), QStringLiteral("Quillhaven User"));
  EXPECT_EQ(Pref::propname, QStringLiteral("Quillhaven Prop"));
  EXPECT_EQ(Pref::backgroundColor, QColor(212, 212, 212));
  EXPECT_EQ(Pref::soundVolumeLevel, 10);
  EXPECT_EQ(Pref::BrowserMode(), 12001);
  EXPECT_TRUE(messages.isEmpty());
}

TEST_F(SettingsFileTest, FirstStartMakesRandomClientIdsThatLaterStartsKeep) {
  EXPECT_TRUE(load());
  const QByteArray a = Pref::clientIdA, b = Pref::clientIdB;
  EXPECT_EQ(a.size(), 8);
  EXPECT_EQ(b.size(), 8);
  EXPECT_NE(a, b);
  saved();
  Pref::resetToInitialValues();
  EXPECT_FALSE(load());
  EXPECT_EQ(Pref::clientIdA, a);
  EXPECT_EQ(Pref::clientIdB, b);

  // Another installation draws its own.
  Pref::resetToInitialValues();
  ASSERT_TRUE(QFile::remove(file(QStringLiteral("Settings"))));
  EXPECT_TRUE(load());
  EXPECT_NE(Pref::clientIdA, a);
  EXPECT_EQ(Pref::clientIdA.size(), 8);
}

TEST_F(SettingsFileTest, UnreadableFileIsKeptAsBadAndDefaultsApply) {
  makeFolder();
  ASSERT_TRUE(QDir().mkpath(file(QStringLiteral("Settings"))));  // reading it fails
  Pref::speechfontmenu = QStringLiteral("Keep?");
  EXPECT_TRUE(load());
  EXPECT_EQ(messages, QStringList{QStringLiteral("Error loading settings, setting to defaults...")});
  EXPECT_TRUE(QFileInfo::exists(file(QStringLiteral("Settings.bad"))));
  EXPECT_FALSE(QFileInfo::exists(file(QStringLiteral("Settings"))));
  EXPECT_EQ(Pref::speechfontmenu, QStringLiteral("Tahoma"));
}

TEST_F(SettingsFileTest, NoRegularFileAndFarTooLargeFilesAreSetAsideWithoutWaiting) {
  makeFolder();
  const QString settings = file(QStringLiteral("Settings"));
  const QByteArray native = QFile::encodeName(settings);
  struct Case {
    const char* name;
    std::function<bool()> make;
  };
  const Case cases[] = {
      {"a FIFO", [&] { return ::mkfifo(native.constData(), 0600) == 0; }},
      {"a link to a device", [&] { return QFile::link(QStringLiteral("/dev/zero"), settings); }},
      {"a file past the limit",
       [&] {
         QFile big(settings);
         return big.open(QIODevice::WriteOnly) && big.resize(Pref::kMaxSettingsFileBytes + 1);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    messages.clear();
    QFile::remove(settings);
    QFile::remove(file(QStringLiteral("Settings.bad")));
    ASSERT_TRUE(c.make());
    Pref::speechfontmenu = QStringLiteral("Keep?");
    // Loaded beside the test, so that a load stuck on the FIFO can be let go
    // by a writer that comes and goes.
    std::future<bool> loaded = std::async(std::launch::async, [this] { return load(); });
    if (loaded.wait_for(std::chrono::seconds(10)) != std::future_status::ready) {
      ADD_FAILURE() << "loading waited on the settings file";
      const int writer = ::open(native.constData(), O_WRONLY | O_NONBLOCK);
      if (writer >= 0) ::close(writer);
    }
    EXPECT_TRUE(loaded.get());
    EXPECT_EQ(messages, QStringList{QStringLiteral("Error loading settings, setting to defaults...")});
    EXPECT_FALSE(QFileInfo(settings).exists() || QFileInfo(settings).isSymLink());
    EXPECT_TRUE(QFileInfo::exists(file(QStringLiteral("Settings.bad"))));
    EXPECT_EQ(Pref::speechfontmenu, QStringLiteral("Tahoma"));
  }
}

TEST_F(SettingsFileTest, AdjustmentsAfterLoading) {
  struct Volume {
    int byte;
    int level;
  };
  for (const Volume v : {Volume{0, 10}, Volume{1, 0}, Volume{3, 2}, Volume{11, 10}, Volume{200, 10}}) {
    QByteArray f = saved();
    f[kVolume] = char(v.byte);
    ASSERT_TRUE(FileReadBack::write(file(QStringLiteral("Settings")), f));
    Pref::soundVolumeLevel = 11;
    load();
    EXPECT_EQ(Pref::soundVolumeLevel, v.level) << v.byte;
  }

  Pref::IEversion = 3;
  saved();
  load();
  EXPECT_EQ(Pref::BrowserMode(), 11001);
  EXPECT_TRUE(Pref::BrowserUA().isEmpty());
  Pref::IEversion = 9;
  saved();
  load();
  EXPECT_EQ(Pref::BrowserMode(), 12001);
  EXPECT_TRUE(Pref::BrowserUA().contains(QLatin1String("Chrome/124.0.0.0 Safari/537.36")));

  Pref::nametagfontmenu = QString(32, u'a');
  Pref::logfontmenu = QString(33, u'b');
  Pref::speechfontmenu = QStringLiteral("Ta") + QChar(0) + QStringLiteral("x");
  saved();
  load();
  EXPECT_EQ(Pref::nametagfontmenu, QString(32, u'a'));
  EXPECT_EQ(Pref::logfontmenu, QStringLiteral("Arial"));
  EXPECT_EQ(Pref::speechfontmenu, QStringLiteral("Tahoma"));
}

TEST_F(SettingsFileTest, DefaultsPlaceWindowsBesideTheTaskBar) {
  Pref::PalwinXY = {1, 2, 700, 900};
  Pref::autooplist = {QStringLiteral("kept")};
  Pref::defaultsettings(QRect(0, 0, 1920, 1080), QRect(0, 0, 1920, 1040));
  EXPECT_EQ(Pref::PalwinXY, (Pref::Position{65, 25, 700, 900}));
  EXPECT_EQ(Pref::ChatlogXY, (Pref::Position{140, 1000, 0, 0}));
  Pref::defaultsettings(QRect(0, 0, 1920, 1080), QRect(60, 0, 1860, 1080));
  EXPECT_EQ(Pref::PalwinXY[0], 25);
  EXPECT_EQ(Pref::PalwinXY[1], 85);
  EXPECT_EQ(Pref::ChatlogXY[0], 100);
  EXPECT_EQ(Pref::ChatlogXY[1], 1060);
  EXPECT_EQ(Pref::nametextAry, QStringList{QStringLiteral("Quillhaven User")});
  EXPECT_EQ(Pref::autooplist, QStringList{QStringLiteral("kept")});
}

TEST_F(SettingsFileTest, FailedSaveLeavesThePreviousFile) {
  Pref::themeName = QStringLiteral("first");
  const QByteArray before = saved();
  Pref::themeName = QStringLiteral("second");
  ASSERT_TRUE(QDir().mkpath(file(QStringLiteral("Settings.tmp"))));
  Pref::SaveSettings(file(QStringLiteral("Settings.tmp")));
  EXPECT_EQ(messages, QStringList{QStringLiteral("Error saving Settings.tmp")});
  EXPECT_EQ(FileReadBack::bytes(file(QStringLiteral("Settings"))), before);
}

TEST_F(SettingsFileTest, ReadXY4SignExtends) {
  BinaryReadStream r(hex("ffff000a012c0258"));
  Pref::Position p{0, 0, 0, 0};
  Pref::ReadXY4(r, p);
  EXPECT_EQ(p, (Pref::Position{-1, 10, 300, 600}));
}

TEST_F(SettingsFileTest, TheApiKeyNeverReachesTheDiskInTheClear) {
  Pref::translateCustomApiKey = QStringLiteral("sk-plain-key-123");
  const QByteArray f = saved();
  EXPECT_EQ(f.indexOf("sk-plain-key-123"), -1);
  // A value the protection does not accept gives no key at all.
  writeRecords(record(&Pref::translateCustomApiKey, "sk-plain-key-123"));
  load();
  EXPECT_TRUE(Pref::translateCustomApiKey.isEmpty());
}

}  // namespace
