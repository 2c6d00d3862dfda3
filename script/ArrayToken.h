#pragma once
// An ordered list of tokens. The list is shared: clones and every token made
// from the same list see changes made through any of them.
#include "script/IptToken.h"

class ArrayToken final : public IptToken {
 public:
  // A null list gives a new empty one.
  explicit ArrayToken(IptRef<IptTokenArray> list = {}, std::int64_t offset = -1);
  ~ArrayToken() override { forgetContainer(); }

  [[nodiscard]] IptRef<IptToken> clone() const override { return makeIpt<ArrayToken>(data, -1); }
  [[nodiscard]] QVariant dataValue() const override;
  // The elements' texts run together. Raises "Array nesting too deep." when
  // arrays nest (or refer to themselves) deeper than the walk limit, and
  // "Text too long." past the text limit.
  [[nodiscard]] QByteArray toString() const override;
  QH_IPT_CLASS_NAME(ArrayToken);
  // Its list, which drops the elements when a cycle through it is freed.
  void visitReferences(IptReferenceVisitor& visitor) const override { visitor.visit(data.get()); }

  [[nodiscard]] std::vector<IptRef<IptToken>>& items() { return data->items; }
  [[nodiscard]] const std::vector<IptRef<IptToken>>& items() const { return data->items; }

  IptRef<IptTokenArray> data;
};
