#include "ui/menus/DirectoryMenu.h"

#include "common/Pref.h"
#include "common/Strings.h"

#include <cstdint>

namespace {

struct Category {
  const char* item;
  MenuRow::Caption caption;
  const char* directoryName;
  int bit;
  Qt::CaseSensitivity matching;
};

// In menu order. Bit 0 is set while Adults is shown; bits 1 to 7 are set
// while their category is hidden.
const Category kCategories[] = {
    {"CategoryOptionsUnrated", Strings::unrated, "Unrated", 6, Qt::CaseSensitive},
    {"CategoryOptionsTeens", Strings::teens, "Teens", 5, Qt::CaseSensitive},
    {"CategoryOptionsAllAges", Strings::allages, "All Ages", 1, Qt::CaseInsensitive},
    {"CategoryOptionsAdults", Strings::adults, "Adults", 0, Qt::CaseSensitive},
    {"CategoryOptionsProps", Strings::props, "Props", 3, Qt::CaseSensitive},
    {"CategoryOptionsScripts", Strings::scripts, "Scripts", 4, Qt::CaseSensitive},
    {"CategoryOptionsAnime", "Anime", "Anime", 7, Qt::CaseInsensitive},
    {"CategoryOptionsOther", Strings::other, "Other", 2, Qt::CaseSensitive},
};

constexpr int kAdultsBit = 0;

MenuItem::CheckBinding categoryTick(int bit) {
  const auto mask = std::uint8_t(1u << bit);
  const bool setMeansTicked = bit == kAdultsBit;
  return {[mask, setMeansTicked] { return bool(Pref::LiveDirectortCats & mask) == setMeansTicked; },
          [mask, setMeansTicked](bool ticked) {
            if (ticked == setMeansTicked)
              Pref::LiveDirectortCats |= mask;
            else
              Pref::LiveDirectortCats &= std::uint8_t(~mask);
          },
          bit == kAdultsBit ? MenuItem::OnChoose::Nothing : MenuItem::OnChoose::Toggle};
}

constexpr std::uint8_t kSmall = 25;
constexpr std::uint8_t kMedium = 50;
constexpr std::uint8_t kLarge = 100;

const MenuRow kFileMenu[] = {
    {"FileMenu", "", Strings::file, "", true},
    {"FileRefreshIcons", "FileMenu", Strings::refreshicons, "", false},
};

const MenuRow kViewMenu[] = {
    {"ViewMenu", "", Strings::viewsize, "", true},
    {"ViewSmall", "ViewMenu", Strings::small, "", true},
    {"ViewMedium", "ViewMenu", Strings::medium, "", true},
    {"ViewLarge", "ViewMenu", Strings::large, "", true},
};

const MenuRow kPortalHelpMenu[] = {
    {"PortalHelpMenu", "", Strings::help, "", true},
    {"PortalHelpWebSite", "PortalHelpMenu", Strings::getyourserverlisted, "", true},
};

}  // namespace

DirectoryMenu::DirectoryMenu() {
  FileMenu();
  CategoryOptionsMenu();
  ViewMenu();
  PortalHelpMenu();
}

void DirectoryMenu::FileMenu() { Build(kFileMenu); }

void DirectoryMenu::CategoryOptionsMenu() {
  std::vector<MenuRow> rows = {{"CategoryOptionsMenu", "", Strings::categories, "", true}};
  for (const Category& category : kCategories)
    rows.push_back({category.item, "CategoryOptionsMenu", category.caption, "", true});
  Build(rows);
  for (const Category& category : kCategories)
    RequireItem(QLatin1String(category.item)).BindCheck(categoryTick(category.bit));
}

void DirectoryMenu::ViewMenu() {
  Build(kViewMenu);
  RequireItem(QStringLiteral("ViewSmall")).BindCheck(MenuItem::CheckBinding::Choice(Pref::LiveDirectorySize, kSmall));
  RequireItem(QStringLiteral("ViewLarge")).BindCheck(MenuItem::CheckBinding::Choice(Pref::LiveDirectorySize, kLarge));
  RequireItem(QStringLiteral("ViewMedium"))
      .BindCheck({[] { return Pref::LiveDirectorySize != kSmall && Pref::LiveDirectorySize != kLarge; },
                  [](bool ticked) {
                    if (ticked) Pref::LiveDirectorySize = kMedium;
                  },
                  MenuItem::OnChoose::Check});
}

void DirectoryMenu::PortalHelpMenu() { Build(kPortalHelpMenu); }

bool DirectoryMenu::ShownCategory(const QString& category) const {
  for (const Category& entry : kCategories) {
    if (RequireItem(QLatin1String(entry.item)).Checked()) continue;
    if (category.contains(QLatin1String(entry.directoryName), entry.matching)) return false;
  }
  return true;
}
