#pragma once
// Name resolution helpers.
#include <QString>

namespace DNS {

// True when the whole text is four runs of decimal digits joined by points
// ("10.0.0.1", also "999.1.1.1": no range check). Names, IPv6 texts and
// anything before or after the four runs give false.
[[nodiscard]] bool isIpAddress(const QString& text);

}  // namespace DNS
