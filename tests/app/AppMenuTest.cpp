// The application menu's enabling step and its actions, chosen through the
// menu dispatch as the user's choice reaches them: history steps, the
// Operator menu, sound and speech, the maker's pages and activation.
#include "app/App.h"
#include "app/RoomHookup.h"
#include "common/AppInfo.h"
#include "common/Pref.h"
#include "common/StallWatch.h"
#include "common/Strings.h"
#include "media/WebView2.h"
#include "room/DoorInfo.h"
#include "room/Main.h"
#include "room/RoomHost.h"
#include "room/TheRoom.h"
#include "services/audiodeclares.h"
#include "tests/support/EventLoopWait.h"
#include "tests/support/TestNetwork.h"
#include "tests/support/TestVivivuServer.h"
#include "ui/menus/Menu.h"
#include "ui/menus/MenuDispatch.h"
#include "ui/menus/MenuItem.h"
#include "ui/tBarItem.h"
#include "ui/toolbar/MainToolbar.h"

#include <QClipboard>
#include <QDesktopServices>
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QUrl>

#include <gtest/gtest.h>

#include <dlfcn.h>

namespace {

// Records what the program asks the desktop to open.
class UrlRecorder : public QObject {
  Q_OBJECT
 public:
  UrlRecorder() {
    for (const char* scheme : {"https", "file"}) QDesktopServices::setUrlHandler(QLatin1String(scheme), this, "open");
  }
  ~UrlRecorder() override {
    for (const char* scheme : {"https", "file"}) QDesktopServices::unsetUrlHandler(QLatin1String(scheme));
  }
  QList<QUrl> opened;
 public slots:
  void open(const QUrl& url) { opened.append(url); }
};

class AppMenuTest : public ::testing::Test {
 protected:
  AppMenuTest() {
    App::AddMenuHandlers();
    mMain = Main::instance();
    mRoom = mMain->currentroom;
  }
  ~AppMenuTest() override {
    Pref::resetToInitialValues();
    App::opmenuclose();
    App::AppOpenComplete = false;
    mRoom->RoomHistory = QStringList{QString()};
    mRoom->RoomHistoryINDEX = 0;
    mRoom->DONTsaveroomID = false;
    mRoom->navInProgress = false;
  }
  static MenuItem& item(const char* name) { return Menu::instance()->RequireItem(QLatin1String(name)); }
  void refresh() { MenuDispatch::Refresh(*Menu::instance(), mMain); }
  void choose(MenuItem& chosen) { MenuDispatch::Choose(chosen, mMain); }

  Main* mMain = nullptr;
  std::shared_ptr<TheRoom> mRoom;
};

// ---- Enabling ----

struct TranslateCase {
  bool enabled;
  const char* target;
  const char* caption;
};

TEST_F(AppMenuTest, TranslateTickAndCaptionFollowTheSettings) {
  const TranslateCase cases[] = {
      {false, "fr", "Translate"},
      {true, "", "Translate"},
      {true, "fr", "Translate (FR)"},
  };
  for (const TranslateCase& c : cases) {
    Pref::translateEnabled = c.enabled;
    Pref::translateTargetLang = QLatin1String(c.target);
    refresh();
    EXPECT_EQ(item("OptionsTranslate").Checked(), c.enabled) << c.caption;
    EXPECT_EQ(item("OptionsTranslate").Text(), QLatin1String(c.caption));
  }
  for (const bool html : {true, false}) {
    Pref::useNewChatLog = html;
    refresh();
    EXPECT_EQ(item("OptionsClassicChatLog").Checked(), !html);
  }
}

struct HistoryCase {
  int entries;  // the placeholder included
  qint64 index;
  bool back;
  bool forth;
};

TEST_F(AppMenuTest, BackAndForwardAreEnabledByThePositionInTheHistory) {
  const HistoryCase cases[] = {{2, 1, false, false}, {4, 2, true, true}, {4, 3, true, false}, {1, 0, false, false}};
  for (const HistoryCase& c : cases) {
    mRoom->RoomHistory = QStringList{QString()};
    for (int i = 1; i < c.entries; ++i) mRoom->RoomHistory.append(QStringLiteral("h:9998/%1").arg(i));
    mRoom->RoomHistoryINDEX = c.index;
    refresh();
    EXPECT_EQ(item("OptionsBack").Enabled(), c.back) << c.index << " of " << c.entries;
    EXPECT_EQ(item("OptionsForth").Enabled(), c.forth) << c.index << " of " << c.entries;
  }
  // Built with automatic enabling off, it is usable only through the step.
  EXPECT_TRUE(item("FileCloseWindow").Enabled());
  EXPECT_TRUE(item("OptionsSoundVolume").Enabled());
}

TEST_F(AppMenuTest, PasteBecomesPasteImageWhileThePictureIsOnTheClipboard) {
  QImage picture(4, 4, QImage::Format_ARGB32);
  picture.fill(Qt::red);
  QGuiApplication::clipboard()->setImage(picture);
  refresh();
  MenuItem* paste = item("EditMenu").Item(Menu::PastePosition);
  EXPECT_EQ(paste->Name(), QStringLiteral("EditPasteAvatar"));
  EXPECT_EQ(paste->Text(), QStringLiteral("Paste image"));
  EXPECT_TRUE(paste->Enabled());
  QGuiApplication::clipboard()->setText(QStringLiteral("words"));
  refresh();
  EXPECT_EQ(paste->Name(), QStringLiteral("EditPaste"));
  EXPECT_EQ(paste->Text(), QStringLiteral("Paste"));
}

// ---- History ----

class HistoryStepTest : public AppMenuTest {
 protected:
  HistoryStepTest() {
    mRoom->Paddy = QStringLiteral("h");
    mRoom->Pport = 9998;
    mRoom->ROOMINFOid = 3;
    mRoom->RoomHistory = {QString(), QStringLiteral("h:9998/1"), QStringLiteral("h:9998/2"),
                          QStringLiteral("h:9998/3")};
    mRoom->RoomHistoryINDEX = 3;
  }
  // The step's room has arrived: the next step may go.
  void arrived(qint64 roomId) {
    mRoom->DONTsaveroomID = false;
    mRoom->navInProgress = false;
    mRoom->ROOMINFOid = roomId;
  }
};

TEST_F(HistoryStepTest, StepsMoveThePositionAndNavigateInsideTheServer) {
  const RoomHost saved = RoomHosting::Host();
  RoomHookup::Install();
  const auto toolbarEnabled = [this](const QString& caption) {
    const tBarItem* button = mMain->MainToolbar1->GetButtonByName(caption);
    return button && button->enabled;
  };
  mMain->MainToolbar1->ButtonEnabled(Strings::goback(), false);
  choose(item("OptionsBack"));
  EXPECT_EQ(mRoom->RoomHistoryINDEX, 2);
  // The toolbar agrees with the menu: both directions are open at 2 of 3.
  EXPECT_TRUE(toolbarEnabled(Strings::goback()));
  EXPECT_TRUE(toolbarEnabled(Strings::goforward()));
  EXPECT_TRUE(mRoom->DONTsaveroomID);
  EXPECT_TRUE(mRoom->navInProgress);
  // A step is pending: nothing moves.
  EXPECT_FALSE(App::backaroom());
  EXPECT_FALSE(App::forwardaroom());
  EXPECT_EQ(mRoom->RoomHistoryINDEX, 2);
  arrived(2);
  // Reached through the case-blind binding of the Forward item.
  choose(item("OptionsForth"));
  EXPECT_EQ(mRoom->RoomHistoryINDEX, 3);
  EXPECT_FALSE(toolbarEnabled(Strings::goforward()));
  arrived(3);
  EXPECT_FALSE(App::forwardaroom());
  mRoom->RoomHistoryINDEX = 1;
  EXPECT_FALSE(App::backaroom());
  EXPECT_EQ(mRoom->RoomHistoryINDEX, 1);
  EXPECT_FALSE(mRoom->DONTsaveroomID);
  RoomHosting::SetRoomHost(saved);
}

TEST_F(HistoryStepTest, AServerThatDiffersOnlyInLetterCaseIsTheSameServer) {
  mRoom->RoomHistory[2] = QStringLiteral("H:9998/2");
  EXPECT_TRUE(App::backaroom());
  EXPECT_TRUE(mRoom->navInProgress);
  EXPECT_EQ(mRoom->Paddy, QStringLiteral("h"));
}

TEST_F(HistoryStepTest, AHistoryEntryOnAnotherServerConnectsTheTabThere) {
  TestVivivuServer server;
  ASSERT_TRUE(server.listen());
  TestAllowList allow{{server.address()}};
  const QString entry = QStringLiteral("127.0.0.2:%1/5").arg(server.port());
  Menu::instance()->AddHistoryEntry(QStringLiteral("Other - Lobby"), entry);
  MenuItem* added = nullptr;
  for (int i = 0; MenuItem* member = Menu::instance()->FindItem(QStringLiteral("HistoryItem"), i); ++i)
    if (member->Tag().toString() == entry) added = member;
  ASSERT_NE(added, nullptr);
  choose(*added);
  EXPECT_EQ(mRoom->Paddy, QStringLiteral("127.0.0.2"));
  EXPECT_EQ(mRoom->Pport, server.port());
  EXPECT_EQ(mRoom->userroomid, 5);
  // Neither the position nor the pending flag of the connection changes.
  EXPECT_EQ(mRoom->RoomHistoryINDEX, 3);
  EXPECT_FALSE(mRoom->DONTsaveroomID);
  EXPECT_TRUE(EventLoopWait::until([&] { return server.connectionCount() == 1; }));
  mRoom->disconnect();
}

// ---- Operator menu ----

TEST_F(AppMenuTest, TheOperatorMenuIsBuiltInFrontOfHelpWithItsCaptionsAndShortcuts) {
  Menu& bar = *Menu::instance();
  App::opmenuclose();
  const int menus = bar.Count();
  App::opmenuopen();
  ASSERT_EQ(bar.Count(), menus + 1);
  MenuItem& oper = item("oper");
  EXPECT_EQ(bar.Item(menus - 1), &oper);
  EXPECT_EQ(oper.Text(), Strings::operator_());
  EXPECT_EQ(item("OperatorAuthoring").Tag().toLongLong(), -1);
  EXPECT_EQ(item("OperatorAuthoring").CommandKey(), QStringLiteral("Ctrl+Shift+A"));
  EXPECT_EQ(item("RotateDoorRight").CommandKey(), QStringLiteral("Ctrl+Shift+>"));
  EXPECT_EQ(item("DoorLayersMooveForwards").Parent()->Name(), QStringLiteral("OperatorDoorLayers"));
  const std::pair<const char*, bool> autoEnable[] = {{"OperatorNewRoom", false}, {"OperatorDoorLayers", false},
                                                     {"RotateDoorLeft", false},  {"OperatorAuthoring", false},
                                                     {"UntitledMenu7", true},    {"OperatorShowCoords", true}};
  for (const auto& [name, on] : autoEnable) EXPECT_EQ(item(name).AutoEnable(), on) << name;

  // Opening again keeps the menu as it is.
  item("OperatorDragImages").SetChecked(true);
  oper.SetText(QStringLiteral("12,34"));
  App::opmenuopen();
  EXPECT_EQ(bar.Count(), menus + 1);
  EXPECT_TRUE(item("OperatorDragImages").Checked());
  EXPECT_EQ(item("oper").Text(), QStringLiteral("12,34"));

  // Closing ends the modes; the next menu starts clear.
  App::opmenuclose();
  EXPECT_EQ(bar.FindItem(QStringLiteral("OperatorDragImages")), nullptr);
  App::opmenuclose();
  EXPECT_EQ(bar.Count(), menus);
  App::opmenuopen();
  EXPECT_FALSE(item("OperatorDragImages").Checked());
  EXPECT_EQ(item("oper").Text(), QStringLiteral("Operator"));
}

TEST_F(AppMenuTest, ShowCoordsSwitchesAndRestoresTheTitle) {
  App::opmenuopen();
  choose(item("OperatorShowCoords"));
  EXPECT_TRUE(item("OperatorShowCoords").Checked());
  EXPECT_EQ(item("oper").Text(), QStringLiteral("Operator"));
  item("oper").SetText(QStringLiteral("40,7"));
  choose(item("OperatorShowCoords"));
  EXPECT_FALSE(item("OperatorShowCoords").Checked());
  EXPECT_EQ(item("oper").Text(), QStringLiteral("Operator"));
}

// ---- Sound and speech ----

TEST_F(AppMenuTest, TheVolumeIsTheTickedLevel) {
  App::setSoundVolume(7);
  EXPECT_EQ(App::getSoundVolume(), 7);
  EXPECT_EQ(audiodeclares::currentVolume(), 7);
  EXPECT_FALSE(mMain->Soundvolume(10)->Checked());
  App::setSoundVolume(-3);
  EXPECT_TRUE(mMain->Soundvolume(0)->Checked());
  EXPECT_FALSE(mMain->Soundvolume(7)->Checked());
  EXPECT_EQ(App::getSoundVolume(), 0);
  EXPECT_EQ(audiodeclares::currentVolume(), 0);
  App::setSoundVolume(10);
  EXPECT_EQ(audiodeclares::currentVolume(), 10);
  // No level ticked at all reads as off.
  Pref::soundVolumeLevel = 11;
  EXPECT_EQ(App::getSoundVolume(), 0);
}

TEST_F(AppMenuTest, SpeechOnSaysTheTestPhraseOnce) {
  const RoomHost saved = RoomHosting::Host();
  QStringList spoken;
  RoomHost host = saved;
  host.SpeakText = [&spoken](const QString& text, bool interrupt) {
    spoken.append(text + (interrupt ? QStringLiteral(" !") : QString()));
  };
  RoomHosting::SetRoomHost(host);
  Pref::speechOn = false;
  choose(item("OptionsSpeechOn"));
  EXPECT_TRUE(Pref::speechOn);
  choose(item("OptionsSpeechOn"));
  EXPECT_FALSE(Pref::speechOn);
  EXPECT_EQ(spoken, QStringList{QStringLiteral("Can you hear me now?")});
  RoomHosting::SetRoomHost(saved);
}

// ---- Pages and folders the desktop opens ----

TEST_F(AppMenuTest, HelpItemsOpenTheMakersPages) {
  UrlRecorder desktop;
  const QString site = Pref::makerSiteURL;
  const QString secondSite = Pref::makerSecondSiteURL;
  Pref::makerSiteURL = QStringLiteral("https://one.test/");
  Pref::makerSecondSiteURL = QStringLiteral("https://two.test/");
  const std::pair<const char*, const char*> cases[] = {
      {"HelpDocumentation", "https://two.test/wiki/"},
      {"HelpReleaseNotes", "https://two.test/VersionCheck/releasenotes.html"},
      {"VivivuHostingBrindlewoods", "https://one.test/"},
  };
  for (const auto& [name, url] : cases) {
    desktop.opened.clear();
    choose(item(name));
    EXPECT_EQ(desktop.opened, QList<QUrl>{QUrl(QLatin1String(url))}) << name;
  }
  Pref::makerSiteURL = site;
  Pref::makerSecondSiteURL = secondSite;
}

TEST_F(AppMenuTest, RevealShowsTheFolderThatHoldsTheBag) {
  ASSERT_FALSE(AppInfo::SetUpUserSupport().isEmpty());
  UrlRecorder desktop;
  // The File menu's item differs in letter case from its binding.
  choose(item("FileRevealpropfile"));
  ASSERT_EQ(desktop.opened.size(), 1);
  EXPECT_EQ(QDir(desktop.opened[0].toLocalFile()), QDir(AppInfo::UserSupport()));
}

// ---- Activation ----

TEST_F(AppMenuTest, ActivationMakesTheShowingTransparentViewsTransparentAgain) {
  WebView2::UseLibrary(QStringLiteral(QH_FAKE_GLAZEWICK));
  void* library = dlopen(QH_FAKE_GLAZEWICK, RTLD_NOW | RTLD_LOCAL);
  ASSERT_TRUE(library);
  using Log = const char* (*)();
  const auto calls = [library] {
    return QString::fromLatin1(reinterpret_cast<Log>(dlsym(library, "FakeGlazewick_Log"))())
        .split(u'\n', Qt::SkipEmptyParts);
  };
  reinterpret_cast<void (*)()>(dlsym(library, "FakeGlazewick_Reset"))();
  struct Spot {
    bool active;
    qint32 handle;
    bool transparent;
  };
  for (const Spot& s : {Spot{true, 2, true}, Spot{true, 4, false}, Spot{true, -1, true}, Spot{false, 6, true}}) {
    auto spot = std::make_shared<DoorInfo>();
    spot->webViewerActive = s.active;
    spot->webViewHandle = s.handle;
    spot->webViewTransparent = s.transparent;
    mRoom->door.push_back(spot);
  }
  Globals::AppActive = false;
  App::Event_Activate();
  EXPECT_TRUE(Globals::AppActive);
  EXPECT_TRUE(calls().isEmpty());  // still opening
  App::AppOpenComplete = true;
  App::Event_Activate();
  EXPECT_EQ(calls(), QStringList{QStringLiteral("Transparent 2 1")});
  for (auto& spot : mRoom->door) spot->webViewerActive = false;
  mRoom->door.clear();
  WebView2::UseLibrary(QString());
  dlclose(library);
}

}  // namespace

#include "AppMenuTest.moc"
