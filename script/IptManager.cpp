#include "script/IptManager.h"

#include "common/RuntimeException.h"
#include "script/IntegerToken.h"
#include "script/IptAlarm.h"
#include "script/IptAlarmTimer.h"
#include "script/IptCollector.h"
#include "script/IptError.h"
#include "script/IptExecutionContext.h"
#include "script/IptLimits.h"
#include "script/IptLoopFrame.h"
#include "script/IptParser.h"
#include "script/IptTokenList.h"
#include "script/IptVariable.h"
#include "script/IptVariableStore.h"
#include "script/VivivuIptExecutionContext.h"

#include "common/BetaLog.h"
#include "common/Clock.h"
#include "common/CrashRing.h"

#include <QColor>

#include <algorithm>
#include <limits>
#include <new>

IptManager::IptManager() : mAbortSteps(IptLimits::kAbortSteps) {
  mGlobalContext = makeIpt<IptExecutionContext>(this);
  globalVariableStore = mGlobalContext->variableStore;
  parser = std::make_unique<IptParser>(this);
  alarmExecuter = std::make_unique<IptAlarmTimer>(this);
  executionContextClass = 0;
}

IptManager::~IptManager() {
  clearAlarms();
  clearCallStack();
  mSheltered.clear();
  if (alarmExecuter) alarmExecuter->Destructor();
  if (mGlobalContext) mGlobalContext->Destructor();
  if (globalVariableStore) globalVariableStore->Destructor();
  for (auto* store : {&globalVariableStoreRoom, &globalVariableStoreCyborg}) {
    if (*store) (*store)->Destructor();
  }
  // Nothing the scripts built outlives the manager, cycles included.
  parser.reset();
  mGlobalContext.reset();
  globalVariableStore.reset();
  globalVariableStoreRoom.reset();
  globalVariableStoreCyborg.reset();
  IptCollector::collect();
}

void IptManager::betaLog(const QString& line, std::uint32_t colour) { Globals::BetaLog(line, QColor(QRgb(colour))); }

void IptManager::debugLogCat(int category, const QString& text, std::uint32_t colour) {
  Globals::DebugLogCat(category, text, QColor(QRgb(colour)));
}

IptRef<IptExecutionContext> IptManager::makeExecutionContext() {
  if (executionContextClass == 1) return makeIpt<VivivuIptExecutionContext>(this);
  return makeIpt<IptExecutionContext>(this);
}

// --- Entry points -----------------------------------------------------------

void IptManager::execute(const QByteArray& script, bool semicolonComments, std::int64_t spotid) {
  if (mDestroyed) return;
  IptRef<IptExecutionContext> context = makeExecutionContext();
  if (auto* vivivu = dynamic_cast<VivivuIptExecutionContext*>(context.get())) vivivu->hotspotId = spotid;
  (void)executeWithContext(script, *context, semicolonComments);
  run();
  if (!context->contextInUse()) context->Destructor();
}

void IptManager::reportStartFailure(const std::exception_ptr& failure, const QByteArray& script,
                                    std::int64_t compensation, const QString& site, bool parse) {
  try {
    std::rethrow_exception(failure);
  } catch (const IptError& error) {
    if (parse) {
      outputError(script, IptError(QStringLiteral("Parse Error: ") + error.Message, error.characterOffset), 0);
    } else {
      outputError(script, error, compensation);
    }
  } catch (const RuntimeException& error) {
    outputRuntimeException(error, script, site);
  } catch (const std::bad_alloc&) {
    outputRuntimeException(OutOfMemoryException(QStringLiteral("Out of memory.")), script, site);
  } catch (const std::exception& error) {
    outputRuntimeException(RuntimeException(QString::fromUtf8(error.what())), script, site);
  }
  abort();
}

bool IptManager::executeWithContext(const QByteArray& script, IptExecutionContext& context, bool semicolonComments) {
  if (mDestroyed || !parser) return false;
  currentScript = script;
  IptRef<IptTokenList> list;
  try {
    list = parser->tokenize(script, nullptr, 0, semicolonComments);
  } catch (...) {
    reportStartFailure(std::current_exception(), currentScript, 0, QStringLiteral("executeWithContext (tokenize)"),
                       true);
    return false;
  }
  try {
    list->execute(context);
    Start();
  } catch (...) {
    reportStartFailure(std::current_exception(), currentScript, list->characterOffsetCompensation,
                       QStringLiteral("executeWithContext (execute)"), false);
    return false;
  }
  return true;
}

bool IptManager::executeTokenListWithContext(IptTokenList& list, IptExecutionContext& context) {
  if (mDestroyed) return false;
  IptRef<IptTokenList> hold(&list);
  currentScript = list.sourceScript;
  try {
    list.execute(context);
    Start();
  } catch (...) {
    reportStartFailure(std::current_exception(), list.sourceScript, 0, QStringLiteral("executeTokenListWithContext"),
                       false);
    return false;
  }
  return true;
}

std::optional<Dictionary> IptManager::parseEventHandlers(const QByteArray& script) {
  if (!parser) return std::nullopt;
  try {
    return parser->parseEventHandlers(script);
  } catch (const IptError& error) {
    outputError(script, error, 0);
  } catch (const RuntimeException& error) {
    outputRuntimeException(error, script, QStringLiteral("parseEventHandlers"));
  } catch (const std::bad_alloc&) {
    outputRuntimeException(OutOfMemoryException(QStringLiteral("Out of memory.")), script,
                           QStringLiteral("parseEventHandlers"));
  }
  return std::nullopt;
}

// --- Run loop ---------------------------------------------------------------

void IptManager::run() {
  enterRun();
  struct Leave {
    IptManager& m;
    ~Leave() { m.leaveRun(); }
  } leave{*this};

  RunCount count{0, nextRunCheck(0)};
  while (moreToExecute()) {
    if (escapeRequested()) {
      abort();
    } else {
      const ItemsRun done = runItems(count);
      if (done == ItemsRun::kStop) break;
      if (done == ItemsRun::kCounted) continue;
    }
    if (!countStep(count)) break;
  }
  if (!moreToExecute()) finish();
}

IptManager::ItemsRun IptManager::runItems(RunCount& count) {
  for (;;) {
    IptToken* top = callStack.back().get();
    if (top->tokenType() == IptConstants::TokenList && static_cast<IptTokenList*>(top)->running()) {
      const ListRun done = runList(*static_cast<IptTokenList*>(top), count);
      if (done == ListRun::kStop || done == ListRun::kBudgetSpent) return ItemsRun::kStop;
    } else if (top->isLoopFrame()) {
      (void)stepItem(static_cast<IptLoopFrame&>(*top));  // a loop never stops the run
    } else if (stepTop()) {
      return ItemsRun::kStop;
    }
    if (!countStep(count)) return ItemsRun::kStop;
    if (callStack.empty()) return ItemsRun::kCounted;
    if (escapeRequested()) {
      abort();
      return ItemsRun::kUncounted;
    }
  }
}

// Inlined into runItems, its only caller, which enters it at every block start.
__attribute__((always_inline)) inline IptManager::ListRun IptManager::runList(IptTokenList& list, RunCount& count) {
  // The manager holds the item it steps, and with it the list's tokens; the
  // context is held too, so a command that ends the list or drops its
  // context (a nested run, a cleared call stack) does not free them while
  // it works.
  const IptRef<IptTokenList> holdList(&list);
  const IptRef<IptExecutionContext> holdContext = list.context;
  const std::vector<IptRef<IptToken>>& items = list.tokens();
  // Whether the last step only pushed a value (a literal, a block or a
  // variable) and came back: then the call stack, the list and its
  // context's RETURN, EXIT and BREAK are as they were, and only the cursor
  // needs a look before the next token.
  bool pushed = false;
  for (;;) {
    IptToken* token = nullptr;
    if (pushed && list.position < std::int64_t(items.size()) - 1) {
      token = items[std::size_t(++list.position)].get();
    } else if (token = list.nextPlainToken(); !token) {
      list.endStep();  // its end, or a RETURN, EXIT or BREAK
      popEnded(&list, list);
      return !list.running() && list.isOverFlowEvent() ? ListRun::kStop : ListRun::kCount;
    }
    // The list's array holds the token through the step.
    pushed = !token->isCommand() || token->isVariableName();
    try {
      list.runToken(*token);
    } catch (...) {
      reportStepFailure();
      pushed = false;
    }
    if (pushed) {
      // Nothing else ran: the list is still the running top item.
    } else if (callStack.empty() || callStack.back().get() != &list || !list.running() || list.context != holdContext) {
      // The step ended the list, or started or stopped other items: the
      // loop of runItems takes over.
      cleanupCurrentItem();
      return !list.running() && list.isOverFlowEvent() ? ListRun::kStop : ListRun::kCount;
    }
    if (!countStep(count)) return ListRun::kBudgetSpent;
    if (escapeRequested()) {
      abort();
      return ListRun::kCount;
    }
  }
}

void IptManager::enterRun() {
  if (mRunDepth++ > 0) return;
  mTotalSteps = 0;
  mTotalBudgetSpent = false;
  mTimeOver = false;
  mTimeReported = false;
  mRunStartMicros = Clock::Microseconds();
  mNextClockCheck = IptLimits::kTimeCheckSteps;
  scheduleBudgetCheck();
}

void IptManager::leaveRun() {
  if (--mRunDepth > 0) return;
  if (mTeardownPending) finishTeardown();
  IptCollector::collectIfDue();
}

std::int64_t IptManager::nextRunCheck(std::int64_t steps) const {
  if (steps < IptLimits::kHotLoopSteps) return std::min(IptLimits::kHotLoopSteps, mAbortSteps + 1);
  return mAbortSteps + 1;
}

void IptManager::scheduleBudgetCheck() {
  if (mTimeOver) {
    mCheckAtTotal = std::numeric_limits<std::int64_t>::min();  // at once
  } else if (mTotalBudgetSpent) {
    mCheckAtTotal = mNextClockCheck;
  } else {
    mCheckAtTotal = std::min(mNextClockCheck, mTotalStepLimit + 1);
  }
}

bool IptManager::checkBudgets(std::int64_t steps) {
  if (steps == IptLimits::kHotLoopSteps) {
    betaLog(QStringLiteral("!! IptManager.run hot loop 50k iter: ") + scriptContextDisplay(), 0xFFFF00);
  }
  // Nested runs each count from 0, so all of them together are bounded
  // too; the run that passes that bound aborts, the ones around it end.
  const bool totalPassed = mTotalSteps > mTotalStepLimit && !mTotalBudgetSpent;
  if (steps > mAbortSteps || totalPassed) {
    if (totalPassed) mTotalBudgetSpent = true;
    scheduleBudgetCheck();
    betaLog(QStringLiteral("!! IptManager.run ABORT @500k iter: ") + scriptContextDisplay(), 0xFFFF00);
    abort();
    return false;
  }
  if (mTotalSteps >= mNextClockCheck) {
    mNextClockCheck = mTotalSteps + IptLimits::kTimeCheckSteps;
    (void)overTimeBudget();
    IptCollector::collectIfDue();  // between steps, where nothing holds an uncounted pointer
  }
  if (mTimeOver) {
    // Reported once; whatever the outermost run still starts afterwards
    // (a command raising more handlers) ends at its first step.
    if (!mTimeReported) {
      mTimeReported = true;
      outputError(
          currentScript,
          IptError(QStringLiteral("Script ran longer than its time budget of %1 ms.").arg(IptLimits::kTimeBudgetMs),
                   runningOffset()),
          0);
      abort();
    } else {
      clearCallStack();
    }
    return false;
  }
  scheduleBudgetCheck();
  return true;
}

void IptManager::chargeWork(std::int64_t steps) {
  // Held far below the end of the range, so counting on cannot overflow.
  constexpr std::int64_t kCeiling = std::numeric_limits<std::int64_t>::max() / 2;
  if (steps <= 0) return;
  mTotalSteps = steps >= kCeiling - mTotalSteps ? kCeiling : mTotalSteps + steps;
}

bool IptManager::overTimeBudget() {
  if (mRunDepth == 0) return false;
  if (!mTimeOver && Clock::Microseconds() - mRunStartMicros <= mTimeBudgetMicros) return false;
  mTimeOver = true;
  scheduleBudgetCheck();
  return true;
}

bool IptManager::_step() {
  if (callStack.empty()) return false;
  return stepTop();
}

bool IptManager::stepTop() {
  // Blocks and loops by their kind, so the common items' calls are direct.
  IptToken* top = callStack.back().get();
  if (top->tokenType() == IptConstants::TokenList) return stepItem(static_cast<IptTokenList&>(*top));
  if (top->isLoopFrame()) return stepItem(static_cast<IptLoopFrame&>(*top));
  return stepItem(*top->asRunnable());
}

// Inlined: it runs around every step a loop frame takes.
template <class Item>
__attribute__((always_inline)) inline bool IptManager::stepItem(Item& item) {
  if (!item.running()) {
    callStack.pop_back();
    return false;
  }
  // Held for the step: the item may be taken off or the stack cleared by a
  // nested run while it works.
  const IptRef<IptToken> holder = callStack.back();
  try {
    item._step();
  } catch (...) {
    reportStepFailure();
  }
  popEnded(holder.get(), item);
  return !item.running() && item.isOverFlowEvent();
}

template <class Item>
void IptManager::popEnded(const IptToken* token, const Item& item) {
  if (callStack.empty()) return;
  IptToken* top = callStack.back().get();
  if (top == token) {
    if (!item.running()) callStack.pop_back();
  } else if (top->tokenType() != IptConstants::TokenList || !static_cast<IptTokenList*>(top)->running()) {
    cleanupCurrentItem();  // a block the step started stays
  }
}

void IptManager::reportStepFailure() {
  try {
    throw;
  } catch (const IptError& error) {
    outputError(currentScript, error, 0);
  } catch (const RuntimeException& error) {
    outputRuntimeException(error, currentScript, QStringLiteral("_step"));
  } catch (const std::bad_alloc&) {
    outputRuntimeException(OutOfMemoryException(QStringLiteral("Out of memory.")), currentScript,
                           QStringLiteral("_step"));
  } catch (const std::exception& error) {
    outputRuntimeException(RuntimeException(QString::fromUtf8(error.what())), currentScript, QStringLiteral("_step"));
  }
  clearCallStack();
}

Runnable* IptManager::currentRunnableItem() const {
  return callStack.empty() ? nullptr : callStack.back()->asRunnable();
}

void IptManager::cleanupCurrentItem() {
  if (callStack.empty()) return;
  IptToken* top = callStack.back().get();
  if (top->tokenType() == IptConstants::TokenList) {
    if (static_cast<IptTokenList*>(top)->running()) return;
  } else if (top->isLoopFrame()) {
    if (static_cast<IptLoopFrame*>(top)->running()) return;
  } else if (top->asRunnable()->running()) {
    return;
  }
  callStack.pop_back();
}

int IptManager::suspend() {
  const int id = mNextShelter++;
  mSheltered[id] = std::move(callStack);
  callStack.clear();
  return id;
}

void IptManager::resume(int id) {
  auto it = mSheltered.find(id);
  if (it == mSheltered.end()) return;
  CallStack saved = std::move(it->second);
  mSheltered.erase(it);
  if (mDestroyed) return;
  for (auto& item : saved) callStack.push_back(std::move(item));
  run();
}

void IptManager::abort() {
  clearAlarms();
  clearCallStack();
  Abort();
  Finish();
}

void IptManager::collectGarbage() {
  const auto variables = globalVariableStore->variables;
  for (const auto& variable : variables) {
    IptRef<IptToken> value = variable->value();
    if (value->tokenType() == IptConstants::Integer && static_cast<IntegerToken*>(value.get())->data == 0) {
      globalVariableStore->removeVariable(variable->name());
    }
  }
}

void IptManager::Destroy() {
  if (mDestroyed) return;
  mDestroyed = true;
  clearAlarms();
  clearCallStack();
  mSheltered.clear();
  if (mRunDepth > 0) {
    mTeardownPending = true;  // the outermost run finishes the teardown
    return;
  }
  finishTeardown();
}

void IptManager::finishTeardown() {
  mTeardownPending = false;
  if (parser) parser->manager = nullptr;
  parser.reset();
  // The timer object stays until the manager goes: a teardown can be reached
  // from inside the timer's own handler (an alarm's script).
  if (alarmExecuter) alarmExecuter->Destructor();
  if (mGlobalContext) mGlobalContext->Destructor();
  if (globalVariableStore) globalVariableStore->Destructor();
  IptCollector::collect();
}
