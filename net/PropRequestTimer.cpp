#include "net/PropRequestTimer.h"

#include "common/Pref.h"

#include <utility>

namespace {
constexpr int kDefaultDelayMs = 100;
}  // namespace

PropRequestTimer::PropRequestTimer(std::function<bool()> tick, QObject* parent)
    : QTimer(parent), mTick(std::move(tick)) {
  connect(this, &QTimer::timeout, this, [this] {
    if (!mTick || !mTick()) stop();
  });
}

void PropRequestTimer::Begin() {
  if (isActive()) return;
  setSingleShot(false);
  setInterval(Pref::proprequestdelay > 0 ? int(Pref::proprequestdelay) : kDefaultDelayMs);
  start();
}
