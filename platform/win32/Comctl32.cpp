#include "platform/win32/Comctl32.h"

#include "platform/win32/CallRecorder.h"
#include "platform/win32/ClassWindow.h"
#include "platform/win32/User32.h"
#include "platform/win32/WindowHandles.h"

#include <QCursor>
#include <QEnterEvent>
#include <QFont>
#include <QMouseEvent>
#include <QPointer>
#include <QTextLayout>
#include <QTimer>
#include <QToolTip>
#include <QWidget>

#include <algorithm>
#include <cstring>
#include <optional>

namespace Win32 {
namespace {

// LPSTR_TEXTCALLBACKW asks the owner for the text by a notification, which
// nothing here sends: such a tool has no text.
constexpr std::intptr_t kTextCallback = -1;
// The low word of TTM_SETDELAYTIME's lParam that restores a default (-1).
constexpr int kDefaultDelay = 0xFFFF;

COLORREF toColorRef(const QColor& c) { return COLORREF(c.red()) | COLORREF(c.green()) << 8 | COLORREF(c.blue()) << 16; }

std::u16string toU16(const QString& text) {
  return {reinterpret_cast<const char16_t*>(text.utf16()), std::size_t(text.size())};
}

// A tool record passed by address, whole when its size is one the control
// knows; nothing for no record or one too short to hold the text pointer.
std::optional<TTTOOLINFOW> readToolInfo(LPARAM address) {
  if (address == 0) return std::nullopt;
  UINT size = 0;
  std::memcpy(&size, reinterpret_cast<const void*>(address), sizeof size);
  if (size < kToolInfoMinSize) return std::nullopt;
  TTTOOLINFOW info{};
  std::memcpy(&info, reinterpret_cast<const void*>(address), std::min<std::size_t>(size, sizeof info));
  return info;
}

QString readText(const char16_t* text) {
  if (!text || reinterpret_cast<std::intptr_t>(text) == kTextCallback) return {};
  return QString::fromUtf16(text);
}

// Without TTS_NOPREFIX a single "&" marks a mnemonic and is dropped; "&&"
// shows one "&".
QString withoutPrefixes(const QString& text) {
  QString out;
  out.reserve(text.size());
  for (qsizetype i = 0; i < text.size(); ++i) {
    if (text[i] != u'&') {
      out += text[i];
    } else if (i + 1 < text.size() && text[i + 1] == u'&') {
      out += u'&';
      ++i;
    }
  }
  return out;
}

// The text's lines (CR LF, CR and LF break them), each cut at word
// boundaries (anywhere in a word wider than the limit) so that no line is
// wider than maxWidth pixels; no limit when maxWidth < 1.
std::vector<std::u16string> wrapped(const QString& text, const QFont& font, int maxWidth) {
  std::vector<std::u16string> lines;
  if (text.isEmpty()) return lines;
  QString unified = text;
  unified.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(u'\r', u'\n');
  for (const QString& paragraph : unified.split(u'\n')) {
    if (maxWidth < 1 || paragraph.isEmpty()) {
      lines.push_back(toU16(paragraph));
      continue;
    }
    QTextLayout layout(paragraph, font);
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
      line.setLineWidth(maxWidth);
      QString part = paragraph.mid(line.textStart(), line.textLength());
      while (part.endsWith(u' ')) part.chop(1);  // the spaces the line broke at
      lines.push_back(toU16(part));
    }
    layout.endLayout();
  }
  return lines;
}

// Escaped lines, so that no outside text is read as markup.
QString htmlLines(const std::vector<std::u16string>& lines) {
  QStringList escaped;
  for (const std::u16string& line : lines) escaped << QString::fromStdU16String(line).toHtmlEscaped();
  return escaped.join(QStringLiteral("<br>"));
}

struct ToolId {
  HWND hwnd = 0;
  UINT_PTR uId = 0;
  friend bool operator==(const ToolId&, const ToolId&) = default;
};

class TooltipWindow final : public QWidget, public ClassWindow {
 public:
  TooltipWindow(QWidget* ownerWidget, HWND owner, LONG style, LONG exStyle);
  ~TooltipWindow() override;

  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
  void Describe(UINT message, WPARAM wParam, LPARAM lParam, RecordedCall& call) const override;
  void Destroy() override { delete this; }
  [[nodiscard]] TooltipView View() const;

 protected:
  bool eventFilter(QObject* object, QEvent* event) override;

 private:
  struct Tool {
    TTTOOLINFOW info{};
    QString text;
    QPointer<QWidget> watched;  // the window whose pointer it follows (TTF_SUBCLASS)
    [[nodiscard]] ToolId id() const { return {info.hwnd, info.uId}; }
  };
  // How a shown tip went: after a pop it stays away until the pointer has
  // left its tool; after the pointer moved off (or the tool went) the next
  // tip comes after the reshow delay.
  enum class Gone { Popped, Moved, Quietly };

  [[nodiscard]] Tool* find(const ToolId& id);
  // The tool a record names; nullptr for no record or a tool not added.
  [[nodiscard]] Tool* named(LPARAM lParam);
  // A record into a tool: the text is copied, the program's pointer dropped.
  static void take(Tool& tool, const TTTOOLINFOW& info);
  [[nodiscard]] const Tool* toolAt(QWidget* window, QPoint pos) const;
  void watch(Tool& tool);
  void unwatch(QWidget* window);
  LRESULT addTool(LPARAM lParam);
  LRESULT deleteTool(LPARAM lParam);
  LRESULT setToolInfo(LPARAM lParam);
  LRESULT popup();
  void setDelay(WPARAM which, LPARAM lParam);
  void restoreDelays();

  void pointerAt(QWidget* window, QPoint pos);
  void pointerLeft(QWidget* window);
  void pressed();
  void arm(const ToolId& id);
  void cancelPending();
  void showTip(const ToolId& id);
  void hideTip(Gone how);

  HWND mOwner;
  std::vector<Tool> mTools;
  QString mTitle;
  WPARAM mIcon = 0;
  bool mActive = true;
  int mMaxWidth = -1;
  COLORREF mBackground;
  COLORREF mTextColour;
  int mInitial = 0;
  int mAutopop = 0;
  int mReshow = 0;

  QTimer mShowTimer;
  QTimer mAutopopTimer;
  QTimer mRecentTimer;
  std::optional<ToolId> mPending;
  std::optional<ToolId> mPopped;
  bool mRecent = false;
  bool mShown = false;
  ToolId mShownId;
  QString mShownHtml;
  std::vector<std::u16string> mShownTitle;
  std::vector<std::u16string> mShownText;
  QPointer<QWidget> mPointerWindow;
  QPoint mPointerPos;
};

TooltipWindow::TooltipWindow(QWidget* ownerWidget, HWND owner, LONG style, LONG exStyle)
    : QWidget(ownerWidget),
      ClassWindow(style, exStyle),
      mOwner(owner),
      mBackground(toColorRef(QToolTip::palette().color(QPalette::ToolTipBase))),
      mTextColour(toColorRef(QToolTip::palette().color(QPalette::ToolTipText))) {
  // The tip itself is QToolTip's; this widget only carries the handle and
  // goes with its owner.
  hide();
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setGeometry(0, 0, 0, 0);
  restoreDelays();
  for (QTimer* timer : {&mShowTimer, &mAutopopTimer, &mRecentTimer}) {
    timer->setSingleShot(true);
    timer->setTimerType(Qt::PreciseTimer);
  }
  QObject::connect(&mShowTimer, &QTimer::timeout, this, [this] {
    if (!mPending) return;
    const ToolId id = *mPending;
    mPending.reset();
    showTip(id);
  });
  QObject::connect(&mAutopopTimer, &QTimer::timeout, this, [this] { hideTip(Gone::Popped); });
  QObject::connect(&mRecentTimer, &QTimer::timeout, this, [this] { mRecent = false; });
}

TooltipWindow::~TooltipWindow() {
  hideTip(Gone::Quietly);
  for (Tool& tool : mTools)
    if (tool.watched) tool.watched->removeEventFilter(this);
}

TooltipWindow::Tool* TooltipWindow::find(const ToolId& id) {
  const auto it = std::find_if(mTools.begin(), mTools.end(), [&](const Tool& t) { return t.id() == id; });
  return it == mTools.end() ? nullptr : &*it;
}

// With TTF_IDISHWND the whole window uId is the tool; otherwise the tool is
// its rectangle (right and bottom outside) in the window hwnd.
const TooltipWindow::Tool* TooltipWindow::toolAt(QWidget* window, QPoint pos) const {
  if (!window) return nullptr;
  for (const Tool& tool : mTools) {
    if (!(tool.info.uFlags & TTF_SUBCLASS) || tool.watched != window) continue;
    if (tool.info.uFlags & TTF_IDISHWND) {
      if (window->rect().contains(pos)) return &tool;
      continue;
    }
    const RECT& r = tool.info.rect;
    if (pos.x() >= r.left && pos.x() < r.right && pos.y() >= r.top && pos.y() < r.bottom) return &tool;
  }
  return nullptr;
}

void TooltipWindow::watch(Tool& tool) {
  QWidget* window = nullptr;
  if (tool.info.uFlags & TTF_SUBCLASS)
    window = WidgetOf(tool.info.uFlags & TTF_IDISHWND ? HWND(tool.info.uId) : tool.info.hwnd);
  if (tool.watched == window) return;
  QWidget* before = tool.watched;
  tool.watched = window;
  if (before) unwatch(before);
  if (!window) return;
  window->installEventFilter(this);
  // A rectangle is found by the pointer's moves, which a window only gets
  // with tracking on; a whole-window tool makes do with enter and leave.
  if (!(tool.info.uFlags & TTF_IDISHWND)) window->setMouseTracking(true);
}

void TooltipWindow::unwatch(QWidget* window) {
  if (!window) return;
  const bool stillUsed = std::any_of(mTools.begin(), mTools.end(), [&](const Tool& t) { return t.watched == window; });
  if (!stillUsed) window->removeEventFilter(this);
}

LRESULT TooltipWindow::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case TTM_ACTIVATE:
      mActive = wParam != 0;
      if (!mActive) hideTip(Gone::Quietly);
      return 0;
    case TTM_SETDELAYTIME: setDelay(wParam, lParam); return 0;
    case TTM_SETTIPBKCOLOR: mBackground = COLORREF(wParam & 0xFFFFFF); return 0;
    case TTM_SETTIPTEXTCOLOR: mTextColour = COLORREF(wParam & 0xFFFFFF); return 0;
    case TTM_GETTIPBKCOLOR: return LRESULT(mBackground);
    case TTM_GETTIPTEXTCOLOR: return LRESULT(mTextColour);
    case TTM_SETMAXTIPWIDTH: {
      const int previous = mMaxWidth;
      mMaxWidth = std::max(-1, int(std::int32_t(lParam)));
      return previous;
    }
    case TTM_GETMAXTIPWIDTH: return mMaxWidth;
    case TTM_POP: hideTip(Gone::Popped); return 0;
    case TTM_SETTITLEW:
      mIcon = wParam;
      mTitle = readText(reinterpret_cast<const char16_t*>(lParam));
      return 1;
    case TTM_POPUP: return popup();
    case TTM_ADDTOOLW: return addTool(lParam);
    case TTM_DELTOOLW: return deleteTool(lParam);
    case TTM_SETTOOLINFOW: return setToolInfo(lParam);
    default: return 0;
  }
}

void TooltipWindow::Describe(UINT message, WPARAM, LPARAM lParam, RecordedCall& call) const {
  if (message == TTM_SETTITLEW) {
    call.text = toU16(readText(reinterpret_cast<const char16_t*>(lParam)));
  } else if (message == TTM_ADDTOOLW || message == TTM_DELTOOLW || message == TTM_SETTOOLINFOW) {
    const std::optional<TTTOOLINFOW> info = readToolInfo(lParam);
    if (!info) return;
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(lParam);
    call.block.assign(bytes, bytes + std::min<std::size_t>(info->cbSize, sizeof(TTTOOLINFOW)));
    call.text = toU16(readText(info->lpszText));
  }
}

void TooltipWindow::take(Tool& tool, const TTTOOLINFOW& info) {
  tool.info = info;
  tool.info.lpszText = nullptr;
  tool.text = readText(info.lpszText);
}

TooltipWindow::Tool* TooltipWindow::named(LPARAM lParam) {
  const std::optional<TTTOOLINFOW> info = readToolInfo(lParam);
  return info ? find({info->hwnd, info->uId}) : nullptr;
}

LRESULT TooltipWindow::addTool(LPARAM lParam) {
  const std::optional<TTTOOLINFOW> info = readToolInfo(lParam);
  if (!info) return 0;
  // A second tool of the same window and id replaces the first.
  Tool* tool = find({info->hwnd, info->uId});
  if (!tool) tool = &mTools.emplace_back();
  take(*tool, *info);
  watch(*tool);
  // Added under a resting pointer: it counts as the pointer's next move.
  QWidget* window = tool->watched;
  if (window && mPointerWindow == window) {
    pointerAt(window, mPointerPos);
  } else if (window && window->underMouse()) {
    pointerAt(window, window->mapFromGlobal(QCursor::pos()));
  }
  return 1;
}

LRESULT TooltipWindow::deleteTool(LPARAM lParam) {
  Tool* tool = named(lParam);
  if (!tool) return 0;
  const ToolId id = tool->id();
  if (mShown && mShownId == id) hideTip(Gone::Moved);
  if (mPending == id) cancelPending();
  if (mPopped == id) mPopped.reset();
  QPointer<QWidget> window = tool->watched;
  mTools.erase(mTools.begin() + (tool - mTools.data()));
  unwatch(window);
  return 0;
}

LRESULT TooltipWindow::setToolInfo(LPARAM lParam) {
  Tool* tool = named(lParam);
  if (!tool) return 0;
  take(*tool, *readToolInfo(lParam));
  watch(*tool);
  if (mShown && mShownId == tool->id()) showTip(tool->id());
  return 0;
}

LRESULT TooltipWindow::popup() {
  const Tool* tool = toolAt(mPointerWindow, mPointerPos);
  if (!tool) {
    // The pointer is over no tool: the newest tool with a text.
    const auto it = std::find_if(mTools.rbegin(), mTools.rend(), [](const Tool& t) { return !t.text.isEmpty(); });
    tool = it == mTools.rend() ? nullptr : &*it;
  }
  if (!tool) return 0;
  const ToolId id = tool->id();
  cancelPending();
  mPopped.reset();
  showTip(id);
  return 0;
}

void TooltipWindow::restoreDelays() {
  const int base = int(GetDoubleClickTime());
  mInitial = base;
  mAutopop = base * 10;
  mReshow = base / 5;
}

void TooltipWindow::setDelay(WPARAM which, LPARAM lParam) {
  const int ms = int(lParam & 0xFFFF);
  const bool restore = ms == kDefaultDelay;
  const int base = int(GetDoubleClickTime());
  switch (which) {
    case TTDT_AUTOMATIC:
      if (restore) {
        restoreDelays();
      } else {
        mInitial = ms;
        mAutopop = ms * 10;
        mReshow = ms / 5;
      }
      break;
    case TTDT_RESHOW: mReshow = restore ? base / 5 : ms; break;
    case TTDT_AUTOPOP: mAutopop = restore ? base * 10 : ms; break;
    case TTDT_INITIAL: mInitial = restore ? base : ms; break;
    default: break;
  }
}

bool TooltipWindow::eventFilter(QObject* object, QEvent* event) {
  auto* window = qobject_cast<QWidget*>(object);
  if (!window) return false;
  switch (event->type()) {
    case QEvent::Enter: pointerAt(window, static_cast<QEnterEvent*>(event)->position().toPoint()); break;
    case QEvent::MouseMove: pointerAt(window, static_cast<QMouseEvent*>(event)->position().toPoint()); break;
    case QEvent::Leave:
    case QEvent::Hide: pointerLeft(window); break;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::Wheel: pressed(); break;
    default: break;
  }
  // The window itself still gets every event.
  return false;
}

void TooltipWindow::pointerAt(QWidget* window, QPoint pos) {
  mPointerWindow = window;
  mPointerPos = pos;
  const Tool* tool = toolAt(window, pos);
  const std::optional<ToolId> id = tool ? std::optional<ToolId>(tool->id()) : std::nullopt;
  if (mShown && id != mShownId) hideTip(Gone::Moved);
  if (mPopped && id != mPopped) mPopped.reset();
  if (!id) {
    cancelPending();
    return;
  }
  if (mShown || mPopped == id || mPending == id) return;
  arm(*id);
}

void TooltipWindow::pointerLeft(QWidget* window) {
  if (mPointerWindow != window) return;
  mPointerWindow = nullptr;
  mPopped.reset();
  if (mShown)
    hideTip(Gone::Moved);
  else
    cancelPending();
}

void TooltipWindow::pressed() {
  if (mShown) {
    hideTip(Gone::Popped);
  } else if (mPending) {
    mPopped = mPending;
    cancelPending();
  }
}

void TooltipWindow::arm(const ToolId& id) {
  if (!mActive) return;
  mPending = id;
  mShowTimer.start(std::max(0, mRecent ? mReshow : mInitial));
}

void TooltipWindow::cancelPending() {
  mPending.reset();
  mShowTimer.stop();
}

void TooltipWindow::showTip(const ToolId& id) {
  const Tool* tool = find(id);
  if (!tool || !mActive || tool->text.isEmpty()) return;
  // Without TTS_ALWAYSTIP tips show only while the tool's window is active.
  if (!(Style() & TTS_ALWAYSTIP) && tool->watched && !tool->watched->window()->isActiveWindow()) return;
  const bool prefixes = !(Style() & TTS_NOPREFIX);
  const QString title = prefixes ? withoutPrefixes(mTitle) : mTitle;
  const QString text = prefixes ? withoutPrefixes(tool->text) : tool->text;
  QFont titleFont = QToolTip::font();
  titleFont.setBold(true);
  mShownTitle = wrapped(title, titleFont, mMaxWidth);
  mShownText = wrapped(text, QToolTip::font(), mMaxWidth);
  // The lines are wrapped already; "pre" keeps the label from wrapping them
  // again.
  QString html = QStringLiteral("<p style='white-space:pre'>");
  if (!mShownTitle.empty()) html += QStringLiteral("<b>") + htmlLines(mShownTitle) + QStringLiteral("</b><br>");
  html += htmlLines(mShownText) + QStringLiteral("</p>");
  mShownHtml = html;
  mShown = true;
  mShownId = id;
  mRecent = false;
  mRecentTimer.stop();
  QToolTip::showText(QCursor::pos(), html, tool->watched, QRect(), std::max(1, mAutopop));
  mAutopopTimer.start(std::max(0, mAutopop));
}

void TooltipWindow::hideTip(Gone how) {
  cancelPending();
  if (!mShown) return;
  mShown = false;
  mAutopopTimer.stop();
  // Another control's tip may have taken QToolTip's place meanwhile.
  if (QToolTip::isVisible() && QToolTip::text() == mShownHtml) QToolTip::hideText();
  mShownHtml.clear();
  mShownTitle.clear();
  mShownText.clear();
  if (how == Gone::Popped) {
    mPopped = mShownId;
  } else if (how == Gone::Moved) {
    mRecent = true;
    mRecentTimer.start(std::max(0, mInitial));
  }
}

TooltipView TooltipWindow::View() const {
  TooltipView view;
  view.owner = mOwner;
  view.style = Style();
  view.exStyle = ExStyle();
  view.active = mActive;
  view.maxWidth = mMaxWidth;
  view.background = mBackground;
  view.textColour = mTextColour;
  view.initialMs = mInitial;
  view.autopopMs = mAutopop;
  view.reshowMs = mReshow;
  view.title = toU16(mTitle);
  view.icon = mIcon;
  for (const Tool& tool : mTools)
    view.tools.push_back(
        {tool.info.uFlags, tool.info.hwnd, tool.info.uId, tool.info.rect, tool.info.hinst, toU16(tool.text)});
  view.pending = mPending.has_value();
  view.pendingId = mPending ? mPending->uId : 0;
  view.shown = mShown;
  view.shownId = mShown ? mShownId.uId : 0;
  view.shownTitle = mShownTitle;
  view.shownText = mShownText;
  return view;
}

}  // namespace

HWND CreateTooltipWindow(HWND owner, LONG style, LONG exStyle) {
  auto* window = new TooltipWindow(WidgetOf(owner), owner, style, exStyle);
  return HandleOf(window);
}

std::optional<TooltipView> InspectTooltip(HWND tooltip) {
  const auto* window = dynamic_cast<const TooltipWindow*>(ClassWindowOf(tooltip));
  if (!window) return std::nullopt;
  return window->View();
}

BOOL InitCommonControlsEx(const INITCOMMONCONTROLSEX* init) {
  const BOOL ok = init && init->dwSize == sizeof(INITCOMMONCONTROLSEX) ? 1 : 0;
  if (Recording()) {
    RecordedCall call{"InitCommonControlsEx", {std::int64_t(reinterpret_cast<std::intptr_t>(init))}, ok, {}, {}};
    if (init) {
      const auto* bytes = reinterpret_cast<const std::uint8_t*>(init);
      call.block.assign(bytes, bytes + sizeof(INITCOMMONCONTROLSEX));
    }
    Record(std::move(call));
  }
  return ok;
}

}  // namespace Win32
