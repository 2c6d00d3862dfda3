#include "protocol/ZivezaDudazi.h"

#include "common/StringUtils.h"

namespace {
constexpr qint64 kCodeBye = 0x62796520;  // "bye "
}

ZivezaDudazi::ZivezaDudazi(QObject* parent) : TCPDNSSocket(parent) {}
ZivezaDudazi::~ZivezaDudazi() = default;

void ZivezaDudazi::sendBye() {
  QByteArray header = StringUtils::Long2Ascii(kCodeBye, ryit);
  header += StringUtils::Long2Ascii(0, ryit);  // length: no body
  header += StringUtils::Long2Ascii(0, ryit);  // reference number
  Write(header);
}
