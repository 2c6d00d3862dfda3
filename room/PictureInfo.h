#pragma once
// One entry of the room's picture list: the picture's id, its reference as
// the room or a script gave it (`fullname`: a picture name, a local path or
// an address), the local file name it is fetched and stored under (`name`)
// and, once the room's media code has loaded it, the picture. Spot states
// refer to it by id.
#include "common/FolderItem.h"

#include <QString>

#include <memory>
#include <optional>
#include <vector>

class DoorInfo;
class MyPicture;
class TheRoom;

class PictureInfo final {
 public:
  std::optional<FolderItem> f;  // the file it was loaded from
  QString fullname;
  bool hasAlpha = false;
  qint64 id = 1;
  std::shared_ptr<MyPicture> image;
  bool loaded = false;  // a load has been done
  QString name;
  qint64 transparency = -1;

  // Id, names, alpha flag and transparency; no file, no picture, not loaded.
  [[nodiscard]] std::shared_ptr<PictureInfo> clone() const;
  // True when an entry of the room's list has this id (this one included).
  [[nodiscard]] bool IDExists(const TheRoom& room) const;
  // The first entry of the room's list with this name (case ignored).
  [[nodiscard]] std::shared_ptr<PictureInfo> NameExists(const TheRoom& room) const;
  // Makes the picture available for that state of the spot and repaints it
  // when the state is shown.
  void RetrievePicture(DoorInfo& spot, qint64 index);
  // The first id at or above the current one that the room's list lacks;
  // the spot's states that showed the old id follow it.
  void SetUniqueID(const TheRoom& room, DoorInfo* spot);
  // Derives the local file name from `fullname` and asks the room to load or
  // fetch the file. A name that would leave the media folder is refused.
  void specialrequest(TheRoom& room);

  // The pictures that travel with a copied spot, shared by every room.
  [[nodiscard]] static std::vector<std::shared_ptr<PictureInfo>>& PictureCopy();

  // The entry whose full name is `name`, else a new one appended; none for
  // an empty name.
  static std::shared_ptr<PictureInfo> GetPicInfo(TheRoom& room, const QString& name);
  // The entry whose name is `name`, else a new one appended; none for an
  // empty name.
  static std::shared_ptr<PictureInfo> GetPicInfo(TheRoom& room, const QString& fullName, const QString& name);
  static void AddPicture(DoorInfo& spot, const QString& name, bool temporary);
  static void AddPicture(DoorInfo& spot, const QString& fullName, const QString& name, bool temporary);
  static void InsertPicture(TheRoom& room, DoorInfo& spot, const QString& name, qint64 index, bool temporary);
  static void RemovePicture(DoorInfo& spot, qint64 index, bool repaint);
  static void CopyPictures(const TheRoom& room, const DoorInfo& spot);
  static void PastePictures(TheRoom& room, DoorInfo& spot);

 private:
  // The first entry whose `field` equals `key` (case ignored), else a new
  // one named `key` with that full name, appended; none for an empty key.
  static std::shared_ptr<PictureInfo> findOrAdd(TheRoom& room, QString PictureInfo::*field, const QString& key,
                                                const QString& fullName);
  // Appends a state showing the entry (or picture 0) and makes it available.
  static void addState(DoorInfo& spot, const std::shared_ptr<PictureInfo>& entry, qint64 index, bool temporary);
  // Sets `name` from an address and asks the room to fetch it.
  void requestAddress(TheRoom& room);
  // Loads a local picture file when it lies in the server's media folders.
  void loadLocalFile(TheRoom& room);
};
