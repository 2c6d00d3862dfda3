#pragma once
// The ten file types by which the program's open and save dialogs filter and
// its drop targets accept files, built once at start-up (Initialize) before
// any window exists and read-only afterwards. Each accessor gives nullptr
// until then.
#include "ui/menus/FileType.h"

#include <memory>
#include <vector>

namespace FileTypes {

// Builds and registers the ten types in table order; called once by the
// start-up.
void Initialize();

[[nodiscard]] std::shared_ptr<FileType> QuillhavenPropBag();
[[nodiscard]] std::shared_ptr<FileType> VivivuPrp();
[[nodiscard]] std::shared_ptr<FileType> ImagePng();
// Pictures and the videos that the room and prop pictures can be made from.
[[nodiscard]] std::shared_ptr<FileType> GDIplusImages();
[[nodiscard]] std::shared_ptr<FileType> SpecialAny();
[[nodiscard]] std::shared_ptr<FileType> Qtvideo();
[[nodiscard]] std::shared_ptr<FileType> Video();
[[nodiscard]] std::shared_ptr<FileType> Wmvideo();
[[nodiscard]] std::shared_ptr<FileType> SpecialFolder();
[[nodiscard]] std::shared_ptr<FileType> Executable();

// All types in the order they were built; empty before Initialize.
[[nodiscard]] const std::vector<std::shared_ptr<FileType>>& pAllFileTypes();

}  // namespace FileTypes
