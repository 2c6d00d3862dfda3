// The drawing surface's two operations that paint or measure on a
// framework graphics context instead of through GDI+.
#include "common/RuntimeException.h"
#include "graphics/FrameworkGraphics.h"
#include "graphics/MyGraphics.h"

#include <cmath>

void MyGraphics::FillRectGradient(FrameworkGraphics* context, std::int64_t x, std::int64_t y, std::int64_t width,
                                  std::int64_t height) const {
  if (!context) throw NilObjectException(QStringLiteral("MyGraphics: no framework graphics context"));
  constexpr int kStrips = 32;
  const bool across = mGradY1 == mGradY2 && mGradX1 != mGradX2;
  const auto channel = [](std::uint32_t colour, int shift) { return static_cast<int>((colour >> shift) & 0xFF); };
  const auto mix = [&](int shift, double t) {
    const int start = channel(mGradStartColor, shift);
    const int end = channel(mGradEndColor, shift);
    return std::clamp(start + static_cast<int>(std::lround((end - start) * t)), 0, 255);
  };
  const double extentOfAll = static_cast<double>(across ? width : height);
  for (int i = 0; i < kStrips; ++i) {
    const double t = i / static_cast<double>(kStrips - 1);
    context->ForeColor(QColor(mix(16, t), mix(8, t), mix(0, t)));
    const auto offset = static_cast<std::int64_t>(extentOfAll * i / kStrips);
    std::int64_t extent = static_cast<std::int64_t>(extentOfAll * (i + 1) / kStrips) - offset;
    if (extent < 1) extent = 1;
    if (across)
      context->FillRect(static_cast<double>(x + offset), static_cast<double>(y), static_cast<double>(extent),
                        static_cast<double>(height));
    else
      context->FillRect(static_cast<double>(x), static_cast<double>(y + offset), static_cast<double>(width),
                        static_cast<double>(extent));
  }
}

QStringList MyGraphics::WrapTextLinesMac(const FrameworkGraphics* context, const QString& text, float maxWidth) {
  QStringList lines;
  if (text.isEmpty()) return lines;
  if (maxWidth <= 0) return {text};
  if (!context) throw NilObjectException(QStringLiteral("MyGraphics: no framework graphics context"));
  const auto wider = [&](const QString& candidate) { return context->StringWidth(candidate) > maxWidth; };
  for (const QString& paragraph : text.split(QStringLiteral("\r\n"))) {
    QString line;
    for (const QString& word : paragraph.split(QLatin1Char(' '))) {
      if (wider(word)) {
        // Too wide on its own: cut by characters (code points).
        if (!line.isEmpty()) lines.append(std::exchange(line, QString()));
        QString chunk;
        for (const char32_t c : word.toUcs4()) {
          const QString character = QString::fromUcs4(&c, 1);
          const QString candidate = chunk + character;
          if (wider(candidate) && !chunk.isEmpty()) {
            lines.append(chunk);
            chunk = character;
          } else {
            chunk = candidate;
          }
        }
        line = chunk;
        continue;
      }
      const QString candidate = line.isEmpty() ? word : line + QLatin1Char(' ') + word;
      if (wider(candidate) && !line.isEmpty()) {
        lines.append(line);
        line = word;
      } else {
        line = candidate;
      }
    }
    if (!line.isEmpty()) lines.append(line);
  }
  return lines;
}
