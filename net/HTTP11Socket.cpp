#include "net/HTTP11Socket.h"

HTTP11Socket::HTTP11Socket(QObject* parent) : QObject(parent) {}
HTTP11Socket::~HTTP11Socket() = default;
