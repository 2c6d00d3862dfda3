#pragma once
// Reads an animated WebP file one frame at a time, each frame composed on
// the animation's canvas, with its delay in milliseconds (a delay under
// 10 ms counts as 100, as browsers show it). Frames decode through the
// framework's WebP reader; each frame keeps to the picture size limits and
// an animation gives at most kMaxFrames frames.
#include <QImage>
#include <QString>

#include <memory>

class QImageReader;

class WebPAnimationReader final {
 public:
  static constexpr int kMaxFrames = 2000;

  WebPAnimationReader();
  ~WebPAnimationReader();
  WebPAnimationReader(const WebPAnimationReader&) = delete;
  WebPAnimationReader& operator=(const WebPAnimationReader&) = delete;

  // Opens the file; false when it is no animated WebP that decodes here or
  // its canvas is over the limits.
  bool Open(const QString& path);
  [[nodiscard]] int CanvasWidth() const { return mWidth; }
  [[nodiscard]] int CanvasHeight() const { return mHeight; }
  // Frames the file announces (at most kMaxFrames).
  [[nodiscard]] int FrameCount() const { return mCount; }
  // Frames read so far.
  [[nodiscard]] int FramesRead() const { return mRead; }
  [[nodiscard]] bool AtEnd() const { return mRead >= mCount; }
  // The next frame in ARGB32 with its delay; false at the end or when it
  // does not decode.
  bool Next(QImage& frame, qint64& delayMs);
  // Passes over frames without keeping them; false when one fails.
  bool Skip(int frames);

 private:
  std::unique_ptr<QImageReader> mReader;
  int mWidth = 0;
  int mHeight = 0;
  int mCount = 0;
  int mRead = 0;
};
