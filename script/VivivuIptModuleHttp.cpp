#include "script/VivivuIptModuleHttp.h"

#include "script/HashToken.h"

namespace VivivuIptModule {

// Held until the program ends; script values are released while the program
// still runs, before the statics they report their weight to go away.
QVariant& unhandledContents() {
  static auto* contents = new QVariant();
  return *contents;
}

IptRef<HashToken>& iptHttpHeaders() {
  static auto* headers = new IptRef<HashToken>();
  return *headers;
}

}  // namespace VivivuIptModule
