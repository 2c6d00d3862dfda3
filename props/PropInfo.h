#pragma once
// A prop held in memory. For now the class-wide picture adjustments that the
// framework-graphics painter shares with the room's spot pictures.
#include <memory>

class QImage;

class PropInfo final {
 public:
  // The source made more transparent: every pixel's opacity scaled by the
  // factor (clamped to 0..1), colour kept. None for no source or an empty
  // one.
  [[nodiscard]] static std::shared_ptr<QImage> BuildDimmedPicture(const QImage* source, float factor);
  // The source with brightness × 255 added to each colour channel (clamped
  // to 0..255), opacity kept. None for no source or an empty one.
  [[nodiscard]] static std::shared_ptr<QImage> BuildBrightenedPicture(const QImage* source, float brightness);
};
