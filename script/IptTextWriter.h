#pragma once
// The text of a value as scripts see it, written into one buffer: an array
// gives its elements' texts run together (a nested array its own run-together
// text, a variable element the text of its current value).
//
// Arrays may share sub-arrays, so a text can double with every level of
// sharing. An array is walked once per text; where it appears again, the
// bytes already written for it are copied, so the cost follows the bytes
// produced. The walk stops as soon as the text passes the text limit
// ("Text too long.") and at the walk depth limit ("Array nesting too deep."),
// which a copied array is held to as if it were walked again.
#include <QByteArray>

#include <cstdint>
#include <optional>
#include <unordered_map>

class IptManager;
class IptToken;
struct IptTokenArray;

class IptTextWriter final {
 public:
  // With a manager, the walk stops early once the manager's running script
  // is past its time budget.
  explicit IptTextWriter(IptManager* manager = nullptr) : mManager(manager) {}

  // The token's text; nothing when the script ran out of time on the way.
  [[nodiscard]] std::optional<QByteArray> textOf(const IptToken& token);

  // The work of every text this writer has made: elements walked and bytes written.
  [[nodiscard]] std::int64_t elementsWalked() const { return mElements; }
  [[nodiscard]] std::int64_t bytesWritten() const { return mBytes; }

 private:
  struct Written {
    qsizetype start;
    qsizetype length;
    int height;  // how deep arrays nest inside it (0: none)
  };

  void write(const IptToken& token, int& height);
  // Writes the elements of an array entered at the current depth; gives the
  // depth its own arrays nest to.
  [[nodiscard]] int writeArray(const IptTokenArray& array);
  void append(const char* bytes, qsizetype length);
  // Lengthens the text by `length` bytes (raising "Text too long." past the
  // limit) and gives where they go. The text may move, so pointers into it
  // are taken afterwards.
  [[nodiscard]] char* extend(qsizetype length);
  [[nodiscard]] bool outOfTime();

  IptManager* mManager;
  QByteArray mText;
  std::unordered_map<const IptTokenArray*, Written> mWritten;
  int mDepth = 0;
  std::int64_t mElements = 0;
  std::int64_t mBytes = 0;
  std::int64_t mNextTimeCheck = 0;
  bool mStopped = false;
};
