#include "script/operators/DivisionAssignmentOperator.h"

#include "script/operators/IptArithmetic.h"
#include "script/operators/IptOperands.h"

void DivisionAssignmentOperator::execute(IptExecutionContext& context) {
  IptOperands::assignArithmetic(context, IptArithmetic::divide);
}
