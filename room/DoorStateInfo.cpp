#include "room/DoorStateInfo.h"

#include "props/PropInfo.h"

#include <QImage>

#include <algorithm>
#include <cmath>

namespace {

// Values closer than this count as the same adjustment.
constexpr float kSameValue = 0.001F;

// The picture made from `source` for `value`: the cached one while neither
// the value (by kSameValue or more) nor the source object changed, else a
// new one, cached. None for no source.
std::shared_ptr<QImage> cached(std::shared_ptr<QImage>& picture, float& pictureValue,
                               std::shared_ptr<QImage>& pictureSource, const std::shared_ptr<QImage>& source,
                               float value, std::shared_ptr<QImage> (*build)(const QImage*, float)) {
  if (!source) return nullptr;
  if (picture && pictureSource == source && std::fabs(pictureValue - value) < kSameValue) return picture;
  picture = build(source.get(), value);
  pictureValue = value;
  pictureSource = source;
  return picture;
}

}  // namespace

DoorStateInfo::DoorStateInfo(qint64 picId, qint64 picX, qint64 picY, bool temp, float opacity, float saturation,
                             float contrast, float brightness, float blur, std::shared_ptr<GdiPlusMatrix> aMatrix)
    : picId(picId),
      picX(picX),
      picY(picY),
      temp(temp),
      opacity(opacity),
      brightness(brightness),
      contrast(contrast),
      saturation(saturation),
      blur(blur),
      aMatrix(std::move(aMatrix)) {}

DoorStateInfo DoorStateInfo::Clone() const {
  return DoorStateInfo(picId, picX, picY, temp, opacity, saturation, contrast, brightness, blur, aMatrix);
}

std::shared_ptr<QImage> DoorStateInfo::MacOpacityPic(const std::shared_ptr<QImage>& source, float value) {
  return cached(mMacOpacityPic, mMacOpacityValue, mMacOpacitySrc, source, std::clamp(value, 0.0F, 1.0F),
                &PropInfo::BuildDimmedPicture);
}

void DoorStateInfo::InvalidateMacOpacity() {
  mMacOpacityPic.reset();
  mMacOpacitySrc.reset();
}

std::shared_ptr<QImage> DoorStateInfo::MacBrightnessPic(const std::shared_ptr<QImage>& source, float value) {
  return cached(mMacBrightnessPic, mMacBrightnessValue, mMacBrightnessSrc, source, value,
                &PropInfo::BuildBrightenedPicture);
}

void DoorStateInfo::InvalidateMacBrightness() {
  mMacBrightnessPic.reset();
  mMacBrightnessSrc.reset();
}
