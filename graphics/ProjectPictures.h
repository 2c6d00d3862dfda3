#pragma once
// The pictures that ship with the program in its folder "Project Pictures":
// the tab bar's artwork and the stop icon. Each is reached by an accessor
// named after it and read from its file the first time it is asked for; a
// picture that loaded is shared for the rest of the run (callers draw it or
// copy it, never draw into it), one that did not is asked for again at every
// call, so a file put in place later is picked up. Main thread only.
#include "graphics/MaskedPicture.h"

#include <QString>

#include <memory>

namespace ProjectPictures {

using Picture = std::shared_ptr<const MaskedPicture>;

// Accessor name and file name of every picture.
#define QH_PROJECT_PICTURES(X) \
  X(closeBoxData, "closeBoxData.bmp") \
  X(closeBoxMask, "closeBoxMask.bmp") \
  X(closeBoxMaskOver, "closeBoxMaskOver.bmp") \
  X(closeBoxMaskClicked, "closeBoxMaskClicked.bmp") \
  X(leftTabMask, "leftTabMask.bmp") \
  X(leftTabMaskS, "leftTabMaskS.bmp") \
  X(rightTabMask, "rightTabMask.bmp") \
  X(rightTabMaskS, "rightTabMaskS.bmp") \
  X(leftTabOutline, "leftTabOutline.bmp") \
  X(rightTabOutline, "rightTabOutline.bmp") \
  X(rightTabOutlineMask, "rightTabOutlineMask.bmp") \
  X(rightTabOutlineS, "rightTabOutlineS.bmp") \
  X(rightTabOutlineMaskS, "rightTabOutlineMaskS.bmp") \
  X(tabBackground, "tabBackground.bmp") \
  X(tabBackgroundS, "tabBackgroundS.bmp") \
  X(tabSeparator, "tabSeparator.bmp") \
  X(tabSeparatorS, "tabSeparatorS.bmp") \
  X(tabSeparatorE, "tabSeparatorE.bmp") \
  X(tabSeparatorW, "tabSeparatorW.bmp") \
  X(moreTabsData, "moreTabsData.bmp") \
  X(moreTabsMask, "moreTabsMask.bmp") \
  X(moreTabsMaskOver, "moreTabsMaskOver.bmp") \
  X(moreTabsMaskClicked, "moreTabsMaskClicked.bmp") \
  X(remove, "remove.png")

// The picture, or nullptr while its file is missing or unreadable.
#define QH_PROJECT_PICTURE_ACCESSOR(name, file) [[nodiscard]] Picture name();
QH_PROJECT_PICTURES(QH_PROJECT_PICTURE_ACCESSOR)
#undef QH_PROJECT_PICTURE_ACCESSOR

// The folder the pictures are read from: "Project Pictures" beside the
// program.
[[nodiscard]] QString Folder();
// Reads the pictures from another folder from now on and forgets those
// loaded so far (tests); an empty folder goes back to the one beside the
// program.
void UseFolder(const QString& folder);

}  // namespace ProjectPictures
