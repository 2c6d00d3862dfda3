#include "platform/win32/CallRecorder.h"

#include <utility>

namespace Win32 {
namespace {

CallRecording*& current() {
  static CallRecording* recording = nullptr;
  return recording;
}

}  // namespace

CallRecording::CallRecording() : mOuter(current()) { current() = this; }

CallRecording::~CallRecording() { current() = mOuter; }

std::vector<RecordedCall> CallRecording::calls(std::string_view function) const {
  std::vector<RecordedCall> out;
  for (const RecordedCall& call : mCalls)
    if (call.function == function) out.push_back(call);
  return out;
}

bool Recording() { return current() != nullptr; }

void Record(RecordedCall call) {
  if (CallRecording* recording = current()) recording->mCalls.push_back(std::move(call));
}

}  // namespace Win32
