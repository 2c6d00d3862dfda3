#include "platform/win32/LastInput.h"

#include <QCoreApplication>
#include <QEvent>
#include <QObject>

#include <time.h>

namespace Win32 {
namespace {

DWORD monotonicMs() {
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  return DWORD(quint64(now.tv_sec) * 1000u + quint64(now.tv_nsec) / 1000000u);
}

struct Sources {
  std::function<DWORD()> tickCount;
  std::function<DWORD()> lastInput;
};

Sources& testSources() {
  static Sources sources;
  return sources;
}

class InputWatch final : public QObject {
 public:
  // Until the first input event the start counts as the last input.
  DWORD last = monotonicMs();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    switch (event->type()) {
      case QEvent::KeyPress:
      case QEvent::KeyRelease:
      case QEvent::MouseButtonPress:
      case QEvent::MouseButtonRelease:
      case QEvent::MouseMove:
      case QEvent::Wheel:
      case QEvent::TouchBegin: last = monotonicMs(); break;
      default: break;
    }
    return QObject::eventFilter(watched, event);
  }
};

InputWatch* watch() {
  static InputWatch* filter = [] {
    auto* f = new InputWatch;
    if (QCoreApplication* app = QCoreApplication::instance()) {
      f->setParent(app);
      app->installEventFilter(f);
    }
    return f;
  }();
  return filter;
}

}  // namespace

BOOL GetLastInputInfo(LASTINPUTINFO* info) {
  if (!info || info->cbSize != sizeof(LASTINPUTINFO)) return 0;
  const Sources& s = testSources();
  info->dwTime = s.lastInput ? s.lastInput() : watch()->last;
  return 1;
}

DWORD GetTickCount() {
  const Sources& s = testSources();
  return s.tickCount ? s.tickCount() : monotonicMs();
}

void WatchInput() { watch(); }

void SetInputClockForTests(std::function<DWORD()> tickCount, std::function<DWORD()> lastInput) {
  testSources() = {std::move(tickCount), std::move(lastInput)};
}

}  // namespace Win32
