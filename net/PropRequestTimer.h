#pragma once
// The room's pace for asking the Vivivu server for props: one request per
// tick, every Pref.proprequestdelay milliseconds, while the room has props
// queued. The room's tick takes the oldest queued id and sends its request;
// a tick that finds nothing queued switches the timer off.
#include <QTimer>

#include <functional>

class PropRequestTimer final : public QTimer {
  Q_OBJECT
 public:
  // `tick` answers false when nothing was queued.
  PropRequestTimer(std::function<bool()> tick, QObject* parent);

  // Switches the timer on, repeating, unless it runs already.
  void Begin();

 private:
  std::function<bool()> mTick;
};
