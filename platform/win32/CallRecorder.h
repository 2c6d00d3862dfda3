#pragma once
// A record of the calls made to the window and common-control stand-ins,
// with their arguments decoded at the moment of the call (the records and
// texts passed by address live only until the call returns). Recording runs
// only while a CallRecording exists, so nothing grows in normal use.
#include "platform/win32/Win32Types.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Win32 {

// One call to a recorded stand-in.
struct RecordedCall {
  std::string function;             // the export name, "SendMessageW"
  std::vector<std::int64_t> args;   // the integer arguments in order; pointers as addresses
  std::int64_t result = 0;          // what the call returned
  std::u16string text;              // a text argument, or the text a record points to
  std::vector<std::uint8_t> block;  // a record passed by address, as its bytes at the call
};

// Keeps every recorded call while it lives. Recordings nest: an inner one
// collects the calls until it ends, then the outer one goes on.
class CallRecording final {
 public:
  CallRecording();
  ~CallRecording();
  CallRecording(const CallRecording&) = delete;
  CallRecording& operator=(const CallRecording&) = delete;

  [[nodiscard]] const std::vector<RecordedCall>& calls() const { return mCalls; }
  // The calls of one function, in order.
  [[nodiscard]] std::vector<RecordedCall> calls(std::string_view function) const;
  void clear() { mCalls.clear(); }

 private:
  friend void Record(RecordedCall call);
  std::vector<RecordedCall> mCalls;
  CallRecording* mOuter = nullptr;
};

// For the stand-ins: whether a recording runs, and keeping one call.
[[nodiscard]] bool Recording();
void Record(RecordedCall call);

}  // namespace Win32
