#include "script/operators/ModuloAssignmentOperator.h"

#include "script/operators/IptArithmetic.h"
#include "script/operators/IptOperands.h"

void ModuloAssignmentOperator::execute(IptExecutionContext& context) {
  IptOperands::assignArithmetic(context, IptArithmetic::modulo);
}
