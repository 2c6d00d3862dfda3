// The prop-name loader.
#include "props/bag/LoadPropNames.h"

#include "props/PropM.h"

#include <QFile>

#include <algorithm>
#include <mutex>

LoadPropNames::~LoadPropNames() { kill(); }

void LoadPropNames::kill() {
  requestInterruption();
  wait();
}

QByteArray LoadPropNames::readNameLocked(std::size_t i) {
  using namespace PropM;
  if (!PropBagStream || i >= PBstart.size() || i >= PBlen.size() || PBlen[i] < 1) return {};
  if (!PropBagStream->seek(PBstart[i])) return {};
  char length = 0;
  if (!PropBagStream->getChar(&length)) return {};
  const qint64 n = std::min<qint64>({qint64(quint8(length)), 31, qint64(PBlen[i]) - 1});
  return n > 0 ? PropBagStream->read(n) : QByteArray();
}

bool LoadPropNames::runningLocked() { return PropM::PropNameThread && !PropM::PropNameThread->done(); }

void LoadPropNames::run() {
  using namespace PropM;
  {
    const std::lock_guard lock(PropBagLock);
    PBCachePropNames.clear();
  }
  for (std::size_t i = 0;; ++i) {
    if (isInterruptionRequested()) return;
    const std::lock_guard lock(PropBagLock);
    if (i >= PBid.size()) {
      mDone = true;
      return;
    }
    PBCachePropNames.push_back(readNameLocked(i));
  }
}

void LoadPropNames::Finish() {
  using namespace PropM;
  std::shared_ptr<LoadPropNames> loader;
  {
    const std::lock_guard lock(PropBagLock);
    loader = PropNameThread;
  }
  if (loader) {
    loader->kill();
  } else if (PBCachePropNames.size() == PBid.size()) {
    return;
  }
  const std::lock_guard lock(PropBagLock);
  PropNameThread.reset();
  PBCachePropNames.clear();
  PBCachePropNames.reserve(PBid.size());
  for (std::size_t i = 0; i < PBid.size(); ++i) PBCachePropNames.push_back(readNameLocked(i));
}
