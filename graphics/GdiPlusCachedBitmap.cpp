#include "graphics/GdiPlusCachedBitmap.h"

#include "platform/gdiplus/GdiPlusFlat.h"

GdiPlusCachedBitmap::~GdiPlusCachedBitmap() { deleteNative(GdiPlusFlat::GdipDeleteCachedBitmap, mHandle); }
