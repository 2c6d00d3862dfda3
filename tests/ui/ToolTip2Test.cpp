#include "ui/controls/ToolTip2.h"

#include "common/RuntimeException.h"
#include "platform/win32/CallRecorder.h"
#include "platform/win32/Comctl32.h"
#include "platform/win32/ProcessMemory.h"
#include "platform/win32/User32.h"
#include "platform/win32/WindowHandles.h"
#include "tests/support/EventLoopWait.h"
#include "ui/GlobalsUi.h"

#include <QElapsedTimer>
#include <QEnterEvent>
#include <QFontMetrics>
#include <QMouseEvent>
#include <QPointer>
#include <QToolTip>
#include <QWidget>
#include <QtEndian>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace {

using Win32::RecordedCall;

std::u16string u16(const QString& s) { return s.toStdU16String(); }

std::uint32_t u32At(const RecordedCall& call, int offset) {
  return qFromLittleEndian<std::uint32_t>(call.block.data() + offset);
}
std::int64_t i64At(const RecordedCall& call, int offset) {
  return qFromLittleEndian<std::int64_t>(call.block.data() + offset);
}

// The function names of the recorded calls, in order.
std::vector<std::string> names(const Win32::CallRecording& recording) {
  std::vector<std::string> out;
  for (const RecordedCall& call : recording.calls()) out.push_back(call.function);
  return out;
}

// The messages sent, in order.
std::vector<RecordedCall> messages(const Win32::CallRecording& recording) { return recording.calls("SendMessageW"); }

// A shown control of 120 × 30 with a tip over it.
class ToolTip2Test : public ::testing::Test {
 protected:
  void SetUp() override {
    control = std::make_unique<QWidget>();
    control->resize(120, 30);
    control->show();
    // A window that becomes active closes any tip QToolTip shows: let the
    // control's activation pass first.
    EventLoopWait::until([this] { return control->isActiveWindow(); }, 5000);
    tip = ToolTip2::Create(control.get());
  }
  void TearDown() override {
    tip.reset();
    control.reset();
    QToolTip::hideText();
  }

  [[nodiscard]] Win32::TooltipView view() const {
    auto v = Win32::InspectTooltip(tip->Handle());
    EXPECT_TRUE(v.has_value());
    return v.value_or(Win32::TooltipView{});
  }
  [[nodiscard]] Win32::HWND controlHandle() const { return Win32::HandleOf(control.get()); }
  void enterControl() {
    const QPoint at(10, 10);
    QEnterEvent enter(at, at, control->mapToGlobal(at));
    QCoreApplication::sendEvent(control.get(), &enter);
  }

  std::unique_ptr<QWidget> control;
  std::shared_ptr<ToolTip2> tip;
};

TEST_F(ToolTip2Test, ConstructionMakesATooltipWindowOwnedByTheControl) {
  tip.reset();
  Win32::CallRecording recording;
  tip = ToolTip2::Create(control.get());
  ASSERT_NE(tip->Handle(), 0);
  EXPECT_EQ(tip->ControlHandle(), controlHandle());

  const std::vector<RecordedCall>& calls = recording.calls();
  ASSERT_GE(calls.size(), 3u);
  EXPECT_EQ(calls[0].function, "InitCommonControlsEx");
  EXPECT_EQ(calls[0].block, (std::vector<std::uint8_t>{8, 0, 0, 0, 0xFF, 0x80, 0, 0}));
  EXPECT_EQ(calls[1].function, "GetModuleHandleW");
  EXPECT_EQ(calls[1].args, (std::vector<std::int64_t>{0}));
  const RecordedCall& create = calls[2];
  EXPECT_EQ(create.function, "CreateWindowExW");
  EXPECT_EQ(create.text, u"tooltips_class32");
  const std::int64_t d = Win32::CW_USEDEFAULT;
  const std::vector<std::int64_t> createArgs = {0x20, create.args[1],        0, 0x80000101, d, d, d, d, controlHandle(),
                                                0,    Win32::kProgramModule, 0};
  EXPECT_EQ(create.args, createArgs);
  EXPECT_EQ(create.result, tip->Handle());

  // The five switches, each read, changed and taken up, then the width.
  std::vector<std::string> expected = {"InitCommonControlsEx", "GetModuleHandleW", "CreateWindowExW"};
  for (int i = 0; i < 5; ++i) expected.insert(expected.end(), {"GetWindowLongW", "SetWindowLongW", "SetWindowPos"});
  expected.push_back("SendMessageW");
  EXPECT_EQ(names(recording), expected);
  const RecordedCall pos = recording.calls("SetWindowPos")[0];
  EXPECT_EQ(pos.args, (std::vector<std::int64_t>{tip->Handle(), 0, 0, 0, 0, 0, 0x27}));
  const RecordedCall width = recording.calls("SendMessageW")[0];
  EXPECT_EQ(width.args, (std::vector<std::int64_t>{tip->Handle(), Win32::TTM_SETMAXTIPWIDTH, 0, 256}));

  EXPECT_EQ(Win32::GetWindowLongW(tip->Handle(), Win32::GWL_STYLE), Win32::LONG(0x80000003u));
  EXPECT_EQ(tip->MaxWidth(), 256);
  const Win32::TooltipView v = view();
  EXPECT_EQ(v.owner, controlHandle());
  EXPECT_EQ(v.exStyle, 0x20);
  EXPECT_TRUE(v.tools.empty());

  EXPECT_TRUE(tip->AlwaysTip());
  EXPECT_TRUE(tip->Animate());
  EXPECT_TRUE(tip->Fade());
  EXPECT_TRUE(tip->HidePrefix());
  EXPECT_TRUE(tip->TransparentClicks());
  EXPECT_FALSE(tip->BalloonStyle());
  EXPECT_FALSE(tip->Center());
  EXPECT_EQ(tip->InitialShowTime(), -1);
  EXPECT_EQ(tip->DisplayTime(), -1);
  EXPECT_EQ(tip->ReshowTime(), -1);
  EXPECT_EQ(tip->Icon(), 0);
  EXPECT_TRUE(tip->Text().isEmpty());
  EXPECT_TRUE(tip->Title().isEmpty());
  EXPECT_FALSE(tip->PointerIsOver());
}

TEST_F(ToolTip2Test, ATextPushRemovesTheToolAndAddsItWithTheSwitchesFlags) {
  struct Row {
    bool center, transparent;
    std::uint32_t flags;
  };
  for (const Row& row :
       {Row{false, true, 0x111}, Row{true, true, 0x113}, Row{false, false, 0x11}, Row{true, false, 0x13}}) {
    tip->setText(QString());
    {
      // Changed while the text is empty: the tool is only removed.
      Win32::CallRecording recording;
      tip->setCenter(row.center);
      tip->setTransparentClicks(row.transparent);
      ASSERT_EQ(messages(recording).size(), 2u);
      EXPECT_EQ(messages(recording)[0].args[1], Win32::TTM_DELTOOLW);
      EXPECT_EQ(messages(recording)[1].args[1], Win32::TTM_DELTOOLW);
      EXPECT_TRUE(view().tools.empty());
    }
    Win32::CallRecording recording;
    tip->setText(QStringLiteral("Go Back"));
    const std::vector<RecordedCall> sent = messages(recording);
    ASSERT_EQ(sent.size(), 2u) << row.flags;
    const RecordedCall& del = sent[0];
    EXPECT_EQ(del.args[1], Win32::TTM_DELTOOLW);
    ASSERT_EQ(del.block.size(), 72u);
    EXPECT_EQ(u32At(del, 0), 72u);
    EXPECT_EQ(u32At(del, 4), 0x01u);
    EXPECT_EQ(i64At(del, 8), controlHandle());
    EXPECT_EQ(i64At(del, 16), controlHandle());
    EXPECT_TRUE(std::all_of(del.block.begin() + 24, del.block.end(), [](std::uint8_t b) { return b == 0; }));

    const RecordedCall& add = sent[1];
    EXPECT_EQ(add.args[1], Win32::TTM_ADDTOOLW);
    ASSERT_EQ(add.block.size(), 72u);
    EXPECT_EQ(u32At(add, 0), 72u);
    EXPECT_EQ(u32At(add, 4), row.flags);
    EXPECT_EQ(i64At(add, 8), controlHandle());
    EXPECT_EQ(i64At(add, 16), controlHandle());
    EXPECT_EQ(u32At(add, 24), 0u);
    EXPECT_EQ(u32At(add, 28), 0u);
    EXPECT_EQ(u32At(add, 32), 120u);
    EXPECT_EQ(u32At(add, 36), 30u);
    EXPECT_EQ(i64At(add, 40), Win32::kProgramModule);
    EXPECT_NE(i64At(add, 48), 0);
    EXPECT_EQ(i64At(add, 56), 0);
    EXPECT_EQ(i64At(add, 64), 0);
    EXPECT_EQ(add.text, u"Go Back");

    const Win32::TooltipView v = view();
    ASSERT_EQ(v.tools.size(), 1u);
    EXPECT_EQ(v.tools[0].flags, row.flags);
    EXPECT_EQ(v.tools[0].text, u"Go Back");
  }
}

TEST_F(ToolTip2Test, AnEmptyTextOnlyRemovesAndTheSameTextIsPushedAgain) {
  tip->setText(QStringLiteral("Rooms"));
  Win32::CallRecording recording;
  tip->setText(QStringLiteral("Rooms"));
  ASSERT_EQ(messages(recording).size(), 2u);
  EXPECT_EQ(messages(recording)[1].args[1], Win32::TTM_ADDTOOLW);
  recording.clear();
  tip->setText(QString());
  ASSERT_EQ(messages(recording).size(), 1u);
  EXPECT_EQ(messages(recording)[0].args[1], Win32::TTM_DELTOOLW);
  EXPECT_TRUE(view().tools.empty());
  tip->Show();
  EXPECT_FALSE(view().shown);
}

TEST_F(ToolTip2Test, TitlesOfUpTo100CharactersAreSentWithTheIcon) {
  tip->setIcon(2);
  Win32::CallRecording recording;
  const QString hundred(100, u'x');
  tip->setTitle(hundred);
  ASSERT_EQ(messages(recording).size(), 1u);
  const RecordedCall title = messages(recording)[0];
  EXPECT_EQ(title.args[1], Win32::TTM_SETTITLEW);
  EXPECT_EQ(title.args[2], 2);
  EXPECT_EQ(title.text, u16(hundred));

  recording.clear();
  try {
    tip->setTitle(QString(101, u'y'));
    ADD_FAILURE() << "a title of 101 characters was taken";
  } catch (const UnsupportedFormatException& e) {
    EXPECT_TRUE(e.Message.isEmpty());
  }
  EXPECT_TRUE(recording.calls().empty());
  EXPECT_EQ(tip->Title(), hundred);
  EXPECT_EQ(view().title, u16(hundred));

  // Characters, not UTF-16 units: 100 emoji are 200 units and still fit.
  QString emoji;
  for (int i = 0; i < 100; ++i) emoji += QString::fromUcs4(U"\U0001F600", 1);
  tip->setTitle(emoji);
  EXPECT_EQ(view().title, u16(emoji));
  EXPECT_THROW(tip->setTitle(emoji + QStringLiteral("!")), UnsupportedFormatException);

  // The icon goes with the next title only.
  tip->setIcon(3);
  EXPECT_EQ(view().icon, 2u);
  tip->setTitle(QStringLiteral("Spot 4"));
  EXPECT_EQ(view().icon, 3u);
  tip->setTitle(QString());
  EXPECT_TRUE(view().title.empty());
}

TEST_F(ToolTip2Test, TextsOutsideTheBasicPlaneFitTheirBuffersWhole) {
  const QString text = QStringLiteral("door ") + QString::fromUcs4(U"\U0001F6AA\U0001F600", 2);
  Win32::CallRecording recording;
  tip->setText(text);
  tip->setTitle(QString::fromUcs4(U"\U0001F600", 1));
  const std::vector<RecordedCall> sent = messages(recording);
  ASSERT_EQ(sent.size(), 3u);
  EXPECT_EQ(sent[1].text, u16(text));
  EXPECT_EQ(sent[2].text, u16(QString::fromUcs4(U"\U0001F600", 1)));
  EXPECT_EQ(view().tools.at(0).text, u16(text));
}

TEST_F(ToolTip2Test, DelaysAreMinusOneUntilSetAndGoToTheWindowAsSet) {
  const int base = int(Win32::GetDoubleClickTime());
  Win32::CallRecording recording;
  tip->setInitialShowTime(0);
  tip->setDisplayTime(20000);
  tip->setReshowTime(7);
  const std::vector<RecordedCall> sent = messages(recording);
  ASSERT_EQ(sent.size(), 3u);
  const std::int64_t h = tip->Handle();
  EXPECT_EQ(sent[0].args, (std::vector<std::int64_t>{h, Win32::TTM_SETDELAYTIME, 3, 0}));
  EXPECT_EQ(sent[1].args, (std::vector<std::int64_t>{h, Win32::TTM_SETDELAYTIME, 2, 20000}));
  EXPECT_EQ(sent[2].args, (std::vector<std::int64_t>{h, Win32::TTM_SETDELAYTIME, 1, 7}));
  EXPECT_EQ(tip->InitialShowTime(), 0);
  EXPECT_EQ(tip->DisplayTime(), 20000);
  EXPECT_EQ(tip->ReshowTime(), 7);
  Win32::TooltipView v = view();
  EXPECT_EQ(v.initialMs, 0);
  EXPECT_EQ(v.autopopMs, 20000);
  EXPECT_EQ(v.reshowMs, 7);

  recording.clear();
  tip->SetAutoTime(300);
  ASSERT_EQ(messages(recording).size(), 1u);
  EXPECT_EQ(messages(recording)[0].args, (std::vector<std::int64_t>{h, Win32::TTM_SETDELAYTIME, 0, 300}));
  EXPECT_EQ(tip->InitialShowTime(), 0);
  EXPECT_EQ(tip->DisplayTime(), 20000);
  v = view();
  EXPECT_EQ(v.initialMs, 300);
  EXPECT_EQ(v.autopopMs, 3000);
  EXPECT_EQ(v.reshowMs, 60);

  EXPECT_EQ(ToolTip2::MAKELONG(-1, 0), -1);
  EXPECT_EQ(ToolTip2::MAKELONG(5, 1), 65541);
  EXPECT_EQ(ToolTip2::MAKELONG(70000, 0), 70000);  // neither part masked
  recording.clear();
  tip->setInitialShowTime(-1);
  EXPECT_EQ(messages(recording)[0].args[3], -1);
  EXPECT_EQ(tip->InitialShowTime(), -1);
  EXPECT_EQ(view().initialMs, base);
}

TEST_F(ToolTip2Test, AdjustPopRectangleSendsTheRecordWithSubclassOnly) {
  tip->setCenter(true);
  tip->setText(QStringLiteral("t"));
  Win32::CallRecording recording;
  tip->AdjustPopRectangle(5, 6, 0x10000000ALL, 20);
  ASSERT_EQ(messages(recording).size(), 1u);
  const RecordedCall info = messages(recording)[0];
  EXPECT_EQ(info.args[1], Win32::TTM_SETTOOLINFOW);
  ASSERT_EQ(info.block.size(), 72u);
  EXPECT_EQ(u32At(info, 4), 0x11u);
  EXPECT_EQ(u32At(info, 24), 5u);
  EXPECT_EQ(u32At(info, 28), 6u);
  EXPECT_EQ(u32At(info, 32), 15u);  // the low 32 bits of 5 + 0x10000000A
  EXPECT_EQ(u32At(info, 36), 26u);
  EXPECT_EQ(info.text, u"t");
  const Win32::TooltipView v = view();
  ASSERT_EQ(v.tools.size(), 1u);
  EXPECT_EQ(v.tools[0].flags, 0x11u);
  EXPECT_EQ(v.tools[0].rect.right, 15);
}

TEST_F(ToolTip2Test, TheSwitchesDriveTheirStyleBits) {
  struct Row {
    void (ToolTip2::*set)(bool);
    bool value;
    std::uint32_t style;
  };
  const Row rows[] = {
      {&ToolTip2::setBalloonStyle, true, 0x80000143}, {&ToolTip2::setBalloonStyle, false, 0x80000003},
      {&ToolTip2::setAnimate, false, 0x80000013},     {&ToolTip2::setFade, false, 0x80000033},
      {&ToolTip2::setHidePrefix, false, 0x80000031},  {&ToolTip2::setAlwaysTip, false, 0x80000030},
      {&ToolTip2::setAlwaysTip, true, 0x80000031},    {&ToolTip2::setAnimate, true, 0x80000021},
      {&ToolTip2::setFade, true, 0x80000001},         {&ToolTip2::setHidePrefix, true, 0x80000003},
  };
  for (const Row& row : rows) {
    (tip.get()->*row.set)(row.value);
    EXPECT_EQ(std::uint32_t(view().style), row.style);
  }
  EXPECT_FALSE(tip->BalloonStyle());
  tip->setBalloonStyle(true);
  EXPECT_TRUE(tip->BalloonStyle());
}

TEST_F(ToolTip2Test, ColoursTravelAsColorRefsAndReadBackOpaque) {
  Win32::CallRecording recording;
  tip->setBackgroundColor(QColor(0x11, 0x22, 0x33, 0x40));
  tip->setTextColor(QColor(0xAA, 0xBB, 0xCC));
  ASSERT_EQ(messages(recording).size(), 2u);
  EXPECT_EQ(messages(recording)[0].args[1], Win32::TTM_SETTIPBKCOLOR);
  EXPECT_EQ(messages(recording)[0].args[2], 0x332211);
  EXPECT_EQ(messages(recording)[1].args[2], 0xCCBBAA);
  EXPECT_EQ(tip->BackgroundColor(), QColor(0x11, 0x22, 0x33));
  EXPECT_EQ(tip->TextColor(), QColor(0xAA, 0xBB, 0xCC));
  EXPECT_EQ(view().background, 0x332211u);
}

TEST(ToolTip2Constructors, AWindowWithARectangleAndTheDesktopWithoutOne) {
  QWidget window;
  window.resize(400, 300);
  auto withWindow = ToolTip2::Create(&window, 10, 20, 30, 40);
  EXPECT_EQ(withWindow->ControlHandle(), Win32::HandleOf(&window));
  withWindow->setText(QStringLiteral("x"));
  auto v = Win32::InspectTooltip(withWindow->Handle());
  ASSERT_TRUE(v.has_value());
  ASSERT_EQ(v->tools.size(), 1u);
  EXPECT_EQ(v->tools[0].rect.left, 10);
  EXPECT_EQ(v->tools[0].rect.bottom, 60);

  Win32::CallRecording recording;
  auto desktop = ToolTip2::Create(nullptr, 1, 2, 3, 4);
  const Win32::HWND desktopHandle = Win32::GetDesktopWindow();
  EXPECT_EQ(desktop->ControlHandle(), desktopHandle);
  ASSERT_EQ(recording.calls("CreateWindowExW").size(), 1u);
  EXPECT_EQ(recording.calls("CreateWindowExW")[0].args[8], desktopHandle);
  v = Win32::InspectTooltip(desktop->Handle());
  ASSERT_TRUE(v.has_value());
  EXPECT_EQ(v->owner, desktopHandle);
  desktop->setText(QStringLiteral("y"));
  EXPECT_EQ(Win32::InspectTooltip(desktop->Handle())->tools.at(0).hwnd, desktopHandle);

  EXPECT_THROW((void)ToolTip2::Create(nullptr), NilObjectException);
}

TEST(ToolTip2Constructors, WithoutATooltipWindowTheSettersOnlyStore) {
  QWidget control;
  Win32::SetWindowCreationRefused(true);
  auto tip = ToolTip2::Create(&control);
  Win32::SetWindowCreationRefused(false);
  ASSERT_EQ(tip->Handle(), 0);

  Win32::CallRecording recording;
  tip->setText(QStringLiteral("x"));
  tip->setTitle(QStringLiteral("t"));
  tip->setBalloonStyle(true);
  tip->setCenter(true);
  tip->setInitialShowTime(5);
  tip->setBackgroundColor(QColor(255, 0, 0));
  tip->setTextColor(QColor(0, 255, 0));
  EXPECT_TRUE(recording.calls().empty());
  EXPECT_EQ(tip->Text(), QStringLiteral("x"));
  EXPECT_EQ(tip->Title(), QStringLiteral("t"));
  EXPECT_TRUE(tip->BalloonStyle());
  EXPECT_EQ(tip->InitialShowTime(), 5);
  EXPECT_EQ(tip->BackgroundColor(), QColor(0, 0, 0));
  EXPECT_EQ(tip->TextColor(), QColor(0, 0, 0));

  // These send to no window, which answers nothing.
  EXPECT_EQ(tip->MaxWidth(), 0);
  tip->Show();
  tip->Hide();
  tip->SetActiveState(false);
  tip->AdjustPopRectangle(0, 0, 1, 1);
  for (const RecordedCall& call : recording.calls()) {
    EXPECT_EQ(call.function, "SendMessageW");
    EXPECT_EQ(call.args[0], 0);
    EXPECT_EQ(call.result, 0);
  }
  EXPECT_EQ(recording.calls().size(), 5u);
}

TEST(ToolTip2Lifetime, TheWindowGoesWithTheWrapperOrWithItsControl) {
  auto control = std::make_unique<QWidget>();
  auto tip = ToolTip2::Create(control.get());
  const Win32::HWND handle = tip->Handle();
  QPointer<QWidget> tipWindow = Win32::WidgetOf(handle);
  ASSERT_FALSE(tipWindow.isNull());
  tip.reset();
  EXPECT_TRUE(tipWindow.isNull());
  EXPECT_EQ(Win32::IsWindow(handle), 0);

  // The control goes first: the wrapper's window goes with it, and what the
  // wrapper does afterwards reaches no window.
  tip = ToolTip2::Create(control.get());
  tip->setText(QStringLiteral("before"));
  tipWindow = Win32::WidgetOf(tip->Handle());
  control.reset();
  EXPECT_TRUE(tipWindow.isNull());
  EXPECT_EQ(Win32::IsWindow(tip->Handle()), 0);
  tip->setText(QStringLiteral("after"));
  tip->setBalloonStyle(true);
  tip->Show();
  EXPECT_EQ(tip->MaxWidth(), 0);
  EXPECT_EQ(tip->BackgroundColor(), QColor(0, 0, 0));
  Win32::CallRecording recording;
  tip.reset();
  ASSERT_EQ(recording.calls("DestroyWindow").size(), 1u);
  EXPECT_EQ(recording.calls("DestroyWindow")[0].result, 0);
}

TEST(ToolTip2Lifetime, AKeepAliveWrapperOutlivesItsHolder) {
  auto control = std::make_unique<QWidget>();
  std::weak_ptr<ToolTip2> weak;
  Win32::HWND handle = 0;
  {
    auto tip = ToolTip2::Create(control.get(), true);
    weak = tip;
    handle = tip->Handle();
  }
  EXPECT_FALSE(weak.expired());
  EXPECT_EQ(Win32::IsWindow(handle), 1);
  // Its window still goes with the control.
  control.reset();
  EXPECT_EQ(Win32::IsWindow(handle), 0);
  EXPECT_FALSE(weak.expired());
}

TEST(ToolTip2Lifetime, ReplacingTheRoomCanvasTipDestroysTheOldWindow) {
  QWidget canvas;
  Globals::AuthorSpotTip = ToolTip2::Create(&canvas);
  const Win32::HWND first = Globals::AuthorSpotTip->Handle();
  Globals::AuthorSpotTip = ToolTip2::Create(&canvas);
  EXPECT_EQ(Win32::IsWindow(first), 0);
  EXPECT_EQ(Win32::IsWindow(Globals::AuthorSpotTip->Handle()), 1);
  Globals::AuthorSpotTip.reset();
}

// The holders' settings, shown through the pointer.
TEST_F(ToolTip2Test, TheRoomCanvasTipShowsAtOnceWithItsTitleAsPlainText) {
  tip->setInitialShowTime(0);
  tip->setMaxWidth(512);
  tip->setReshowTime(0);
  tip->setDisplayTime(20000);
  tip->setTitle(QStringLiteral("<b>x</b>"));
  const QString text = QStringLiteral("A long description of the spot, ") + QString(40, u'w') +
                       QStringLiteral(" and more words to wrap at the maximum width of the tip");
  tip->setText(text);
  enterControl();
  ASSERT_TRUE(EventLoopWait::until([this] { return view().shown; }, 5000));
  const Win32::TooltipView v = view();
  EXPECT_EQ(v.maxWidth, 512);
  EXPECT_EQ(v.autopopMs, 20000);
  ASSERT_EQ(v.shownTitle.size(), 1u);
  EXPECT_EQ(v.shownTitle[0], u"<b>x</b>");
  const QFontMetrics metrics(QToolTip::font());
  for (const std::u16string& line : v.shownText)
    EXPECT_LE(metrics.horizontalAdvance(QString::fromStdU16String(line)), 513);
  EXPECT_TRUE(QToolTip::isVisible());
  EXPECT_TRUE(QToolTip::text().contains(QStringLiteral("<b>&lt;b&gt;x&lt;/b&gt;</b>")))
      << QToolTip::text().toStdString();

  // SETTOOLTIP / CLEARTOOLTIP: an empty title, the text, then Show; Hide.
  tip->Hide();
  EXPECT_FALSE(view().shown);
  tip->setTitle(QString());
  tip->setText(QStringLiteral("from the script"));
  tip->Show();
  ASSERT_TRUE(view().shown);
  EXPECT_TRUE(view().shownTitle.empty());
  EXPECT_EQ(view().shownText, (std::vector<std::u16string>{u"from the script"}));
  tip->HideNow();
  EXPECT_FALSE(view().shown);
}

TEST_F(ToolTip2Test, TheDirectoryBalloonWaitsItsDelayAndFollowsTheActiveState) {
  tip->setFade(false);
  tip->setBalloonStyle(true);
  tip->setAlwaysTip(true);
  tip->setInitialShowTime(200);
  tip->setAnimate(false);
  tip->setMaxWidth(256);
  tip->setReshowTime(0);
  tip->setDisplayTime(30000);
  EXPECT_EQ(std::uint32_t(view().style), 0x80000173u);

  tip->setTitle(QStringLiteral("Server"));
  tip->setText(QStringLiteral("A friendly place"));
  tip->SetActiveState(true);
  QElapsedTimer clock;
  clock.start();
  enterControl();
  EXPECT_FALSE(view().shown);
  ASSERT_TRUE(EventLoopWait::until([this] { return view().shown; }, 10000));
  EXPECT_GE(clock.elapsed(), 199);
  EXPECT_EQ(view().autopopMs, 30000);

  tip->SetActiveState(false);
  EXPECT_FALSE(view().shown);
  EXPECT_FALSE(view().active);
  tip->setTitle(QString());
  tip->setText(QString());
  EXPECT_TRUE(view().tools.empty());
}

}  // namespace
