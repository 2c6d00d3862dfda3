#include "net/DNS.h"

namespace DNS {

bool isIpAddress(const QString& text) {
  // Scanned by hand: a regular expression's "$" would also accept a trailing
  // line break, and "\d" other scripts' digits.
  int runs = 0;
  qsizetype runLength = 0;
  for (const QChar c : text) {
    if (c >= u'0' && c <= u'9') {
      ++runLength;
    } else if (c == u'.' && runLength > 0 && runs < 3) {
      ++runs;
      runLength = 0;
    } else {
      return false;
    }
  }
  return runs == 3 && runLength > 0;
}

}  // namespace DNS
