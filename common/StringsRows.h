#pragma once
// Every row of the UI text table in table order, for code that walks the
// table as a whole rather than asking for one text: the name each accessor
// hands the lookup, and the accessor.
#include <QString>
#include <QStringView>

#include <span>

namespace Strings {

struct Row {
  const char16_t* qualifiedKey;  // "Strings." and the key
  QString (*accessor)(QStringView);
};

// Defined with the accessors, from the same table.
[[nodiscard]] std::span<const Row> Rows();

}  // namespace Strings
