#pragma once
// One picture state of a spot: which room picture it shows (by id) and where
// (an offset from the spot's place), with its picture adjustments.
// Temporary states exist on this client only and never reach an operator's
// save. A state also caches the adjusted pictures that the framework-graphics
// painter draws, so that a repaint does not rebuild them.
#include <QtGlobal>

#include <memory>

class GdiPlusMatrix;
class QImage;

class DoorStateInfo final {
 public:
  DoorStateInfo(qint64 picId, qint64 picX, qint64 picY, bool temp, float opacity = 1.0F, float saturation = 1.0F,
                float contrast = 1.0F, float brightness = 0.0F, float blur = 0.0F,
                std::shared_ptr<GdiPlusMatrix> aMatrix = nullptr);

  // A new state with the same picture, offset, flag, adjustments and matrix
  // (the same matrix object); hue, angle and the caches start afresh.
  [[nodiscard]] DoorStateInfo Clone() const;

  // The source with the opacity (clamped to 0..1) applied, from the cache
  // while neither the value (by 0.001 or more) nor the source changed.
  // None for no source.
  std::shared_ptr<QImage> MacOpacityPic(const std::shared_ptr<QImage>& source, float opacity);
  void InvalidateMacOpacity();
  // The source brightened, from the cache while neither the value nor the
  // source changed. None for no source.
  std::shared_ptr<QImage> MacBrightnessPic(const std::shared_ptr<QImage>& source, float brightness);
  void InvalidateMacBrightness();

  qint64 picId = 0;
  qint64 picX = 0;
  qint64 picY = 0;
  bool temp = false;
  float opacity = 1.0F;
  float brightness = 0.0F;
  float contrast = 1.0F;
  float saturation = 1.0F;
  float blur = 0.0F;
  qint64 hue = 0;
  qint64 macAngle = 0;
  // Rotation of the picture for the GDI+ painter; none: not rotated.
  // Shared with clones.
  std::shared_ptr<GdiPlusMatrix> aMatrix;

 private:
  std::shared_ptr<QImage> mMacOpacityPic;
  float mMacOpacityValue = 0.0F;
  // The picture the opacity cache was made from: a cached picture of another
  // source is never handed out.
  std::shared_ptr<QImage> mMacOpacitySrc;
  std::shared_ptr<QImage> mMacBrightnessPic;
  float mMacBrightnessValue = 0.0F;
  std::shared_ptr<QImage> mMacBrightnessSrc;
};
