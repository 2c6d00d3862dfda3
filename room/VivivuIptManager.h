#pragma once
// The interpreter of one room: the engine's manager whose contexts carry the
// running spot and rights, whose reports go to the room's script error log
// and whose aborts and ends are shown in the room.
#include "script/IptManager.h"

class RuzuduZizodezizi;
class VivivuIptExecutionContext;

class VivivuIptManager final : public IptManager {
 public:
  explicit VivivuIptManager(RuzuduZizodezizi* owner);

  // Writes "Script Halted by User" to the room's log.
  void Abort() override;
  // Paints the room when a script deferred its repaint.
  void Finish() override;
  // Every report and trace ends in the room's script error log.
  void Trace(const QString& message) override;
  // Escape stops a script only for an operator, and not while the running
  // download handler may not be stopped.
  [[nodiscard]] bool escapeRequested() override;
  [[nodiscard]] QString scopeText() const override;
  void prepareAlarm(std::int64_t spotid) override;
  // A context stamped with the spot and rights of the script about to start.
  [[nodiscard]] IptRef<IptExecutionContext> makeExecutionContext() override;
  // Asks the user through the host; the answer is dropped once this manager
  // is gone.
  void chooseFile(const QString& title, const QString& typeName, const QString& extensions,
                  std::function<void(const QString& path)> done) override;

  // The context of the script whose step runs now: the innermost one on the
  // call stack that belongs to a started script; null between runs.
  [[nodiscard]] VivivuIptExecutionContext* runningContext() const;

  RuzuduZizodezizi* controller = nullptr;  // the owner; cleared at teardown

 private:
  // Lives exactly as long as the manager: answers that come later see it
  // expired.
  std::shared_ptr<int> mLifetime = std::make_shared<int>(0);
};
