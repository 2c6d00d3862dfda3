#pragma once
// A sound value. The sound itself lives with the sound player; the token sees
// it through this small interface.
#include "script/VariantToken.h"

#include <QString>

#include <memory>

class IptSound {
 public:
  virtual ~IptSound() = default;
  [[nodiscard]] virtual QString name() const = 0;
  [[nodiscard]] virtual std::int64_t position() const = 0;
};

class SoundToken final : public VariantToken {
 public:
  explicit SoundToken(std::shared_ptr<IptSound> sound = {}, std::int64_t offset = -1)
      : VariantToken(IptConstants::Sound, offset), data(std::move(sound)) {}

  [[nodiscard]] bool isNumerical() const override { return true; }
  // The playback position; raises NilObjectException when no sound is held.
  [[nodiscard]] std::int64_t toInteger() const override;
  // The sound's name, empty when no sound is held.
  [[nodiscard]] QByteArray toString() const override;
  QH_IPT_CLASS_NAME(SoundToken);

  std::shared_ptr<IptSound> data;
};
