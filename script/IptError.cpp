#include "script/IptError.h"

IptError::IptError(QString message, std::int64_t offset)
    : RuntimeException(std::move(message), -1), characterOffset(offset) {}
