#include "common/PrefSettingsFile.h"

#include "common/BinaryStream.h"
#include "common/PrefFiles.h"
#include "tests/common/PrefTestFixture.h"
#include "tests/support/FileReadBack.h"

#include <QFile>

#include <gtest/gtest.h>

#include <functional>

namespace {

// Offsets of the positional run with every setting at its start-up value.
constexpr int kVersionText = 46;     // field 34
constexpr int kVolume = 92;          // field 44
constexpr int kVersionCode = 125;    // field 59
constexpr int kRunLength = 263;      // fields 1 to 113

QByteArray hex(const char* h) { return QByteArray::fromHex(h); }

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
  EXPECT_EQ(f.left(25), hex("00000000000000000000" "01" "000000000000000000" "f7f7ffffff"));
  EXPECT_EQ(f.mid(kVersionText, 8), QByteArray("\x07" "5.0.290"));
  EXPECT_EQ(f.mid(kVersionCode, 2), hex("61c8"));
  EXPECT_EQ(f.at(kVolume), char(12));  // no level ticked: eleven items + 1
  EXPECT_EQ(f.mid(kRunLength, 5), QByteArray("PTLV\x01", 5));
  EXPECT_EQ(f.mid(kRunLength - 2, 2), hex("0000"));  // empty editor path

  const std::vector<int> order = {
      1,   2,   3,   4,   5,   6,   7,   10,  11,  12,  13,  14,  15,  16,  17,  20,  21,  22,  23,
      24,  25,  26,  27,  30,  31,  32,  33,  710, 711, 712, 713, 720, 721, 100, 101, 102, 200, 201,
      202, 210, 211, 212, 213, 214, 220, 221, 222, 223, 224, 225, 226, 103, 104, 300, 301, 302, 310,
      311, 312, 313, 314, 315, 316, 317, 318, 400, 401, 701, 50,  51,  52,  53,  54,  500, 501, 502,
      600, 601, 602, 603, 604, 605, 606, 700, 703, 730, 731, 732, 733, 734, 740, 741, 742, 750, 751};
  ASSERT_EQ(order.size(), 95u);
  const auto recs = records(f, kRunLength);
  std::vector<int> tags;
  for (const auto& r : recs) tags.push_back(r.tag);
  EXPECT_EQ(tags, order);
  EXPECT_NE(f.indexOf(hex("02dc0000")), -1);
  EXPECT_NE(f.indexOf(hex("025e000101")), -1);
  EXPECT_NE(f.indexOf(hex("02dd000102")), -1);
  EXPECT_NE(f.indexOf(hex("02e50002000002e600020005")), -1);  // 741, 742
  EXPECT_TRUE(f.endsWith(hex("02ee000002ef0000")));  // no identity blocks made yet
}

TEST_F(SettingsFileTest, WriterTransformations) {
  Pref::nametagfontsize = 14;
  Pref::antialiasing = true;
  Pref::editcheckerboard = false;
  Pref::propeditresizequality = 2;
  Pref::translateLastConfigJSON = QString(300, u'j');
  App::ViewShowNames()->HasCheckMark = true;
  App::Soundvolume(2)->HasCheckMark = true;
  const QByteArray f = saved();
  EXPECT_EQ(f.at(20), char(0x05));  // field 17
  EXPECT_EQ(f.at(10), char(0x00));  // field 7, inverted
  EXPECT_EQ(f.at(kVolume), char(3));
  EXPECT_EQ(f.at(39), char(0));     // field 29: names shown is stored inverted
  for (const auto& r : records(f, kRunLength)) {
    if (r.tag == 213) EXPECT_EQ(r.value, QByteArray(300, 'j'));
    if (r.tag == 33) EXPECT_EQ(r.value, hex("01"));
  }
}

TEST_F(SettingsFileTest, SavedTabsAreCutAtCharactersAndKeepSixFields) {
  const QString longAscii(300, u'x');
  const QString acrossTheCut = QString(254, u'y') + QChar(0xE9);  // é would span bytes 255 and 256
  Pref::savedTabs = {QStringLiteral("Home\tvivivu://h:1/0\tthird"), longAscii + u'\t' + acrossTheCut};
  const QByteArray f = saved();
  QByteArray tabs;
  for (const auto& r : records(f, kRunLength)) {
    if (r.tag == 733) tabs = r.value;
  }
  QByteArray expected("\x02");
  expected += QByteArray("\x04Home\x0Evivivu://h:1/0\x05third", 26) + QByteArray(3, '\0');
  expected += char(0xFF) + QByteArray(255, 'x') + char(0xFE) + QByteArray(254, 'y') + QByteArray(4, '\0');
  EXPECT_EQ(tabs, expected);
}

// Every stored setting, one value of each kind away from its start-up value.
struct Setting {
  const char* name;
  std::function<void()> set;
  std::function<bool()> holds;
};
#define QH_RT(field, value) \
  Setting { #field, [] { Pref::field = value; }, [] { return Pref::field == (value); } }
#define QH_MENU(item, value) \
  Setting { #item, [] { App::item()->HasCheckMark = value; }, [] { return App::item()->HasCheckMark == (value); } }

TEST_F(SettingsFileTest, EverySettingRoundTrips) {
  static const QColor c1(1, 2, 3), c2(250, 128, 7);
  static const Pref::Position pos{-1, 10, 300, 600};
  const std::vector<Setting> table = {
      QH_RT(nametagtextcolor, c1), QH_RT(nametagbgcolor, c2), QH_RT(nametagfontmenu, QStringLiteral("Déjà Sans")),
      QH_RT(nametagboldbevel, true), QH_RT(nametagbg, true), QH_RT(antialiasing, true), QH_RT(Maximized, true),
      QH_RT(MaximizedFromFile, true), QH_RT(dlsound, true), QH_RT(speechfontmenu, QStringLiteral("Tahoma")),
      QH_RT(editpensize, 7), QH_RT(namechange, true), QH_RT(timestamp, true), QH_RT(enterleave, true),
      QH_RT(smilefile, QStringLiteral("Ärger.png")), QH_RT(nametagfontsize, 264), QH_RT(speechfontsize, 9),
      QH_RT(dooroutlinecolor, c1), QH_RT(encodinglist, 200), QH_RT(logfontmenu, QStringLiteral("Mono")),
      QH_RT(logfontsizemenu, 36), QH_RT(autoop, false), QH_RT(autostar, true), QH_RT(autolist, true),
      QH_RT(propeditcolorpickerstyle, 2), QH_RT(animation, true), QH_MENU(OptionsSpeechOn, true),
      QH_MENU(ViewShowNames, true), QH_RT(tabLinks, true), QH_RT(toolbarSmallIcons, true),
      QH_MENU(OptionsPropWindow, true), QH_RT(editBGcolor, c2), QH_MENU(ViewSnapWindowtoRoomSize, true),
      QH_RT(ChatlogXY, pos), QH_RT(PropwinXY, pos), QH_RT(usersXY, pos),
      QH_RT(paintcordinates, (Pref::Position{-5, 7, 0, 0})), QH_RT(PalwinXY, pos), QH_RT(paintcolor, c1),
      QH_RT(paintsize, 12), QH_RT(penback, true), QH_MENU(OptionsChatLog, true), QH_RT(editpenantialias, true),
      QH_RT(smileywinXY, (Pref::Position{3, 4, 0, 0})), QH_RT(macrowinXY, pos), QH_RT(lockpropcreation, true),
      QH_RT(proitunes, true), QH_RT(propformat, 4), QH_RT(propname, QStringLiteral("My \u03b1 prop")),
      QH_RT(customcolor, true), QH_RT(thecustomcolor, c2), QH_RT(homevivivu, QStringLiteral("h.example:9998")),
      QH_RT(pcheck, true), QH_RT(logstyle, 2), QH_RT(bookmarksXY, pos), QH_RT(editpencolor, c1),
      QH_RT(soundsXY, pos), QH_MENU(OptionsToolbar, true), QH_RT(logtofile, false), QH_RT(scripterrorXY, pos),
      QH_RT(CyborgwinXY, pos), QH_RT(importavatarsize, 88), QH_RT(superslidelive, true),
      QH_RT(nametagcustomcolor, true), QH_RT(editflooderase, true), QH_RT(editcutselection, true),
      QH_RT(editfilltolerance, 33), QH_RT(edittool, 5), QH_RT(editcheckerboard, true), QH_RT(PropEditWinXY, pos),
      QH_RT(smileydate, 3786825600.5), QH_RT(silentpages, true), QH_RT(silentservermessages, true),
      QH_RT(blocknewroompages, true), QH_RT(bubbleboldtext, true), QH_RT(bubblecentertext, false),
      QH_RT(editshowNametag, true), QH_RT(catListboxHeight, 65000), QH_RT(LiveDirectorySize, 40),
      QH_RT(livedirectoryXY, pos), QH_RT(LiveDirectortCats, 3),
      QH_RT(nametextAry, (QStringList{"Zoë", "Bob"})), QH_RT(dontHighlightAvatars, true),
      QH_RT(foregroundColor, c1), QH_RT(backgroundColor, c2), QH_RT(lockavatar, true), QH_RT(speechBubbleSpeed, 200),
      QH_RT(BrowserWindowXY, pos), QH_RT(disablePropFading, true), QH_RT(disableIptPropNames, true),
      QH_RT(IEversion, 2), QH_RT(propeditresizequality, 4), QH_RT(propeditconstrainproportions, true),
      QH_RT(authorScriptEditor, pos), QH_RT(proprequestdelay, 65535), QH_RT(logalldownloads, true),
      QH_RT(maxpropdownloadvalue, 11), QH_RT(webBrowserSilent, true), QH_RT(disableGPUrendering, true),
      QH_MENU(StringsbookmarksAutoUpdateBookmarks, true), QH_RT(showHidden, true),
      QH_RT(externalTextEditor, QStringLiteral("/usr/bin/kate")),
      // tagged records
      QH_RT(languageOverride, QStringLiteral("fr")), QH_RT(showPropIndicators, true), QH_RT(syntaxHighlight, true),
      QH_RT(cyborgEditorDark, true), QH_RT(chatLogDark, true), QH_RT(chatLogClassicMode, true),
      QH_RT(hideDecorations, true), QH_RT(webEmbedZoom, 2.5), QH_RT(webEmbedDisabled, true),
      QH_RT(webEmbedReaperMode, QStringLiteral("destroy")), QH_RT(webCacheAutoClean, false),
      QH_RT(webCacheAutoCleanMB, 10000), QH_RT(webEmbedSoftwareRendering, true), QH_RT(webForceLowQuality, true),
      QH_RT(roomAnimDisabled, true), QH_RT(debugConsoleEnabled, true), QH_RT(debugCategoryFlags, 255),
      QH_RT(showHiddenRooms, false), QH_RT(showHiddenUsers, false), QH_RT(crashReportingEnabled, false),
      QH_RT(animPropsFps, 30), QH_RT(animBgFps, 60), QH_RT(debugConsoleXY, pos), QH_RT(chatLogEmoticons, false),
      QH_RT(nametagShowMigratedV1, true), QH_RT(nametagShowMigratedV2, true), QH_RT(discordActivityEnabled, true),
      QH_RT(discordShowVivivu, false), QH_RT(discordShowRoomUsers, false), QH_RT(discordShowServerUsers, false),
      QH_RT(roomFitWindow, 2), QH_RT(roomFitScreen, true), QH_RT(useWebPForProps, true),
      QH_RT(EmojiPickerXY, (Pref::Position{-20, 30, 0, 0})), QH_RT(EmojiPickerVisible, true),
      QH_RT(translateEnabled, true), QH_RT(translateTargetLang, QStringLiteral("de")), QH_RT(translateEngine, 3),
      QH_RT(translateConfigSeedURL1, QStringLiteral("https://a/1")), QH_RT(translateConfigSeedURL2, QStringLiteral("https://a/2")),
      QH_RT(translateConfigSeedURL3, QStringLiteral("https://a/3")), QH_RT(translateLastConfigJSON, QStringLiteral("{\"k\":\"ü\"}")),
      QH_RT(translateLastConfigFetchTime, 1700000000123), QH_RT(translateBubbles, true), QH_RT(translateAlwaysOn, true),
      QH_RT(translateCacheInvalidatedV2, true), QH_RT(translateCustomProvider, QStringLiteral("openai")),
      QH_RT(translateCustomApiKey, QStringLiteral("sk-secret-ключ")), QH_RT(translateOpenAIModel, QStringLiteral("m2")),
      QH_RT(translateOutLastLang, QStringLiteral("ja")), QH_RT(TranslatorComposerXY, (Pref::Position{8, 9, 0, 0})),
      QH_RT(TranslatorComposerVisible, true), QH_RT(bigPropsEnabled, true), QH_RT(chatInputFontSize, 36),
      QH_RT(accessibilityLinkSizes, true), QH_RT(speechVoiceName, QStringLiteral("en-gb")), QH_RT(speechRate, 200),
      QH_RT(speechVolume, 0), QH_RT(speechReadChat, false), QH_RT(speechReadWhispers, false),
      QH_RT(speechReadServerMsg, true), QH_RT(speechReadRoomMsg, true), QH_RT(speechMaxLength, 10000),
      QH_RT(speechReadOwn, true), QH_RT(currentDecorationID, 123456), QH_RT(decorationWindowXY, pos),
      QH_RT(giphyWindowXY, pos), QH_RT(chatLogPrototypeXY, pos), QH_RT(chatLogPrototypeVisible, true),
      QH_RT(useNewChatLog, false), QH_RT(chatLogTime12h, true), QH_RT(chatLogCompactMode, true),
      QH_RT(lastSeenWhatsNew, 50029000), QH_RT(debugAuthCacheJSON, QStringLiteral("[]")),
      QH_RT(debugAuthCacheTime, -5), QH_RT(autoBackupBag, true), QH_RT(bagBackupIntervalDays, 365),
      QH_RT(bagBackupKeepCount, 5), QH_RT(lastBagBackup, 3786825600), QH_RT(pendingRestoreBackup, QStringLiteral("b 1.zip")),
      QH_RT(editPropSaveMode, 2), QH_RT(cacheAnimFramesToDisk, false), QH_RT(themeName, QStringLiteral("Nacht")),
      QH_RT(fontPrefsResetV1, true), QH_RT(rememberTabs, true), QH_RT(autoConnectTabs, true),
      QH_RT(savedTabs, (QStringList{"Ré\tvivivu://r:9998/1\t\t\t\t", "B\tvivivu://b:1/2\t3\t4\t5\t6"})),
      QH_RT(showTabUnread, false), QH_RT(linuxChatLogsMoved, true), QH_RT(autoReconnectMinutes, 5),
      QH_RT(autoReconnectTries, 10), QH_RT(clientIdA, QByteArray::fromHex("1122334455667788")),
      QH_RT(clientIdB, QByteArray::fromHex("99aabbccddeeff00")),
  };
  for (const auto& s : table) s.set();
  App::Soundvolume(4)->HasCheckMark = true;
  saved();
  Pref::resetToInitialValues();
  for (int i = 0; i <= 10; ++i) App::Soundvolume(i)->HasCheckMark = false;
  for (MenuItem* m : {App::OptionsSpeechOn(), App::ViewShowNames(), App::OptionsPropWindow(),
                      App::ViewSnapWindowtoRoomSize(), App::OptionsChatLog(), App::OptionsToolbar(),
                      App::StringsbookmarksAutoUpdateBookmarks()}) {
    m->HasCheckMark = !m->HasCheckMark;
  }
  App::ViewShowNames()->HasCheckMark = false;
  EXPECT_FALSE(load());
  for (const auto& s : table) EXPECT_TRUE(s.holds()) << s.name;
  EXPECT_TRUE(App::Soundvolume(4)->HasCheckMark);
  EXPECT_EQ(audiodeclares::currentVolume(), 4);
  EXPECT_TRUE(messages.isEmpty());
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
    const char* record;
    std::function<bool()> holds;
  };
  const Case cases[] = {
      {"000e000400000004", [] { return Pref::webCacheAutoCleanMB == 200; }},
      {"000e000400000005", [] { return Pref::webCacheAutoCleanMB == 5; }},
      {"000e000400002711", [] { return Pref::webCacheAutoCleanMB == 200; }},
      {"000a00083fc999999999999a", [] { return Pref::webEmbedZoom == 1.0; }},
      {"000a00084014000000000000", [] { return Pref::webEmbedZoom == 5.0; }},
      {"0019000400000014", [] { return Pref::animPropsFps == 0; }},
      {"001900040000001e", [] { return Pref::animPropsFps == 30; }},
      {"000c00057061757365", [] { return Pref::webEmbedReaperMode == QStringLiteral("suspend"); }},
      {"000c000744455354524f59", [] { return Pref::webEmbedReaperMode == QStringLiteral("DESTROY"); }},
      {"001b0006000100020003", [] { return Pref::debugConsoleXY == Pref::Position{0, 0, 0, 0}; }},
      {"001b00080001000200030004", [] { return Pref::debugConsoleXY == Pref::Position{1, 2, 3, 4}; }},
      {"006500040005fffa", [] { return Pref::EmojiPickerXY == Pref::Position{5, -6, 0, 0}; }},
      {"0028000400010002", [] { return Pref::EmojiPickerXY == Pref::Position{1, 2, 0, 0}; }},
      {"012d000400000008", [] { return Pref::chatInputFontSize == 14; }},
      {"013d0004ffffffff", [] { return Pref::speechMaxLength == 0; }},
      {"02590002ffff", [] { return Pref::bagBackupIntervalDays == 7; }},
      {"025a00020009", [] { return Pref::bagBackupKeepCount == 5; }},
      {"025d000103", [] { return Pref::editPropSaveMode == 0; }},
      {"02d00001ff", [] { return Pref::roomFitWindow == -1; }},
      {"0190000480000000", [] { return Pref::currentDecorationID == 0; }},
      {"03e7000501020304050002000101", [] { return Pref::showPropIndicators; }},  // unknown tag skipped
  };
  for (const auto& c : cases) {
    writeRecords(hex(c.record));
    EXPECT_FALSE(load()) << c.record;
    EXPECT_TRUE(c.holds()) << c.record;
  }
  EXPECT_EQ(Pref::webCacheAutoCleanLimitMB(), 200);
  Pref::webCacheAutoCleanMB = 9;
  EXPECT_EQ(Pref::webCacheAutoCleanLimitMB(), 200);
  Pref::webCacheAutoCleanMB = 10;
  EXPECT_EQ(Pref::webCacheAutoCleanLimitMB(), 10);
}

TEST_F(SettingsFileTest, SavedTabsRecord) {
  auto tabsRecord = [](const QByteArray& value) {
    BinaryWriteStream w;
    w.WriteUInt16(733);
    w.WriteUInt16(std::uint16_t(value.size()));
    w.Write(value);
    return w.Bytes();
  };
  Pref::savedTabs = {QStringLiteral("old")};
  writeRecords(tabsRecord(hex("03") + QByteArray("\x01" "a\x01" "b\x00\x00\x00\x00", 8)));
  load();
  EXPECT_TRUE(Pref::savedTabs.isEmpty());

  QByteArray v1("\x01");
  v1 += QByteArray("\x01" "A\x01" "a\x01" "x", 6);
  v1 += QByteArray("\x01" "B\x00\x01" "y", 5);  // empty address: dropped
  v1 += QByteArray("\x01" "\xE9\x01" "c\x00", 5);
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
  writeRecords(hex("0002000101") + hex("00030014") + QByteArray(10, '\x01'));
  EXPECT_FALSE(load());
  EXPECT_TRUE(Pref::showPropIndicators);
  EXPECT_FALSE(Pref::syntaxHighlight);
  EXPECT_TRUE(App::ViewShowNames()->HasCheckMark);  // no tag 33: names shown

  // The marker alone after the run is not examined.
  writeWithTail(QByteArray("PTLV"));
  EXPECT_FALSE(load());

  // Older layout: a tail without the marker, read while it lasts.
  writeWithTail(QByteArray("\x02" "de\x01\x00\x01\x01", 7));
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
  EXPECT_TRUE(App::Soundvolume(10)->HasCheckMark);
  EXPECT_EQ(audiodeclares::currentVolume(), 10);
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

TEST_F(SettingsFileTest, AdjustmentsAfterLoading) {
  struct Volume {
    int byte;
    int level;
  };
  for (const Volume v : {Volume{0, 10}, Volume{1, 0}, Volume{3, 2}, Volume{11, 10}, Volume{200, 10}}) {
    QByteArray f = saved();
    f[kVolume] = char(v.byte);
    ASSERT_TRUE(FileReadBack::write(file(QStringLiteral("Settings")), f));
    for (int i = 0; i <= 10; ++i) App::Soundvolume(i)->HasCheckMark = false;
    load();
    EXPECT_TRUE(App::Soundvolume(v.level)->HasCheckMark) << v.byte;
    EXPECT_EQ(audiodeclares::currentVolume(), v.level) << v.byte;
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
  writeRecords(hex("00e00010") + QByteArray("sk-plain-key-123"));
  load();
  EXPECT_TRUE(Pref::translateCustomApiKey.isEmpty());
}

}  // namespace
