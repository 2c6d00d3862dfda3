#pragma once
// Windows made by CreateWindowExW from a window class the stand-ins know
// (only "tooltips_class32"): the class's window procedure, which answers
// SendMessageW, and the window's style words. Used inside this folder only.
#include "platform/win32/CallRecorder.h"
#include "platform/win32/Win32Types.h"

#include <string_view>

namespace Win32 {

class ClassWindow {
 public:
  virtual ~ClassWindow() = default;

  // The class's answer to a message; 0 for messages it does not know.
  virtual LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) = 0;
  // Adds what the message's arguments point to (records, texts) to the
  // recorded call, before the message is handled.
  virtual void Describe(UINT message, WPARAM wParam, LPARAM lParam, RecordedCall& call) const = 0;
  // Destroys the window (its widget), as DestroyWindow does.
  virtual void Destroy() = 0;

  [[nodiscard]] LONG Style() const { return mStyle; }
  [[nodiscard]] LONG ExStyle() const { return mExStyle; }
  // The control takes up a new style at once (Windows sends it
  // WM_STYLECHANGED).
  void SetStyle(LONG style) { mStyle = style; }
  void SetExStyle(LONG exStyle) { mExStyle = exStyle; }

 protected:
  ClassWindow(LONG style, LONG exStyle) : mStyle(style), mExStyle(exStyle) {}

 private:
  LONG mStyle;
  LONG mExStyle;
};

// The window of a known class behind the handle; nullptr for other windows
// and for handles whose window is gone.
[[nodiscard]] ClassWindow* ClassWindowOf(HWND hwnd);

// Makes a window of the named class (compared without letter case, as
// Windows compares class names) owned by `owner` (0 for none, or the
// desktop); returns its handle, or 0 for an unknown class or an owner
// that is not a window.
[[nodiscard]] HWND CreateClassWindow(std::u16string_view className, LONG style, LONG exStyle, HWND owner);

// The tooltip class's constructor (Comctl32.cpp); its widget is a child of
// the owner's widget, so it goes when the owner goes.
[[nodiscard]] HWND CreateTooltipWindow(HWND owner, LONG style, LONG exStyle);

}  // namespace Win32
