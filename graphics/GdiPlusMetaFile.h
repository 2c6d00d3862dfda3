#pragma once
// A native GDI+ metafile: an image made of recorded drawing records.
#include "graphics/GdiPlusImage.h"

class GdiPlusMetaFile : public GdiPlusImage {
 public:
  // Takes ownership of a native metafile, with no GDI+ call.
  using GdiPlusImage::GdiPlusImage;
};
