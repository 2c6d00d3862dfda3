#include "script/valuecommands/UNIXTIMECommand.h"

#include "script/valuecommands/DATETIMECommand.h"

void UNIXTIMECommand::execute(IptExecutionContext& context) {
  DATETIMECommand(-1).execute(context);
}
