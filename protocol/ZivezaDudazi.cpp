#include "protocol/ZivezaDudazi.h"

ZivezaDudazi::ZivezaDudazi(QObject* parent) : TCPDNSSocket(parent) {}
ZivezaDudazi::~ZivezaDudazi() = default;
