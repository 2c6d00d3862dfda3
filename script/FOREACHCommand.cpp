#include "script/FOREACHCommand.h"

#include "common/RuntimeException.h"
#include "script/ArrayToken.h"
#include "script/HashToken.h"
#include "script/IptError.h"
#include "script/IptLoopFrame.h"
#include "script/IptTokenList.h"
#include "script/IptTokenStack.h"
#include "script/IptUtil.h"

#include <vector>

namespace {

class ForeachFrame final : public IptLoopFrame {
 public:
  [[nodiscard]] const char* className() const override { return "FOREACHCommand"; }

  void _step() override {
    IptRef<IptExecutionContext> run = context;  // _end drops the frame's hold
    if (!run || run->returnRequested || run->exitRequested || run->breakRequested) {
      if (run) run->breakRequested = false;
      _end();
      return;
    }
    if (array) {
      // Read live: elements the body appends or removes count.
      if (currentItemIndex >= std::int64_t(array->items().size())) {
        _end();
        return;
      }
      run->stack->Push(array->items()[std::size_t(currentItemIndex)]);
    } else {
      if (currentItemIndex >= std::int64_t(hash->entries.size())) {
        _end();
        return;
      }
      // The entries were copied at the start; a hash that grew since has
      // more entries than the copy holds.
      if (currentItemIndex >= std::int64_t(keys.size())) {
        throw OutOfBoundsException(QStringLiteral("Hash entry %1 is past the %2 entries the loop started with.")
                                       .arg(currentItemIndex)
                                       .arg(keys.size()));
      }
      run->stack->Push(IptUtil::varToIptToken(keys[std::size_t(currentItemIndex)]));
      run->stack->Push(values[std::size_t(currentItemIndex)]);
    }
    body->execute(*run);
    ++currentItemIndex;
  }

  void _end() override {
    IptLoopFrame::_end();
    body.reset();
    array.reset();
    hash.reset();
    keys.clear();
    values.clear();
  }

  IptRef<IptTokenList> body;
  IptRef<ArrayToken> array;
  IptRef<HashToken> hash;
  std::vector<QVariant> keys;
  std::vector<IptRef<IptToken>> values;
  std::int64_t currentItemIndex = 0;
};

}  // namespace

void FOREACHCommand::execute(IptExecutionContext& context) {
  IptRef<ForeachFrame> frame = makeIpt<ForeachFrame>();
  frame->start(context);
  IptRef<IptToken> collection = context.stack->pop()->dereference();
  switch (collection->tokenType()) {
    case IptConstants::Array:
      frame->array = IptRef<ArrayToken>(static_cast<ArrayToken*>(collection.get()));
      break;
    case IptConstants::Hash: {
      frame->hash = IptRef<HashToken>(static_cast<HashToken*>(collection.get()));
      frame->keys.reserve(frame->hash->entries.size());
      frame->values.reserve(frame->hash->entries.size());
      for (const auto& [key, value] : frame->hash->entries) {
        frame->keys.push_back(key);
        frame->values.push_back(value);
      }
      break;
    }
    default:
      throw IptError(QStringLiteral("Expected Hash or Array element.  Got ") + IptUtil::className(*collection) +
                         QStringLiteral(" element instead."),
                     -1);
  }
  IptRef<IptToken> block = context.stack->popType(IptConstants::TokenList);
  frame->body = IptRef<IptTokenList>(static_cast<IptTokenList*>(block.get()));
  frame->currentItemIndex = 0;
  frame->_step();
}
