#include "graphics/GdiPlusFont.h"

#include "platform/gdiplus/GdiPlusFlat.h"

GdiPlusFont::~GdiPlusFont() { deleteNative(GdiPlusFlat::GdipDeleteFont, mHandle); }
