#include "script/IptTextWriter.h"

#include "script/ArrayToken.h"
#include "script/IntegerToken.h"
#include "script/IptError.h"
#include "script/IptLimits.h"
#include "script/IptManager.h"
#include "script/IptVariable.h"
#include "script/StringToken.h"

#include <algorithm>
#include <charconv>
#include <cstring>

namespace {
// Elements walked between two looks at the clock.
constexpr std::int64_t kTimeCheckElements = 4096;
}  // namespace

std::optional<QByteArray> IptTextWriter::textOf(const IptToken& token) {
  mText = QByteArray();
  mWritten.clear();
  mDepth = 0;
  mStopped = false;
  int height = 0;
  write(token, height);
  if (mStopped) return std::nullopt;
  return std::exchange(mText, QByteArray());
}

void IptTextWriter::write(const IptToken& token, int& height) {
  switch (token.tokenType()) {
    case IptConstants::Variable: {
      const IptRef<IptToken> value = static_cast<const IptVariable&>(token).value();
      write(*value, height);
      return;
    }
    case IptConstants::Integer: {
      char digits[24];
      const auto end = std::to_chars(digits, digits + sizeof digits, static_cast<const IntegerToken&>(token).data).ptr;
      append(digits, end - digits);
      return;
    }
    case IptConstants::String: {
      const QByteArray& text = static_cast<const StringToken&>(token).data;
      append(text.constData(), text.size());
      return;
    }
    case IptConstants::Array: {
      const IptTokenArray& array = *static_cast<const ArrayToken&>(token).data;
      int inner = 0;
      const auto found = mWritten.find(&array);
      if (found != mWritten.end() && mDepth + found->second.height < IptLimits::kMaxWalkDepth) {
        // Walked before, and its arrays stay within the depth limit here too.
        const Written written = found->second;
        if (written.length > 0) {
          char* to = extend(written.length);
          std::memcpy(to, mText.constData() + written.start, std::size_t(written.length));
        }
        inner = written.height;
      } else {
        const qsizetype start = mText.size();
        inner = writeArray(array);
        if (mStopped) return;
        mWritten.insert_or_assign(&array, Written{start, mText.size() - start, inner});
      }
      height = std::max(height, inner + 1);
      return;
    }
    default: {
      const QByteArray text = token.toString();
      append(text.constData(), text.size());
      return;
    }
  }
}

int IptTextWriter::writeArray(const IptTokenArray& array) {
  if (mDepth >= IptLimits::kMaxWalkDepth) throw IptError(QString::fromLatin1(IptLimits::kNestingTooDeep), -1);
  struct Level {
    int& depth;
    explicit Level(int& d) : depth(++d) {}
    ~Level() { --depth; }
  } level(mDepth);
  int height = 0;
  for (const auto& element : array.items) {
    if (++mElements >= mNextTimeCheck && outOfTime()) break;
    if (!element) continue;  // an empty element (JSON's null) has no text
    write(*element, height);
    if (mStopped) break;
  }
  return height;
}

char* IptTextWriter::extend(qsizetype length) {
  const qsizetype size = mText.size();
  if (size + length > IptLimits::kMaxTextBytes) throw IptError(QString::fromLatin1(IptLimits::kTextTooLong), -1);
  if (size + length > mText.capacity()) {
    mText.reserve(std::min<qsizetype>(std::max<qsizetype>({size + length, 2 * size, 64}), IptLimits::kMaxTextBytes));
  }
  mText.resize(size + length);
  mBytes += length;
  return mText.data() + size;
}

void IptTextWriter::append(const char* bytes, qsizetype length) {
  if (length > 0) std::memcpy(extend(length), bytes, std::size_t(length));
}

bool IptTextWriter::outOfTime() {
  mNextTimeCheck = mElements + kTimeCheckElements;
  if (mManager && mManager->overTimeBudget()) mStopped = true;
  return mStopped;
}
