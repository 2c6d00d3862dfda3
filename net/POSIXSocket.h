#pragma once
// A socket on the operating system's own socket interface.
#include "common/LiveCounter.h"

class POSIXSocket : public LiveCounter<POSIXSocket> {
 public:
  POSIXSocket();
  virtual ~POSIXSocket();

  // The number of POSIX socket objects alive.
  [[nodiscard]] static qint64 LiveCount() { return Live(); }
};
