#include "script/operators/MultiplicationAssignmentOperator.h"

#include "script/operators/IptArithmetic.h"
#include "script/operators/IptOperands.h"

void MultiplicationAssignmentOperator::execute(IptExecutionContext& context) {
  IptOperands::assignArithmetic(context, IptArithmetic::multiply);
}
