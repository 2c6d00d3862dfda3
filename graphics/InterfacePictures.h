#pragma once
// The interface pictures loaded at start-up, and the loader for pictures
// that rooms, spots and icons download.
#include <QImage>
#include <QMap>
#include <QString>

#include <memory>

class FolderItem;
class MyPicture;

namespace Globals {

// "bookmark.png" of the resource folder with its transparency; null until
// InitInterfaceResources has run or when the file cannot be read.
inline QImage bookmark;
// The toolbar icons by name ("back", "home", ...); only the icons whose
// files exist are present.
inline QMap<QString, std::shared_ptr<MyPicture>> iconCache;

// Loads bookmark and iconCache from the resource folder (AppInfo::ResourceFiles()).
void InitInterfaceResources();
// The same from the given folder.
void InitInterfaceResources(const FolderItem& resources);

// The picture of a downloaded file: a still WebP decoded, an animated WebP
// stood in for by an empty picture of its canvas size (the animation player
// fills it), anything else through the general loader. Nothing for no file
// or a missing one; a picture of width 0 when nothing can be read.
[[nodiscard]] std::shared_ptr<MyPicture> LoadMyPictureSmart(const FolderItem* file);

}  // namespace Globals
