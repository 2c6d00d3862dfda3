#include "common/PrefSplash.h"

#include "common/AppInfo.h"
#include "common/CrashRing.h"
#include "common/Version.h"

#include <QDir>
#include <QFileInfo>
#include <QFont>
#include <QFontMetricsF>
#include <QPainter>

namespace Pref {

QString SplashText() {
  const auto v = Globals::RunningVersion();
  return QStringLiteral("%1 %2.%3.%4.%5 (%6)")
      .arg(AppInfo::ProductName())
      .arg(v.major)
      .arg(v.minor)
      .arg(v.bug)
      .arg(v.nonRelease)
      .arg(Globals::BuildArch());
}

QPointF SplashTextOrigin(const QSize& picture, const QSizeF& text) {
  return {picture.width() - text.width(), picture.height() - (text.height() + 2)};
}

std::optional<QImage> getSplash() { return getSplash(AppInfo::ResourceFiles()); }

std::optional<QImage> getSplash(const QString& resourceFolder) {
  const QDir dir(resourceFolder);
  QFileInfo file(dir.filePath(QStringLiteral("startupwinsplash-replacer.png")));
  if (!file.exists()) file = QFileInfo(dir.filePath(QStringLiteral("startupwinsplash.png")));
  if (!file.exists()) return std::nullopt;
  Globals::DebugLogCat(Globals::DebugCat::BOO,
                       QStringLiteral("[getSplash] found ") + file.fileName() + QStringLiteral(" path=") +
                           QDir::toNativeSeparators(file.absoluteFilePath()),
                       QColor(0x00, 0x88, 0x00));
  QImage picture(file.absoluteFilePath());
  if (picture.isNull()) return std::nullopt;
  picture = picture.convertToFormat(QImage::Format_ARGB32_Premultiplied);

  QPainter painter(&picture);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setRenderHint(QPainter::TextAntialiasing);
  QFont font(QStringLiteral("Segoe UI"));
  font.setPixelSize(15);
  painter.setFont(font);
  painter.setPen(QColor::fromRgba(0xDDFFFFFF));
  const QString text = SplashText();
  const QSizeF size = QFontMetricsF(font).size(0, text);
  painter.drawText(QRectF(SplashTextOrigin(picture.size(), size), size), Qt::AlignLeft | Qt::AlignTop, text);
  painter.end();
  return picture;
}

}  // namespace Pref
