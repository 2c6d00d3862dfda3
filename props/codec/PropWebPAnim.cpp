#include "props/codec/PropWebPAnim.h"

#include "common/Clock.h"
#include "common/CrashRing.h"
#include "common/DebugCategories.h"
#include "common/Pref.h"
#include "common/PropRoomsHost.h"
#include "graphics/MyPicture.h"
#include "props/PropInfo.h"
#include "props/PropM.h"

#include <QColor>
#include <QCoreApplication>
#include <unordered_set>

namespace {

// The delay of the frame shown, in ms: its own (100 when it has none), at
// least 20, at least the frame-rate cap, then scaled by the prop's speed.
qint64 frameDelay(const PropInfo& p) {
  const qint64 index = p.webpFrameIndex;
  qint64 delay = index >= 0 && index < qint64(p.webpDelays.size()) ? p.webpDelays[std::size_t(index)]
                                                                   : PropWebPAnim::kDefaultDelayMs;
  delay = std::max(delay, PropWebPAnim::kShortestDelayMs);
  if (Pref::animPropsFps > 0) delay = std::max<qint64>(delay, 1000 / Pref::animPropsFps);
  if (p.speedPercent >= 1 && p.speedPercent != 100)
    delay = std::max(qint64(double(delay) * 100.0 / p.speedPercent), PropWebPAnim::kShortestDelayMs);
  return delay;
}

// Moves the frame index one step: looping, or bouncing between the ends
// when the prop asks for it and has at least three frames.
void step(PropInfo& p) {
  const qint64 last = qint64(p.webpFrames.size()) - 1;
  if (!PropM::GetFlag(p.FLAG, PropM::kFlagBounce) || last < 2) {
    if (++p.webpFrameIndex > last) p.webpFrameIndex = 0;
  } else if (p.webpBounceFwd) {
    if (++p.webpFrameIndex >= last) {
      p.webpFrameIndex = last;
      p.webpBounceFwd = false;
    }
  } else if (--p.webpFrameIndex <= 0) {
    p.webpFrameIndex = 0;
    p.webpBounceFwd = true;
  }
}

}  // namespace

PropWebPAnim::PropWebPAnim() = default;

PropWebPAnim::~PropWebPAnim() { Stop(); }

QString PropWebPAnim::AdvanceKey(qint64 id, quint32 checksum) {
  return QString::number(id) + QLatin1Char(':') + QString::number(checksum);
}

void PropWebPAnim::Start() {
  Stop();
  mTimer = new QTimer(QCoreApplication::instance());
  mTimer->setTimerType(Qt::PreciseTimer);
  mTimer->setInterval(kPeriodMs);
  mLastAdvance.clear();
  QObject::connect(mTimer, &QTimer::timeout, [this] { TimerFired(); });
  mTimer->start();
  Globals::DebugLogCat(Globals::DebugCat::WEB,
                       QStringLiteral("[webp] PropWebPAnim: Start, period=") + QString::number(mTimer->interval()),
                       QColor(0x008800));
}

void PropWebPAnim::Stop() {
  if (!mTimer) return;
  mTimer->disconnect();
  mTimer->stop();
  delete mTimer;
}

bool PropWebPAnim::IsRunning() const { return mTimer && mTimer->isActive(); }

void PropWebPAnim::TimerFired() {
  if (Pref::animation) return;
  const double now = Clock::Microseconds();
  const PropHosting::PropRoomsHost& host = PropHosting::CurrentPropRoomsHost();
  std::unordered_set<qint64> inUse;
  if (!host.propIdsInCurrentRoom || !host.propIdsInCurrentRoom(inUse)) inUse.clear();
  bool animatedInUse = false;
  // A copy: updateProp reaches the rooms, which may change the cache.
  const std::vector<std::shared_ptr<PropInfo>> cache = PropM::prop;
  for (const auto& entry : cache) {
    PropInfo& p = *entry;
    if (p.webpFrames.empty() || !inUse.count(p.ID)) continue;
    animatedInUse = true;
    const qint64 last = qint64(p.webpFrames.size()) - 1;
    const qint64 locked = PropM::GetAnimLockedFrame(p.ID);
    if (locked >= 0) {
      // The lock is kept as set; a shorter copy of the prop shows its last.
      const qint64 frame = std::min(locked, last);
      if (frame != p.webpFrameIndex) {
        p.webpFrameIndex = frame;
        p.PROP = p.webpFrames[std::size_t(frame)];
        p.updateProp();
      }
      continue;
    }
    const qint64 delay = frameDelay(p);
    const QString key = AdvanceKey(p.ID, p.CRC);
    const double previous = mLastAdvance.value(key, 0.0);
    if (previous > 0 && double(delay) * 1000.0 > now - previous) continue;
    // Lateness is not carried over: at most one frame a tick.
    mLastAdvance.insert(key, now);
    step(p);
    const std::shared_ptr<MyPicture>& frame = p.webpFrames[std::size_t(p.webpFrameIndex)];
    if (frame && frame->Width() > 0 && frame->Height() > 0) {
      p.PROP = frame;
      p.updateProp();
    }
  }
  if (animatedInUse && host.paintCurrentRoomSoon) host.paintCurrentRoomSoon();
}

namespace PropM {

void EnsurePropAnimator(const PropInfo& p, const QString& caller) {
  if (p.webpFrames.empty() || webpPropAnimator) return;
  webpPropAnimator = std::make_shared<PropWebPAnim>();
  webpPropAnimator->Start();
  Globals::DebugLogCat(Globals::DebugCat::WEB,
                       QStringLiteral("[webp] ") + caller + QStringLiteral(": animated prop id=") +
                           QString::number(p.ID) + QStringLiteral(" frames=") + QString::number(p.webpFrames.size()),
                       QColor(0x008800));
}

}  // namespace PropM
