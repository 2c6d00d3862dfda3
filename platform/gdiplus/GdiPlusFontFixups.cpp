// Font families by name. libgdiplus resolves any name to some font, so a
// caller's fallback for a missing family would never run. The families the
// program names are sent to their stand-ins (metric-compatible where there
// is one); any other name resolves only when fontconfig has a family of that
// name (ignoring case), or, for a private collection, when the collection
// holds it; otherwise the answer is FontFamilyNotFound (14).
#include "platform/gdiplus/GdiPlusFixups.h"
#include "platform/gdiplus/GdiPlusFlat.h"

#include <fontconfig/fontconfig.h>

#include <QString>

#include <vector>

namespace {

using namespace GdiPlusFlat;
using namespace GdiPlusFixups;

constexpr Status kFontFamilyNotFound = 14;
constexpr INT kFamilyNameLength = 32;  // LF_FACESIZE

struct StandIn {
  const char* name;
  const char* family;
};

// The families the program names, and the installed fonts that stand in.
constexpr StandIn kStandIns[] = {
    {"Arial", "Liberation Sans"},
    {"Times New Roman", "Liberation Serif"},
    {"Courier New", "Liberation Mono"},
    {"Tahoma", "Tahoma"},
    {"Consolas", "DejaVu Sans Mono"},
    {"Lucida Console", "DejaVu Sans Mono"},
    {"Segoe UI Emoji", "Noto Color Emoji"},
    {"Segoe UI", "DejaVu Sans"},
    {"Microsoft Sans Serif", "DejaVu Sans"},
    {"Verdana", "DejaVu Sans"},
    {"Georgia", "DejaVu Sans"},
    {"Trebuchet MS", "DejaVu Sans"},
    {"Comic Sans MS", "DejaVu Sans"},
    {"Impact", "DejaVu Sans"},
    {"Arial Black", "DejaVu Sans"},
};

bool fontconfigHasFamily(const QString& name) {
  if (name.trimmed().isEmpty()) return false;
  const QByteArray utf8 = name.toUtf8();
  FcPattern* pattern = FcPatternCreate();
  if (!pattern) return false;
  FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(utf8.constData()));
  FcObjectSet* objects = FcObjectSetBuild(FC_FAMILY, nullptr);
  FcFontSet* fonts = objects ? FcFontList(nullptr, pattern, objects) : nullptr;
  const bool found = fonts && fonts->nfont > 0;
  if (fonts) FcFontSetDestroy(fonts);
  if (objects) FcObjectSetDestroy(objects);
  FcPatternDestroy(pattern);
  return found;
}

// True when the (non-installed) collection holds a family of that name.
bool collectionHasFamily(Gp collection, const QString& name) {
  auto* countOf = Real(GdipGetFontCollectionFamilyCount);
  auto* listOf = Real(GdipGetFontCollectionFamilyList);
  auto* nameOf = Real(GdipGetFamilyName);
  INT count = 0;
  if (!countOf || !listOf || !nameOf || countOf(collection, &count) != kOk || count <= 0) return false;
  std::vector<Gp> families(static_cast<std::size_t>(count));
  INT found = 0;
  if (listOf(collection, count, families.data(), &found) != kOk) return false;
  for (INT i = 0; i < found && i < count; ++i) {
    char16_t familyName[kFamilyNameLength + 1] = {};
    if (nameOf(families[std::size_t(i)], familyName, 0) != kOk) continue;
    if (QString::fromUtf16(familyName).compare(name, Qt::CaseInsensitive) == 0) return true;
  }
  return false;
}

bool isInstalledCollection(Gp collection) {
  auto* installed = Real(GdipNewInstalledFontCollection);
  Gp fonts = nullptr;
  return installed && installed(&fonts) == kOk && fonts == collection;
}

Status FixedCreateFontFamilyFromName(const char16_t* name, Gp collection, Gp* family) {
  auto* real = Real(GdipCreateFontFamilyFromName);
  if (!real || !name || !family) return kInvalidParameter;
  const QString asked = QString::fromUtf16(name);
  if (collection && !isInstalledCollection(collection)) {
    return collectionHasFamily(collection, asked) ? real(name, collection, family) : kFontFamilyNotFound;
  }
  for (const StandIn& standIn : kStandIns) {
    if (asked.compare(QLatin1String(standIn.name), Qt::CaseInsensitive) == 0) {
      const std::u16string family16 = QString::fromLatin1(standIn.family).toStdU16String();
      return real(family16.c_str(), collection, family);
    }
  }
  return fontconfigHasFamily(asked) ? real(name, collection, family) : kFontFamilyNotFound;
}

}  // namespace

namespace GdiPlusFixups {

void AddFontFixups(std::vector<Fixup>& table) {
  table.push_back(fixup(GdipCreateFontFamilyFromName, &FixedCreateFontFamilyFromName));
}

}  // namespace GdiPlusFixups
