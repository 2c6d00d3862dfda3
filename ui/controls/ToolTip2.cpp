#include "ui/controls/ToolTip2.h"

#include "common/RuntimeException.h"
#include "platform/win32/Comctl32.h"
#include "platform/win32/ExportTable.h"
#include "platform/win32/ProcessMemory.h"
#include "platform/win32/User32.h"
#include "platform/win32/WindowHandles.h"

#include <QWidget>
#include <QtEndian>

#include <cstring>
#include <vector>

// Looked up by library and export name at the moment of each call.
#define WIN32_CALL(library, fn) (*Win32::Resolve<decltype(Win32::fn)>(library, #fn))

namespace {

constexpr int kToolInfoSize = 72;
constexpr int kTextPointerOffset = 48;
constexpr int kMaxTitleCharacters = 100;
constexpr std::int64_t kInitialMaxWidth = 256;
// WS_POPUP | TTS_USEVISUALSTYLE | TTS_ALWAYSTIP; SetAllUserStyles then
// turns it into what the switches say.
constexpr Win32::DWORD kCreationStyle = 0x80000101u;
// SWP_NOSIZE | SWP_NOMOVE | SWP_NOZORDER | SWP_FRAMECHANGED: the control
// takes up a changed style without moving.
constexpr Win32::UINT kStyleChangedFlags = 0x27;

// Wrappers whose holder asked them to live until the program ends.
std::vector<std::shared_ptr<ToolTip2>>& keptAlive() {
  static auto* kept = new std::vector<std::shared_ptr<ToolTip2>>();
  return *kept;
}

template <typename T>
void put(QByteArray& block, int offset, T value) {
  qToLittleEndian(value, block.data() + offset);
}

// The text as UTF-16 with a zero unit after it, in a zero-filled block of
// 2 × (UTF-8 bytes + 1) bytes. UTF-8 never takes fewer bytes than UTF-16
// takes units, so every text fits whole.
QByteArray textBuffer(const QString& text) {
  QByteArray block(2 * (text.toUtf8().size() + 1), '\0');
  std::memcpy(block.data(), text.utf16(), std::size_t(text.size()) * sizeof(char16_t));
  return block;
}

}  // namespace

std::shared_ptr<ToolTip2> ToolTip2::Create(QWidget* control, bool keepAlive) {
  if (!control) throw NilObjectException();
  std::shared_ptr<ToolTip2> tip = made(std::shared_ptr<ToolTip2>(new ToolTip2()), keepAlive);
  tip->InitProperties();
  tip->CreateToolTip(0, 0, control->width(), control->height(), Win32::HandleOf(control));
  return tip;
}

std::shared_ptr<ToolTip2> ToolTip2::Create(QWidget* window, std::int64_t left, std::int64_t top, std::int64_t width,
                                           std::int64_t height, bool keepAlive) {
  std::shared_ptr<ToolTip2> tip = made(std::shared_ptr<ToolTip2>(new ToolTip2()), keepAlive);
  tip->InitProperties();
  const std::intptr_t toolWindow = window ? Win32::HandleOf(window) : WIN32_CALL("User32", GetDesktopWindow)();
  tip->CreateToolTip(left, top, width, height, toolWindow);
  return tip;
}

std::shared_ptr<ToolTip2> ToolTip2::made(std::shared_ptr<ToolTip2> tip, bool keepAlive) {
  if (keepAlive) keptAlive().push_back(tip);
  return tip;
}

ToolTip2::~ToolTip2() {
  if (!hasWindow()) return;
  try {
    WIN32_CALL("User32", DestroyWindow)(mWnd);
  } catch (const RuntimeException&) {
    // Without the function there is no window to destroy either; a
    // destructor must not throw.
  }
}

void ToolTip2::InitProperties() {
  mFade = mHidePrefix = mAlwaysTip = mAnimate = mTransparent = true;
  mBalloonStyle = false;
  mText.clear();
  mInitialShowTime = mDisplayTime = mReshowTime = -1;
  mIcon = 0;
  mTitle.clear();
  Win32::INITCOMMONCONTROLSEX init{sizeof(Win32::INITCOMMONCONTROLSEX),
                                   Win32::ICC_WIN95_CLASSES | Win32::ICC_LINK_CLASS};
  WIN32_CALL("ComCtl32", InitCommonControlsEx)(&init);
}

void ToolTip2::CreateToolTip(std::int64_t left, std::int64_t top, std::int64_t width, std::int64_t height,
                             std::intptr_t toolWindow) {
  mControlHandle = toolWindow;
  mLeft = left;
  mTop = top;
  mWidth = width;
  mHeight = height;
  mInstance = WIN32_CALL("Kernel32", GetModuleHandleW)(nullptr);
  mWnd = WIN32_CALL("User32", CreateWindowExW)(
      Win32::DWORD(Win32::WS_EX_TRANSPARENT), Win32::TOOLTIPS_CLASS, nullptr, kCreationStyle, Win32::CW_USEDEFAULT,
      Win32::CW_USEDEFAULT, Win32::CW_USEDEFAULT, Win32::CW_USEDEFAULT, mControlHandle, 0, mInstance, nullptr);
  SetAllUserStyles();
}

void ToolTip2::SetAllUserStyles() {
  setAlwaysTip(mAlwaysTip);
  setAnimate(mAnimate);
  setBalloonStyle(mBalloonStyle);
  setFade(mFade);
  setHidePrefix(mHidePrefix);
  if (!mText.isEmpty()) setText(mText);
  setMaxWidth(kInitialMaxWidth);
}

std::int64_t ToolTip2::MemoryBlockToInteger(QByteArray& block) {
  return std::int64_t(reinterpret_cast<std::intptr_t>(block.data()));
}

std::intptr_t ToolTip2::SendMessage(std::uint32_t message, std::uintptr_t wParam, std::intptr_t lParam) const {
  return WIN32_CALL("User32", SendMessageW)(mWnd, message, wParam, lParam);
}

QByteArray ToolTip2::BuildToolInfoMinimal(std::uint32_t flags) const {
  QByteArray block(kToolInfoSize, '\0');
  put<std::uint32_t>(block, 0, kToolInfoSize);
  put<std::uint32_t>(block, 4, flags);
  put<std::int64_t>(block, 8, mControlHandle);
  put<std::int64_t>(block, 16, mControlHandle);
  return block;
}

QByteArray ToolTip2::BuildToolInfo(std::uint32_t flags) const {
  QByteArray block = BuildToolInfoMinimal(flags);
  // The rectangle's 32-bit fields take the low 32 bits of the sums.
  put<std::uint32_t>(block, 24, std::uint32_t(mLeft));
  put<std::uint32_t>(block, 28, std::uint32_t(mTop));
  put<std::uint32_t>(block, 32, std::uint32_t(mLeft + mWidth));
  put<std::uint32_t>(block, 36, std::uint32_t(mTop + mHeight));
  put<std::int64_t>(block, 40, mInstance);
  return block;
}

void ToolTip2::ChangeWindowStyle(std::int32_t bits, bool on) {
  Win32::LONG style = WIN32_CALL("user32", GetWindowLongW)(mWnd, Win32::GWL_STYLE);
  style = on ? (style | bits) : (style & ~bits);
  WIN32_CALL("user32", SetWindowLongW)(mWnd, Win32::GWL_STYLE, style);
  WIN32_CALL("user32", SetWindowPos)(mWnd, 0, 0, 0, 0, 0, kStyleChangedFlags);
}

void ToolTip2::setAlwaysTip(bool value) {
  mAlwaysTip = value;
  if (hasWindow()) ChangeWindowStyle(Win32::TTS_ALWAYSTIP, value);
}

void ToolTip2::setAnimate(bool value) {
  mAnimate = value;
  if (hasWindow()) ChangeWindowStyle(Win32::TTS_NOANIMATE, !value);
}

void ToolTip2::setFade(bool value) {
  mFade = value;
  if (hasWindow()) ChangeWindowStyle(Win32::TTS_NOFADE, !value);
}

void ToolTip2::setHidePrefix(bool value) {
  mHidePrefix = value;
  if (hasWindow()) ChangeWindowStyle(Win32::TTS_NOPREFIX, value);
}

void ToolTip2::setBalloonStyle(bool value) {
  mBalloonStyle = value;
  if (hasWindow()) ChangeWindowStyle(Win32::TTS_BALLOON | Win32::TTS_USEVISUALSTYLE, value);
}

void ToolTip2::setCenter(bool value) {
  mCenter = value;
  setText(mText);
}

void ToolTip2::setTransparentClicks(bool value) {
  mTransparent = value;
  setText(mText);
}

void ToolTip2::setText(const QString& text) {
  mText = text;
  if (!hasWindow()) return;
  QByteArray minimal = BuildToolInfoMinimal(Win32::TTF_IDISHWND);
  SendMessage(Win32::TTM_DELTOOLW, 0, MemoryBlockToInteger(minimal));
  if (mText.isEmpty()) return;
  std::uint32_t flags = Win32::TTF_IDISHWND | Win32::TTF_SUBCLASS;
  if (mCenter) flags |= Win32::TTF_CENTERTIP;
  if (mTransparent) flags |= Win32::TTF_TRANSPARENT;
  QByteArray record = BuildToolInfo(flags);
  QByteArray buffer = textBuffer(mText);
  put<std::int64_t>(record, kTextPointerOffset, MemoryBlockToInteger(buffer));
  SendMessage(Win32::TTM_ADDTOOLW, 0, MemoryBlockToInteger(record));
}

void ToolTip2::setTitle(const QString& title) {
  if (QStringView(title).toUcs4().size() > kMaxTitleCharacters) throw UnsupportedFormatException();
  mTitle = title;
  if (!hasWindow()) return;
  QByteArray buffer = textBuffer(mTitle);
  SendMessage(Win32::TTM_SETTITLEW, std::uintptr_t(mIcon), MemoryBlockToInteger(buffer));
}

void ToolTip2::setInitialShowTime(std::int64_t ms) {
  mInitialShowTime = ms;
  if (hasWindow()) SetTime(Win32::TTDT_INITIAL, ms);
}

void ToolTip2::setDisplayTime(std::int64_t ms) {
  mDisplayTime = ms;
  if (hasWindow()) SetTime(Win32::TTDT_AUTOPOP, ms);
}

void ToolTip2::setReshowTime(std::int64_t ms) {
  mReshowTime = ms;
  if (hasWindow()) SetTime(Win32::TTDT_RESHOW, ms);
}

void ToolTip2::SetTime(std::int64_t which, std::int64_t ms) {
  SendMessage(Win32::TTM_SETDELAYTIME, std::uintptr_t(which), std::intptr_t(MAKELONG(ms, 0)));
}

std::int64_t ToolTip2::MaxWidth() const { return SendMessage(Win32::TTM_GETMAXTIPWIDTH, 0, 0); }

void ToolTip2::setMaxWidth(std::int64_t width) { SendMessage(Win32::TTM_SETMAXTIPWIDTH, 0, std::intptr_t(width)); }

// A colour travels as COLORREF: red, green and blue in bytes 0 to 2.
void ToolTip2::sendColour(std::uint32_t message, const QColor& colour) {
  if (!hasWindow()) return;
  const uchar bytes[4] = {uchar(colour.red()), uchar(colour.green()), uchar(colour.blue()), 0};
  SendMessage(message, qFromLittleEndian<std::uint32_t>(bytes), 0);
}

QColor ToolTip2::askColour(std::uint32_t message) const {
  if (!hasWindow()) return QColor(0, 0, 0);
  uchar bytes[4];
  qToLittleEndian(std::uint32_t(SendMessage(message, 0, 0)), bytes);
  return QColor(bytes[0], bytes[1], bytes[2]);
}

QColor ToolTip2::BackgroundColor() const { return askColour(Win32::TTM_GETTIPBKCOLOR); }
void ToolTip2::setBackgroundColor(const QColor& colour) { sendColour(Win32::TTM_SETTIPBKCOLOR, colour); }
QColor ToolTip2::TextColor() const { return askColour(Win32::TTM_GETTIPTEXTCOLOR); }
void ToolTip2::setTextColor(const QColor& colour) { sendColour(Win32::TTM_SETTIPTEXTCOLOR, colour); }

void ToolTip2::Show() { SendMessage(Win32::TTM_POPUP, 0, 0); }

void ToolTip2::Hide() { SendMessage(Win32::TTM_POP, 0, 0); }

void ToolTip2::SetActiveState(bool active) { SendMessage(Win32::TTM_ACTIVATE, active ? 1 : 0, 0); }

void ToolTip2::AdjustPopRectangle(std::int64_t left, std::int64_t top, std::int64_t width, std::int64_t height) {
  mLeft = left;
  mTop = top;
  mWidth = width;
  mHeight = height;
  QByteArray record = BuildToolInfo(Win32::TTF_IDISHWND | Win32::TTF_SUBCLASS);
  QByteArray buffer = textBuffer(mText);
  put<std::int64_t>(record, kTextPointerOffset, MemoryBlockToInteger(buffer));
  SendMessage(Win32::TTM_SETTOOLINFOW, 0, MemoryBlockToInteger(record));
}
