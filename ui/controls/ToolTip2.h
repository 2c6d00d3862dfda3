#pragma once
// One system tooltip window (class "tooltips_class32") serving exactly one
// tool: a control, a whole window, or a window with a rectangle. The wrapper
// keeps what its holder sets (text, title, icon, delays, style switches) and
// pushes every change to the tooltip window at once by window message; the
// tooltip window does all showing, timing and pointer tracking itself.
//
// Holders keep the wrapper by std::shared_ptr for the life of their window;
// the wrapper destroys its tooltip window when it goes. The tooltip window
// also goes with the tool's window, after which the wrapper's messages reach
// no window and do nothing. Every system function is looked up by name at
// the moment of the call; a missing one raises FunctionNotFoundException.
// Main thread only.
#include <QByteArray>
#include <QColor>
#include <QString>

#include <cstdint>
#include <memory>

class QWidget;

class ToolTip2 final {
 public:
  // A tip for a control or a whole window: the tool is the widget and its
  // rectangle the widget's own area. Raises NilObjectException for no widget.
  // A keep-alive wrapper holds itself: it and its window live until the
  // program ends.
  [[nodiscard]] static std::shared_ptr<ToolTip2> Create(QWidget* control, bool keepAlive = false);
  // A tip for a window with a rectangle in its coordinates; with no window
  // the desktop is the tool window and the tip's owner.
  [[nodiscard]] static std::shared_ptr<ToolTip2> Create(QWidget* window, std::int64_t left, std::int64_t top,
                                                        std::int64_t width, std::int64_t height,
                                                        bool keepAlive = false);
  ~ToolTip2();
  ToolTip2(const ToolTip2&) = delete;
  ToolTip2& operator=(const ToolTip2&) = delete;

  // Window styles (TTS_*) driven by the switches; each setter stores and,
  // when the tooltip window exists, changes the style at once.
  [[nodiscard]] bool AlwaysTip() const { return mAlwaysTip; }
  void setAlwaysTip(bool value);
  [[nodiscard]] bool Animate() const { return mAnimate; }
  void setAnimate(bool value);
  [[nodiscard]] bool Fade() const { return mFade; }
  void setFade(bool value);
  [[nodiscard]] bool HidePrefix() const { return mHidePrefix; }
  void setHidePrefix(bool value);
  // Balloon and visual style go on and off together.
  [[nodiscard]] bool BalloonStyle() const { return mBalloonStyle; }
  void setBalloonStyle(bool value);

  // Tool flags: stored, then the tool is added again with the current text.
  [[nodiscard]] bool Center() const { return mCenter; }
  void setCenter(bool value);
  [[nodiscard]] bool TransparentClicks() const { return mTransparent; }
  void setTransparentClicks(bool value);

  // Every set, even to the same text, removes the tool and (for a text that
  // is not empty) adds it again; an empty text leaves no tip.
  [[nodiscard]] QString Text() const { return mText; }
  void setText(const QString& text);
  // A title of more than 100 characters raises UnsupportedFormatException
  // and changes nothing; an empty title leaves the tip without one.
  [[nodiscard]] QString Title() const { return mTitle; }
  void setTitle(const QString& title);
  // The title icon (0 none, 1 information, 2 warning, 3 error, 4–6 their
  // large forms, or an icon handle); reaches the tip with the next title.
  [[nodiscard]] std::int64_t Icon() const { return mIcon; }
  void setIcon(std::int64_t icon) { mIcon = icon; }

  // Delays in milliseconds; −1 until set, while the tooltip window's own
  // defaults are in force.
  [[nodiscard]] std::int64_t InitialShowTime() const { return mInitialShowTime; }
  void setInitialShowTime(std::int64_t ms);
  [[nodiscard]] std::int64_t DisplayTime() const { return mDisplayTime; }
  void setDisplayTime(std::int64_t ms);
  [[nodiscard]] std::int64_t ReshowTime() const { return mReshowTime; }
  void setReshowTime(std::int64_t ms);

  // The widest the tip grows before it wraps, in pixels (asked of the window).
  [[nodiscard]] std::int64_t MaxWidth() const;
  void setMaxWidth(std::int64_t width);
  // Asked of and sent to the window; black and ignored when there is none.
  [[nodiscard]] QColor BackgroundColor() const;
  void setBackgroundColor(const QColor& colour);
  [[nodiscard]] QColor TextColor() const;
  void setTextColor(const QColor& colour);

  // Shows the tip at once; hides a shown tip.
  void Show();
  void Hide();
  void HideNow() { Hide(); }
  // Switches the tip's showing on and off.
  void SetActiveState(bool active);
  // Sends one delay (0 all three from one value, 1 reshow, 2 display, 3
  // initial) without storing it.
  void SetTime(std::int64_t which, std::int64_t ms);
  void SetAutoTime(std::int64_t ms) { SetTime(0, ms); }
  // A new tool rectangle, sent with the current text.
  void AdjustPopRectangle(std::int64_t left, std::int64_t top, std::int64_t width, std::int64_t height);
  // Makes no test: always false.
  [[nodiscard]] bool PointerIsOver() const { return false; }

  // low + high × 65536 in 64-bit arithmetic, neither part masked.
  [[nodiscard]] static std::int64_t MAKELONG(std::int64_t low, std::int64_t high) { return low + high * 65536; }

  // The tooltip window's handle (0 when creation failed) and the tool's.
  [[nodiscard]] std::intptr_t Handle() const { return mWnd; }
  [[nodiscard]] std::intptr_t ControlHandle() const { return mControlHandle; }

 private:
  ToolTip2() = default;
  static std::shared_ptr<ToolTip2> made(std::shared_ptr<ToolTip2> tip, bool keepAlive);

  [[nodiscard]] bool hasWindow() const { return mWnd != 0; }
  [[nodiscard]] QByteArray BuildToolInfo(std::uint32_t flags) const;
  [[nodiscard]] QByteArray BuildToolInfoMinimal(std::uint32_t flags) const;
  void ChangeWindowStyle(std::int32_t bits, bool on);
  void CreateToolTip(std::int64_t left, std::int64_t top, std::int64_t width, std::int64_t height,
                     std::intptr_t toolWindow);
  void InitProperties();
  [[nodiscard]] static std::int64_t MemoryBlockToInteger(QByteArray& block);
  std::intptr_t SendMessage(std::uint32_t message, std::uintptr_t wParam, std::intptr_t lParam) const;
  void SetAllUserStyles();
  void sendColour(std::uint32_t message, const QColor& colour);
  [[nodiscard]] QColor askColour(std::uint32_t message) const;

  std::intptr_t mWnd = 0;
  std::intptr_t mControlHandle = 0;
  std::intptr_t mInstance = 0;
  std::int64_t mLeft = 0;
  std::int64_t mTop = 0;
  std::int64_t mWidth = 0;
  std::int64_t mHeight = 0;
  QString mText;
  QString mTitle;
  std::int64_t mIcon = 0;
  bool mAlwaysTip = false;
  bool mAnimate = false;
  bool mFade = false;
  bool mHidePrefix = false;
  bool mBalloonStyle = false;
  bool mCenter = false;
  bool mTransparent = false;
  std::int64_t mInitialShowTime = 0;
  std::int64_t mDisplayTime = 0;
  std::int64_t mReshowTime = 0;
};
