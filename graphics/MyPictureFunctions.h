#pragma once
// Small picture helpers: opening a picture file, the stock icons drawn over
// avatars, and the luminance weights of the grey-scale adjustments.
#include <QString>

#include <memory>

class FolderItem;
class MyPicture;

namespace MyPictureFunctions {

// Luminance weights (they sum to 1).
inline constexpr float redGreyScale = 0.3086F;
inline constexpr float greenGreyScale = 0.6094F;
inline constexpr float blueGreyScale = 0.082F;

// A new picture loaded from the file (premultiplied unless animated); a
// picture with nothing loaded for no file. Nothing is cached.
[[nodiscard]] std::shared_ptr<MyPicture> OpenAsMyPicture(const FolderItem* file);

// The note icon ("warning.png" of the resource folder), read once and kept
// for the run, also when the file could not be read.
[[nodiscard]] std::shared_ptr<MyPicture> NoteIcon();
// The stop icon (the built-in "remove.png") as a straight-ARGB picture,
// kept once made; NilObjectException while the built-in picture cannot be
// had.
[[nodiscard]] std::shared_ptr<MyPicture> StopIcon();

}  // namespace MyPictureFunctions
