#pragma once
// Decodes the frames of an animated WebP after the first ones, one frame per
// deferred step 16 ms apart, and appends each to its animation, so the
// event loop is never held for more than one frame. A decoder whose
// animation was taken from it (CancelFor) or has gone ends at its next
// step; the timer dies with the decoder, so a dropped decoder does nothing
// more.
#include <QString>
#include <QTimer>

#include <memory>

class WebPAnimation;
class WebPAnimationReader;

class WebPAsyncBgDecoder final {
 public:
  static constexpr int kStepMs = 16;

  // `present`: frames the animation already holds, passed over in the file.
  WebPAsyncBgDecoder(const std::shared_ptr<WebPAnimation>& animation, const QString& file, int present);
  ~WebPAsyncBgDecoder();
  WebPAsyncBgDecoder(const WebPAsyncBgDecoder&) = delete;
  WebPAsyncBgDecoder& operator=(const WebPAsyncBgDecoder&) = delete;

  void CancelFor(const WebPAnimation* animation);
  [[nodiscard]] bool IsDone() const;
  // Decodes one frame now; the timer calls it.
  void Step();

 private:
  void end();
  std::weak_ptr<WebPAnimation> mTarget;
  std::unique_ptr<WebPAnimationReader> mReader;
  QString mName;
  double mStartMicros = 0;
  QTimer mTimer;
};
