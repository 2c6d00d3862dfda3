#pragma once
// One item of the application's menu bar as the rest of the program sees it:
// its name and its check mark. Widget-free, so settings code can tick items
// before any window exists.
#include <QString>

class MenuItem final {
 public:
  explicit MenuItem(QString name) : Name(std::move(name)) {}
  QString Name;
  bool HasCheckMark = false;
};
