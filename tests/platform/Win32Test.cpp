#include "common/RuntimeException.h"
#include "platform/win32/ExportTable.h"
#include "platform/win32/ProcessMemory.h"
#include "platform/win32/User32.h"
#include "platform/win32/WindowHandles.h"
#include "tests/support/EventLoopWait.h"

#include <QGuiApplication>
#include <QPaintEvent>
#include <QStyleHints>
#include <QWidget>
#include <QWindow>

#include <gtest/gtest.h>

#include <memory>

namespace {

TEST(WindowHandles, EachWidgetHasOneLastingHandleThatDiesWithIt) {
  auto a = std::make_unique<QWidget>();
  QWidget b;
  const Win32::HWND ha = Win32::HandleOf(a.get());
  const Win32::HWND hb = Win32::HandleOf(&b);
  EXPECT_NE(ha, 0);
  EXPECT_NE(ha, hb);
  EXPECT_EQ(ha % 4, 0);
  EXPECT_EQ(Win32::HandleOf(a.get()), ha);
  EXPECT_EQ(Win32::WidgetOf(ha), a.get());
  EXPECT_EQ(Win32::IsWindow(ha), 1);

  a.reset();
  EXPECT_EQ(Win32::WidgetOf(ha), nullptr);
  EXPECT_EQ(Win32::IsWindow(ha), 0);
  QWidget c;
  const Win32::HWND hc = Win32::HandleOf(&c);
  EXPECT_NE(hc, ha);  // never reused
  EXPECT_EQ(Win32::HandleOf(nullptr), 0);
  EXPECT_EQ(Win32::IsWindow(0), 0);
}

TEST(ExportTable, FindsStandInsByLibraryAndNameOnly) {
  auto* isIconic = Win32::Resolve<decltype(Win32::IsIconic)>("user32", "IsIconic");
  EXPECT_EQ(isIconic, &Win32::IsIconic);
  EXPECT_EQ((Win32::Resolve<decltype(Win32::IsIconic)>("USER32.DLL", "IsIconic")), &Win32::IsIconic);
  EXPECT_THROW((void)Win32::Resolve<decltype(Win32::IsIconic)>("user32", "IsZoomed"), FunctionNotFoundException);
  EXPECT_THROW((void)Win32::Resolve<decltype(Win32::IsIconic)>("kernel32", "IsIconic"), FunctionNotFoundException);
  EXPECT_EQ((Win32::Resolve<decltype(Win32::GetCurrentProcess)>("kernel32", "GetCurrentProcess")()), -1);
  // A caller that declares another signature must not get the function.
  EXPECT_THROW((void)Win32::Resolve<decltype(Win32::FindWindowA)>("user32", "IsIconic"), FunctionNotFoundException);
}

TEST(User32, OwnershipMakesTheMainWindowTheTransientParent) {
  QWidget main;
  QWidget tool;
  tool.setGeometry(40, 50, 200, 100);
  const Win32::HWND hMain = Win32::HandleOf(&main);
  const Win32::HWND hTool = Win32::HandleOf(&tool);

  EXPECT_EQ(Win32::GetWindowLongPtrW(hTool, Win32::GWLP_HWNDPARENT), 0);
  EXPECT_EQ(Win32::SetWindowLongPtrW(hTool, Win32::GWLP_HWNDPARENT, hMain), 0);
  ASSERT_NE(tool.windowHandle(), nullptr);
  EXPECT_EQ(tool.windowHandle()->transientParent(), main.windowHandle());
  EXPECT_EQ(Win32::GetWindowLongPtrW(hTool, Win32::GWLP_HWNDPARENT), hMain);

  // Extended styles read back as written and change nothing.
  EXPECT_EQ(Win32::SetWindowLongPtrW(hTool, Win32::GWL_EXSTYLE, 0x40000), 0);
  EXPECT_EQ(Win32::GetWindowLongPtrW(hTool, Win32::GWL_EXSTYLE), 0x40000);

  // Frame-change flags keep the place and size.
  EXPECT_EQ(Win32::SetWindowPos(hTool, 0, 0, 0, 0, 0, 0x37), 1);
  EXPECT_EQ(tool.geometry(), QRect(40, 50, 200, 100));
  EXPECT_EQ(Win32::SetWindowPos(hTool, 0, 7, 8, 90, 60, Win32::SWP_NOZORDER), 1);
  EXPECT_EQ(tool.pos(), QPoint(7, 8));
  EXPECT_EQ(tool.size(), QSize(90, 60));
  EXPECT_EQ(Win32::SetWindowPos(0, 0, 1, 1, 1, 1, 0), 0);
}

TEST(User32, MinimizeRestoreAndForeground) {
  QWidget w;
  const Win32::HWND h = Win32::HandleOf(&w);
  w.show();
  EXPECT_EQ(Win32::IsIconic(h), 0);
  EXPECT_EQ(Win32::ShowWindow(h, Win32::SW_MINIMIZE), 1);
  EXPECT_EQ(Win32::IsIconic(h), 1);
  Win32::ShowWindow(h, Win32::SW_RESTORE);
  EXPECT_EQ(Win32::IsIconic(h), 0);
  EXPECT_TRUE(w.isVisible());
  EXPECT_EQ(Win32::ShowWindow(h, Win32::SW_HIDE), 1);
  EXPECT_FALSE(w.isVisible());
  EXPECT_EQ(Win32::SetForegroundWindow(h), 1);
  EXPECT_EQ(Win32::SetForegroundWindow(0), 0);
}

TEST(User32, WindowTitlesAreCutToTheBuffer) {
  QWidget w;
  w.setWindowTitle(QString(400, u'x') + QStringLiteral("end"));
  const Win32::HWND h = Win32::HandleOf(&w);
  char16_t buffer[300];
  std::fill(std::begin(buffer), std::end(buffer), u'?');
  EXPECT_EQ(Win32::GetWindowTextW(h, buffer, 300), 299);
  EXPECT_EQ(buffer[298], u'x');
  EXPECT_EQ(buffer[299], u'\0');

  w.setWindowTitle(QStringLiteral("Song - Winamp"));
  EXPECT_EQ(Win32::GetWindowTextW(h, buffer, 300), 13);
  EXPECT_EQ(QString::fromUtf16(buffer), QStringLiteral("Song - Winamp"));
  EXPECT_EQ(Win32::GetWindowTextW(0, buffer, 300), 0);
  EXPECT_EQ(buffer[0], u'\0');
}

TEST(User32, OtherProgramsWindowsAreNeverFoundAndDpiFollowsTheScreen) {
  EXPECT_EQ(Win32::FindWindowA("Winamp v1.x", nullptr), 0);
  QWidget w;
  EXPECT_EQ(Win32::GetDpiForWindow(Win32::HandleOf(&w)), Win32::UINT(std::lround(96 * w.devicePixelRatioF())));
  EXPECT_EQ(Win32::GetDpiForWindow(0), 0u);
}

// Counts its paints and remembers the area of the last.
class PaintCounting final : public QWidget {
 public:
  using QWidget::QWidget;
  int paints = 0;
  QRegion lastArea;

 protected:
  void paintEvent(QPaintEvent* event) override {
    ++paints;
    lastArea = event->region();
  }
};

TEST(User32, UpdateWindowPaintsWhatWasInvalidatedBeforeReturning) {
  QWidget top;
  top.resize(200, 100);
  auto* inner = new PaintCounting(&top);
  inner->setGeometry(10, 10, 50, 20);
  auto* other = new PaintCounting(&top);
  other->setGeometry(100, 10, 50, 20);
  top.show();
  ASSERT_TRUE(EventLoopWait::until([&top] { return top.windowHandle() && top.windowHandle()->isExposed(); }));
  QCoreApplication::processEvents();
  const int innerBefore = inner->paints;
  const int otherBefore = other->paints;

  // A rectangle larger than the window is cut to it.
  const Win32::RECT big{0, 0, 400, 400};
  EXPECT_EQ(Win32::InvalidateRect(Win32::HandleOf(inner), &big, 0), 1);
  EXPECT_EQ(inner->paints, innerBefore);  // only marked
  EXPECT_EQ(Win32::UpdateWindow(Win32::HandleOf(&top)), 1);
  EXPECT_EQ(inner->paints, innerBefore + 1);
  EXPECT_EQ(inner->lastArea, QRegion(0, 0, 50, 20));
  EXPECT_EQ(other->paints, otherBefore);
  // Nothing left to paint.
  EXPECT_EQ(Win32::UpdateWindow(Win32::HandleOf(&top)), 1);
  EXPECT_EQ(inner->paints, innerBefore + 1);

  // Another window's update does not paint what was marked here.
  QWidget elsewhere;
  const Win32::RECT part{5, 5, 10, 10};
  EXPECT_EQ(Win32::InvalidateRect(Win32::HandleOf(inner), &part, 0), 1);
  EXPECT_EQ(Win32::UpdateWindow(Win32::HandleOf(&elsewhere)), 1);
  EXPECT_EQ(inner->paints, innerBefore + 1);
  EXPECT_EQ(Win32::UpdateWindow(Win32::HandleOf(inner)), 1);
  EXPECT_EQ(inner->paints, innerBefore + 2);
  EXPECT_EQ(inner->lastArea, QRegion(5, 5, 5, 5));

  EXPECT_EQ(Win32::InvalidateRect(0, nullptr, 0), 0);
  EXPECT_EQ(Win32::UpdateWindow(0), 0);
}

TEST(User32, DoubleClickTimeIsTheDesktops) {
  const auto getDoubleClickTime = Win32::Resolve<decltype(Win32::GetDoubleClickTime)>("user32", "GetDoubleClickTime");
  EXPECT_EQ(getDoubleClickTime(), Win32::UINT(QGuiApplication::styleHints()->mouseDoubleClickInterval()));
}

}  // namespace
