#pragma once
// What the room's message handlers need of the layers above the room: the
// tab bar, the status line and history menu, the toolbar, the menus, the
// login dialog, internal sounds and the room media downloads. The room must
// not include them, so the application installs these callbacks at start-up
// and tests install recording fakes. An empty member does nothing.
//
// None of them may run a nested event loop: a box is shown and the call
// returns. After a call the room re-checks that it still exists.
#include <QList>
#include <QString>
#include <QStringList>

#include <array>
#include <functional>
#include <memory>
#include <optional>

class FolderItem;
class QImage;
class MyGraphics;
class MyPicture;
class TheRoom;

// The room page of the authoring window, as DisplayRoomInfo fills it.
struct AuthorRoomPage {
  QString roomid;
  bool entrypassVisible = false;
  QString roomname;
  QString roompict;
  QString roomartist;
  std::array<bool, 8> checkBoxes{};  // CheckBox1 .. CheckBox8
  QStringList dropRanks;
  qint64 dropRow = 0;
  QStringList freezeRanks;
  qint64 freezeRow = 0;
  bool dropRankEnabled = false;  // popDropRank and the look of lblDropRank
  bool ranksVisible = false;     // both pop-ups and their labels
  bool lock = false;
};

// The spot page of the authoring window, as opendoorinfo fills it.
struct AuthorSpotPage {
  qint64 doorindex = 0;
  QString doorid;
  QString doordest;
  QString doorname;
  qint64 doorType = 0;
  QString state;
  QString points;
  qint64 doorimagelayer = 0;
  // options1, options3, options4, options5, options7, options8, options9
  std::array<bool, 7> options{};
  bool deadBoltList = false;  // the chooser lists the room's spots, else rooms
  bool scriptPage = false;    // 700 x 500 on the script page, else 300 x 413
  qint64 width = 300;
  qint64 height = 413;
};

struct RoomHost {
  // The numbered status of the room's tab: 1 connected, 3 connection lost,
  // 4 the server said goodbye.
  std::function<void(TheRoom& room, qint64 status)> ChangeTabStatus;
  // A message box that does not block: the alert service shows it.
  std::function<void(const QString& text)> ShowMessage;
  // The main window's status line.
  std::function<void(const QString& text)> StatusMsg;
  // A visited room for the history menu.
  std::function<void(const QString& label, const QString& address)> HistoryAdd;
  // Enables or disables the toolbar button of that name.
  std::function<void(const QString& name, bool enabled)> ButtonEnabled;
  // The Operator menu: whether its item is ticked, and putting it on the
  // menu bar or taking it off.
  std::function<bool()> OperatorChecked;
  // True while the main window is in authoring mode.
  std::function<bool()> isAuthoring;
  std::function<void(bool open)> OperatorMenu;
  // The login dialog of the room: 0 shown, 1 shown with its error state,
  // 2 closed.
  std::function<void(TheRoom& room, int how)> Authenticate;
  // An internal sound by name ("SignOn", "DoorClose", ...).
  std::function<void(const QString& name)> PlayInternalSound;
  // Room media: a picture request (true when it was loaded at once), the
  // server's default room script.
  std::function<bool(TheRoom& room, const QString& name, bool background, const QString& customUrl)> RequestPicture;
  std::function<void(TheRoom& room, const QString& roomText)> requestDefaultRoomScript;
  // Plays a sound of the room's server media folder (a missing one is asked
  // for when `fetchIfMissing`).
  std::function<void(TheRoom& room, const QString& name, bool repeat, bool asMidi, bool fetchIfMissing)> playsound;
  // Reads text aloud (the speech bridge); `interrupt` cuts off what is
  // being read.
  std::function<void(const QString& text, bool interrupt)> SpeakText;
  // The main window's occupant count text.
  std::function<void(const QString& text)> UserCountText;
  // Spot pictures: loads a picture file into the room's picture list (true
  // when loaded; with paintNow the room is painted at once), and the folders
  // of the room's server media that local picture paths may name.
  std::function<bool(TheRoom& room, const FolderItem& file, bool paintNow)> LoadDoorPicFile;
  std::function<QStringList(TheRoom& room)> MediaFolders;
  // Whether the menu item of that name exists and is ticked.
  std::function<bool(const QString& item)> MenuItemChecked;
  // The standard alert asking the user to confirm: true for the action
  // button. Asked from user actions (menus), never from a message handler.
  std::function<bool(const QString& message, const QString& action, const QString& cancel)> Confirm;
  // Told of every frame the room is asked for, with its dirty list, before
  // the frame decides whether to draw (diagnostics and tests watch frames).
  std::function<void(TheRoom& room)> PaintRoom;
  // The main window's DPI divided by 96; none: 1.0.
  std::function<double()> DpiScale;

  // ---- Titles and presence ----
  std::function<void(qint64 tabIndex, const QString& caption)> SetTabCaption;
  std::function<void(const QString& title)> SetWindowTitle;
  // The title of the chat log window.
  std::function<QString()> LogWindowTitle;
  std::function<void(const QString& title)> SetLogWindowTitle;
  // The Discord presence link.
  std::function<bool()> DiscordIsConnected;
  std::function<void()> DiscordDisconnect;
  std::function<void(const QString& details, const QString& state)> DiscordSetActivity;
  std::function<void()> ResetTranslationFailures;

  // ---- The authoring window ----
  std::function<void(TheRoom& room, const AuthorRoomPage& page)> ShowRoomInfo;
  // Whether the Operator menu's room-info item is ticked.
  std::function<bool()> RoomInfoChecked;
  // Whether the spot page is open (the Operator menu's door-info tick).
  std::function<bool()> DoorInfoOpen;
  // Closes the window and removes the tick.
  std::function<void()> CloseDoorInfo;
  // Fills, ticks and shows the spot page.
  std::function<void(TheRoom& room, const AuthorSpotPage& page)> ShowDoorInfo;

  // ---- Painting and media ----
  // One prop web-service query for the ids.
  std::function<void(TheRoom& room, const QList<qint64>& ids)> QueryPropWebService;
  // Asks for a PNG file to write; `chosen` gets the path, or nothing when
  // the user cancels. The dialog does not block.
  std::function<void(const QString& defaultName, std::function<void(const QString& path)> chosen)> AskSavePng;

  // ---- Clearing the room ----
  std::function<void()> DecorationsFreeAllFrames;
  std::function<void(qint64 decorationId)> DecorationRequestUpload;
  std::function<void()> CloseHelpTag;
  // Sound: whether an alias plays, stopping the sound and MIDI devices.
  std::function<bool(const QString& alias)> SoundIsPlaying;
  std::function<void()> SoundStop;
  std::function<void()> MidiStop;
  // The room canvas goes back to its default cursor.
  std::function<void()> ResetRoomCursor;
  // Navigates the web view to about:blank, hides, suspends and destroys it.
  std::function<void(qint32 handle)> CloseWebView;
  // Gives the chat input the keyboard focus, raising no window.
  std::function<void()> FocusChatInput;

  // ---- Scripts ----
  // Writes one coloured line into the script error window, opening it.
  std::function<void(const QString& line, quint32 colour)> ScriptErrorLine;
  // The main window's status text.
  std::function<QString()> StatusMsgText;
  // Asks the user for a file as IptManager::chooseFile describes; returns at
  // once, `done` gets the path or the empty text.
  std::function<void(const QString& title, const QString& typeName, const QString& extensions,
                     std::function<void(const QString& path)> done)>
      ChooseFile;

  // ---- The room frame ----
  // The background players: the picture a playing video, animated WebP or
  // GIF background shows now (which may be none: nothing is drawn), or no
  // answer when no player runs and the still background is drawn.
  std::function<std::optional<std::shared_ptr<MyPicture>>(TheRoom& room)> AnimatedBackgroundFrame;
  // The decorations service: draws decoration `decorationId` centred on the
  // name-tag box at that alpha.
  std::function<void(MyGraphics& surface, qint64 x, qint64 y, qint64 width, qint64 height, qint64 decorationId,
                     qint64 userId, double alpha)>
      PaintDecoration;
  // The index in the room's spot list of the spot selected for authoring
  // (the Operator menu's authoring item's tag); none: -1.
  std::function<qint64()> SelectedSpotIndex;

  // ---- Room media: what a new background asks of the active tab ----
  // The application's zoom of the active room to that factor.
  std::function<void(float factor, bool fit)> ZoomToFit;
  // Refits the main window to the active room.
  std::function<void()> ApplyRoomFit;
  // Scrolls the main window's room view.
  std::function<void(qint64 x, qint64 y)> SetRoomScroll;

  // ---- Room sounds: the sound service (MCI aliases "sound" and "midi") ----
  // The sound menu's level, 0 (off) to 10; none: 10.
  std::function<qint64()> AppVolume;
  // Plays a sound file once (stopping the sound playing), or a MIDI file
  // (stopping the MIDI piece playing), repeating it when `loop`.
  std::function<void(const QString& file, qint64 volume, const QString& format)> SoundPlay;
  std::function<void(const QString& file, qint64 volume, bool loop)> MidiPlay;
  // Streams a sound from an http(s) address that passed the URL policy.
  std::function<void(const QString& url, qint64 volume)> SoundStream;

  // ---- The room view's keys ----
  // Whether the main window's key event claims the key (a macro key or a
  // face key held); it only answers.
  std::function<bool(TheRoom& room, qint64 code)> MacroOrFaceKey;
  // Moves a typed character into the chat input; true when it did.
  std::function<bool(const QString& key)> KeyDownChat;

  // ---- Room input and authoring gestures ----
  // Writes the authoring selection (the authoring item's tag).
  std::function<void(qint64 index)> SetSelectedSpotIndex;
  // Ticks the authoring item (authoring mode on).
  std::function<void()> CheckAuthoring;
  // The picture-drag record (the picture-drag item's tag); empty: none.
  std::function<QByteArray()> PictureDragRecord;
  std::function<void(const QByteArray& record)> SetPictureDragRecord;
  // The Operator menu's title, which shows the pointer's room coordinates.
  std::function<QString()> OperatorTitle;
  std::function<void(const QString& title)> SetOperatorTitle;
  // The system alert sound.
  std::function<void()> Beep;
  // Opens the connect window, with that room number in its room field when
  // it is above 0.
  std::function<void(qint64 roomId)> ShowConnect;
  // Redraws the paint window (it shows the current colours).
  std::function<void()> RefreshPaintWindow;
  // The application-wide double-click test (one remembered click time).
  std::function<bool()> DoubleClicked;
  // The room canvas's cursor, as the main window's setter takes it (which
  // keeps a script's cursor while one is set).
  std::function<void(int cursor)> SetBGcursor;
  // Main-menu items placed into the room's pop-ups: their caption, and
  // running their command when one is picked.
  std::function<QString(const QString& item)> MenuItemCaption;
  std::function<void(const QString& item)> RunMenuCommand;
  // Asks the server for a user's details for the HTML chat log window.
  std::function<void(TheRoom& room, qint64 userId, const QString& name)> RequestUserDetails;
  // Name-tag decorations: whether the id is known and not yet stored in the
  // decorations folder, and storing the worn one (true when stored).
  std::function<bool(qint64 decorationId)> DecorationNeedsSaving;
  std::function<bool()> SaveCurrentlyWornDecoration;
  // The authoring tip of the room view (plain text; empty text hides it).
  std::function<void(const QString& title, const QString& text)> SpotTip;
  // Shows a prop picture's drag from the room; returns when it ends.
  std::function<void(const QImage& picture, const QString& text, const QByteArray& payload)> StartPropDrag;
  // ---- Room chat ----
  // The room's transcript in the classic chat log window: whether it shows
  // in its dark form (system colours are then lightened), a system line in
  // its display colour, and a user's chat line.
  std::function<bool(TheRoom& room)> TranscriptDark;
  std::function<void(TheRoom& room, const QString& text, quint32 colour, bool bold)> TranscriptLine;
  std::function<void(TheRoom& room, const QString& name, quint32 colour, const QString& text, bool whisper)>
      TranscriptChat;
  // The shared HTML chat log window: a system line and a user's chat line,
  // both as raw text (the window escapes it).
  std::function<void(TheRoom& room, const QString& text, quint32 colour)> AppendRealMessage;
  std::function<void(TheRoom& room, const QString& name, const QString& text, bool whisper, quint32 colour)>
      AppendRealChat;
  // Flashes the main window once (the application is not in front).
  std::function<void()> FlashMainWindow;
  // Brings the room's tab to the front.
  std::function<void(TheRoom& room)> ShowRoom;
  // Asks the user for a line of text without blocking; `done` gets the
  // answer, or the empty text when the prompt is cancelled.
  std::function<void(const QString& title, const QString& message, std::function<void(const QString& answer)> done)>
      PromptText;
  // The status label beside the chat input: italic, and its accent colour
  // (group whisper) or the primary text colour.
  std::function<void(bool italic)> StatusLabelItalic;
  std::function<void(bool accent)> StatusLabelAccent;
  // Runs the occupant hover again at the pointer's place over the room.
  std::function<void(TheRoom& room)> MouseOverUserAgain;
  // The chat input's text, set by the client commands' closing step.
  std::function<void(const QString& text)> SetChatInputText;
  // Applies Pref::chatInputFontSize to the chat input.
  std::function<void()> ApplyChatInputSize;
  // The decorations service: fetches a decoration this client does not hold.
  std::function<void(qint64 decorationId)> DecorationFetchIfMissing;
};

namespace RoomHosting {

// Replaces the callbacks.
void SetRoomHost(RoomHost host);
[[nodiscard]] const RoomHost& Host();

}  // namespace RoomHosting
