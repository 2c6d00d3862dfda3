#include "common/PrefSettingsFile.h"

#include "app/App.h"
#include "common/AppInfo.h"
#include "common/BinaryStream.h"
#include "common/Files.h"
#include "common/PrefEncoding.h"
#include "common/PrefFiles.h"
#include "common/PrefNotice.h"
#include "common/RuntimeException.h"
#include "common/StringUtils.h"
#include "common/Strings.h"
#include "platform/protect/Protect.h"
#include "services/audiodeclares.h"
#include "ui/MenuItem.h"

#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QScreen>

#include <filesystem>

namespace Pref {
namespace {

constexpr qsizetype kMaxRecord = 65535;

// ---- Small helpers --------------------------------------------------------

std::int64_t element(const Position& p, size_t i) { return i < p.size() ? p[i] : 0; }

void setElement(Position& p, size_t i, std::int64_t v) {
  if (i < p.size()) p[i] = v;
}

bool checked(MenuItem* item) {
  if (!item) throw NilObjectException(QStringLiteral("menu item missing"));
  return item->HasCheckMark;
}

void setChecked(MenuItem* item, bool on) {
  if (item) item->HasCheckMark = on;
}

void writePosition(BinaryWriteStream& w, const Position& p, size_t count) {
  for (size_t i = 0; i < count; ++i) w.WriteInt16(std::int16_t(element(p, i)));
}

QString utf8(const QByteArray& bytes) { return QString::fromUtf8(bytes); }

// ---- Adjustments after loading -------------------------------------------

void applyAfterLoading(int volumeByte) {
  const auto ie = std::int64_t(IEversion);
  Pref::IEbrowser(BrowserModeFor(ie));
  Pref::SetBrowserUA(BrowserAgentFor(ie));

  if (!AppInfo::XPorOLDER) {
    const int level = (volumeByte == 0 || volumeByte > 11) ? 10 : volumeByte - 1;
    setChecked(App::Soundvolume(level), true);
    audiodeclares::volume(level);
  }

  struct FontSetting {
    QString* name;
    const char* replacement;
  };
  const FontSetting fonts[] = {{&speechfontmenu, "Tahoma"}, {&nametagfontmenu, "Arial"}, {&logfontmenu, "Arial"}};
  for (const auto& f : fonts) {
    if (f.name->toUcs4().size() > 32) *f.name = QString::fromLatin1(f.replacement);
  }
  for (const auto& f : fonts) {
    if (f.name->contains(QChar(0))) *f.name = QString::fromLatin1(f.replacement);
  }

  // A file cut before these fields would leave a 0 ms prop timer and a
  // download count past what the preferences offer.
  if (proprequestdelay < 1) proprequestdelay = 100;
  if (maxpropdownloadvalue > 11) maxpropdownloadvalue = 11;
  // A first start, or a file from before the blocks existed.
  EnsureClientIds();
}

// ---- Positional run -------------------------------------------------------

// Returns the volume byte (field 44).
int readPositional(BinaryReadStream& r) {
  setNametext(utf8(r.ReadPString()));                     // 1
  nametagtextcolor = r.ReadRGB();                         // 2
  nametagbgcolor = r.ReadRGB();                           // 3
  nametagfontmenu = utf8(r.ReadPString());                // 4
  nametagboldbevel = r.ReadBoolean();                     // 5
  nametagbg = r.ReadBoolean();                            // 6
  antialiasing = !r.ReadBoolean();                        // 7
  Maximized = r.ReadBoolean();                            // 8
  MaximizedFromFile = Maximized;
  dlsound = r.ReadBoolean();                              // 9
  speechfontmenu = utf8(r.ReadPString());                 // 10
  editpensize = r.ReadUInt8();                            // 11
  (void)r.ReadBoolean();                                  // 12
  namechange = r.ReadBoolean();                           // 13
  timestamp = r.ReadBoolean();                            // 14
  enterleave = r.ReadBoolean();                           // 15
  smilefile = utf8(r.ReadPString());                      // 16
  nametagfontsize = r.ReadUInt8() + 9;                    // 17
  speechfontsize = r.ReadUInt8() + 9;                     // 18
  dooroutlinecolor = r.ReadRGB();                         // 19
  encodinglist = r.ReadUInt8();                           // 20
  logfontmenu = utf8(r.ReadPString());                    // 21
  logfontsizemenu = r.ReadUInt8() + 9;                    // 22
  autoop = r.ReadBoolean();                               // 23
  autostar = r.ReadBoolean();                             // 24
  autolist = r.ReadBoolean();                             // 25
  propeditcolorpickerstyle = r.ReadUInt8();               // 26
  animation = r.ReadBoolean();                            // 27
  setChecked(App::OptionsSpeechOn(), r.ReadBoolean());    // 28
  setChecked(App::ViewShowNames(), !r.ReadBoolean());     // 29
  tabLinks = r.ReadBoolean();                             // 30
  toolbarSmallIcons = r.ReadBoolean();                    // 31
  setChecked(App::OptionsPropWindow(), r.ReadBoolean());  // 32
  (void)r.Read(3);                                        // 33
  (void)r.ReadPString();                                  // 34
  editBGcolor = r.ReadRGB();                              // 35
  setChecked(App::ViewSnapWindowtoRoomSize(), !r.ReadBoolean());  // 36
  (void)r.ReadPString();                                  // 37
  encodinglist = r.ReadUInt8();                           // 38
  ReadXY4(r, ChatlogXY);                                  // 39
  ReadXY4(r, PropwinXY);                                  // 40
  ReadXY4(r, usersXY);                                    // 41
  setElement(paintcordinates, 0, r.ReadInt16());          // 42
  setElement(paintcordinates, 1, r.ReadInt16());
  setElement(PalwinXY, 0, r.ReadInt16());                 // 43
  setElement(PalwinXY, 1, r.ReadInt16());
  const int volumeByte = r.ReadUInt8();                   // 44
  if (AppInfo::XPorOLDER) {
    setChecked(App::OptionsSoundVolume(), volumeByte != 0);
  } else {
    int index = volumeByte - 1;
    if (index < 0 || index > 10) index = 10;
    setChecked(App::Soundvolume(index), true);
  }
  paintcolor = r.ReadRGB();                               // 45
  paintsize = r.ReadUInt8();                              // 46
  penback = r.ReadBoolean();                              // 47
  setChecked(App::OptionsChatLog(), !r.ReadBoolean());    // 48
  editpenantialias = r.ReadBoolean();                     // 49
  setElement(smileywinXY, 0, r.ReadInt16());              // 50: place only
  setElement(smileywinXY, 1, r.ReadInt16());
  setElement(smileywinXY, 2, 0);
  setElement(smileywinXY, 3, 0);
  (void)r.Read(4);
  ReadXY4(r, macrowinXY);                                 // 51
  lockpropcreation = r.ReadBoolean();                     // 52
  proitunes = r.ReadBoolean();                            // 53
  propformat = r.ReadUInt8();                             // 54
  propname = utf8(r.ReadPString());                       // 55
  customcolor = r.ReadBoolean();                          // 56
  thecustomcolor = r.ReadRGB();                           // 57
  homevivivu = utf8(r.ReadPString());                     // 58
  (void)r.ReadUInt16();                                   // 59
  pcheck = r.ReadBoolean();                               // 60
  logstyle = r.ReadUInt8();                               // 61
  ReadXY4(r, bookmarksXY);                                // 62
  (void)r.Read(6);                                        // 63
  editpencolor = r.ReadRGB();                             // 64
  ReadXY4(r, soundsXY);                                   // 65
  (void)r.ReadInt16();                                    // 66
  setChecked(App::OptionsToolbar(), r.ReadBoolean());     // 67
  logtofile = r.ReadBoolean();                            // 68
  ReadXY4(r, scripterrorXY);                              // 69
  ReadXY4(r, CyborgwinXY);                                // 70
  importavatarsize = std::uint16_t(r.ReadInt16());        // 71
  superslidelive = r.ReadBoolean();                       // 72
  nametagcustomcolor = r.ReadBoolean();                   // 73
  editflooderase = r.ReadBoolean();                       // 74
  editcutselection = !r.ReadBoolean();                    // 75
  editfilltolerance = r.ReadUInt8();                      // 76
  edittool = r.ReadUInt8();                               // 77
  editcheckerboard = !r.ReadBoolean();                    // 78
  ReadXY4(r, PropEditWinXY);                              // 79
  smileydate = r.ReadDouble();                            // 80
  silentpages = r.ReadBoolean();                          // 81
  silentservermessages = r.ReadBoolean();                 // 82
  blocknewroompages = r.ReadBoolean();                    // 83
  bubbleboldtext = r.ReadBoolean();                       // 84
  bubblecentertext = r.ReadBoolean();                     // 85
  editshowNametag = r.ReadBoolean();                      // 86
  catListboxHeight = r.ReadUInt16();                      // 87
  LiveDirectorySize = r.ReadUInt8();                      // 88
  ReadXY4(r, livedirectoryXY);                            // 89
  LiveDirectortCats = r.ReadUInt8();                      // 90
  setNametextLoadSave(r.ReadPString());                   // 91
  dontHighlightAvatars = r.ReadBoolean();                 // 92
  if (!r.AtEnd()) {
    foregroundColor = r.ReadRGB();                        // 93
    backgroundColor = r.ReadRGB();                        // 94
    lockavatar = r.ReadBoolean();                         // 95
  }
  setElement(PalwinXY, 2, r.ReadInt16());                 // 96
  setElement(PalwinXY, 3, r.ReadInt16());
  if (!r.AtEnd()) speechBubbleSpeed = r.ReadUInt8();      // 97
  ReadXY4(r, BrowserWindowXY);                            // 98
  disablePropFading = r.ReadBoolean();                    // 99
  disableIptPropNames = r.ReadBoolean();                  // 100
  (void)r.ReadPString();                                  // 101
  IEversion = r.ReadUInt8();                              // 102
  propeditresizequality = std::uint8_t(r.ReadUInt8() + 2);  // 103
  propeditconstrainproportions = !r.ReadBoolean();        // 104
  ReadXY4(r, authorScriptEditor);                         // 105
  proprequestdelay = r.ReadUInt16();                      // 106
  logalldownloads = r.ReadBoolean();                      // 107
  maxpropdownloadvalue = r.ReadUInt8();                   // 108
  webBrowserSilent = r.ReadBoolean();                     // 109
  disableGPUrendering = r.ReadBoolean();                  // 110
  setChecked(App::StringsbookmarksAutoUpdateBookmarks(), r.ReadBoolean());  // 111
  showHidden = r.ReadBoolean();                           // 112
  showHiddenRooms = true;
  showHiddenUsers = true;
  const std::int16_t editorBytes = r.ReadInt16();         // 113
  externalTextEditor = utf8(r.Read(std::max<std::int16_t>(editorBytes, 0)));
  return volumeByte;
}

void writePositional(BinaryWriteStream& w) {
  w.WriteUInt8(0);                                        // 1
  w.WriteRGB(nametagtextcolor);                           // 2
  w.WriteRGB(nametagbgcolor);                             // 3
  w.WritePString(nametagfontmenu);                        // 4
  w.WriteBoolean(nametagboldbevel);                       // 5
  w.WriteBoolean(nametagbg);                              // 6
  w.WriteBoolean(!antialiasing);                          // 7
  w.WriteBoolean(Maximized);                              // 8
  w.WriteBoolean(dlsound);                                // 9
  w.WritePString(speechfontmenu);                         // 10
  w.WriteUInt8(editpensize);                              // 11
  w.WriteBoolean(false);                                  // 12
  w.WriteBoolean(namechange);                             // 13
  w.WriteBoolean(timestamp);                              // 14
  w.WriteBoolean(enterleave);                             // 15
  w.WritePString(smilefile);                              // 16
  w.WriteUInt8(std::uint8_t(nametagfontsize - 9));        // 17
  w.WriteUInt8(std::uint8_t(speechfontsize - 9));         // 18
  w.WriteRGB(dooroutlinecolor);                           // 19
  w.WriteUInt8(std::uint8_t(encodinglist));               // 20
  w.WritePString(logfontmenu);                            // 21
  w.WriteUInt8(std::uint8_t(logfontsizemenu - 9));        // 22
  w.WriteBoolean(autoop);                                 // 23
  w.WriteBoolean(autostar);                               // 24
  w.WriteBoolean(autolist);                               // 25
  w.WriteUInt8(propeditcolorpickerstyle);                 // 26
  w.WriteBoolean(animation);                              // 27
  w.WriteBoolean(checked(App::OptionsSpeechOn()));        // 28
  w.WriteBoolean(!checked(App::ViewShowNames()));         // 29
  w.WriteBoolean(tabLinks);                               // 30
  w.WriteBoolean(toolbarSmallIcons);                      // 31
  w.WriteBoolean(checked(App::OptionsPropWindow()));      // 32
  w.Write(QByteArray(3, '\0'));                           // 33
  w.WritePString(QStringLiteral("%1.%2.%3")               // 34
                     .arg(AppInfo::MajorVersion)
                     .arg(AppInfo::MinorVersion)
                     .arg(AppInfo::BugVersion));
  w.WriteRGB(editBGcolor);                                // 35
  w.WriteBoolean(!checked(App::ViewSnapWindowtoRoomSize()));  // 36
  w.WriteUInt8(0);                                        // 37
  w.WriteUInt8(std::uint8_t(encodinglist));               // 38
  writePosition(w, ChatlogXY, 4);                         // 39
  writePosition(w, PropwinXY, 4);                         // 40
  writePosition(w, usersXY, 4);                           // 41
  writePosition(w, paintcordinates, 2);                   // 42
  writePosition(w, PalwinXY, 2);                          // 43
  if (AppInfo::XPorOLDER) {                               // 44
    w.WriteBoolean(checked(App::OptionsSoundVolume()));
  } else {
    std::int64_t index = 0;
    for (MenuItem* item = App::Soundvolume(index); item && !item->HasCheckMark; item = App::Soundvolume(index)) {
      ++index;
    }
    w.WriteUInt8(std::uint8_t(index + 1));
  }
  w.WriteRGB(paintcolor);                                 // 45
  w.WriteUInt8(std::uint8_t(paintsize));                  // 46
  w.WriteBoolean(penback);                                // 47
  w.WriteBoolean(!checked(App::OptionsChatLog()));        // 48
  w.WriteBoolean(editpenantialias);                       // 49
  writePosition(w, smileywinXY, 4);                       // 50
  writePosition(w, macrowinXY, 4);                        // 51
  w.WriteBoolean(lockpropcreation);                       // 52
  w.WriteBoolean(proitunes);                              // 53
  w.WriteUInt8(std::uint8_t(propformat));                 // 54
  w.WritePString(propname);                               // 55
  w.WriteBoolean(customcolor);                            // 56
  w.WriteRGB(thecustomcolor);                             // 57
  w.WritePString(homevivivu);                             // 58
  w.WriteInt16(std::int16_t(versionNumber()));            // 59
  w.WriteBoolean(pcheck);                                 // 60
  w.WriteUInt8(std::uint8_t(logstyle));                   // 61
  writePosition(w, bookmarksXY, 4);                       // 62
  w.WriteInt16(0);                                        // 63
  w.WriteInt16(std::int16_t(element(PalwinXY, 2)));
  w.WriteInt16(std::int16_t(element(PalwinXY, 3)));
  w.WriteRGB(editpencolor);                               // 64
  writePosition(w, soundsXY, 4);                          // 65
  w.WriteInt16(0);                                        // 66
  w.WriteBoolean(checked(App::OptionsToolbar()));         // 67
  w.WriteBoolean(logtofile);                              // 68
  writePosition(w, scripterrorXY, 4);                     // 69
  writePosition(w, CyborgwinXY, 4);                       // 70
  w.WriteInt16(std::int16_t(importavatarsize));           // 71
  w.WriteBoolean(superslidelive);                         // 72
  w.WriteBoolean(nametagcustomcolor);                     // 73
  w.WriteBoolean(editflooderase);                         // 74
  w.WriteBoolean(!editcutselection);                      // 75
  w.WriteUInt8(editfilltolerance);                        // 76
  w.WriteUInt8(edittool);                                 // 77
  w.WriteBoolean(!editcheckerboard);                      // 78
  writePosition(w, PropEditWinXY, 4);                     // 79
  w.WriteDouble(smileydate);                              // 80
  w.WriteBoolean(silentpages);                            // 81
  w.WriteBoolean(silentservermessages);                   // 82
  w.WriteBoolean(blocknewroompages);                      // 83
  w.WriteBoolean(bubbleboldtext);                         // 84
  w.WriteBoolean(bubblecentertext);                       // 85
  w.WriteBoolean(editshowNametag);                        // 86
  w.WriteUInt16(catListboxHeight);                        // 87
  w.WriteUInt8(LiveDirectorySize);                        // 88
  writePosition(w, livedirectoryXY, 4);                   // 89
  w.WriteUInt8(LiveDirectortCats);                        // 90
  w.WritePStringBytes(nametextLoadSave());                // 91
  w.WriteBoolean(dontHighlightAvatars);                   // 92
  w.WriteRGB(foregroundColor);                            // 93
  w.WriteRGB(backgroundColor);                            // 94
  w.WriteBoolean(lockavatar);                             // 95
  w.WriteInt16(std::int16_t(element(PalwinXY, 2)));       // 96
  w.WriteInt16(std::int16_t(element(PalwinXY, 3)));
  w.WriteUInt8(speechBubbleSpeed);                        // 97
  writePosition(w, BrowserWindowXY, 4);                   // 98
  w.WriteBoolean(disablePropFading);                      // 99
  w.WriteBoolean(disableIptPropNames);                    // 100
  w.WriteUInt8(0);                                        // 101
  w.WriteUInt8(IEversion);                                // 102
  w.WriteUInt8(std::uint8_t(propeditresizequality - 2));  // 103
  w.WriteBoolean(!propeditconstrainproportions);          // 104
  writePosition(w, authorScriptEditor, 4);                // 105
  w.WriteUInt16(std::uint16_t(proprequestdelay));         // 106
  w.WriteBoolean(logalldownloads);                        // 107
  w.WriteUInt8(maxpropdownloadvalue);                     // 108
  w.WriteBoolean(webBrowserSilent);                       // 109
  w.WriteBoolean(disableGPUrendering);                    // 110
  w.WriteBoolean(checked(App::StringsbookmarksAutoUpdateBookmarks()));  // 111
  w.WriteBoolean(showHidden);                             // 112
  const QByteArray editor = StringUtils::trunkUnicode(externalTextEditor, 32767).toUtf8();  // 113
  w.WriteInt16(std::int16_t(editor.size()));
  w.Write(editor);
}

// ---- Tagged records -------------------------------------------------------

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

QString openProtected(const QByteArray& value) {
  if (value.isEmpty()) return {};
  if (auto plain = Protect::Open(Globals::PrefsFolderForApp().NativePath(), value)) return QString::fromUtf8(*plain);
  // Not ours to open (another machine's file, or a damaged value): the user
  // enters the key again rather than have sealed bytes used as a key.
  LogLine(QStringLiteral("[PREF] saved translation key could not be opened; it is dropped"));
  return {};
}

QByteArray sealProtected(const QString& key) {
  if (key.isEmpty()) return {};
  auto sealed = Protect::Seal(Globals::PrefsFolderForApp().NativePath(), key.toUtf8());
  if (!sealed || sealed->size() > kMaxRecord) {
    LogLine(QStringLiteral("[PREF] translation key not saved: it could not be sealed"));
    return {};
  }
  return *sealed;
}

class RecordWriter final {
 public:
  explicit RecordWriter(BinaryWriteStream& w) : mW(w) {}
  void boolean(int tag, bool v) { head(tag, 1); mW.WriteBoolean(v); }
  void u8(int tag, std::uint8_t v) { head(tag, 1); mW.WriteUInt8(v); }
  void i8(int tag, std::int64_t v) { head(tag, 1); mW.WriteInt8(std::int8_t(v)); }
  void i16(int tag, std::int64_t v) { head(tag, 2); mW.WriteInt16(std::int16_t(v)); }
  void u16(int tag, std::int64_t v) { head(tag, 2); mW.WriteUInt16(std::uint16_t(v)); }
  void i32(int tag, std::int64_t v) { head(tag, 4); mW.WriteInt32(std::int32_t(v)); }
  void i64(int tag, std::int64_t v) { head(tag, 8); mW.WriteInt64(v); }
  void f64(int tag, double v) { head(tag, 8); mW.WriteDouble(v); }
  void position(int tag, const Position& p, size_t count) {
    head(tag, int(count * 2));
    writePosition(mW, p, count);
  }
  void text(int tag, const QString& v) { bytes(tag, StringUtils::trunkUnicode(v, kMaxRecord).toUtf8()); }
  void bytes(int tag, const QByteArray& v) {
    if (v.size() > kMaxRecord) throw OutOfBoundsException(QStringLiteral("settings record too long"));
    head(tag, int(v.size()));
    mW.Write(v);
  }

 private:
  void head(int tag, int length) {
    mW.WriteUInt16(std::uint16_t(tag));
    mW.WriteUInt16(std::uint16_t(length));
  }
  BinaryWriteStream& mW;
};

void writeRecords(BinaryWriteStream& w) {
  w.Write("PTLV");
  w.WriteUInt8(1);
  RecordWriter r(w);
  r.text(1, languageOverride);
  r.boolean(2, showPropIndicators);
  r.boolean(3, syntaxHighlight);
  r.boolean(4, cyborgEditorDark);
  r.boolean(5, chatLogDark);
  r.boolean(6, chatLogClassicMode);
  r.boolean(7, hideDecorations);
  r.f64(10, webEmbedZoom);
  r.boolean(11, webEmbedDisabled);
  r.text(12, webEmbedReaperMode);
  r.boolean(13, webCacheAutoClean);
  r.i32(14, webCacheAutoCleanMB);
  r.boolean(15, webEmbedSoftwareRendering);
  r.boolean(16, webForceLowQuality);
  r.boolean(17, roomAnimDisabled);
  r.boolean(20, debugConsoleEnabled);
  r.i32(21, debugCategoryFlags);
  r.boolean(22, showHiddenRooms);
  r.boolean(23, showHiddenUsers);
  r.boolean(24, crashReportingEnabled);
  r.i32(25, animPropsFps);
  r.i32(26, animBgFps);
  r.position(27, debugConsoleXY, 4);
  r.boolean(30, chatLogEmoticons);
  r.boolean(31, nametagShowMigratedV1);
  r.boolean(32, nametagShowMigratedV2);
  r.boolean(33, checked(App::ViewShowNames()));
  r.boolean(710, discordActivityEnabled);
  r.boolean(711, discordShowVivivu);
  r.boolean(712, discordShowRoomUsers);
  r.boolean(713, discordShowServerUsers);
  r.i8(720, roomFitWindow);
  r.boolean(721, roomFitScreen);
  r.boolean(100, useWebPForProps);
  r.position(101, EmojiPickerXY, 2);
  r.boolean(102, EmojiPickerVisible);
  r.boolean(200, translateEnabled);
  r.text(201, translateTargetLang);
  r.u8(202, translateEngine);
  r.text(210, translateConfigSeedURL1);
  r.text(211, translateConfigSeedURL2);
  r.text(212, translateConfigSeedURL3);
  r.text(213, translateLastConfigJSON);
  r.i64(214, translateLastConfigFetchTime);
  r.boolean(220, translateBubbles);
  r.boolean(221, translateAlwaysOn);
  r.boolean(222, translateCacheInvalidatedV2);
  r.text(223, translateCustomProvider);
  r.bytes(224, sealProtected(translateCustomApiKey));
  r.text(225, translateOpenAIModel);
  r.text(226, translateOutLastLang);
  r.position(103, TranslatorComposerXY, 2);
  r.boolean(104, TranslatorComposerVisible);
  r.boolean(300, bigPropsEnabled);
  r.i32(301, chatInputFontSize);
  r.boolean(302, accessibilityLinkSizes);
  r.text(310, speechVoiceName);
  r.i32(311, speechRate);
  r.i32(312, speechVolume);
  r.boolean(313, speechReadChat);
  r.boolean(314, speechReadWhispers);
  r.boolean(315, speechReadServerMsg);
  r.boolean(316, speechReadRoomMsg);
  r.i32(317, speechMaxLength);
  r.boolean(318, speechReadOwn);
  r.i32(400, currentDecorationID);
  r.position(401, decorationWindowXY, 4);
  r.position(701, giphyWindowXY, 4);
  r.position(50, chatLogPrototypeXY, 4);
  r.boolean(51, chatLogPrototypeVisible);
  r.boolean(52, useNewChatLog);
  r.boolean(53, chatLogTime12h);
  r.boolean(54, chatLogCompactMode);
  r.i32(500, lastSeenWhatsNew);
  r.text(501, debugAuthCacheJSON);
  r.i64(502, debugAuthCacheTime);
  r.boolean(600, autoBackupBag);
  r.i16(601, bagBackupIntervalDays);
  r.i16(602, bagBackupKeepCount);
  r.i64(603, lastBagBackup);
  r.text(604, pendingRestoreBackup);
  r.i8(605, editPropSaveMode);
  r.i8(606, cacheAnimFramesToDisk ? 1 : 0);
  r.text(700, themeName);
  r.boolean(703, fontPrefsResetV1);
  r.boolean(730, rememberTabs);
  r.boolean(731, autoConnectTabs);
  r.bytes(732, {});
  r.bytes(733, savedTabsBlock());
  r.boolean(734, showTabUnread);
  r.boolean(740, linuxChatLogsMoved);
  r.u16(741, autoReconnectMinutes);
  r.u16(742, autoReconnectTries);
  r.bytes(750, clientIdA);
  r.bytes(751, clientIdB);
}

double zoomRule(double v) { return (v < 0.25 || v > 5.0) ? 1.0 : v; }
QString reaperRule(const QString& v) {
  if (v.compare(QLatin1String("destroy"), Qt::CaseInsensitive) == 0) return v;
  if (v.compare(QLatin1String("suspend"), Qt::CaseInsensitive) == 0) return v;
  return QStringLiteral("suspend");
}
std::int64_t cacheMBRule(std::int64_t v) { return (v < 5 || v > 10000) ? 200 : v; }
std::int64_t fpsRule(std::int64_t v) { return (v == 0 || v == 15 || v == 30 || v == 60) ? v : 0; }
void readPositionValue(BinaryReadStream& r, Position& p, size_t count) {
  for (size_t i = 0; i < count; ++i) setElement(p, i, r.ReadInt16());
}

// The smallest length each fixed-width tag needs; a shorter record is
// skipped whole. Text tags take any length.
int valueWidth(int tag) {
  switch (tag) {
    case 10: case 214: case 502: case 603: case 27: case 50: case 401: case 701: case 750: case 751: return 8;
    case 14: case 21: case 25: case 26: case 301: case 311: case 312: case 317: case 400: case 500:
    case 101: case 103: case 40: return 4;
    case 601: case 602: case 741: case 742: return 2;
    case 1: case 12: case 201: case 210: case 211: case 212: case 213: case 223: case 224: case 225:
    case 226: case 310: case 501: case 604: case 700: case 732: case 733: return 0;
    default: return 1;
  }
}

// Applies one record; returns true for tag 33.
bool applyRecord(int tag, const QByteArray& value) {
  if (value.size() < valueWidth(tag)) return false;
  BinaryReadStream r(value);
  switch (tag) {
    case 1: languageOverride = utf8(value); break;
    case 2: showPropIndicators = r.ReadBoolean(); break;
    case 3: syntaxHighlight = r.ReadBoolean(); break;
    case 4: cyborgEditorDark = r.ReadBoolean(); break;
    case 5: chatLogDark = r.ReadBoolean(); break;
    case 6: chatLogClassicMode = r.ReadBoolean(); break;
    case 7: hideDecorations = r.ReadBoolean(); break;
    case 10: webEmbedZoom = zoomRule(r.ReadDouble()); break;
    case 11: webEmbedDisabled = r.ReadBoolean(); break;
    case 12: webEmbedReaperMode = reaperRule(utf8(value)); break;
    case 13: webCacheAutoClean = r.ReadBoolean(); break;
    case 14: webCacheAutoCleanMB = cacheMBRule(r.ReadInt32()); break;
    case 15: webEmbedSoftwareRendering = r.ReadBoolean(); break;
    case 16: webForceLowQuality = r.ReadBoolean(); break;
    case 17: roomAnimDisabled = r.ReadBoolean(); break;
    case 20: debugConsoleEnabled = r.ReadBoolean(); break;
    case 21: debugCategoryFlags = r.ReadInt32(); break;
    case 22: showHiddenRooms = r.ReadBoolean(); break;
    case 23: showHiddenUsers = r.ReadBoolean(); break;
    case 24: crashReportingEnabled = r.ReadBoolean(); break;
    case 25: animPropsFps = fpsRule(r.ReadInt32()); break;
    case 26: animBgFps = fpsRule(r.ReadInt32()); break;
    case 27: readPositionValue(r, debugConsoleXY, 4); break;
    case 30: chatLogEmoticons = r.ReadBoolean(); break;
    case 31: nametagShowMigratedV1 = r.ReadBoolean(); break;
    case 32: nametagShowMigratedV2 = r.ReadBoolean(); break;
    case 33: setChecked(App::ViewShowNames(), r.ReadBoolean()); return true;
    case 40: case 101: readPositionValue(r, EmojiPickerXY, 2); break;
    case 41: case 102: EmojiPickerVisible = r.ReadBoolean(); break;
    case 50: readPositionValue(r, chatLogPrototypeXY, 4); break;
    case 51: chatLogPrototypeVisible = r.ReadBoolean(); break;
    case 52: useNewChatLog = r.ReadBoolean(); break;
    case 53: chatLogTime12h = r.ReadBoolean(); break;
    case 54: chatLogCompactMode = r.ReadBoolean(); break;
    case 100: useWebPForProps = r.ReadBoolean(); break;
    case 103: readPositionValue(r, TranslatorComposerXY, 2); break;
    case 104: TranslatorComposerVisible = r.ReadBoolean(); break;
    case 200: translateEnabled = r.ReadBoolean(); break;
    case 201: translateTargetLang = utf8(value); break;
    case 202: translateEngine = r.ReadUInt8(); break;
    case 210: translateConfigSeedURL1 = utf8(value); break;
    case 211: translateConfigSeedURL2 = utf8(value); break;
    case 212: translateConfigSeedURL3 = utf8(value); break;
    case 213: translateLastConfigJSON = utf8(value); break;
    case 214: translateLastConfigFetchTime = r.ReadInt64(); break;
    case 220: translateBubbles = r.ReadBoolean(); break;
    case 221: translateAlwaysOn = r.ReadBoolean(); break;
    case 222: translateCacheInvalidatedV2 = r.ReadBoolean(); break;
    case 223: translateCustomProvider = utf8(value); break;
    case 224: translateCustomApiKey = openProtected(value); break;
    case 225: translateOpenAIModel = utf8(value); break;
    case 226: translateOutLastLang = utf8(value); break;
    case 300: bigPropsEnabled = r.ReadBoolean(); break;
    case 301: { const auto v = r.ReadInt32(); chatInputFontSize = (v < 9 || v > 36) ? 14 : v; break; }
    case 302: accessibilityLinkSizes = r.ReadBoolean(); break;
    case 310: speechVoiceName = utf8(value); break;
    case 311: { const auto v = r.ReadInt32(); speechRate = (v < 50 || v > 200) ? 100 : v; break; }
    case 312: { const auto v = r.ReadInt32(); speechVolume = (v < 0 || v > 100) ? 80 : v; break; }
    case 313: speechReadChat = r.ReadBoolean(); break;
    case 314: speechReadWhispers = r.ReadBoolean(); break;
    case 315: speechReadServerMsg = r.ReadBoolean(); break;
    case 316: speechReadRoomMsg = r.ReadBoolean(); break;
    case 317: speechMaxLength = std::clamp<std::int64_t>(r.ReadInt32(), 0, 10000); break;
    case 318: speechReadOwn = r.ReadBoolean(); break;
    case 400: currentDecorationID = std::max<std::int64_t>(r.ReadInt32(), 0); break;
    case 401: readPositionValue(r, decorationWindowXY, 4); break;
    case 500: lastSeenWhatsNew = r.ReadInt32(); break;
    case 501: debugAuthCacheJSON = utf8(value); break;
    case 502: debugAuthCacheTime = r.ReadInt64(); break;
    case 600: autoBackupBag = r.ReadBoolean(); break;
    case 601: { const auto v = r.ReadInt16(); bagBackupIntervalDays = v < 0 ? 7 : std::min<std::int64_t>(v, 365); break; }
    case 602: bagBackupKeepCount = std::clamp<std::int64_t>(r.ReadInt16(), 1, 5); break;
    case 603: lastBagBackup = r.ReadInt64(); break;
    case 604: pendingRestoreBackup = utf8(value); break;
    case 605: { const auto v = r.ReadInt8(); editPropSaveMode = (v < 0 || v > 2) ? 0 : v; break; }
    case 606: cacheAnimFramesToDisk = r.ReadInt8() != 0; break;
    case 700: themeName = utf8(value); break;
    case 701: readPositionValue(r, giphyWindowXY, 4); break;
    case 703: fontPrefsResetV1 = r.ReadBoolean(); break;
    case 710: discordActivityEnabled = r.ReadBoolean(); break;
    case 711: discordShowVivivu = r.ReadBoolean(); break;
    case 712: discordShowRoomUsers = r.ReadBoolean(); break;
    case 713: discordShowServerUsers = r.ReadBoolean(); break;
    case 720: roomFitWindow = r.ReadInt8(); break;
    case 721: roomFitScreen = r.ReadBoolean(); break;
    case 730: rememberTabs = r.ReadBoolean(); break;
    case 731: autoConnectTabs = r.ReadBoolean(); break;
    case 733: readSavedTabs(value); break;
    case 734: showTabUnread = r.ReadBoolean(); break;
    case 740: linuxChatLogsMoved = r.ReadBoolean(); break;
    case 741: autoReconnectMinutes = r.ReadUInt16(); break;
    case 742: autoReconnectTries = r.ReadUInt16(); break;
    case 750: clientIdA = value.left(8); break;
    case 751: clientIdB = value.left(8); break;
    default: break;
  }
  return false;
}

void readRecords(BinaryReadStream& r) {
  bool sawShowNames = false;
  for (;;) {
    if (r.Remaining() < 4) break;
    const int tag = r.ReadUInt16();
    const int length = r.ReadUInt16();
    if (r.Remaining() < length) break;
    sawShowNames |= applyRecord(tag, r.Read(length));
  }
  if (!sawShowNames) setChecked(App::ViewShowNames(), true);
}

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
    case 6:
      useWebPForProps = r.ReadBoolean();
      [[fallthrough]];
    case 5:
      readPositionValue(r, EmojiPickerXY, 2);
      EmojiPickerVisible = r.ReadBoolean();
      break;
    case 1:
      useWebPForProps = r.ReadBoolean();
      break;
    default:
      break;
  }
}

QByteArray readWholeFile(const QString& path) {
  QFile f(path);
  if (!f.open(QIODevice::ReadOnly)) {
    throw IOException(QStringLiteral("cannot open the settings file: ") + f.errorString());
  }
  QByteArray bytes = f.readAll();
  if (f.error() != QFileDevice::NoError) {
    throw IOException(QStringLiteral("cannot read the settings file: ") + f.errorString());
  }
  return bytes;
}

// A settings file that could not be read is kept once beside the others,
// so the save that follows cannot destroy what might still be recovered.
void keepDamagedFile(const QString& path) {
  std::error_code ec;
  const std::filesystem::path from(QFile::encodeName(path).toStdString());
  std::filesystem::path to = from;
  to += ".bad";
  std::filesystem::remove_all(to, ec);
  std::filesystem::rename(from, to, ec);
}

}  // namespace

// ---- Public operations ----------------------------------------------------

bool defaultsettings() {
  const QScreen* screen = QGuiApplication::primaryScreen();
  const QRect full = screen ? screen->geometry() : QRect(0, 0, 1024, 768);
  const QRect available = screen ? screen->availableGeometry() : full;
  return defaultsettings(full, available);
}

bool defaultsettings(const QRect& screen, const QRect& available) {
  nametextAry.clear();
  setNametext(AppInfo::ProductName() + u' ' + Strings::user());
  backgroundColor = QColor(0xD4, 0xD4, 0xD4);
  homevivivu = DefaultHomeServer();
  disableIptPropNames = true;
  propname = AppInfo::ProductName() + u' ' + Strings::prop();
  smilefile = QStringLiteral("defaultsmileys.png");
  setElement(PalwinXY, 0, screen.height() - available.height() + 25);
  setElement(PalwinXY, 1, screen.width() - available.width() + 25);
  setElement(ChatlogXY, 0, element(PalwinXY, 0) + 75);
  setElement(ChatlogXY, 1, std::max<std::int64_t>(element(PalwinXY, 1) + 975, 0));
  fillAlpha = 255;
  penAlpha = 255;
  nametagfontmenu = QStringLiteral("Arial");
  nametagboldbevel = true;
  nametagbg = false;
  Maximized = false;
  dlsound = false;
  speechfontmenu = QStringLiteral("Tahoma");
  nametagfontsize = 14;
  speechfontsize = 13;
  dooroutlinecolor = QColor(0xFF, 0xFF, 0xFF);
  logfontmenu = QStringLiteral("Arial");
  logfontsizemenu = 13;
  autoop = true;
  autostar = false;
  autolist = false;
  propeditcolorpickerstyle = 0;
  animation = false;
  tabLinks = false;
  toolbarSmallIcons = false;
  paintcolor = QColor(0xFF, 0x00, 0x00);
  thecustomcolor = QColor(0x50, 0x50, 0xFF);
  editpencolor = QColor(0xFF, 0x00, 0x00);
  editcheckerboard = false;
  silentpages = false;
  silentservermessages = false;
  blocknewroompages = false;
  bubbleboldtext = false;
  bubblecentertext = true;
  dontHighlightAvatars = false;
  roomFitWindow = 0;
  roomFitScreen = false;
  rememberTabs = false;
  autoConnectTabs = false;
  autoReconnectMinutes = 0;
  autoReconnectTries = 5;
  showTabUnread = true;
  savedTabs.clear();
  speechBubbleSpeed = 133;
  disablePropFading = false;
  IEversion = 0;
  propeditresizequality = 2;
  propeditconstrainproportions = true;
  proprequestdelay = 100;
  logalldownloads = false;
  maxpropdownloadvalue = 2;
  webBrowserSilent = false;
  disableGPUrendering = true;
  showHidden = true;
  showHiddenRooms = true;
  showHiddenUsers = true;
  externalTextEditor.clear();

  setChecked(App::ViewShowNames(), true);
  setChecked(App::ViewSnapWindowtoRoomSize(), true);
  setChecked(App::OptionsChatLog(), true);
  setChecked(App::OptionsPropWindow(), false);
  setChecked(App::OptionsToolbar(), true);
  setChecked(App::OptionsSpeechOn(), false);
  if (AppInfo::XPorOLDER) {
    setChecked(App::OptionsSoundVolume(), true);
  } else {
    for (std::int64_t i = 0; MenuItem* item = App::Soundvolume(i); ++i) item->HasCheckMark = false;
    setChecked(App::Soundvolume(10), true);
  }
  return true;
}

bool LoadSettings(const QString& path) {
  if (path.isEmpty() || !QFileInfo::exists(path)) {
    const bool result = defaultsettings();
    applyAfterLoading(0);
    return result;
  }
  try {
    BinaryReadStream r(readWholeFile(path));
    const int volumeByte = readPositional(r);
    if (!r.AtEnd() && r.Remaining() >= 5) {
      const qsizetype mark = r.Position();
      if (r.Read(4) == "PTLV") {
        (void)r.ReadUInt8();
        readRecords(r);
      } else {
        r.setPosition(mark);
        readOlderTail(r);
      }
    }
    applyAfterLoading(volumeByte);
    return false;
  } catch (const std::exception& e) {
    const auto* rt = dynamic_cast<const RuntimeException*>(&e);
    LogLine(QStringLiteral("[PREF] settings file unreadable (%1); defaults applied, file kept as Settings.bad")
                .arg(rt ? rt->Type() : QStringLiteral("error")));
    keepDamagedFile(path);
    ShowMessage(QStringLiteral("Error loading settings, setting to defaults..."));
    const bool result = defaultsettings();
    EnsureClientIds();
    return result;
  }
}

void SaveSettings(const QString& tmpPath) {
  if (tmpPath.isEmpty()) return;
  BinaryWriteStream w;
  writePositional(w);
  writeRecords(w);
  WriteAndSwap(tmpPath, w.Bytes(), true);
}

void ReadXY4(BinaryReadStream& stream, Position& position) {
  for (size_t i = 0; i < 4; ++i) setElement(position, i, stream.ReadInt16());
}

QString DecodeStoredText(const QByteArray& bytes) {
  if (IsValidUTF8(bytes)) return QString::fromUtf8(bytes);
  return TextEncoding::Windows1252().decode(bytes);
}

std::int64_t webCacheAutoCleanLimitMB() { return webCacheAutoCleanMB < 10 ? 200 : webCacheAutoCleanMB; }

QString BrowserAgentFor(std::int64_t ieVersion) {
  switch (ieVersion) {
    case 1:
      return QStringLiteral("Mozilla/5.0 (Windows NT 10.0; Win64; x64; rv:124.0) Gecko/20100101 Firefox/124.0");
    case 2:
      return QStringLiteral(
          "Mozilla/5.0 (Windows NT 10.0; Win64; x64) AppleWebKit/537.36 (KHTML, like Gecko) "
          "Chrome/124.0.0.0 Safari/537.36 Edg/124.0.0.0");
    case 3:
    case 4:
      return {};
    default:
      return QStringLiteral(
          "Mozilla/5.0 (Windows NT 10.0; Win64; x64) AppleWebKit/537.36 (KHTML, like Gecko) "
          "Chrome/124.0.0.0 Safari/537.36");
  }
}

std::int64_t BrowserModeFor(std::int64_t ieVersion) {
  if (ieVersion == 3) return 11001;
  if (ieVersion == 4) return 10001;
  return 12001;
}

}  // namespace Pref
