#include "script/IptCommand.h"

#include "script/IptError.h"

IptRef<IptToken> IptCommand::clone() const { throw IptError(QStringLiteral("You cannot clone a command token."), -1); }
