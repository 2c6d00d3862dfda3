#include "ui/menus/PropEditorMenu.h"

#include "common/Strings.h"

namespace {

constexpr bool on = true;
constexpr bool off = false;

const MenuRow kFileMenu[] = {
    {"FileMenu", "", Strings::file, "", on},
    {"FileExportasPNG", "FileMenu", Strings::export_, "", on},
};

// The Brightness/Contrast caption is set by the window when it opens.
// ImageCanvasSize has no handler anywhere, so it never enables.
const MenuRow kImageMenu[] = {
    {"ImageMenu", "", Strings::image, "", on},
    {"ImageAdjustments", "ImageMenu", Strings::adjustments, "", on},
    {"ImageAdjustmentsBrightnessContrast", "ImageMenu/ImageAdjustments", "", "", on},
    {"AdjustmentsInvert", "ImageMenu/ImageAdjustments", Strings::invert, "Ctrl+I", on},
    {"ImageImageSize", "ImageMenu", Strings::imagesize, "", on},
    {"ImageCanvasSize", "ImageMenu", Strings::canvassize, "", on},
    {"ImageImageRotation", "ImageMenu", Strings::imagerotation, "", on},
    {"ImageRotationRotateRight", "ImageMenu/ImageImageRotation", Strings::rotateright, "", on},
    {"ImageRotationRotateLeft", "ImageMenu/ImageImageRotation", Strings::rotateleft, "", on},
    {"UntitledSeparator0", "ImageMenu/ImageImageRotation", "-", "", on},
    {"ImageRotationFlipHorizontal", "ImageMenu/ImageImageRotation", Strings::fliphorizontal, "", on},
    {"ImageRotationFlipVertical", "ImageMenu/ImageImageRotation", Strings::flipvertical, "", on},
    {"ImageCropToSelection", "ImageMenu", Strings::crop, "", off},
};

const MenuRow kViewMenu[] = {
    {"ViewMenu", "", Strings::view, "", on},
    {"ViewBackground", "ViewMenu", Strings::background, "", on},
    {"ViewCheckerBoard", "ViewMenu/ViewBackground", Strings::checkerboard, "", on},
    {"BackgroundSolidColor", "ViewMenu/ViewBackground", Strings::solidcolor, "", on},
    {"ViewPalette", "ViewMenu", Strings::colorpickerstyle, "", on},
    {"ColorPickerAuto", "ViewMenu/ViewPalette", Strings::auto_, "", on},
    {"UntitledSeparator", "ViewMenu/ViewPalette", "-", "", on},
    {"ColorPicker32bit", "ViewMenu/ViewPalette", Strings::bit32, "", on},
    {"ColorPicker8bit", "ViewMenu/ViewPalette", Strings::bit8, "", on},
};

// Choosing the title itself is the command.
const MenuRow kPropidMenu[] = {
    {"PropidMenu", "", Strings::propid, "", on},
};

}  // namespace

PropEditorMenu::PropEditorMenu() {
  FileMenu();
  EditMenu();
  ImageMenu();
  ViewMenu();
  PropidMenu();
}

void PropEditorMenu::FileMenu() { Build(kFileMenu); }
// Only the window's own enabling step enables the six commands.
void PropEditorMenu::EditMenu() { Build(EditMenuRows(false, false, false)); }
void PropEditorMenu::ImageMenu() { Build(kImageMenu); }
void PropEditorMenu::ViewMenu() { Build(kViewMenu); }
void PropEditorMenu::PropidMenu() { Build(kPropidMenu); }
