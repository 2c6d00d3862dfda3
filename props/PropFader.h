#pragma once
// The fade-in of newly arrived props: one repeating 5 ms timer for all of
// them, kept in PropInfo::FadeTimer while any prop fades in. Each tick
// raises every cached prop below full step by one tenth of opacity.
#include <QPointer>
#include <QTimer>

class PropFader final {
 public:
  static constexpr int kPeriodMs = 5;

  PropFader();
  ~PropFader();
  PropFader(const PropFader&) = delete;
  PropFader& operator=(const PropFader&) = delete;

  // Starts the repeating ticks; a running fader goes on as it is.
  void Start();
  [[nodiscard]] bool IsRunning() const;

  // One tick: steps every cached prop still fading in and asks the current
  // room to paint now; when none was left to step, switches the fader off
  // and empties PropInfo::FadeTimer. The timer calls it; tests call it
  // directly.
  static void Tick();

 private:
  // A child of the application, so it never outlives it; deleted later,
  // since the fader is dropped from inside its own tick.
  QPointer<QTimer> mTimer;
};
