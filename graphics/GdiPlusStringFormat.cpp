#include "graphics/GdiPlusStringFormat.h"

#include "platform/gdiplus/GdiPlusFlat.h"

GdiPlusStringFormat::~GdiPlusStringFormat() { deleteNative(GdiPlusFlat::GdipDeleteStringFormat, mHandle); }
