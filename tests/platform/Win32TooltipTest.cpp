#include "common/RuntimeException.h"
#include "platform/win32/CallRecorder.h"
#include "platform/win32/Comctl32.h"
#include "platform/win32/ExportTable.h"
#include "platform/win32/ProcessMemory.h"
#include "platform/win32/User32.h"
#include "platform/win32/WindowHandles.h"
#include "tests/support/EventLoopWait.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEnterEvent>
#include <QFontMetrics>
#include <QMouseEvent>
#include <QPointer>
#include <QToolTip>
#include <QWidget>

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>

namespace {

using namespace Win32;

std::u16string u16(const char16_t* s) { return s; }

// A tool record as a program builds it, with its text kept beside it.
struct Tool {
  TTTOOLINFOW info{};
  std::u16string text;
  Tool(UINT flags, HWND hwnd, UINT_PTR uId, const std::u16string& t, RECT rect = {}) : text(t) {
    info.cbSize = sizeof(TTTOOLINFOW);
    info.uFlags = flags;
    info.hwnd = hwnd;
    info.uId = uId;
    info.rect = rect;
    info.hinst = kProgramModule;
    info.lpszText = text.data();
  }
  [[nodiscard]] LPARAM address() { return reinterpret_cast<LPARAM>(&info); }
};

void sendEnter(QWidget* w, QPoint at) {
  QEnterEvent enter(at, at, w->mapToGlobal(at));
  QCoreApplication::sendEvent(w, &enter);
}
void sendMove(QWidget* w, QPoint at) {
  QMouseEvent move(QEvent::MouseMove, at, w->mapToGlobal(at), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
  QCoreApplication::sendEvent(w, &move);
}
void sendLeave(QWidget* w) {
  QEvent leave(QEvent::Leave);
  QCoreApplication::sendEvent(w, &leave);
}
void sendPress(QWidget* w, QPoint at) {
  QMouseEvent press(QEvent::MouseButtonPress, at, w->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
  QCoreApplication::sendEvent(w, &press);
}

// A shown window and a tooltip window owned by it.
class TooltipWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    owner = std::make_unique<QWidget>();
    owner->resize(300, 200);
    owner->show();
    // A window that becomes active closes any tip QToolTip shows: let the
    // owner's activation pass first.
    EventLoopWait::until([this] { return owner->isActiveWindow(); }, 5000);
    hOwner = HandleOf(owner.get());
    tip = CreateWindowExW(WS_EX_TRANSPARENT, TOOLTIPS_CLASS, nullptr, DWORD(WS_POPUP | TTS_ALWAYSTIP), CW_USEDEFAULT,
                          CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, hOwner, 0, kProgramModule, nullptr);
    ASSERT_NE(tip, 0);
  }
  void TearDown() override {
    DestroyWindow(tip);
    owner.reset();
    QToolTip::hideText();
  }

  [[nodiscard]] TooltipView view() const {
    auto v = InspectTooltip(tip);
    EXPECT_TRUE(v.has_value());
    return v.value_or(TooltipView{});
  }
  void setDelays(int initial, int autopop, int reshow) {
    SendMessageW(tip, TTM_SETDELAYTIME, TTDT_INITIAL, initial);
    SendMessageW(tip, TTM_SETDELAYTIME, TTDT_AUTOPOP, autopop);
    SendMessageW(tip, TTM_SETDELAYTIME, TTDT_RESHOW, reshow);
  }
  // The whole owner as one tool that watches the pointer itself.
  void addWholeWindowTool(const std::u16string& text) {
    Tool tool(TTF_IDISHWND | TTF_SUBCLASS, hOwner, UINT_PTR(hOwner), text);
    ASSERT_EQ(SendMessageW(tip, TTM_ADDTOOLW, 0, tool.address()), 1);
  }
  [[nodiscard]] bool shownNow() const { return view().shown; }

  std::unique_ptr<QWidget> owner;
  HWND hOwner = 0;
  HWND tip = 0;
};

TEST_F(TooltipWindowTest, IsMadeOnlyForItsClassAndAnOwnerThatIsAWindow) {
  EXPECT_EQ(IsWindow(tip), 1);
  const TooltipView v = view();
  EXPECT_EQ(v.owner, hOwner);
  EXPECT_EQ(v.style, LONG(WS_POPUP | TTS_ALWAYSTIP));
  EXPECT_EQ(v.exStyle, WS_EX_TRANSPARENT);
  EXPECT_TRUE(v.active);
  EXPECT_TRUE(v.tools.empty());
  EXPECT_EQ(WidgetOf(tip)->parentWidget(), owner.get());
  EXPECT_FALSE(WidgetOf(tip)->isVisible());

  // The class name compares without letter case.
  const HWND upper = CreateWindowExW(0, u"TOOLTIPS_Class32", nullptr, 0, 0, 0, 0, 0, hOwner, 0, 0, nullptr);
  EXPECT_NE(upper, 0);
  EXPECT_EQ(DestroyWindow(upper), 1);

  EXPECT_EQ(CreateWindowExW(0, u"Button", nullptr, 0, 0, 0, 0, 0, hOwner, 0, 0, nullptr), 0);
  EXPECT_EQ(CreateWindowExW(0, nullptr, nullptr, 0, 0, 0, 0, 0, hOwner, 0, 0, nullptr), 0);
  // An owner whose window is gone fails the call.
  HWND gone = 0;
  {
    QWidget w;
    gone = HandleOf(&w);
  }
  EXPECT_EQ(CreateWindowExW(0, TOOLTIPS_CLASS, nullptr, 0, 0, 0, 0, 0, gone, 0, 0, nullptr), 0);

  // The desktop owns a tip of no window.
  const HWND desktopTip = CreateWindowExW(0, TOOLTIPS_CLASS, nullptr, 0, 0, 0, 0, 0, GetDesktopWindow(), 0, 0, nullptr);
  ASSERT_NE(desktopTip, 0);
  EXPECT_EQ(InspectTooltip(desktopTip)->owner, GetDesktopWindow());
  EXPECT_EQ(DestroyWindow(desktopTip), 1);

  SetWindowCreationRefused(true);
  EXPECT_EQ(CreateWindowExW(0, TOOLTIPS_CLASS, nullptr, 0, 0, 0, 0, 0, hOwner, 0, 0, nullptr), 0);
  SetWindowCreationRefused(false);
}

TEST_F(TooltipWindowTest, GoesWithItsOwnerOrWhenDestroyedAndLeavesOtherWindowsAlone) {
  addWholeWindowTool(u"hello");
  QPointer<QWidget> tipWidget = WidgetOf(tip);
  owner.reset();
  EXPECT_TRUE(tipWidget.isNull());
  EXPECT_EQ(IsWindow(tip), 0);
  EXPECT_FALSE(InspectTooltip(tip).has_value());
  // Messages and destruction after that reach no window.
  EXPECT_EQ(SendMessageW(tip, TTM_GETMAXTIPWIDTH, 0, 0), 0);
  EXPECT_EQ(DestroyWindow(tip), 0);

  QWidget plain;
  const HWND hPlain = HandleOf(&plain);
  EXPECT_EQ(DestroyWindow(hPlain), 0);
  EXPECT_EQ(IsWindow(hPlain), 1);
  EXPECT_EQ(SendMessageW(hPlain, TTM_GETMAXTIPWIDTH, 0, 0), 0);
  EXPECT_EQ(IsWindow(GetDesktopWindow()), 1);
  EXPECT_EQ(WidgetOf(GetDesktopWindow()), nullptr);
}

TEST_F(TooltipWindowTest, DestroyWindowDestroysItAtOnce) {
  QPointer<QWidget> tipWidget = WidgetOf(tip);
  EXPECT_EQ(DestroyWindow(tip), 1);
  EXPECT_TRUE(tipWidget.isNull());
  EXPECT_EQ(DestroyWindow(tip), 0);
  EXPECT_TRUE(owner->isVisible());
}

TEST_F(TooltipWindowTest, ToolMessagesReachTheToolRecords) {
  Tool first(TTF_IDISHWND | TTF_SUBCLASS | TTF_TRANSPARENT, hOwner, UINT_PTR(hOwner), u"first", RECT{1, 2, 30, 40});
  EXPECT_EQ(SendMessageW(tip, TTM_ADDTOOLW, 0, first.address()), 1);
  Tool second(TTF_SUBCLASS, hOwner, 7, u"second", RECT{50, 0, 80, 20});
  EXPECT_EQ(SendMessageW(tip, TTM_ADDTOOLW, 0, second.address()), 1);
  // The control copies the text: the program's buffer may go at once.
  first.text.assign(u"XXXXX");

  TooltipView v = view();
  ASSERT_EQ(v.tools.size(), 2u);
  EXPECT_EQ(v.tools[0].flags, TTF_IDISHWND | TTF_SUBCLASS | TTF_TRANSPARENT);
  EXPECT_EQ(v.tools[0].hwnd, hOwner);
  EXPECT_EQ(v.tools[0].uId, UINT_PTR(hOwner));
  EXPECT_EQ(v.tools[0].rect.right, 30);
  EXPECT_EQ(v.tools[0].rect.bottom, 40);
  EXPECT_EQ(v.tools[0].hinst, kProgramModule);
  EXPECT_EQ(v.tools[0].text, u16(u"first"));
  EXPECT_EQ(v.tools[1].uId, 7u);
  EXPECT_EQ(v.tools[1].text, u16(u"second"));

  // A new record for the same window and id replaces the tool.
  Tool again(TTF_SUBCLASS, hOwner, 7, u"second again", RECT{60, 0, 90, 20});
  EXPECT_EQ(SendMessageW(tip, TTM_ADDTOOLW, 0, again.address()), 1);
  ASSERT_EQ(view().tools.size(), 2u);
  EXPECT_EQ(view().tools[1].text, u16(u"second again"));

  Tool update(TTF_SUBCLASS, hOwner, 7, u"changed", RECT{0, 0, 10, 10});
  SendMessageW(tip, TTM_SETTOOLINFOW, 0, update.address());
  v = view();
  EXPECT_EQ(v.tools[1].text, u16(u"changed"));
  EXPECT_EQ(v.tools[1].rect.right, 10);
  // Information for a tool the control does not have changes nothing.
  Tool unknown(TTF_SUBCLASS, hOwner, 99, u"nobody");
  SendMessageW(tip, TTM_SETTOOLINFOW, 0, unknown.address());
  EXPECT_EQ(view().tools.size(), 2u);

  // Removal needs only the window and the id.
  Tool remove(TTF_IDISHWND, hOwner, UINT_PTR(hOwner), u"");
  remove.info.lpszText = nullptr;
  SendMessageW(tip, TTM_DELTOOLW, 0, remove.address());
  v = view();
  ASSERT_EQ(v.tools.size(), 1u);
  EXPECT_EQ(v.tools[0].uId, 7u);
  SendMessageW(tip, TTM_DELTOOLW, 0, remove.address());  // gone already: nothing
  EXPECT_EQ(view().tools.size(), 1u);
}

TEST_F(TooltipWindowTest, RecordsThatAreTooShortOrAbsentAreRefused) {
  Tool shortRecord(TTF_SUBCLASS, hOwner, 1, u"short");
  shortRecord.info.cbSize = kToolInfoMinSize - 4;
  EXPECT_EQ(SendMessageW(tip, TTM_ADDTOOLW, 0, shortRecord.address()), 0);
  EXPECT_EQ(SendMessageW(tip, TTM_ADDTOOLW, 0, 0), 0);
  EXPECT_TRUE(view().tools.empty());

  // The first version of the record, without lParam and lpReserved, is whole.
  Tool firstVersion(TTF_SUBCLASS, hOwner, 2, u"v1");
  firstVersion.info.cbSize = kToolInfoMinSize;
  EXPECT_EQ(SendMessageW(tip, TTM_ADDTOOLW, 0, firstVersion.address()), 1);
  // A text asked for by notification is never sent here: no text.
  Tool callback(TTF_SUBCLASS, hOwner, 3, u"");
  callback.info.lpszText = reinterpret_cast<char16_t*>(std::intptr_t(-1));
  EXPECT_EQ(SendMessageW(tip, TTM_ADDTOOLW, 0, callback.address()), 1);
  const TooltipView v = view();
  ASSERT_EQ(v.tools.size(), 2u);
  EXPECT_EQ(v.tools[0].text, u16(u"v1"));
  EXPECT_TRUE(v.tools[1].text.empty());
}

TEST_F(TooltipWindowTest, StyleWordsReadBackAndOrdinaryWindowsKeepThem) {
  EXPECT_EQ(GetWindowLongW(tip, GWL_STYLE), LONG(WS_POPUP | TTS_ALWAYSTIP));
  EXPECT_EQ(SetWindowLongW(tip, GWL_STYLE, WS_POPUP | TTS_BALLOON), LONG(WS_POPUP | TTS_ALWAYSTIP));
  EXPECT_EQ(view().style, LONG(WS_POPUP | TTS_BALLOON));
  EXPECT_EQ(GetWindowLongW(tip, GWL_EXSTYLE), WS_EX_TRANSPARENT);

  QWidget plain;
  const HWND hPlain = HandleOf(&plain);
  EXPECT_EQ(GetWindowLongW(hPlain, GWL_STYLE), 0);
  EXPECT_EQ(SetWindowLongW(hPlain, GWL_STYLE, 0x10000000), 0);
  EXPECT_EQ(GetWindowLongW(hPlain, GWL_STYLE), 0x10000000);
  EXPECT_EQ(SetWindowLongW(0, GWL_STYLE, 1), 0);
  EXPECT_EQ(GetWindowLongW(0, GWL_STYLE), 0);
}

TEST_F(TooltipWindowTest, DelaysDefaultToTheDoubleClickTimeAndFollowTheMessages) {
  const int base = int(GetDoubleClickTime());
  TooltipView v = view();
  EXPECT_EQ(v.initialMs, base);
  EXPECT_EQ(v.autopopMs, base * 10);
  EXPECT_EQ(v.reshowMs, base / 5);

  struct Row {
    WPARAM which;
    LPARAM lParam;
    int initial, autopop, reshow;
  };
  const Row rows[] = {
      {TTDT_INITIAL, 120, 120, base * 10, base / 5},
      {TTDT_AUTOPOP, 20000, 120, 20000, base / 5},
      {TTDT_RESHOW, 0, 120, 20000, 0},
      {TTDT_INITIAL, -1, base, 20000, 0},  // all bits set: the default again
      {TTDT_AUTOPOP, 0xFFFF, base, base * 10, 0},
      {TTDT_AUTOMATIC, 300, 300, 3000, 60},
      {TTDT_AUTOMATIC, -1, base, base * 10, base / 5},
      {7, 5, base, base * 10, base / 5},  // no such delay
  };
  for (const Row& row : rows) {
    SendMessageW(tip, TTM_SETDELAYTIME, row.which, row.lParam);
    v = view();
    EXPECT_EQ(v.initialMs, row.initial) << row.which << " " << row.lParam;
    EXPECT_EQ(v.autopopMs, row.autopop) << row.which << " " << row.lParam;
    EXPECT_EQ(v.reshowMs, row.reshow) << row.which << " " << row.lParam;
  }
}

TEST_F(TooltipWindowTest, WidthColoursAndTitleAreKept) {
  EXPECT_EQ(SendMessageW(tip, TTM_GETMAXTIPWIDTH, 0, 0), -1);
  EXPECT_EQ(SendMessageW(tip, TTM_SETMAXTIPWIDTH, 0, 256), -1);
  EXPECT_EQ(SendMessageW(tip, TTM_SETMAXTIPWIDTH, 0, 512), 256);
  EXPECT_EQ(SendMessageW(tip, TTM_GETMAXTIPWIDTH, 0, 0), 512);

  const QColor base = QToolTip::palette().color(QPalette::ToolTipBase);
  const auto bk = COLORREF(SendMessageW(tip, TTM_GETTIPBKCOLOR, 0, 0));
  EXPECT_EQ(bk, COLORREF(base.red() | base.green() << 8 | base.blue() << 16));
  SendMessageW(tip, TTM_SETTIPBKCOLOR, 0x00332211, 0);
  SendMessageW(tip, TTM_SETTIPTEXTCOLOR, 0xFF665544, 0);  // the top byte is not a colour
  EXPECT_EQ(SendMessageW(tip, TTM_GETTIPBKCOLOR, 0, 0), 0x00332211);
  EXPECT_EQ(SendMessageW(tip, TTM_GETTIPTEXTCOLOR, 0, 0), 0x00665544);

  std::u16string title = u"Spot 4";
  EXPECT_EQ(SendMessageW(tip, TTM_SETTITLEW, 2, reinterpret_cast<LPARAM>(title.data())), 1);
  title.assign(u"XXXXXX");
  EXPECT_EQ(view().title, u16(u"Spot 4"));
  EXPECT_EQ(view().icon, 2u);
  SendMessageW(tip, TTM_SETTITLEW, 0, 0);
  EXPECT_TRUE(view().title.empty());
  EXPECT_EQ(SendMessageW(tip, 0x4FF, 1, 2), 0);  // a message the class does not know
}

TEST_F(TooltipWindowTest, TheTipWaitsForTheInitialDelayAndGoesAtAutopop) {
  setDelays(150, 250, 0);
  addWholeWindowTool(u"Door to the garden");
  QElapsedTimer clock;
  clock.start();
  sendEnter(owner.get(), QPoint(20, 20));
  EXPECT_TRUE(view().pending);
  EXPECT_FALSE(shownNow());
  ASSERT_TRUE(EventLoopWait::until([&] { return shownNow(); }, 10000));
  EXPECT_GE(clock.elapsed(), 149);
  EXPECT_TRUE(QToolTip::isVisible());
  EXPECT_TRUE(QToolTip::text().contains(QStringLiteral("Door to the garden"))) << QToolTip::text().toStdString();
  EXPECT_EQ(view().shownId, UINT_PTR(hOwner));

  // The autopop counts from the showing, which came at least 150 ms after
  // the pointer entered.
  ASSERT_TRUE(EventLoopWait::until([&] { return !shownNow(); }, 10000));
  EXPECT_GE(clock.elapsed(), 150 + 250 - 1);
  EXPECT_TRUE(EventLoopWait::until([] { return !QToolTip::isVisible(); }, 5000));

  // After the autopop the tip stays away while the pointer stays on the tool.
  sendMove(owner.get(), QPoint(25, 25));
  EXPECT_FALSE(view().pending);
  EventLoopWait::pump(300);
  EXPECT_FALSE(shownNow());
  // Leaving and coming back brings it again.
  sendLeave(owner.get());
  sendEnter(owner.get(), QPoint(20, 20));
  EXPECT_TRUE(view().pending);
  EXPECT_TRUE(EventLoopWait::until([&] { return shownNow(); }, 10000));
}

TEST_F(TooltipWindowTest, LeavingPressingOrRemovingTheToolHidesTheTip) {
  setDelays(0, 20000, 0);
  addWholeWindowTool(u"tip");
  sendEnter(owner.get(), QPoint(5, 5));
  ASSERT_TRUE(EventLoopWait::until([&] { return shownNow(); }, 10000));
  sendLeave(owner.get());
  EXPECT_FALSE(shownNow());
  EXPECT_FALSE(view().pending);

  sendEnter(owner.get(), QPoint(5, 5));
  ASSERT_TRUE(EventLoopWait::until([&] { return shownNow(); }, 10000));
  sendPress(owner.get(), QPoint(5, 5));
  EXPECT_FALSE(shownNow());
  sendMove(owner.get(), QPoint(6, 6));
  EXPECT_FALSE(view().pending);  // not before the pointer has left the tool

  sendLeave(owner.get());
  sendEnter(owner.get(), QPoint(5, 5));
  ASSERT_TRUE(EventLoopWait::until([&] { return shownNow(); }, 10000));
  Tool remove(TTF_IDISHWND, hOwner, UINT_PTR(hOwner), u"");
  SendMessageW(tip, TTM_DELTOOLW, 0, remove.address());
  EXPECT_FALSE(shownNow());
  EXPECT_TRUE(EventLoopWait::until([] { return !QToolTip::isVisible(); }, 5000));
  EventLoopWait::pump(50);
  EXPECT_FALSE(shownNow());
}

TEST_F(TooltipWindowTest, AToolAddedAgainUnderTheRestingPointerComesBackAfterTheReshowDelay) {
  setDelays(5000, 20000, 0);
  addWholeWindowTool(u"first");
  sendEnter(owner.get(), QPoint(5, 5));
  SendMessageW(tip, TTM_POPUP, 0, 0);
  ASSERT_TRUE(shownNow());
  // The holder swaps the text: removed and added while the pointer rests.
  Tool remove(TTF_IDISHWND, hOwner, UINT_PTR(hOwner), u"");
  SendMessageW(tip, TTM_DELTOOLW, 0, remove.address());
  addWholeWindowTool(u"second");
  EXPECT_TRUE(view().pending);
  // The reshow delay (0), not the initial one (5 s).
  ASSERT_TRUE(EventLoopWait::until([&] { return shownNow(); }, 3000));
  ASSERT_EQ(view().shownText.size(), 1u);
  EXPECT_EQ(view().shownText[0], u16(u"second"));
}

TEST_F(TooltipWindowTest, RectangleToolsAreHitTestedAgainstThePointer) {
  setDelays(0, 20000, 0);
  Tool left(TTF_SUBCLASS, hOwner, 1, u"left", RECT{0, 0, 100, 50});
  Tool right(TTF_SUBCLASS, hOwner, 2, u"right", RECT{100, 0, 200, 50});
  Tool unwatched(0, hOwner, 3, u"relayed", RECT{0, 50, 200, 100});  // no TTF_SUBCLASS: not tracked
  for (Tool* t : {&left, &right, &unwatched}) SendMessageW(tip, TTM_ADDTOOLW, 0, t->address());
  EXPECT_TRUE(owner->hasMouseTracking());

  struct Row {
    QPoint at;
    bool hit;
    UINT_PTR id;
  };
  const Row rows[] = {
      {{0, 0}, true, 1},     {{99, 49}, true, 1},  {{100, 0}, true, 2},  {{199, 10}, true, 2},
      {{200, 10}, false, 0}, {{50, 50}, false, 0}, {{50, 70}, false, 0},
  };
  for (const Row& row : rows) {
    sendMove(owner.get(), row.at);
    if (!row.hit) {
      EXPECT_FALSE(view().pending) << row.at.x() << "," << row.at.y();
      EventLoopWait::pump(20);
      EXPECT_FALSE(shownNow()) << row.at.x() << "," << row.at.y();
      continue;
    }
    ASSERT_TRUE(EventLoopWait::until([&] { return shownNow(); }, 5000)) << row.at.x() << "," << row.at.y();
    EXPECT_EQ(view().shownId, row.id) << row.at.x() << "," << row.at.y();
  }
}

TEST_F(TooltipWindowTest, PopupPopAndActivation) {
  setDelays(5000, 20000, 5000);
  addWholeWindowTool(u"script text");
  SendMessageW(tip, TTM_POPUP, 0, 0);
  EXPECT_TRUE(shownNow());
  EXPECT_TRUE(QToolTip::isVisible());
  SendMessageW(tip, TTM_POP, 0, 0);
  EXPECT_FALSE(shownNow());

  SendMessageW(tip, TTM_ACTIVATE, 0, 0);
  EXPECT_FALSE(view().active);
  SendMessageW(tip, TTM_POPUP, 0, 0);
  sendEnter(owner.get(), QPoint(5, 5));
  EXPECT_FALSE(shownNow());
  EXPECT_FALSE(view().pending);
  SendMessageW(tip, TTM_ACTIVATE, 1, 0);
  SendMessageW(tip, TTM_POPUP, 0, 0);
  EXPECT_TRUE(shownNow());
  // Switching off hides a shown tip.
  SendMessageW(tip, TTM_ACTIVATE, 0, 0);
  EXPECT_FALSE(shownNow());
}

TEST_F(TooltipWindowTest, NoToolOrAnEmptyTextShowsNothing) {
  SendMessageW(tip, TTM_POPUP, 0, 0);
  EXPECT_FALSE(shownNow());
  addWholeWindowTool(u"");
  SendMessageW(tip, TTM_POPUP, 0, 0);
  EXPECT_FALSE(shownNow());
}

TEST_F(TooltipWindowTest, TitleAndTextShowAsPlainTextWrappedToTheMaximumWidth) {
  SetWindowLongW(tip, GWL_STYLE, GetWindowLongW(tip, GWL_STYLE) | TTS_NOPREFIX);
  std::u16string title = u"<b>Spot</b> & more";
  SendMessageW(tip, TTM_SETTITLEW, 1, reinterpret_cast<LPARAM>(title.data()));
  SendMessageW(tip, TTM_SETMAXTIPWIDTH, 0, 200);
  addWholeWindowTool(u"<img src=\"file:///x.png\"> a long description of the garden door that needs several lines");
  SendMessageW(tip, TTM_POPUP, 0, 0);
  const TooltipView v = view();
  ASSERT_TRUE(v.shown);
  EXPECT_EQ(v.shownTitle, (std::vector<std::u16string>{u"<b>Spot</b> & more"}));
  ASSERT_GT(v.shownText.size(), 2u);
  const QFontMetrics metrics(QToolTip::font());
  QStringList words;
  for (const std::u16string& line : v.shownText) {
    const QString text = QString::fromStdU16String(line);
    EXPECT_LE(metrics.horizontalAdvance(text), 201) << text.toStdString();
    EXPECT_FALSE(text.endsWith(u' '));
    words << text;
  }
  // Nothing is lost at the breaks.
  EXPECT_EQ(
      words.join(u' '),
      QStringLiteral("<img src=\"file:///x.png\"> a long description of the garden door that needs several lines"));
  const QString html = QToolTip::text();
  EXPECT_TRUE(html.contains(QStringLiteral("<b>&lt;b&gt;Spot&lt;/b&gt; &amp; more</b>"))) << html.toStdString();
  EXPECT_TRUE(html.contains(QStringLiteral("&lt;img src=&quot;file:///x.png&quot;&gt;"))) << html.toStdString();
  EXPECT_FALSE(html.contains(QStringLiteral("<img")));

  // Line breaks in the text stay line breaks; no limit keeps the lines whole.
  SendMessageW(tip, TTM_SETMAXTIPWIDTH, 0, -1);
  addWholeWindowTool(u"one\r\ntwo\rthree\nfour five six seven eight nine ten eleven twelve");
  SendMessageW(tip, TTM_POPUP, 0, 0);
  const std::vector<std::u16string> expected = {u"one", u"two", u"three",
                                                u"four five six seven eight nine ten eleven twelve"};
  EXPECT_EQ(view().shownText, expected);
}

TEST_F(TooltipWindowTest, AmpersandsAreMnemonicsUnlessThePrefixIsKept) {
  addWholeWindowTool(u"&Save && quit");
  SendMessageW(tip, TTM_POPUP, 0, 0);
  ASSERT_EQ(view().shownText.size(), 1u);
  EXPECT_EQ(view().shownText[0], u16(u"Save & quit"));
  SetWindowLongW(tip, GWL_STYLE, GetWindowLongW(tip, GWL_STYLE) | TTS_NOPREFIX);
  SendMessageW(tip, TTM_POPUP, 0, 0);
  EXPECT_EQ(view().shownText[0], u16(u"&Save && quit"));
}

TEST(Win32CallRecording, RecordsDecodedCallsOnlyWhileItLives) {
  QWidget owner;
  const HWND hOwner = HandleOf(&owner);
  HWND tip = 0;
  {
    CallRecording outer;
    INITCOMMONCONTROLSEX init{8, ICC_WIN95_CLASSES | ICC_LINK_CLASS};
    EXPECT_EQ(InitCommonControlsEx(&init), 1);
    tip = CreateWindowExW(0x20, TOOLTIPS_CLASS, nullptr, 0x80000101u, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT,
                          CW_USEDEFAULT, hOwner, 0, GetModuleHandleW(nullptr), nullptr);
    ASSERT_NE(tip, 0);
    {
      CallRecording inner;
      Tool tool(TTF_IDISHWND | TTF_SUBCLASS, hOwner, UINT_PTR(hOwner), u"hi \U0001F600");
      SendMessageW(tip, TTM_ADDTOOLW, 0, tool.address());
      ASSERT_EQ(inner.calls().size(), 1u);
      const RecordedCall& add = inner.calls()[0];
      EXPECT_EQ(add.function, "SendMessageW");
      EXPECT_EQ(add.args, (std::vector<std::int64_t>{tip, TTM_ADDTOOLW, 0, tool.address()}));
      EXPECT_EQ(add.result, 1);
      ASSERT_EQ(add.block.size(), 72u);
      EXPECT_EQ(std::memcmp(add.block.data(), &tool.info, 72), 0);
      EXPECT_EQ(add.text, u16(u"hi \U0001F600"));
    }
    EXPECT_EQ(SetWindowLongW(tip, GWL_STYLE, 3), LONG(0x80000101u));
    EXPECT_EQ(GetModuleHandleW(u"user32"), 0);

    const auto& calls = outer.calls();
    ASSERT_EQ(calls.size(), 5u);  // the message went to the inner recording
    EXPECT_EQ(calls[0].function, "InitCommonControlsEx");
    EXPECT_EQ(calls[0].block, (std::vector<std::uint8_t>{8, 0, 0, 0, 0xFF, 0x80, 0, 0}));
    EXPECT_EQ(calls[1].function, "GetModuleHandleW");
    EXPECT_EQ(calls[1].result, kProgramModule);
    EXPECT_EQ(calls[2].function, "CreateWindowExW");
    EXPECT_EQ(calls[2].text, u16(TOOLTIPS_CLASS));
    EXPECT_EQ(calls[2].args[0], 0x20);
    EXPECT_EQ(calls[2].args[2], 0);  // no window name
    EXPECT_EQ(calls[2].args[3], 0x80000101);
    EXPECT_EQ(calls[2].args[4], std::int64_t(CW_USEDEFAULT));
    EXPECT_EQ(calls[2].args[8], hOwner);
    EXPECT_EQ(calls[2].args[10], kProgramModule);
    EXPECT_EQ(calls[2].result, tip);
    EXPECT_EQ(calls[3].function, "SetWindowLongW");
    EXPECT_EQ(calls[3].args, (std::vector<std::int64_t>{tip, GWL_STYLE, 3}));
    EXPECT_EQ(outer.calls("GetModuleHandleW").size(), 2u);
    EXPECT_EQ(outer.calls("GetModuleHandleW")[1].text, u16(u"user32"));
  }
  EXPECT_FALSE(Recording());
  EXPECT_EQ(DestroyWindow(tip), 1);  // not recorded: nothing to grow
}

TEST(Win32CallRecording, TheNewFunctionsAreFoundByTheirLibrariesAndNames) {
  EXPECT_EQ((Resolve<decltype(SendMessageW)>("User32", "SendMessageW")), &SendMessageW);
  EXPECT_EQ((Resolve<decltype(CreateWindowExW)>("User32", "CreateWindowExW")), &CreateWindowExW);
  EXPECT_EQ((Resolve<decltype(DestroyWindow)>("User32", "DestroyWindow")), &DestroyWindow);
  EXPECT_EQ((Resolve<decltype(GetDesktopWindow)>("User32", "GetDesktopWindow")), &GetDesktopWindow);
  EXPECT_EQ((Resolve<decltype(GetWindowLongW)>("user32", "GetWindowLongW")), &GetWindowLongW);
  EXPECT_EQ((Resolve<decltype(SetWindowLongW)>("user32", "SetWindowLongW")), &SetWindowLongW);
  EXPECT_EQ((Resolve<decltype(GetModuleHandleW)>("Kernel32", "GetModuleHandleW")), &GetModuleHandleW);
  EXPECT_EQ((Resolve<decltype(InitCommonControlsEx)>("ComCtl32", "InitCommonControlsEx")), &InitCommonControlsEx);
  EXPECT_THROW((void)Resolve<decltype(SendMessageW)>("ComCtl32", "SendMessageW"), FunctionNotFoundException);
  INITCOMMONCONTROLSEX wrongSize{12, ICC_WIN95_CLASSES};
  EXPECT_EQ(InitCommonControlsEx(&wrongSize), 0);
  EXPECT_EQ(InitCommonControlsEx(nullptr), 0);
}

}  // namespace
