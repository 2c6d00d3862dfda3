#pragma once
// Helpers that make pictures.
#include <memory>

class FolderItem;
class MyPicture;

namespace MyPictureFunctions {

// A new picture loaded from the file, in 32-bit premultiplied ARGB.
[[nodiscard]] std::shared_ptr<MyPicture> OpenAsMyPicture(const FolderItem* file);

}  // namespace MyPictureFunctions
