#include "protocol/ZivezaDudazi.h"

#include "common/Strings.h"

QString ZivezaDudazi::LogServerDown(qint64 reason, const QString& text) {
  switch (reason) {
    case 1: return Strings::serverdownerr1();
    case 2: return Strings::serverdownerr2();
    case 3: return Strings::serverdownerr3();
    case 4: return Strings::serverdownerr4();
    case 5: return Strings::serverdownerr5();
    case 6: return Strings::serverdownerr6();
    case 7: return Strings::serverdownerr7();
    case 8: return Strings::serverdownerr8();
    case 11: return Strings::serverdownerr11();
    case 12: return Strings::serverdownerr12();
    case 13: return Strings::serverdownerr13();
    // The server explains this one itself, even with nothing.
    case 16: return text;
    default:
      if (!text.isEmpty()) return text;
      return QStringLiteral("You have been disconnected for a reason unknown.  REFNUMBER: ") + QString::number(reason);
  }
}

QString ZivezaDudazi::LogNavigationError(qint64 code) {
  switch (code) {
    case 0: return Strings::naverror0();
    case 1: return Strings::naverror1();
    case 2: return Strings::naverror2();
    case 3: return Strings::naverror3();
    case 4: return Strings::naverror4();
    case 5: return Strings::serverdownerr8();
    default: return QStringLiteral("Unknown navigation error.");
  }
}
