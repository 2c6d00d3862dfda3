#pragma once
// The Iptora interpreter of one room: the call stack of running blocks and
// loops, the parser, the global variable stores, the pending alarms and the
// step-wise run loop with its limits. It reaches the room only through the
// virtual hooks below, which the script host overrides.
#include "common/Dictionary.h"
#include "script/IptAlarm.h"
#include "script/IptLimits.h"

#include <QByteArray>
#include <QRegularExpressionMatch>
#include <QString>

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

class IptAlarmTimer;
class IptError;
class IptParser;
class IptTokenList;
class RuntimeException;

class IptManager {
 public:
  using CallStack = std::vector<IptRef<IptToken>>;

  IptManager();
  virtual ~IptManager();
  IptManager(const IptManager&) = delete;
  IptManager& operator=(const IptManager&) = delete;

  // --- Events and the room: the script host overrides these. ---
  virtual void Abort() {}
  virtual void Finish() {}
  virtual void Start() {}
  virtual void Trace(const QString& message) { (void)message; }
  // Whether the run must stop now: Escape held by an operator whose script
  // may be stopped by key.
  [[nodiscard]] virtual bool escapeRequested() { return false; }
  // "user script", "room script (spot id=N)" or "cached script".
  [[nodiscard]] virtual QString scopeText() const { return QStringLiteral("user script"); }
  // Before an alarm's run: make the script run as the spot's or the user's.
  virtual void prepareAlarm(std::int64_t spotid) { (void)spotid; }
  // The beta log and the categorized debug log (colour as 0xRRGGBB); the
  // program's own logs unless a host or test listens itself.
  virtual void betaLog(const QString& line, std::uint32_t colour);
  virtual void debugLogCat(int category, const QString& text, std::uint32_t colour);
  virtual void beep() {}
  // A new context of the class that executionContextClass names.
  [[nodiscard]] virtual IptRef<IptExecutionContext> makeExecutionContext();
  // Whether the running script is a room script (a spot's, the room's or
  // one the server sent) rather than the user's own.
  [[nodiscard]] virtual bool isRoomScript() const { return false; }
  // The room's own folder name inside the media folder (the server's name
  // made safe); empty before the server has told it.
  [[nodiscard]] virtual QString serverMedia() const { return {}; }
  // The kind of the running script and the spot whose script it is, as the
  // host records them: a command that waits for the user puts them back
  // before its script goes on.
  struct RunKind {
    bool roomScript = false;
    std::int64_t spotid = 0;
  };
  [[nodiscard]] virtual RunKind runKind() const { return {isRoomScript(), 0}; }
  virtual void setRunKind(const RunKind& kind) { (void)kind; }
  // Opens the open-file dialog titled `title`, offering one file type:
  // `typeName` with its extensions (each with its dot, joined by ";"; none
  // admits every file). Returns at once; `done` gets the chosen file's path,
  // or the empty text when the user cancels. The host never calls `done`
  // once this manager is gone. Without a host nothing can be chosen.
  virtual void chooseFile(const QString& title, const QString& typeName, const QString& extensions,
                          std::function<void(const QString& path)> done) {
    (void)title;
    (void)typeName;
    (void)extensions;
    done(QString());
  }

  // --- Entry points. ---
  // Runs script text to its end in a new context (spot id in its hotspotId).
  void execute(const QByteArray& script, bool semicolonComments, std::int64_t spotid);
  // Parses the text and places its list on the call stack; false (after a
  // report and an abort) when it did not start.
  [[nodiscard]] bool executeWithContext(const QByteArray& script, IptExecutionContext& context, bool semicolonComments);
  [[nodiscard]] bool executeTokenListWithContext(IptTokenList& list, IptExecutionContext& context);
  // The handlers of an ON script; nothing (after a report) when it does not parse.
  [[nodiscard]] std::optional<Dictionary> parseEventHandlers(const QByteArray& script);
  // Steps the call stack until it is empty, a limit or Escape stops it, or an
  // overflow event (the USERMOVE handler) has finished.
  void run();
  // One step; true when the run loop must stop after it.
  bool _step();

  // --- Call stack. ---
  [[nodiscard]] bool moreToExecute() const { return !callStack.empty(); }
  [[nodiscard]] Runnable* currentRunnableItem() const;
  void cleanupCurrentItem();
  void clearCallStack() { callStack.clear(); }
  [[nodiscard]] CallStack cloneCallStack() const { return callStack; }
  [[nodiscard]] std::int64_t callStackDepth() const { return std::int64_t(callStack.size()); }
  [[nodiscard]] bool isOnCallStack(const IptToken* item) const {
    for (const auto& entry : callStack) {
      if (entry.get() == item) return true;
    }
    return false;
  }
  void pushCallStack(IptRef<IptToken> item) { callStack.push_back(std::move(item)); }
  // Shelters the running script around a dialog that does not block: the
  // call stack is moved aside (its contexts stay in use) until resume puts it
  // back and runs it on.
  [[nodiscard]] int suspend();
  void resume(int id);

  void abort();
  void finish() { Finish(); }
  // Removes the global variables that hold the integer 0 (or were never set).
  void collectGarbage();
  // Tears the manager down; during a run only the alarms and the call stack
  // go at once, the rest when the outermost run ends.
  void Destroy();
  [[nodiscard]] bool destroyed() const { return mDestroyed; }

  // --- Alarms. ---
  void addAlarm(IptRef<IptAlarm> alarm);
  void removeAlarm(const IptAlarm* alarm);
  void clearAlarms();
  // STOPALARMS / STOPALARM: removes the pending alarms of the running kind of
  // script (spot scripts' when `isRoomScript`, else the user's), limited to
  // spot `spotid` when `onlyThatSpot`.
  void ClearRelativeAlarms(bool isRoomScript, std::int64_t spotid, bool onlyThatSpot);
  void handleAlarm(IptRef<IptAlarm> alarm);
  // Whether a pending alarm or a sheltered run holds the context.
  [[nodiscard]] bool holdsContext(const IptExecutionContext* context) const;

  // --- Reports. ---
  void outputError(const QByteArray& script, const IptError& error, std::int64_t compensation);
  void outputRuntimeException(const RuntimeException& error, const QByteArray& script, const QString& site);
  // The line of `script` around character `position`, with a caret under it.
  [[nodiscard]] static QString highlightSource(const QString& script, std::int64_t position, std::int64_t width);
  [[nodiscard]] QString scriptContextDisplay() const;
  // The offset of the token the top block is at, or -1.
  [[nodiscard]] std::int64_t runningOffset() const;
  [[nodiscard]] static QString friendlyHint(const QString& message);
  [[nodiscard]] static std::int64_t lastIndexOfStr(const QString& text, const QString& find);
  void traceMessage(const QString& message) { Trace(message); }
  // Character position of a byte offset in UTF-8 text (negative offsets unchanged).
  [[nodiscard]] static std::int64_t charOffset(const QByteArray& text, std::int64_t byteOffset);

  // --- Budgets of the outermost run. ---
  // Charges work a command did within its step (bytes copied, elements
  // walked) against the outermost run's total step budget. A run that passes
  // it ends after the step, as at the step limit.
  void chargeWork(std::int64_t steps);
  // Whether the outermost run has held the thread longer than its time
  // budget. Long commands ask while they work and stop early; once it says
  // so, the run ends after the step with the budget's report.
  [[nodiscard]] bool overTimeBudget();

  // Lifts the step and time budgets for benchmarks that run long loops.
  void setStepLimitForBench(std::int64_t steps) {
    mAbortSteps = steps;
    mTotalStepLimit = steps;
    mTimeBudgetMicros = 1e15;
  }

  CallStack callStack;
  QByteArray currentScript;
  std::int64_t executionContextClass = 0;
  std::unique_ptr<IptParser> parser;
  IptRef<IptVariableStore> globalVariableStore;
  IptRef<IptVariableStore> globalVariableStoreRoom;
  IptRef<IptVariableStore> globalVariableStoreCyborg;
  QRegularExpressionMatch grepMatchData;
  std::vector<IptRef<IptAlarm>> alarms;
  std::unique_ptr<IptAlarmTimer> alarmExecuter;

 private:
  void reportStartFailure(const std::exception_ptr& failure, const QByteArray& script, std::int64_t compensation,
                          const QString& site, bool parse);
  void finishTeardown();
  // The steps of one call of run and the step at which it next looks at its
  // own limits.
  struct RunCount {
    std::int64_t steps;
    std::int64_t checkAt;
  };
  // Counts a step done; looks at the budgets when one is due. False when the
  // run must stop.
  bool countStep(RunCount& count) {
    ++count.steps;
    ++mTotalSteps;
    if (count.steps < count.checkAt && mTotalSteps < mCheckAtTotal) return true;
    if (!checkBudgets(count.steps)) return false;
    count.checkAt = nextRunCheck(count.steps);
    return true;
  }
  // How runItems left off: the run must stop (an overflow handler ended or
  // a budget is spent; kStop), the call stack is empty after a counted step
  // (kCounted), or Escape ended the run and the abort is still to be
  // counted as a step (kUncounted).
  enum class ItemsRun { kStop, kCounted, kUncounted };
  // Steps the items on the call stack, blocks and loops alike, one step
  // after another with each step counted and Escape polled before the next,
  // until the stack is empty or the run must stop. Escape has been polled
  // for its first step.
  ItemsRun runItems(RunCount& count);
  // How runList left off: the last step is still to be counted (kCount),
  // it ended the run as _step's true does (kStop), or the budgets ended the
  // run after it was counted (kBudgetSpent).
  enum class ListRun { kCount, kStop, kBudgetSpent };
  // Steps the running list on top of the call stack, one step after another
  // with Escape polled and each step counted before the next, for as long as
  // it stays on top and its steps leave the call stack as it is: the step
  // that ends it, starts another item or stops the run hands back to
  // runItems.
  ListRun runList(IptTokenList& list, RunCount& count);
  // One step of the item on top of the call stack (which must not be
  // empty); true when the run loop must stop after it.
  bool stepTop();
  template <class Item>
  bool stepItem(Item& item);
  // After a step of `item` (the token `token`): pops it when it is on top
  // and has ended, or cleans up whatever else the step left on top.
  template <class Item>
  void popEnded(const IptToken* token, const Item& item);
  // Within a catch: reports the step's exception and clears the call stack.
  void reportStepFailure();
  // Opens and closes one call of run; the outermost opens the budgets.
  void enterRun();
  void leaveRun();
  // The slow part of the step test: the hot-loop line, the step limits and
  // the clock. False when the run must stop.
  [[nodiscard]] bool checkBudgets(std::int64_t steps);
  // The step of this run at which it next looks at its own limits.
  [[nodiscard]] std::int64_t nextRunCheck(std::int64_t steps) const;
  void scheduleBudgetCheck();

  IptRef<IptExecutionContext> mGlobalContext;
  std::map<int, CallStack> mSheltered;
  int mNextShelter = 1;
  int mRunDepth = 0;
  std::int64_t mTotalSteps = 0;
  std::int64_t mAbortSteps;
  std::int64_t mTotalStepLimit = IptLimits::kTotalSteps;
  // The total step count at which a run next looks at its budgets (the
  // clock, or the total passed): one compare per step.
  std::int64_t mCheckAtTotal = 0;
  std::int64_t mNextClockCheck = 0;
  bool mTotalBudgetSpent = false;
  bool mTimeOver = false;
  bool mTimeReported = false;
  double mRunStartMicros = 0;
  double mTimeBudgetMicros = double(IptLimits::kTimeBudgetMs) * 1000.0;
  bool mDestroyed = false;
  bool mTeardownPending = false;
};
