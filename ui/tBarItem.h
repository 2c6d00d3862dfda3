#pragma once
// One entry of the main toolbar: its caption (by which the toolbar finds
// it and which it reports when clicked) and its id, which names its icon. A
// spacer ("-", " ", "~") or an empty id takes the caption as its id.
#include <QString>

#include <memory>

class MyPicture;

class tBarItem final {
 public:
  tBarItem(const QString& caption, const QString& id);

  // Looks the icon up by id: the shared picture of the icon cache, else
  // "<id>.png" of the resource folder, else a blank 32 × 32 picture. `iconname`
  // is not changed.
  void SetIcon(const QString& id);

  bool enabled = true;
  // Strength of the hover highlight, 0 to 100.
  float highLightOpacity = 0;
  // May be shared with every other item of the same id.
  std::shared_ptr<MyPicture> icon;
  QString iconname;
  bool mouseOver = false;
  QString name;
  // Left edge of the item's cell, rewritten at every redraw.
  int offset = 0;
};
