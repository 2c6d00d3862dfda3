// The thumbnail pre-cache: every category entry's thumbnail made in the
// background, one prop per 16 ms tick.
#include "common/Clock.h"
#include "graphics/MyPicture.h"
#include "props/PropM.h"
#include "props/bag/PropCatagory.h"
#include "props/bag/thumbs/BagThumbCache.h"

#include <QDir>
#include <QFile>
#include <QTimer>
#include <QtEndian>

#include <deque>
#include <memory>

namespace BagThumbCache {

namespace {

struct PreCache {
  bool running = false;
  bool rebuild = false;
  bool cancelled = false;
  std::int64_t total = 0;
  std::int64_t done = 0;
  double startMicros = 0;
  std::unique_ptr<QTimer> timer;
  std::deque<std::pair<std::size_t, std::size_t>> work;  // (category, entry)
};

PreCache& state() {
  static PreCache pass;
  return pass;
}

void startInternal() {
  PreCache& s = state();
  if (s.running) return;
  s.work.clear();
  if (s.rebuild) {
    const QString dir = GetFolder();
    if (!dir.isEmpty())
      for (const QString& name : QDir(dir).entryList(QDir::Files | QDir::Hidden))
        QFile::remove(QDir(dir).filePath(name));
  }
  for (std::size_t c = 0; c < PropM::PropCatagories.size(); ++c) {
    const auto& category = PropM::PropCatagories[c];
    if (!category) continue;
    for (std::size_t j = 0; j < category->catID.size(); ++j)
      if (category->catID[j] != 0 && category->catLen[j] > 44 &&
          (s.rebuild || !HasOnDisk(category->catID[j], category->catCRC[j])))
        s.work.emplace_back(c, j);
  }
  s.total = std::int64_t(s.work.size());
  s.done = 0;
  s.cancelled = false;
  s.running = true;
  s.startMicros = Clock::Microseconds();
  if (!s.timer) {
    s.timer = std::make_unique<QTimer>();
    QObject::connect(s.timer.get(), &QTimer::timeout, [] { PreCacheTick(); });
  }
  s.timer->setInterval(16);
  s.timer->setSingleShot(false);
  s.timer->start();
  if (ShowPreCacheDialog) ShowPreCacheDialog();
}

std::int64_t recordFlags(std::int64_t start) {
  if (!PropM::PropBagStream || !PropM::PropBagStream->isOpen() || PropM::PropBagLength() < start + PropM::kRecordDataAt)
    return 0;
  return qFromBigEndian<qint16>(PropM::PropBagRead(start + PropM::kRecordFlagsAt, 2).constData());
}

}  // namespace

void PreCacheStart() {
  state().rebuild = false;
  startInternal();
}

void PreCacheStartRebuild() {
  state().rebuild = true;
  startInternal();
}

void PreCacheTick() {
  PreCache& s = state();
  if (!s.running) return;
  if (s.cancelled || s.work.empty()) {
    PreCacheStop();
    return;
  }
  const auto [c, j] = s.work.front();
  s.work.pop_front();
  try {
    if (c < PropM::PropCatagories.size() && PropM::PropCatagories[c] && j < PropM::PropCatagories[c]->catID.size()) {
      const PropCatagory& category = *PropM::PropCatagories[c];
      const std::int32_t id = category.catID[j];
      const std::uint32_t crc = category.catCRC[j];
      if (id != 0 && (s.rebuild || !HasOnDisk(id, crc))) {
        const std::int64_t start = category.catStart[j];
        const auto picture = DecodeFromBag(start, category.catLen[j], recordFlags(start));
        if (picture) Save(id, crc, picture.get());
      }
    }
  } catch (const std::exception&) {
    // One bad entry never stops the pass.
  }
  ++s.done;
}

void PreCacheArmTimer() {
  if (state().timer) state().timer->start();
}

void PreCacheCancel() {
  state().cancelled = true;
  PreCacheStop();
}

void PreCacheStop() {
  PreCache& s = state();
  if (s.timer) s.timer->stop();
  s.running = false;
  s.work.clear();
}

bool PreCacheIsRunning() { return state().running; }

std::int64_t PreCacheTotal() { return state().total; }

std::int64_t PreCacheDone() { return state().done; }

double PreCacheProgressFraction() {
  const PreCache& s = state();
  return s.total <= 0 ? 0.0 : double(s.done) / double(s.total);
}

QString PreCacheProgressLabel() {
  const PreCache& s = state();
  if (s.total <= 0) return {};
  const double elapsed = (Clock::Microseconds() - s.startMicros) / 1000000.0;
  const double rate = elapsed > 0.5 && s.done > 0 ? double(s.done) / elapsed : 0.0;
  const std::int64_t secs = rate > 0 ? std::int64_t(double(s.total - s.done) / rate) : -1;
  QString text = QString::number(s.done) + QStringLiteral(" / ") + QString::number(s.total);
  if (secs >= 60)
    text += QStringLiteral("  (~%1m %2s left)").arg(secs / 60).arg(secs % 60);
  else if (secs >= 0)
    text += QStringLiteral("  (~%1s left)").arg(secs);
  return text;
}

}  // namespace BagThumbCache
