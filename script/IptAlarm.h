#pragma once
// A delayed run of a token list in a given context, kept by the manager in
// its pending list until it falls due, is cleared, or the manager aborts.
#include "script/IptTokenList.h"

#include <cstdint>

class IptManager;

class IptAlarm final : public IptObject {
 public:
  // Makes the alarm (with a new context when none is given), adds it to the
  // manager's pending list and arms the manager's timer. A negative delay
  // counts as 0. Raises "Too many pending alarms." at the pending limit.
  static IptRef<IptAlarm> create(IptRef<IptTokenList> list, IptManager* manager, std::int64_t delayTicks,
                                 IptRef<IptExecutionContext> context = {});
  // Tears the context down unless a pending alarm still holds it.
  ~IptAlarm() override;

  [[nodiscard]] std::int64_t dueTick() const;

  IptRef<IptTokenList> tokenList;
  IptRef<IptExecutionContext> context;
  std::int64_t _delay = 0;
  std::int64_t time = 0;
  std::int64_t spotid = 0;
  std::uint64_t sequence = 0;  // order of creation, for alarms due at the same tick

 private:
  IptAlarm() = default;
};
