#pragma once
// The one-shot timer that flushes the bag's record and index files a little
// after the last append, so a burst of appends is flushed once.
#include <QTimer>

class FlushTimer final : public QTimer {
 public:
  FlushTimer();
  // Flushes both streams (each failure logged, the other still flushed),
  // then switches the timer off.
  void Action();
};
