#include "graphics/GdiPlusRegion.h"

#include "platform/gdiplus/GdiPlusFlat.h"

GdiPlusRegion::~GdiPlusRegion() { deleteNative(GdiPlusFlat::GdipDeleteRegion, mHandle); }
