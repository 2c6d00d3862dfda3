#pragma once
// One entry of the main toolbar: its caption (by which the toolbar finds
// it) and its id, which names its icon. A spacer ("-", " ", "~") or an empty
// id takes the caption as its id.
#include <QString>

class tBarItem final {
 public:
  tBarItem(const QString& caption, const QString& id)
      : name(caption),
        iconname((id.isEmpty() || id == QLatin1String("-") || id == QLatin1String("~") || id == QLatin1String(" "))
                     ? caption
                     : id) {}

  QString name;
  QString iconname;
};
