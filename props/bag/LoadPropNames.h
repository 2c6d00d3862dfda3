#pragma once
// The prop-name loader: reads the name of every bag record into
// PropM::PBCachePropNames on a worker thread after the bag opens. It takes
// the bag's lock for each record (positioned read and append together) and
// stops between two records when asked, never while holding the lock.
#include <QThread>

#include <atomic>

class LoadPropNames final : public QThread {
 public:
  LoadPropNames() = default;
  ~LoadPropNames() override;

  // True once the loader has passed the last index entry.
  [[nodiscard]] bool done() const { return mDone.load(); }
  // Asks the loader to stop at the next record boundary and waits for it.
  void kill();

  // Stops a running loader and completes the name list on the calling
  // thread; without a loader, rebuilds the list when it is not one name per
  // index entry. Afterwards no loader runs.
  static void Finish();
  // True while a loader is filling the list; call with the bag's lock held.
  [[nodiscard]] static bool runningLocked();
  // The name of index entry i as stored (at most 31 bytes, never past the
  // record); empty when it cannot be read. Call with the bag's lock held.
  [[nodiscard]] static QByteArray readNameLocked(std::size_t i);

 protected:
  void run() override;

 private:
  std::atomic<bool> mDone{false};
};
