#pragma once
// The splash picture a tab shows while it has no room: the picture from the
// resource folder with the build line written into its lower right corner.
#include <QImage>
#include <QPointF>
#include <QSize>
#include <QSizeF>
#include <QString>

#include <optional>

namespace Pref {

// "Quillhaven 5.0.290.0 (64-bit)".
[[nodiscard]] QString SplashText();
// Where text of that size starts so that it ends at the right edge, 2
// pixels above the bottom edge.
[[nodiscard]] QPointF SplashTextOrigin(const QSize& picture, const QSizeF& text);
// "startupwinsplash-replacer.png", else "startupwinsplash.png", of the
// resource folder, with the text drawn on it (premultiplied ARGB); nothing
// when neither exists or the file is not a picture. Loaded anew each call.
[[nodiscard]] std::optional<QImage> getSplash();
[[nodiscard]] std::optional<QImage> getSplash(const QString& resourceFolder);

}  // namespace Pref
