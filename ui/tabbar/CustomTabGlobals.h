#pragma once
// Helpers of the tab bar: fitting an icon into a box, measuring a caption,
// composing the right-end outline piece of a tab, and the fonts the tab bar
// draws with.
#include "graphics/MaskedPicture.h"

#include <QColor>
#include <QFont>
#include <QString>

#include <memory>

namespace CustomTabGlobals {

// A new picture of exactly width × height holding `pic`, shrunk (keeping its
// proportions) when it does not fit, and centred. Margins are filled with
// `background` only when the picture is shrunk and `transparent` is 0; the
// result takes `transparent` as its transparency mode. nullptr for no
// picture.
[[nodiscard]] std::shared_ptr<MaskedPicture> scaleToFit(const std::shared_ptr<const MaskedPicture>& pic, int width,
                                                        int height, int transparent, const QColor& background);

// Width in pixels of the text in that font at that size in points (13 when
// the size is below 1), at 96 dpi; 0 for the empty text.
[[nodiscard]] qint64 stringWidth(const QString& text, int size, const QString& fontName);

// The right-end outline piece of a tab for the facing: one shared picture for
// facings 0, 2 and 3, another for facing 1, each composed afresh from its
// outline picture and mask at every call; nullptr for any other facing or
// when one of the two pictures is missing.
[[nodiscard]] std::shared_ptr<MaskedPicture> rightTabImg(qint64 facing);

// The picture file of that name in the resource folder "Interface Graphics",
// with its transparency; nullptr when it is missing or unreadable.
[[nodiscard]] std::shared_ptr<const MaskedPicture> ResourcePicture(const QString& fileName);

// Width of the outline picture, or 6 when it is missing: the left and right
// insets of a tab's content and the overlap of neighbouring tabs.
[[nodiscard]] qint64 OutlineWidth(const std::shared_ptr<const MaskedPicture>& outline);

// The font of that name ("System" and "" name the application's font) at that
// size in points; a size below 1 keeps the application font's size.
[[nodiscard]] QFont TextFont(const QString& name, double points);

}  // namespace CustomTabGlobals
