#pragma once
// Waits for something to happen on the event loop, with a time-out, never
// with a sleep.
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEventLoop>

#include <functional>

namespace EventLoopWait {

// Runs the event loop until `done` is true or `timeoutMs` passes; returns
// whether `done` became true.
inline bool until(const std::function<bool()>& done, int timeoutMs = 5000) {
  QDeadlineTimer deadline(timeoutMs);
  while (!done()) {
    if (deadline.hasExpired()) return false;
    QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 10);
  }
  return true;
}

// Runs the event loop for about `ms` milliseconds (to show that something
// does *not* happen within that time).
inline void pump(int ms) {
  QDeadlineTimer deadline(ms);
  while (!deadline.hasExpired())
    QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 5);
}

}  // namespace EventLoopWait
