#include "script/IptToken.h"

IptRef<IptToken> IptToken::clone() const { return makeIpt<IptToken>(-1); }

QByteArray IptToken::toString() const { return QByteArray(className()); }
