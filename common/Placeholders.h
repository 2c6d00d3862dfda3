#pragma once
// Filling the placeholders "%1" to "%4" of a text from the UI text table.
#include <QString>
#include <QStringView>

#include <initializer_list>

namespace Strings {

// Replaces every occurrence of "%1" with values[0], "%2" with values[1], and
// so on up to "%4", in one pass over text: what a value brings in is never
// scanned again, so a name such as "50%2off" stays as typed. A placeholder
// without a value (or "%5" and above) is left as it stands, as is any other
// "%". Values are plain text; a caller that puts the result into HTML
// escapes the values first. Unlike QString::arg, "%10" is "%1" followed by
// "0", and the lowest-numbered placeholder is not special.
[[nodiscard]] QString fillPlaceholders(QStringView text, std::initializer_list<QStringView> values);

}  // namespace Strings
