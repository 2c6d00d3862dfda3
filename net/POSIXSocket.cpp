#include "net/POSIXSocket.h"

POSIXSocket::POSIXSocket() = default;
POSIXSocket::~POSIXSocket() = default;
