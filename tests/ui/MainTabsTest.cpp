// The main window's tabs: appending, switching with its timing line,
// removing, the strip's events, Ctrl+Tab, the title, and the tab session
// written at close and restored at the next start.
#include "common/CrashRing.h"
#include "common/KeyboardMap.h"
#include "common/Pref.h"
#include "common/PrefFiles.h"
#include "room/ChatEnvironment.h"
#include "room/Main.h"
#include "room/TheRoom.h"
#include "tests/support/HeldKeys.h"
#include "tests/support/TempHome.h"
#include "tests/ui/MainWindowTabs.h"
#include "ui/menus/Menu.h"
#include "ui/menus/MenuDispatch.h"
#include "ui/menus/MenuItem.h"
#include "ui/tabbar/CustomTabPanelTabs.h"

#include <QApplication>
#include <QLineEdit>
#include <QScrollBar>
#include <QTimer>
#include <QWheelEvent>

#include <gtest/gtest.h>

namespace {

// The window back to one fresh tab, as it opens.
class MainTabsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Globals::LoadKeyboardMap();
    mMain = Main::instance();
    // The status icons, so that each icon check tells them apart.
    strip().EnsureIconsLoaded();
    ASSERT_TRUE(strip().tab_offline && strip().tab_chat && strip().tab_whisper && strip().tab_page);
    reset();
    Globals::CrashRingReset();
  }
  void TearDown() override {
    Keyboard::StopInjecting();
    reset();
    Pref::rememberTabs = false;
    Pref::savedTabs.clear();
  }
  void reset() { ResetMainWindowTabs(*mMain); }
  [[nodiscard]] CustomTabPanelTabs& strip() const { return *mMain->CustomTabPanelTabs1; }
  [[nodiscard]] qint64 indexOf(const std::shared_ptr<TheRoom>& room) const {
    const auto& rooms = mMain->roomarray;
    return qint64(std::find(rooms.begin(), rooms.end(), room) - rooms.begin());
  }
  [[nodiscard]] static QStringList switchLines() {
    return Globals::CrashRingEntries().filter(QStringLiteral("[TABSWITCH]"));
  }

  Main* mMain = nullptr;
};

TEST_F(MainTabsTest, ASecondTabIsUntitledOfflineAndInFrontWithCloseBoxesOnBoth) {
  EXPECT_FALSE(strip().closeBox(0));
  const auto first = mMain->currentroom;
  mMain->ROOMappend(false);
  ASSERT_EQ(mMain->roomarray.size(), 2u);
  EXPECT_NE(mMain->currentroom, first);
  EXPECT_EQ(mMain->roomarray[1], mMain->currentroom);
  EXPECT_EQ(strip().value(), 1);
  EXPECT_EQ(strip().caption(1), QStringLiteral("untitled"));
  EXPECT_EQ(strip().icon(1), strip().tab_offline);
  EXPECT_TRUE(strip().closeBox(0));
  EXPECT_TRUE(strip().closeBox(1));
  EXPECT_TRUE(mMain->currentroom->error);
  EXPECT_TRUE(switchLines().isEmpty());
}

TEST_F(MainTabsTest, ASwitchLogsOneTimedLineAndScrollPositionsComeBackPerTab) {
  mMain->ROOMappend(false);
  const auto second = mMain->currentroom;
  mMain->vBar->setValue(40);
  mMain->hBar->setValue(15);
  strip().setValue(0);
  EXPECT_EQ(mMain->currentroom, mMain->roomarray[0]);
  EXPECT_EQ(mMain->vBar->value(), 0);
  const QStringList lines = switchLines();
  ASSERT_EQ(lines.size(), 1);
  for (const char* field : {"ms total=", " hide=", " badge=", " fit=", " envo=", " show=", " lists=", " logs=",
                            " rest=", " tabs=2", " webout=0", " webin=0"})
    EXPECT_TRUE(lines[0].contains(QLatin1String(field))) << field << " in " << lines[0].toStdString();
  EXPECT_FALSE(mMain->interfaceBusy);

  // The tab in front again: nothing happens, nothing is logged.
  strip().setValue(0);
  mMain->ROOMchange(0);
  mMain->ROOMchange(7);
  EXPECT_EQ(switchLines().size(), 1);

  strip().setValue(1);
  EXPECT_EQ(mMain->currentroom, second);
  EXPECT_EQ(mMain->vBar->value(), 40);
  EXPECT_EQ(mMain->hBar->value(), 15);
}

TEST_F(MainTabsTest, SwitchingClearsTheUnreadBadgeOfTheTabInFront) {
  mMain->ROOMappend(false);
  const auto& tab = strip().tabs()[0];
  tab->pendingCount = 12;
  tab->pendingShown = 9;
  strip().setValue(0);
  EXPECT_EQ(tab->pendingCount, 0);
  EXPECT_EQ(tab->pendingShown, 0);
}

TEST_F(MainTabsTest, ClosingTabsKeepsRoomsAndTabsInStepAndTheLastTabStays) {
  const auto a = mMain->currentroom;
  mMain->ROOMappend(false);
  const auto b = mMain->currentroom;
  mMain->ROOMappend(false);
  const auto c = mMain->currentroom;
  strip().setValue(1);  // b in front, c was before it
  ASSERT_EQ(mMain->currentroom, b);

  strip().removeTab(0);  // a background tab: no switch
  EXPECT_EQ(mMain->currentroom, b);
  EXPECT_EQ(mMain->roomarray, (std::vector<std::shared_ptr<TheRoom>>{b, c}));
  EXPECT_TRUE(a->mDestroyed);

  strip().removeTab(0);  // the active tab: the one active before it returns
  EXPECT_EQ(mMain->currentroom, c);
  EXPECT_EQ(mMain->roomarray, std::vector<std::shared_ptr<TheRoom>>{c});
  EXPECT_FALSE(strip().closeBox(0));
  EXPECT_TRUE(b->mDestroyed);

  strip().removeTab(0);  // refused
  EXPECT_EQ(strip().tabCount(), 1);
  EXPECT_EQ(mMain->roomarray, std::vector<std::shared_ptr<TheRoom>>{c});
  EXPECT_FALSE(c->mDestroyed);
}

TEST_F(MainTabsTest, ReorderEventsMoveTheRoomsAsTheStripMovesItsTabs) {
  struct Case {
    std::vector<std::pair<qint64, qint64>> moves;
    std::vector<int> order;  // of A, B, C, D
  };
  const Case cases[] = {
      {{{0, 1}, {1, 2}}, {1, 2, 0, 3}}, {{{0, 2}}, {1, 2, 0, 3}}, {{{3, 0}}, {3, 0, 1, 2}},
      {{{2, 2}}, {0, 1, 2, 3}},         {{{4, 0}}, {0, 1, 2, 3}}, {{{-1, 2}, {1, 9}}, {0, 1, 2, 3}},
  };
  for (const Case& c : cases) {
    reset();
    for (int i = 0; i < 3; ++i) mMain->ROOMappend(false);
    const std::vector<std::shared_ptr<TheRoom>> rooms = mMain->roomarray;
    const auto current = mMain->currentroom;
    for (const auto& [from, to] : c.moves) mMain->CustomTabPanelTabs1_TabsReordered(from, to);
    std::vector<std::shared_ptr<TheRoom>> expected;
    for (const int i : c.order) expected.push_back(rooms[std::size_t(i)]);
    EXPECT_EQ(mMain->roomarray, expected);
    EXPECT_EQ(mMain->currentroom, current);
  }
}

TEST_F(MainTabsTest, CtrlTabMovesToTheNextTabAndWraps) {
  EXPECT_FALSE(mMain->TabTabs(QStringLiteral("\t")));  // Control not held
  const HeldKeys control({}, Qt::ControlModifier);
  EXPECT_TRUE(mMain->TabTabs(QStringLiteral("\t")));  // one tab: stays
  EXPECT_EQ(strip().value(), 0);
  EXPECT_FALSE(mMain->TabTabs(QStringLiteral("a")));
  mMain->ROOMappend(false);
  mMain->ROOMappend(false);
  EXPECT_TRUE(mMain->TextField2_KeyDown(QStringLiteral("\t"), Qt::ControlModifier));
  EXPECT_EQ(strip().value(), 0);
  EXPECT_EQ(mMain->currentroom, mMain->roomarray[0]);
  EXPECT_TRUE(mMain->TabTabs(QStringLiteral("\t")));
  EXPECT_EQ(mMain->currentroom, mMain->roomarray[1]);
}

TEST_F(MainTabsTest, TheTitleNamesServerRoomAndZoom) {
  struct Case {
    const char* server;
    const char* room;
    float zoom;
    const char* title;
  };
  const Case cases[] = {
      {"", "", 1.0f, "Quillhaven v5"},
      {"", "Lobby", 1.5f, "Quillhaven v5 (150%)"},
      {"Welcome Vivivu", "Lobby", 1.0f, "Welcome Vivivu - Lobby"},
      {"Welcome Vivivu", "Lobby", 0.75f, "Welcome Vivivu - Lobby (75%)"},
      {"Welcome Vivivu", "", 1.0f, "Welcome Vivivu - "},
      {"S", "R", 0.996f, "S - R (100%)"},
      {"S", "R", 1.125f, "S - R (113%)"},  // halves upward
  };
  for (const Case& c : cases) {
    mMain->currentroom->servername = QString::fromUtf8(c.server);
    mMain->currentroom->ROOMINFOname = QString::fromUtf8(c.room);
    mMain->currentroom->zoom = c.zoom;
    mMain->updatetitle();
    EXPECT_EQ(mMain->windowTitle(), QString::fromUtf8(c.title));
  }
}

TEST_F(MainTabsTest, BackgroundChatCountsAndTheBadgeShowsAtTheNextTick) {
  Pref::showTabUnread = true;
  const auto background = mMain->currentroom;
  mMain->ROOMappend(false);
  const auto& tab = strip().tabs()[0];
  for (int i = 0; i < 10; ++i) mMain->ChangeTabStatus(background, 2);
  EXPECT_EQ(strip().icon(0), strip().tab_chat);
  EXPECT_EQ(tab->pendingCount, 10);
  EXPECT_EQ(tab->pendingShown, 0);  // shown at the next tick only
  ASSERT_TRUE(mMain->mTabBadgeTimer);
  EXPECT_EQ(mMain->mTabBadgeTimer->interval(), 5000);
  EXPECT_TRUE(mMain->mTabBadgeTimer->isActive());
  mMain->TabBadgeTick();
  EXPECT_EQ(tab->pendingShown, 10);  // drawn as "9+"

  // A whisper takes the icon; later chat keeps it, and both count.
  mMain->ChangeTabStatus(background, 6);
  mMain->ChangeTabStatus(background, 2);
  EXPECT_EQ(strip().icon(0), strip().tab_whisper);
  EXPECT_EQ(tab->pendingCount, 12);
  // A page shows its icon and is not counted; the current tab counts nothing.
  mMain->ChangeTabStatus(background, 5);
  EXPECT_EQ(strip().icon(0), strip().tab_page);
  EXPECT_EQ(tab->pendingCount, 12);
  mMain->ChangeTabStatus(mMain->currentroom, 2);
  EXPECT_EQ(strip().tabs()[1]->pendingCount, 0);
  mMain->ChangeTabStatus(std::make_shared<TheRoom>(), 2);  // not a tab: ignored

  Pref::showTabUnread = false;
  mMain->ApplyTabBadgePref();
  EXPECT_FALSE(mMain->mTabBadgeTimer->isActive());
  EXPECT_EQ(tab->pendingCount, 0);
  EXPECT_EQ(tab->pendingShown, 0);
  mMain->ChangeTabStatus(background, 6);
  EXPECT_EQ(tab->pendingCount, 0);
  Pref::showTabUnread = true;
  mMain->ApplyTabBadgePref();
  EXPECT_TRUE(mMain->mTabBadgeTimer->isActive());
}

TEST_F(MainTabsTest, TabTogglesTheFocusAndControlWheelZooms) {
  mMain->TextField2->setFocus();
  EXPECT_TRUE(mMain->Event_KeyDown(QStringLiteral("\t")));
  EXPECT_EQ(mMain->focusWidget(), static_cast<QWidget*>(mMain->ChatEnvironment1->bg));
  EXPECT_TRUE(mMain->Event_KeyDown(QStringLiteral("\t")));
  EXPECT_EQ(mMain->focusWidget(), static_cast<QWidget*>(mMain->TextField2.data()));

  EXPECT_FALSE(mMain->Event_MouseWheel(0, 0, 0, -1));  // no Control: not taken
  const HeldKeys control({}, Qt::ControlModifier);
  // Ctrl+Tab switches tabs and never toggles the focus.
  EXPECT_TRUE(mMain->Event_KeyDown(QStringLiteral("\t")));
  EXPECT_EQ(mMain->focusWidget(), static_cast<QWidget*>(mMain->TextField2.data()));
}

TEST_F(MainTabsTest, WheelNotchesZoomAndTouchpadPartsAddUpToWholeSteps) {
  QStringList zooms;
  MenuBindings& app = MenuDispatch::Bindings(nullptr);
  app.Bind(QStringLiteral("ZoomLarger"), [&zooms](MenuItem&) {
    zooms << QStringLiteral("in");
    return true;
  });
  app.Bind(QStringLiteral("ZoomSmaller"), [&zooms](MenuItem&) {
    zooms << QStringLiteral("out");
    return true;
  });
  const auto wheel = [this](QPoint delta) {
    QWheelEvent e(QPointF(5, 5), QPointF(5, 5), QPoint(), delta, Qt::NoButton, Qt::ControlModifier, Qt::NoScrollPhase,
                  false);
    QApplication::sendEvent(mMain, &e);
  };
  {
    const HeldKeys control({}, Qt::ControlModifier);
    wheel({0, 120});   // one notch up, as the framework reports it
    wheel({0, -240});  // two notches down
    for (int i = 0; i < 8; ++i) wheel({0, 15});
    wheel({120, 0});  // a tilt
  }
  wheel({0, 120});  // without Control nothing zooms
  app.Bind(QStringLiteral("ZoomLarger"), [](MenuItem&) { return false; });
  app.Bind(QStringLiteral("ZoomSmaller"), [](MenuItem&) { return false; });
  EXPECT_EQ(zooms, (QStringList{"in", "out", "out", "in", "out"}));
}

TEST_F(MainTabsTest, MenuItemsFollowTheTabsTheConnectionAndTheReconnectSettings) {
  const auto refresh = [this] { MenuDispatch::Refresh(*Menu::instance(), mMain); };
  refresh();
  EXPECT_FALSE(mMain->FileCloseTab()->Enabled());
  EXPECT_TRUE(mMain->FileReconnect()->Enabled());
  EXPECT_FALSE(mMain->FileDisconnect()->Enabled());
  EXPECT_FALSE(mMain->BookMarksAddtoBookmarks()->Enabled());
  mMain->ROOMappend(false);
  mMain->currentroom->error = false;  // connected, no greeting yet
  refresh();
  EXPECT_TRUE(mMain->FileCloseTab()->Enabled());
  EXPECT_FALSE(mMain->FileReconnect()->Enabled());
  EXPECT_TRUE(mMain->FileDisconnect()->Enabled());
  EXPECT_FALSE(mMain->BookMarksAddtoBookmarks()->Enabled());
  mMain->currentroom->ryit = true;
  refresh();
  EXPECT_TRUE(mMain->BookMarksAddtoBookmarks()->Enabled());

  struct Case {
    qint64 minutes;
    qint64 tries;
    std::array<bool, 7> ticks;  // Off, 1, 2, 5 minutes; 3, 5, 10 tries
  };
  const Case cases[] = {
      {0, 5, {true, false, false, false, false, true, false}},  {1, 3, {false, true, false, false, true, false, false}},
      {2, 10, {false, false, true, false, false, false, true}}, {5, 5, {false, false, false, true, false, true, false}},
      {3, 0, {true, false, false, false, false, true, false}},  // older values read as in force
  };
  const qint64 minutes = Pref::autoReconnectMinutes;
  const qint64 tries = Pref::autoReconnectTries;
  for (const Case& c : cases) {
    Pref::autoReconnectMinutes = c.minutes;
    Pref::autoReconnectTries = c.tries;
    refresh();
    const std::array<bool, 7> ticks{mMain->FileAROff()->Checked(),    mMain->FileAR1()->Checked(),
                                    mMain->FileAR2()->Checked(),      mMain->FileAR5()->Checked(),
                                    mMain->FileARTries3()->Checked(), mMain->FileARTries5()->Checked(),
                                    mMain->FileARTries10()->Checked()};
    EXPECT_EQ(ticks, c.ticks) << c.minutes << " " << c.tries;
  }
  Pref::autoReconnectMinutes = minutes;
  Pref::autoReconnectTries = tries;
}

// Tabs with addresses, as connections leave them.
class TabSessionTest : public MainTabsTest {
 protected:
  void SetUp() override {
    MainTabsTest::SetUp();
    Pref::rememberTabs = true;
    Pref::roomFitScreen = false;
    Pref::roomFitWindow = 0;
  }
  void address(const char* name, const char* host, qint64 port, qint64 roomId, const char* nick) {
    const auto& room = mMain->currentroom;
    room->servername = QString::fromUtf8(name);
    room->Paddy = QString::fromUtf8(host);
    room->Pport = port;
    room->ROOMINFOid = roomId;
    room->sessionNick = QString::fromUtf8(nick);
  }
  TempHome mHome;
};

TEST_F(TabSessionTest, SavedLinesHoldSixFieldsPerTabWithAnAddress) {
  address("Welcome", "chat.example", 9998, 86, "Ann");
  mMain->currentroom->zoom = 1.5f;
  mMain->tabView(mMain->currentroom).savedScrollY = 30;
  mMain->ROOMappend(false);  // no address: not saved
  mMain->ROOMappend(false);
  address("", "10.0.0.5", 9000, 1, "Bo");
  mMain->tabView(mMain->currentroom).savedScrollX = -4;
  mMain->ROOMappend(false);
  address("Zero", "h", 0, 1, "");  // no port: not saved
  mMain->vBar->setValue(0);
  mMain->SaveTabSession();
  EXPECT_EQ(Pref::savedTabs, (QStringList{"Welcome\tvivivu://chat.example:9998/86\tAnn\t1.5\t0\t30",
                                          "10.0.0.5\tvivivu://10.0.0.5:9000/1\tBo\t1\t-4\t0"}));
  Pref::roomFitWindow = 1;
  mMain->SaveTabSession();
  EXPECT_EQ(Pref::savedTabs.at(0), QStringLiteral("Welcome\tvivivu://chat.example:9998/86\tAnn\t\t0\t30"));
  Pref::rememberTabs = false;
  mMain->SaveTabSession();
  EXPECT_TRUE(Pref::savedTabs.isEmpty());
}

TEST_F(TabSessionTest, AtMostFiftyTabsAreSaved) {
  for (int i = 0; i < 55; ++i) {
    if (i > 0) mMain->ROOMappend(false);
    address("s", "h", 100 + i, 1, "");
  }
  mMain->SaveTabSession();
  ASSERT_EQ(Pref::savedTabs.size(), 50);
  EXPECT_TRUE(Pref::savedTabs.last().contains(QStringLiteral(":149/")));
}

TEST_F(TabSessionTest, AHostileServerNameCannotChangeWhatTheNextStartRestores) {
  address("Evil\tvivivu://attacker.example:1/2\tX\r\nvivivu://other:3/4", "good.example", 7000, 5, "Ann");
  mMain->SaveTabSession();
  ASSERT_EQ(Pref::savedTabs.size(), 1);
  EXPECT_EQ(Pref::savedTabs[0].count(QChar(9)), 5);
  reset();
  EXPECT_EQ(mMain->RestoreTabSession(), 1);
  EXPECT_EQ(mMain->currentroom->Paddy, QStringLiteral("good.example"));
  EXPECT_EQ(mMain->currentroom->Pport, 7000);
  EXPECT_EQ(mMain->currentroom->ROOMINFOid, 5);
  EXPECT_EQ(mMain->currentroom->sessionNick, QStringLiteral("Ann"));
}

TEST_F(TabSessionTest, ThreeTabsComeBackOfflineAfterARestartWithTheFirstInFront) {
  address("One", "one.example", 9001, 11, "A");
  mMain->ROOMappend(false);
  address("Two", "two.example", 9002, 22, "B");
  mMain->currentroom->zoom = 2.0f;
  mMain->ROOMappend(false);
  address("Three", "three.example", 9003, 33, "C");
  mMain->vBar->setValue(12);
  mMain->SaveTabSession();
  // Through the settings file, as a quit and the next start take it.
  Pref::LoadSavePrefs(false);
  Pref::savedTabs.clear();
  Pref::LoadSavePrefs(true);
  ASSERT_EQ(Pref::savedTabs.size(), 3);
  Pref::rememberTabs = true;

  reset();
  const auto first = mMain->currentroom;
  EXPECT_EQ(mMain->RestoreTabSession(), 3);
  ASSERT_EQ(mMain->roomarray.size(), 3u);
  EXPECT_EQ(mMain->roomarray[0], first);  // the existing tab is filled
  EXPECT_EQ(mMain->currentroom, first);
  EXPECT_EQ(strip().value(), 0);
  const char* names[] = {"One", "Two", "Three"};
  for (std::size_t i = 0; i < 3; ++i) {
    const auto& room = mMain->roomarray[i];
    EXPECT_TRUE(room->error);
    EXPECT_FALSE(room->IsConnected());
    EXPECT_EQ(strip().caption(qint64(i)), QString::fromUtf8(names[i]));
    EXPECT_EQ(strip().icon(qint64(i)), strip().tab_offline);
    EXPECT_EQ(room->Pport, 9001 + qint64(i));
    ASSERT_FALSE(room->LogLines().empty());
    const TheRoom::LogLine& line = room->LogLines().back();
    EXPECT_EQ(line.text, QStringLiteral("%1 (%2.example:%3) - Reconnect")
                             .arg(QString::fromUtf8(names[i]), QString::fromUtf8(names[i]).toLower())
                             .arg(9001 + i));
    EXPECT_EQ(line.colour, 0x808080u);
  }
  EXPECT_TRUE(mMain->tabView(mMain->roomarray[1]).hasPendingZoom);
  EXPECT_EQ(mMain->tabView(mMain->roomarray[1]).pendingZoom, 2.0f);
  EXPECT_TRUE(mMain->tabView(mMain->roomarray[2]).hasPendingScroll);
  EXPECT_EQ(mMain->tabView(mMain->roomarray[2]).pendingScrollY, 12);
  EXPECT_FALSE(mMain->tabView(mMain->roomarray[0]).hasPendingScroll);
}

TEST_F(TabSessionTest, LinesAreReadLeniently) {
  struct Case {
    const char* line;
    const char* host;
    qint64 port;
    qint64 roomId;
  };
  const Case cases[] = {
      {"Bare\tvivivu://bare.example", "bare.example", 9998, 0},
      {"NoScheme\tplain.example:7777/12", "plain.example", 7777, 12},
      {"Upper\tVIVIVU://up.example:0/3", "up.example", 9998, 3},
      {"Junk\tvivivu://j.example:x/y", "j.example", 9998, 0},
      {"Big\tvivivu://b.example:70000/1", "b.example", 70000, 1},  // refused by the transport, not cut
  };
  for (const Case& c : cases) {
    reset();
    Pref::savedTabs = {QStringLiteral("   "), QString::fromUtf8(c.line), QStringLiteral("NoHost\tvivivu://:5/1")};
    EXPECT_EQ(mMain->RestoreTabSession(), 1) << c.line;
    EXPECT_EQ(mMain->roomarray.size(), 1u);
    EXPECT_EQ(mMain->currentroom->Paddy, QString::fromUtf8(c.host)) << c.line;
    EXPECT_EQ(mMain->currentroom->Pport, c.port) << c.line;
    EXPECT_EQ(mMain->currentroom->ROOMINFOid, c.roomId) << c.line;
    EXPECT_FALSE(mMain->tabView(mMain->currentroom).hasPendingZoom);
  }
  Pref::rememberTabs = false;
  EXPECT_EQ(mMain->RestoreTabSession(), 0);
}

}  // namespace
