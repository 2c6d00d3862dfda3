#pragma once
// One entry of the room's picture list: the picture's id, the name the room
// description gives (a file name or an address) and its transparency.
#include <QString>

#include <memory>

class MyPicture;

class PictureInfo final {
 public:
  qint64 id = 0;
  QString name;
  QString fullname;
  qint64 transparency = 0;
  bool loaded = false;               // a load has been done
  std::shared_ptr<MyPicture> image;  // none until loaded
};
