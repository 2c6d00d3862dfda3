#include "graphics/MyPictureFunctions.h"

#include "graphics/MyPicture.h"

namespace MyPictureFunctions {

std::shared_ptr<MyPicture> OpenAsMyPicture(const FolderItem* file) { return std::make_shared<MyPicture>(file, false); }

}  // namespace MyPictureFunctions
