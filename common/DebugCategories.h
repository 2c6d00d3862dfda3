#pragma once
// The debug categories of DebugLogCat, written once: the crash ring tags its
// entries with a category's name and the debug console prefixes its lines
// with it and filters by it.
#include <QString>
#include <QtGlobal>

#include <cstddef>

// X(name, what it covers). Numbers count from 1 in this order; the name is
// the tag.
#define QH_DEBUG_CATEGORIES(X) \
  X(USR, "occupants entering, leaving, moving; balloons") \
  X(HOT, "high-frequency events: spot moves, tooltips") \
  X(NET, "connections and protocol messages") \
  X(GFX, "pictures, drawing, media downloads") \
  X(WEB, "web embeds and bridge calls") \
  X(IPT, "scripts") \
  X(UI, "windows, menus, controls") \
  X(BOO, "start-up and quit")

namespace Globals {

namespace DebugCat {
namespace Detail {
enum Number : qint64 {
  None,
#define QH_DEBUG_CATEGORY_NUMBER(name, what) name,
  QH_DEBUG_CATEGORIES(QH_DEBUG_CATEGORY_NUMBER)
#undef QH_DEBUG_CATEGORY_NUMBER
      End
};
}  // namespace Detail

#define QH_DEBUG_CATEGORY_CONSTANT(name, what) inline constexpr qint64 name = Detail::name;
QH_DEBUG_CATEGORIES(QH_DEBUG_CATEGORY_CONSTANT)
#undef QH_DEBUG_CATEGORY_CONSTANT

// Categories are 1 to kCount.
inline constexpr qint64 kCount = Detail::End - 1;
}  // namespace DebugCat

struct DebugCategory {
  qint64 number;
  const char* name;
  const char* what;
};

inline constexpr DebugCategory kDebugCategories[] = {
#define QH_DEBUG_CATEGORY_ROW(name, what) {DebugCat::name, #name, what},
    QH_DEBUG_CATEGORIES(QH_DEBUG_CATEGORY_ROW)
#undef QH_DEBUG_CATEGORY_ROW
};
#undef QH_DEBUG_CATEGORIES

// The row of a category 1 to DebugCat::kCount; nullptr for any other number.
[[nodiscard]] constexpr const DebugCategory* FindDebugCategory(qint64 category) {
  return category >= 1 && category <= DebugCat::kCount ? &kDebugCategories[std::size_t(category - 1)] : nullptr;
}

}  // namespace Globals
