#include "common/PrefSettingsFile.h"

#include "common/AppInfo.h"
#include "common/BinaryStream.h"
#include "common/PrefEncoding.h"
#include "common/PrefFiles.h"
#include "common/PrefNotice.h"
#include "common/PrefSettingsRecords.h"
#include "common/RuntimeException.h"
#include "common/StringUtils.h"
#include "common/Strings.h"

#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QScreen>

#include <filesystem>

namespace Pref {
namespace {

// ---- Small helpers --------------------------------------------------------

std::int64_t element(const Position& p, size_t i) { return i < p.size() ? p[i] : 0; }

void setElement(Position& p, size_t i, std::int64_t v) {
  if (i < p.size()) p[i] = v;
}

// The volume byte holds the level + 1 (every system this program runs on
// has the eleven levels, never the older on/off switch); anything else is
// the loudest level.
std::int64_t volumeLevel(int volumeByte) { return (volumeByte == 0 || volumeByte > 11) ? 10 : volumeByte - 1; }

QString utf8(const QByteArray& bytes) { return QString::fromUtf8(bytes); }

// ---- Adjustments after loading -------------------------------------------

void applyAfterLoading() {
  const auto ie = std::int64_t(IEversion);
  Pref::IEbrowser(BrowserModeFor(ie));
  Pref::SetBrowserUA(BrowserAgentFor(ie));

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

void readPositional(BinaryReadStream& r) {
  setNametext(utf8(r.ReadPString()));       // 1
  nametagtextcolor = r.ReadRGB();           // 2
  nametagbgcolor = r.ReadRGB();             // 3
  nametagfontmenu = utf8(r.ReadPString());  // 4
  nametagboldbevel = r.ReadBoolean();       // 5
  nametagbg = r.ReadBoolean();              // 6
  antialiasing = !r.ReadBoolean();          // 7
  Maximized = r.ReadBoolean();              // 8
  MaximizedFromFile = Maximized;
  dlsound = r.ReadBoolean();                      // 9
  speechfontmenu = utf8(r.ReadPString());         // 10
  editpensize = r.ReadUInt8();                    // 11
  (void)r.ReadBoolean();                          // 12
  namechange = r.ReadBoolean();                   // 13
  timestamp = r.ReadBoolean();                    // 14
  enterleave = r.ReadBoolean();                   // 15
  smilefile = utf8(r.ReadPString());              // 16
  nametagfontsize = r.ReadUInt8() + 9;            // 17
  speechfontsize = r.ReadUInt8() + 9;             // 18
  dooroutlinecolor = r.ReadRGB();                 // 19
  encodinglist = r.ReadUInt8();                   // 20
  logfontmenu = utf8(r.ReadPString());            // 21
  logfontsizemenu = r.ReadUInt8() + 9;            // 22
  autoop = r.ReadBoolean();                       // 23
  autostar = r.ReadBoolean();                     // 24
  autolist = r.ReadBoolean();                     // 25
  propeditcolorpickerstyle = r.ReadUInt8();       // 26
  animation = r.ReadBoolean();                    // 27
  speechOn = r.ReadBoolean();                     // 28
  showNames = !r.ReadBoolean();                   // 29
  tabLinks = r.ReadBoolean();                     // 30
  toolbarSmallIcons = r.ReadBoolean();            // 31
  propWindowOpen = r.ReadBoolean();               // 32
  (void)r.Read(3);                                // 33
  (void)r.ReadPString();                          // 34
  editBGcolor = r.ReadRGB();                      // 35
  snapWindowToRoomSize = !r.ReadBoolean();        // 36
  (void)r.ReadPString();                          // 37
  encodinglist = r.ReadUInt8();                   // 38
  ReadXY4(r, ChatlogXY);                          // 39
  ReadXY4(r, PropwinXY);                          // 40
  ReadXY4(r, usersXY);                            // 41
  setElement(paintcordinates, 0, r.ReadInt16());  // 42
  setElement(paintcordinates, 1, r.ReadInt16());
  setElement(PalwinXY, 0, r.ReadInt16());  // 43
  setElement(PalwinXY, 1, r.ReadInt16());
  soundVolumeLevel = volumeLevel(r.ReadUInt8());  // 44
  paintcolor = r.ReadRGB();                       // 45
  paintsize = r.ReadUInt8();                      // 46
  penback = r.ReadBoolean();                      // 47
  chatLogOpen = !r.ReadBoolean();                 // 48
  editpenantialias = r.ReadBoolean();             // 49
  setElement(smileywinXY, 0, r.ReadInt16());      // 50: place only
  setElement(smileywinXY, 1, r.ReadInt16());
  setElement(smileywinXY, 2, 0);
  setElement(smileywinXY, 3, 0);
  (void)r.Read(4);
  ReadXY4(r, macrowinXY);                           // 51
  lockpropcreation = r.ReadBoolean();               // 52
  proitunes = r.ReadBoolean();                      // 53
  propformat = r.ReadUInt8();                       // 54
  propname = utf8(r.ReadPString());                 // 55
  customcolor = r.ReadBoolean();                    // 56
  thecustomcolor = r.ReadRGB();                     // 57
  homevivivu = utf8(r.ReadPString());               // 58
  (void)r.ReadUInt16();                             // 59
  pcheck = r.ReadBoolean();                         // 60
  logstyle = r.ReadUInt8();                         // 61
  ReadXY4(r, bookmarksXY);                          // 62
  (void)r.Read(6);                                  // 63
  editpencolor = r.ReadRGB();                       // 64
  ReadXY4(r, soundsXY);                             // 65
  (void)r.ReadInt16();                              // 66
  toolbarShown = r.ReadBoolean();                   // 67
  logtofile = r.ReadBoolean();                      // 68
  ReadXY4(r, scripterrorXY);                        // 69
  ReadXY4(r, CyborgwinXY);                          // 70
  importavatarsize = std::uint16_t(r.ReadInt16());  // 71
  superslidelive = r.ReadBoolean();                 // 72
  nametagcustomcolor = r.ReadBoolean();             // 73
  editflooderase = r.ReadBoolean();                 // 74
  editcutselection = !r.ReadBoolean();              // 75
  editfilltolerance = r.ReadUInt8();                // 76
  edittool = r.ReadUInt8();                         // 77
  editcheckerboard = !r.ReadBoolean();              // 78
  ReadXY4(r, PropEditWinXY);                        // 79
  smileydate = r.ReadDouble();                      // 80
  silentpages = r.ReadBoolean();                    // 81
  silentservermessages = r.ReadBoolean();           // 82
  blocknewroompages = r.ReadBoolean();              // 83
  bubbleboldtext = r.ReadBoolean();                 // 84
  bubblecentertext = r.ReadBoolean();               // 85
  editshowNametag = r.ReadBoolean();                // 86
  catListboxHeight = r.ReadUInt16();                // 87
  LiveDirectorySize = r.ReadUInt8();                // 88
  ReadXY4(r, livedirectoryXY);                      // 89
  LiveDirectortCats = r.ReadUInt8();                // 90
  setNametextLoadSave(r.ReadPString());             // 91
  dontHighlightAvatars = r.ReadBoolean();           // 92
  if (!r.AtEnd()) {
    foregroundColor = r.ReadRGB();  // 93
    backgroundColor = r.ReadRGB();  // 94
    lockavatar = r.ReadBoolean();   // 95
  }
  setElement(PalwinXY, 2, r.ReadInt16());  // 96
  setElement(PalwinXY, 3, r.ReadInt16());
  if (!r.AtEnd()) speechBubbleSpeed = r.ReadUInt8();        // 97
  ReadXY4(r, BrowserWindowXY);                              // 98
  disablePropFading = r.ReadBoolean();                      // 99
  disableIptPropNames = r.ReadBoolean();                    // 100
  (void)r.ReadPString();                                    // 101
  IEversion = r.ReadUInt8();                                // 102
  propeditresizequality = std::uint8_t(r.ReadUInt8() + 2);  // 103
  propeditconstrainproportions = !r.ReadBoolean();          // 104
  ReadXY4(r, authorScriptEditor);                           // 105
  proprequestdelay = r.ReadUInt16();                        // 106
  logalldownloads = r.ReadBoolean();                        // 107
  maxpropdownloadvalue = r.ReadUInt8();                     // 108
  webBrowserSilent = r.ReadBoolean();                       // 109
  disableGPUrendering = r.ReadBoolean();                    // 110
  autoUpdateBookmarks = r.ReadBoolean();                    // 111
  showHidden = r.ReadBoolean();                             // 112
  showHiddenRooms = true;
  showHiddenUsers = true;
  const std::int16_t editorBytes = r.ReadInt16();  // 113
  externalTextEditor = utf8(r.Read(std::max<std::int16_t>(editorBytes, 0)));
}

void writePositional(BinaryWriteStream& w) {
  w.WriteUInt8(0);                                  // 1
  w.WriteRGB(nametagtextcolor);                     // 2
  w.WriteRGB(nametagbgcolor);                       // 3
  w.WritePString(nametagfontmenu);                  // 4
  w.WriteBoolean(nametagboldbevel);                 // 5
  w.WriteBoolean(nametagbg);                        // 6
  w.WriteBoolean(!antialiasing);                    // 7
  w.WriteBoolean(Maximized);                        // 8
  w.WriteBoolean(dlsound);                          // 9
  w.WritePString(speechfontmenu);                   // 10
  w.WriteUInt8(editpensize);                        // 11
  w.WriteBoolean(false);                            // 12
  w.WriteBoolean(namechange);                       // 13
  w.WriteBoolean(timestamp);                        // 14
  w.WriteBoolean(enterleave);                       // 15
  w.WritePString(smilefile);                        // 16
  w.WriteUInt8(std::uint8_t(nametagfontsize - 9));  // 17
  w.WriteUInt8(std::uint8_t(speechfontsize - 9));   // 18
  w.WriteRGB(dooroutlinecolor);                     // 19
  w.WriteUInt8(std::uint8_t(encodinglist));         // 20
  w.WritePString(logfontmenu);                      // 21
  w.WriteUInt8(std::uint8_t(logfontsizemenu - 9));  // 22
  w.WriteBoolean(autoop);                           // 23
  w.WriteBoolean(autostar);                         // 24
  w.WriteBoolean(autolist);                         // 25
  w.WriteUInt8(propeditcolorpickerstyle);           // 26
  w.WriteBoolean(animation);                        // 27
  w.WriteBoolean(speechOn);                         // 28
  w.WriteBoolean(!showNames);                       // 29
  w.WriteBoolean(tabLinks);                         // 30
  w.WriteBoolean(toolbarSmallIcons);                // 31
  w.WriteBoolean(propWindowOpen);                   // 32
  w.Write(QByteArray(3, '\0'));                     // 33
  w.WritePString(QStringLiteral("%1.%2.%3")         // 34
                     .arg(AppInfo::MajorVersion)
                     .arg(AppInfo::MinorVersion)
                     .arg(AppInfo::BugVersion));
  w.WriteRGB(editBGcolor);                           // 35
  w.WriteBoolean(!snapWindowToRoomSize);             // 36
  w.WriteUInt8(0);                                   // 37
  w.WriteUInt8(std::uint8_t(encodinglist));          // 38
  WriteXY(w, ChatlogXY, 4);                          // 39
  WriteXY(w, PropwinXY, 4);                          // 40
  WriteXY(w, usersXY, 4);                            // 41
  WriteXY(w, paintcordinates, 2);                    // 42
  WriteXY(w, PalwinXY, 2);                           // 43
  w.WriteUInt8(std::uint8_t(soundVolumeLevel + 1));  // 44
  w.WriteRGB(paintcolor);                            // 45
  w.WriteUInt8(std::uint8_t(paintsize));             // 46
  w.WriteBoolean(penback);                           // 47
  w.WriteBoolean(!chatLogOpen);                      // 48
  w.WriteBoolean(editpenantialias);                  // 49
  WriteXY(w, smileywinXY, 4);                        // 50
  WriteXY(w, macrowinXY, 4);                         // 51
  w.WriteBoolean(lockpropcreation);                  // 52
  w.WriteBoolean(proitunes);                         // 53
  w.WriteUInt8(std::uint8_t(propformat));            // 54
  w.WritePString(propname);                          // 55
  w.WriteBoolean(customcolor);                       // 56
  w.WriteRGB(thecustomcolor);                        // 57
  w.WritePString(homevivivu);                        // 58
  w.WriteInt16(std::int16_t(versionNumber()));       // 59
  w.WriteBoolean(pcheck);                            // 60
  w.WriteUInt8(std::uint8_t(logstyle));              // 61
  WriteXY(w, bookmarksXY, 4);                        // 62
  w.WriteInt16(0);                                   // 63
  w.WriteInt16(std::int16_t(element(PalwinXY, 2)));
  w.WriteInt16(std::int16_t(element(PalwinXY, 3)));
  w.WriteRGB(editpencolor);                          // 64
  WriteXY(w, soundsXY, 4);                           // 65
  w.WriteInt16(0);                                   // 66
  w.WriteBoolean(toolbarShown);                      // 67
  w.WriteBoolean(logtofile);                         // 68
  WriteXY(w, scripterrorXY, 4);                      // 69
  WriteXY(w, CyborgwinXY, 4);                        // 70
  w.WriteInt16(std::int16_t(importavatarsize));      // 71
  w.WriteBoolean(superslidelive);                    // 72
  w.WriteBoolean(nametagcustomcolor);                // 73
  w.WriteBoolean(editflooderase);                    // 74
  w.WriteBoolean(!editcutselection);                 // 75
  w.WriteUInt8(editfilltolerance);                   // 76
  w.WriteUInt8(edittool);                            // 77
  w.WriteBoolean(!editcheckerboard);                 // 78
  WriteXY(w, PropEditWinXY, 4);                      // 79
  w.WriteDouble(smileydate);                         // 80
  w.WriteBoolean(silentpages);                       // 81
  w.WriteBoolean(silentservermessages);              // 82
  w.WriteBoolean(blocknewroompages);                 // 83
  w.WriteBoolean(bubbleboldtext);                    // 84
  w.WriteBoolean(bubblecentertext);                  // 85
  w.WriteBoolean(editshowNametag);                   // 86
  w.WriteUInt16(catListboxHeight);                   // 87
  w.WriteUInt8(LiveDirectorySize);                   // 88
  WriteXY(w, livedirectoryXY, 4);                    // 89
  w.WriteUInt8(LiveDirectortCats);                   // 90
  w.WritePStringBytes(nametextLoadSave());           // 91
  w.WriteBoolean(dontHighlightAvatars);              // 92
  w.WriteRGB(foregroundColor);                       // 93
  w.WriteRGB(backgroundColor);                       // 94
  w.WriteBoolean(lockavatar);                        // 95
  w.WriteInt16(std::int16_t(element(PalwinXY, 2)));  // 96
  w.WriteInt16(std::int16_t(element(PalwinXY, 3)));
  w.WriteUInt8(speechBubbleSpeed);                                                          // 97
  WriteXY(w, BrowserWindowXY, 4);                                                           // 98
  w.WriteBoolean(disablePropFading);                                                        // 99
  w.WriteBoolean(disableIptPropNames);                                                      // 100
  w.WriteUInt8(0);                                                                          // 101
  w.WriteUInt8(IEversion);                                                                  // 102
  w.WriteUInt8(std::uint8_t(propeditresizequality - 2));                                    // 103
  w.WriteBoolean(!propeditconstrainproportions);                                            // 104
  WriteXY(w, authorScriptEditor, 4);                                                        // 105
  w.WriteUInt16(std::uint16_t(proprequestdelay));                                           // 106
  w.WriteBoolean(logalldownloads);                                                          // 107
  w.WriteUInt8(maxpropdownloadvalue);                                                       // 108
  w.WriteBoolean(webBrowserSilent);                                                         // 109
  w.WriteBoolean(disableGPUrendering);                                                      // 110
  w.WriteBoolean(autoUpdateBookmarks);                                                      // 111
  w.WriteBoolean(showHidden);                                                               // 112
  const QByteArray editor = StringUtils::trunkUnicode(externalTextEditor, 32767).toUtf8();  // 113
  w.WriteInt16(std::int16_t(editor.size()));
  w.Write(editor);
}

// A settings file that could not be read (or is no regular file, or far too
// large for one) is kept once beside the others, so the save that follows
// cannot destroy what might still be recovered.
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

  showNames = true;
  snapWindowToRoomSize = true;
  chatLogOpen = true;
  propWindowOpen = false;
  toolbarShown = true;
  speechOn = false;
  soundVolumeLevel = 10;
  return true;
}

bool LoadSettings(const QString& path) {
  if (path.isEmpty() || !QFileInfo::exists(path)) {
    const bool result = defaultsettings();
    applyAfterLoading();
    return result;
  }
  try {
    BinaryReadStream r(ReadSettingsFile(path));
    readPositional(r);
    ReadSettingsTail(r);
    applyAfterLoading();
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
  WriteSettingsRecords(w);
  WriteAndSwap(tmpPath, w.Bytes(), true);
}

void ReadXY4(BinaryReadStream& stream, Position& position) { ReadXY(stream, position, 4); }

void ReadXY(BinaryReadStream& stream, Position& position, size_t count) {
  for (size_t i = 0; i < count; ++i) setElement(position, i, stream.ReadInt16());
}

void WriteXY(BinaryWriteStream& stream, const Position& position, size_t count) {
  for (size_t i = 0; i < count; ++i) stream.WriteInt16(std::int16_t(element(position, i)));
}

QString DecodeStoredText(const QByteArray& bytes) {
  if (IsValidUTF8(bytes)) return QString::fromUtf8(bytes);
  return TextEncoding::Windows1252().decode(bytes);
}

std::int64_t webCacheAutoCleanLimitMB() { return webCacheAutoCleanMB < 10 ? 200 : webCacheAutoCleanMB; }

QString BrowserAgentFor(std::int64_t ieVersion) {
  switch (ieVersion) {
    case 1: return QStringLiteral("Mozilla/5.0 (Windows NT 10.0; Win64; x64; rv:124.0) Gecko/20100101 Firefox/124.0");
    case 2:
      return QStringLiteral(
          "Mozilla/5.0 (Windows NT 10.0; Win64; x64) AppleWebKit/537.36 (KHTML, like Gecko) "
          "Chrome/124.0.0.0 Safari/537.36 Edg/124.0.0.0");
    case 3:
    case 4: return {};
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
