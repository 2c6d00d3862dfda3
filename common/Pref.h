#pragma once
// The settings. Any part of the program reads and sets these fields directly
// and asks the store to save (PrefFiles.h). They live on the main thread only.
//
// Colours are stored without alpha: what the settings file gives back is
// opaque. A window position is top, left, height, width in screen pixels;
// all 0 means it was never saved.
#include <QByteArray>
#include <QColor>
#include <QMap>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>
#include <vector>

// Every setting with its type and the value it holds when the program
// starts: X(type, name, initial value).
#define QH_PREF_SETTINGS(X) \
  /* Identity, servers and connections */ \
  X(QStringList, nametextAry, QStringList()) /* the user's names, current first, at most 10 */ \
  X(QString, homevivivu, QString())          /* the home server opened at start-up */ \
  X(QStringList, connecthistory, QStringList()) \
  X(QString, profile, QString()) \
  X(bool, proitunes, false) \
  X(bool, autoop, true) \
  X(bool, autostar, false) \
  /* The two client-identity blocks of the logon: 8 random bytes each, */ \
  /* made at first start (EnsureClientIds). */ \
  X(QByteArray, clientIdA, QByteArray()) \
  X(QByteArray, clientIdB, QByteArray()) \
  /* Saved operator passwords (keyed by host:port) and login credentials. In */ \
  /* memory they hold the values the rooms send; on disk they are sealed. */ \
  X(QStringList, autooplist, QStringList()) \
  X(QStringList, autooplistPass, QStringList()) \
  X(QStringList, autoauthlist, QStringList()) \
  X(QStringList, autoauthlistPass, QStringList()) \
  X(bool, autolist, false) \
  X(std::int64_t, BlowInfoFlags, 0) \
  X(std::int64_t, encodinglist, 0) \
  X(bool, tabLinks, false) /* handed-over addresses open in a new tab */ \
  X(bool, rememberTabs, false) \
  X(bool, autoConnectTabs, false) \
  X(QStringList, savedTabs, QStringList()) \
  X(bool, showTabUnread, true) \
  X(std::int64_t, autoReconnectMinutes, 0) \
  X(std::int64_t, autoReconnectTries, 5) \
  X(QString, languageOverride, QString()) \
  /* Chat, balloons and logs */ \
  X(QString, speechfontmenu, QString()) \
  X(std::int64_t, speechfontsize, 0) \
  X(std::uint8_t, speechBubbleSpeed, 0) \
  X(bool, bubbleboldtext, false) \
  X(bool, bubblecentertext, true) \
  X(bool, customcolor, false) \
  X(QColor, thecustomcolor, QColor(0, 0, 0)) \
  X(QString, logfontmenu, QStringLiteral("Arial")) /* chat-log font */ \
  X(std::int64_t, logfontsizemenu, 13) \
  X(std::int64_t, logstyle, 0) \
  X(bool, logtofile, true) \
  X(bool, timestamp, false) \
  X(bool, namechange, false) \
  X(bool, enterleave, false) \
  X(bool, silentpages, false) \
  X(bool, silentservermessages, false) \
  X(bool, blocknewroompages, false) \
  X(bool, dlsound, false) \
  X(bool, logalldownloads, false) \
  X(std::int64_t, chatInputFontSize, 14) \
  X(bool, accessibilityLinkSizes, false) \
  X(bool, useNewChatLog, true) \
  X(bool, chatLogPrototypeVisible, false) \
  X(bool, chatLogClassicMode, false) \
  X(bool, chatLogCompactMode, false) \
  X(bool, chatLogTime12h, false) \
  X(bool, chatLogEmoticons, true) \
  X(bool, chatLogDark, false) \
  X(bool, linuxChatLogsMoved, false) \
  /* Name tags, room view and animation */ \
  X(QColor, nametagtextcolor, QColor(0, 0, 0)) \
  X(QColor, nametagbgcolor, QColor(0, 0, 0)) \
  X(QString, nametagfontmenu, QString()) \
  X(std::int64_t, nametagfontsize, 0) \
  X(bool, nametagboldbevel, false) \
  X(bool, nametagbg, false) \
  X(bool, nametagcustomcolor, false) \
  X(bool, nametagShowMigratedV1, false) \
  X(bool, nametagShowMigratedV2, false) \
  X(QColor, dooroutlinecolor, QColor(255, 255, 255)) \
  X(bool, dontHighlightAvatars, false) \
  X(bool, animation, false) /* true: worn props do not animate */ \
  X(bool, roomAnimDisabled, false) \
  X(std::int64_t, animPropsFps, 0) \
  X(std::int64_t, animBgFps, 0) \
  X(bool, cacheAnimFramesToDisk, true) \
  X(bool, superslidelive, false) \
  X(bool, lockavatar, false) \
  X(std::int64_t, roomFitWindow, 0) \
  X(bool, roomFitScreen, false) \
  X(bool, hideDecorations, false) \
  X(std::int64_t, currentDecorationID, 0) \
  X(bool, antialiasing, false) \
  X(bool, Maximized, false) \
  X(bool, MaximizedFromFile, false) \
  X(QColor, backgroundColor, QColor(0, 0, 0)) \
  X(QColor, foregroundColor, QColor(255, 255, 255)) \
  X(bool, showPropIndicators, false) \
  /* Props and the prop bag */ \
  X(QString, propname, QString()) \
  X(std::int64_t, propformat, 0) \
  X(bool, lockpropcreation, false) \
  X(std::uint16_t, importavatarsize, 0) \
  X(bool, disablePropFading, false) \
  X(bool, disableIptPropNames, false) \
  X(std::int64_t, proprequestdelay, 0) \
  X(std::uint8_t, maxpropdownloadvalue, 0) \
  X(bool, bigPropsEnabled, false) \
  X(bool, useWebPForProps, false) \
  X(std::int8_t, editPropSaveMode, 0) \
  X(bool, autoBackupBag, false) \
  X(std::int64_t, bagBackupIntervalDays, 7) \
  X(std::int64_t, bagBackupKeepCount, 1) \
  X(std::int64_t, lastBagBackup, 0) /* seconds since 1 January 1904; 0 never */ \
  X(QString, pendingRestoreBackup, QString()) \
  X(std::uint16_t, catListboxHeight, 0) \
  X(std::int64_t, propwindowscrollpos, 0) \
  /* Prop editor and paint tools */ \
  X(QColor, editBGcolor, QColor(0, 0, 0)) \
  X(bool, editcheckerboard, false) \
  X(bool, editcutselection, false) \
  X(bool, editflooderase, false) \
  X(std::uint8_t, editfilltolerance, 0) \
  X(bool, editpenantialias, false) \
  X(QColor, editpencolor, QColor(0, 0, 0)) \
  X(std::uint8_t, editpensize, 0) \
  X(bool, editshowNametag, false) \
  X(std::uint8_t, edittool, 0) \
  X(std::uint8_t, propeditcolorpickerstyle, 0) \
  X(std::uint8_t, propeditresizequality, 0) \
  X(bool, propeditconstrainproportions, false) \
  X(QColor, paintcolor, QColor(0, 0, 0)) \
  X(std::int64_t, paintsize, 0) \
  X(bool, painttool, false) \
  X(bool, penback, false) \
  X(std::uint8_t, penAlpha, 255) \
  X(std::uint8_t, fillAlpha, 255) \
  X(QColor, fillpaintcolor, QColor(0, 0, 0)) \
  X(QString, smilefile, QString()) \
  X(double, smileydate, 0) /* seconds since 1 January 1904 */ \
  /* Web content and performance */ \
  X(bool, webEmbedDisabled, false) \
  X(double, webEmbedZoom, 1.0) \
  X(QString, webEmbedReaperMode, QStringLiteral("suspend")) \
  X(bool, webEmbedSoftwareRendering, false) \
  X(bool, webForceLowQuality, false) \
  X(bool, webCacheAutoClean, true) \
  X(std::int64_t, webCacheAutoCleanMB, 200) \
  X(std::uint8_t, IEversion, 0) \
  X(bool, disableGPUrendering, false) \
  X(bool, webBrowserSilent, false) \
  /* Translation */ \
  X(bool, translateEnabled, false) \
  X(bool, translateAlwaysOn, false) \
  X(QString, translateTargetLang, QString()) \
  X(QString, translateOutLastLang, QString()) \
  X(bool, translateBubbles, false) \
  X(std::uint8_t, translateEngine, 0) \
  X(QString, translateConfigSeedURL1, QStringLiteral("https://config.quillhaven.example/translate/config.json")) \
  X(QString, translateConfigSeedURL2, QStringLiteral("https://config2.quillhaven.example/translate/config.json")) \
  X(QString, translateConfigSeedURL3, QStringLiteral("https://config3.quillhaven.example/translate/config.json")) \
  X(QString, translateLastConfigJSON, QString()) \
  X(std::int64_t, translateLastConfigFetchTime, 0) \
  X(bool, translateCacheInvalidatedV2, false) \
  X(QString, translateCustomProvider, QString()) \
  /* Never logged; sealed per user on disk. */ \
  X(QString, translateCustomApiKey, QString()) \
  X(QString, translateOpenAIModel, QStringLiteral("gpt-4o-mini")) \
  /* Speech */ \
  X(QString, speechVoiceName, QString()) \
  X(std::int64_t, speechRate, 100) \
  X(std::int64_t, speechVolume, 80) \
  X(bool, speechReadChat, true) \
  X(bool, speechReadWhispers, true) \
  X(bool, speechReadServerMsg, false) \
  X(bool, speechReadRoomMsg, false) \
  X(bool, speechReadOwn, false) \
  X(std::int64_t, speechMaxLength, 0) \
  /* Interface, diagnostics and services */ \
  X(QString, themeName, QStringLiteral("classic")) \
  X(bool, toolbarSmallIcons, false) \
  X(bool, syntaxHighlight, false) \
  X(bool, cyborgEditorDark, false) \
  X(QString, externalTextEditor, QString()) \
  X(bool, fontPrefsResetV1, false) \
  X(bool, showHidden, false) \
  X(bool, showHiddenRooms, true) \
  X(bool, showHiddenUsers, true) \
  X(std::uint8_t, LiveDirectorySize, 0) \
  X(std::uint8_t, LiveDirectortCats, 0) \
  X(bool, EmojiPickerVisible, false) \
  X(bool, TranslatorComposerVisible, false) \
  X(bool, debugConsoleEnabled, false) \
  X(std::int64_t, debugCategoryFlags, 0) \
  X(QString, debugAuthCacheJSON, QString()) \
  X(std::int64_t, debugAuthCacheTime, 0) \
  X(bool, crashReportingEnabled, true) \
  X(std::int64_t, lastSeenWhatsNew, 0) \
  X(bool, discordActivityEnabled, false) \
  X(bool, discordShowVivivu, true) \
  X(bool, discordShowRoomUsers, true) \
  X(bool, discordShowServerUsers, true) \
  X(bool, pcheck, false) \
  /* Check marks of menu items: the menus show them when they are built and */ \
  /* set them when an item is chosen. */ \
  X(bool, showNames, false)            /* View: names shown over the avatars */ \
  X(bool, snapWindowToRoomSize, false) /* View: the window snaps to the room */ \
  X(bool, chatLogOpen, false)          /* Options: the chat log window */ \
  X(bool, propWindowOpen, false)       /* Options: the prop window */ \
  X(bool, toolbarShown, false)         /* Options: the toolbar */ \
  X(bool, speechOn, false)             /* Options: chat read aloud */ \
  X(bool, autoUpdateBookmarks, false)  /* Bookmarks: updated automatically */ \
  /* The sound volume level 0-10; 11 until one is chosen. The sound side */ \
  /* applies it once the settings are loaded. */ \
  X(std::int64_t, soundVolumeLevel, 11) \
  /* Window positions */ \
  X(Position, PalwinXY, Position{0, 0, 0, 0}) \
  X(Position, ChatlogXY, Position{0, 0, 0, 0}) \
  X(Position, PropwinXY, Position{0, 0, 0, 0}) \
  X(Position, usersXY, Position{0, 0, 0, 0}) \
  X(Position, paintcordinates, Position{0, 0, 0, 0}) \
  X(Position, smileywinXY, Position{0, 0, 0, 0}) \
  X(Position, macrowinXY, Position{0, 0, 0, 0}) \
  X(Position, bookmarksXY, Position{0, 0, 0, 0}) \
  X(Position, soundsXY, Position{0, 0, 0, 0}) \
  X(Position, scripterrorXY, Position{0, 0, 0, 0}) \
  X(Position, CyborgwinXY, Position{0, 0, 0, 0}) \
  X(Position, PropEditWinXY, Position{0, 0, 0, 0}) \
  X(Position, livedirectoryXY, Position{0, 0, 0, 0}) \
  X(Position, BrowserWindowXY, Position{0, 0, 0, 0}) \
  X(Position, authorScriptEditor, Position{0, 0, 0, 0}) \
  X(Position, debugConsoleXY, Position{0, 0, 0, 0}) \
  X(Position, EmojiPickerXY, Position{0, 0, 0, 0}) \
  X(Position, TranslatorComposerXY, Position{0, 0, 0, 0}) \
  X(Position, decorationWindowXY, Position{0, 0, 0, 0}) \
  X(Position, giphyWindowXY, Position{0, 0, 0, 0}) \
  X(Position, chatLogPrototypeXY, Position{0, 0, 0, 0}) \
  X(Position, authorWindow, Position{0, 0}) \
  /* end */

namespace Pref {

using Position = std::vector<std::int64_t>;

#define QH_PREF_DECLARE(T, N, ...) inline T N = __VA_ARGS__;
QH_PREF_SETTINGS(QH_PREF_DECLARE)
#undef QH_PREF_DECLARE

// ---- The name directory ---------------------------------------------------

// Server address (host:port) to the address to connect to instead, from the
// file "pdns" of the settings folder; unset until the settings load it.
inline std::optional<QMap<QString, QString>> pdns;
// The directory's own time stamp, as its file gives it.
inline std::int64_t pdnsMtime = 0;

// ---- Browser emulation ------------------------------------------------------

// The browser emulation mode the settings choose (from IEversion). Kept
// only: the web views here have no such mode and no registry.
void IEbrowser(std::int64_t mode);
[[nodiscard]] std::int64_t BrowserMode();
// The user-agent text the embedded web views present; empty: their own.
void SetBrowserUA(const QString& agent);
[[nodiscard]] QString BrowserUA();

// ---- Computed settings --------------------------------------------------

// The current user name: the first remembered name, else "Quillhaven User".
[[nodiscard]] QString nametext();
// Makes the name the current one: removes every equal entry (exact
// comparison), puts a non-empty name first, keeps at most 10.
void setNametext(const QString& name);
// The remembered names as consecutive length-prefixed UTF-8 strings, as many
// as fit in 255 bytes (stops at the first that does not).
[[nodiscard]] QByteArray nametextLoadSave();
// Appends each length-prefixed name of the bytes to nametextAry; no
// clearing, no duplicate check. A cut last string gives what is there.
void setNametextLoadSave(const QByteArray& packed);

// Gives each client-identity block that is not 8 bytes long 8 fresh random
// bytes. They identify this installation only: nothing of the machine goes
// into them.
void EnsureClientIds();

// The program's version code (Globals::AppVersionCode).
[[nodiscard]] std::int64_t versionNumber();

// Puts every setting back to the value it has at program start. Used by
// tests and by nothing that runs in the program.
void resetToInitialValues();

// The maker's page that tells the client its public IPv4 address. Not part of
// the settings file; the maker's real host goes here.
inline QString whatismyipurl = QStringLiteral("https://www.quillhaven.example/whatismyip.php");
// The maker's web site and its second site (documentation, release notes
// and the version check), each ending in "/". Not part of the settings file.
inline QString makerSiteURL = QStringLiteral("https://www.quillhaven.example/");
inline QString makerSecondSiteURL = QStringLiteral("https://www2.quillhaven.example/");

}  // namespace Pref
