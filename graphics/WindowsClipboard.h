#pragma once
// Pictures to and from the clipboard, through the Windows clipboard calls
// (resolved by name at each call): a 32-bit device-independent bitmap first,
// so its alpha survives, then the framework's clipboard picture, then the
// first copied file. Every read of a clipboard block is bounded by the
// block's size.
#include <memory>

class MyPicture;

namespace WindowsClipboard {

// The clipboard's picture, or nil when it holds none usable.
[[nodiscard]] std::shared_ptr<MyPicture> picFromClipboard();
// The first copied file as a picture, or nil.
[[nodiscard]] std::shared_ptr<MyPicture> picFromClipboardFile();
// Replaces the clipboard's content by the picture; a missing picture
// raises NilObjectException (after the clipboard is closed).
void picToClipboard(MyPicture* picture);

}  // namespace WindowsClipboard
