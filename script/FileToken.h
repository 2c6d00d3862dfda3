#pragma once
// A file value: the name of a file and its length in bytes.
#include "script/VariantToken.h"

#include <QString>

class FileToken final : public VariantToken {
 public:
  // An empty path holds no file.
  explicit FileToken(QString path = {}, std::int64_t offset = -1)
      : VariantToken(IptConstants::File, offset), data(std::move(path)) {}

  // A second token for the same file.
  [[nodiscard]] IptRef<IptToken> clone() const override { return makeIpt<FileToken>(data, -1); }
  // The file's path.
  [[nodiscard]] QVariant dataValue() const override { return data; }
  [[nodiscard]] bool isNumerical() const override { return true; }
  // The file's length; raises NilObjectException when no file is held.
  [[nodiscard]] std::int64_t toInteger() const override;
  // The file's name, empty when no file is held.
  [[nodiscard]] QByteArray toString() const override;
  QH_IPT_CLASS_NAME(FileToken);

  QString data;
};
