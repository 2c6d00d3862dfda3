#include "script/operators/SubtractionAssignmentOperator.h"

#include "script/operators/IptArithmetic.h"
#include "script/operators/IptOperands.h"

void SubtractionAssignmentOperator::execute(IptExecutionContext& context) {
  IptOperands::assignArithmetic(context, IptArithmetic::subtract);
}
