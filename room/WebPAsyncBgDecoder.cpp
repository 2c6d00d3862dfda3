#include "room/WebPAsyncBgDecoder.h"

#include "common/Clock.h"
#include "common/CrashRing.h"
#include "media/WebPAnimationReader.h"
#include "room/WebPAnimation.h"

#include <QColor>
#include <QFileInfo>

namespace {

void logWeb(const QString& text, const QColor& colour) { Globals::DebugLogCat(Globals::DebugCat::WEB, text, colour); }

}  // namespace

WebPAsyncBgDecoder::WebPAsyncBgDecoder(const std::shared_ptr<WebPAnimation>& animation, const QString& file,
                                       int present)
    : mName(QFileInfo(file).fileName()) {
  mTimer.setSingleShot(true);
  QObject::connect(&mTimer, &QTimer::timeout, [this] { Step(); });
  auto reader = std::make_unique<WebPAnimationReader>();
  if (!animation || !reader->Open(file) || !reader->Skip(present)) {
    logWeb(QStringLiteral("[webp-async-bg] OpenDecoder failed for ") + mName, QColor(0xCC, 0, 0));
    return;
  }
  mTarget = animation;
  mReader = std::move(reader);
  mStartMicros = Clock::Microseconds();
  animation->asyncDecoding = true;
  logWeb(QStringLiteral("[webp-async-bg] start file=%1 skip=%2 canvas=%3x%4")
             .arg(mName)
             .arg(present)
             .arg(mReader->CanvasWidth())
             .arg(mReader->CanvasHeight()),
         QColor(0, 0x88, 0));
  mTimer.start(kStepMs);
}

WebPAsyncBgDecoder::~WebPAsyncBgDecoder() = default;

void WebPAsyncBgDecoder::CancelFor(const WebPAnimation* animation) {
  if (animation && mTarget.lock().get() == animation) mTarget.reset();
}

bool WebPAsyncBgDecoder::IsDone() const { return mTarget.expired() || !mReader; }

void WebPAsyncBgDecoder::Step() {
  const std::shared_ptr<WebPAnimation> animation = mTarget.lock();
  if (!animation || !mReader) {
    end();
    return;
  }
  if (mReader->AtEnd()) {
    animation->asyncDecoding = false;
    logWeb(QStringLiteral("[webp-async-bg] done frames=%1 in %2 ms")
               .arg(animation->Frames())
               .arg(qint64((Clock::Microseconds() - mStartMicros) / 1000.0)),
           QColor(0, 0x88, 0));
    end();
    return;
  }
  QImage frame;
  qint64 delay = 0;
  const int index = mReader->FramesRead();
  if (!mReader->Next(frame, delay)) {
    logWeb(QStringLiteral("[webp-async-bg] GetNext failed at frame %1 -- stopping").arg(index), QColor(0xCC, 0, 0));
    animation->asyncDecoding = false;
    end();
    return;
  }
  animation->AppendFrame(frame, delay);
  mTimer.start(kStepMs);
}

void WebPAsyncBgDecoder::end() {
  mTimer.stop();
  mReader.reset();
  mTarget.reset();
}
