#include "props/PropFader.h"

#include "common/PropRoomsHost.h"
#include "graphics/MyPicture.h"
#include "props/PropInfo.h"
#include "props/PropM.h"

#include <QCoreApplication>

PropFader::PropFader() : mTimer(new QTimer(QCoreApplication::instance())) {
  mTimer->setTimerType(Qt::PreciseTimer);
  mTimer->setInterval(kPeriodMs);
  QObject::connect(mTimer, &QTimer::timeout, &PropFader::Tick);
}

PropFader::~PropFader() {
  if (!mTimer) return;
  mTimer->stop();
  mTimer->deleteLater();
}

void PropFader::Start() {
  if (mTimer && !mTimer->isActive()) mTimer->start();
}

bool PropFader::IsRunning() const { return mTimer && mTimer->isActive(); }

void PropFader::Tick() {
  bool stepped = false;
  // A copy: updateProp reaches the rooms, which may change the cache.
  const std::vector<std::shared_ptr<PropInfo>> cache = PropM::prop;
  for (const auto& p : cache) {
    if (p->fadein >= PropInfo::kFadedIn) continue;
    ++p->fadein;
    if (p->PROP) p->PROP->Opacity(float(p->fadein) / PropInfo::kFadedIn);
    p->updateProp();
    stepped = true;
  }
  if (stepped) {
    if (const auto& paint = PropHosting::CurrentPropRoomsHost().paintCurrentRoomNow) paint();
    return;
  }
  PropInfo::FadeTimer.reset();
}
