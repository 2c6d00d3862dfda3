// A stand-in for the web-view bridge library with the same exports: every
// call is written to a log that the tests read back through two extra
// exports, and every call succeeds.
#include <cstdint>
#include <string>

namespace {

std::string& calls() {
  static std::string log;
  return log;
}

std::string text(const char16_t* s) {
  std::string out;
  for (; s && *s; ++s) out += *s < 128 ? char(*s) : '?';
  return out;
}

std::int32_t record(const std::string& line) {
  calls() += line;
  calls() += '\n';
  return 0;
}

std::string n(std::int32_t v) { return std::to_string(v); }

}  // namespace

extern "C" {

__attribute__((visibility("default"))) const char* FakeGlazewick_Log() { return calls().c_str(); }
__attribute__((visibility("default"))) void FakeGlazewick_Reset() { calls().clear(); }

__attribute__((visibility("default"))) std::int32_t WV2_NavigateView(std::int32_t h, const char16_t* url) {
  return record("Navigate " + n(h) + " " + text(url));
}
__attribute__((visibility("default"))) std::int32_t WV2_ExecuteScriptView(std::int32_t h, const char16_t* script) {
  return record("Script " + n(h) + " " + text(script));
}
__attribute__((visibility("default"))) std::int32_t WV2_SetBoundsView(std::int32_t h, std::int32_t l, std::int32_t t,
                                                                      std::int32_t r, std::int32_t b) {
  return record("Bounds " + n(h) + " " + n(l) + " " + n(t) + " " + n(r) + " " + n(b));
}
__attribute__((visibility("default"))) std::int32_t WV2_SetVisibleView(std::int32_t h, std::int32_t visible) {
  return record("Visible " + n(h) + " " + n(visible));
}
__attribute__((visibility("default"))) std::int32_t WV2_SetTransparentView(std::int32_t h, std::int32_t on) {
  return record("Transparent " + n(h) + " " + n(on));
}
__attribute__((visibility("default"))) std::int32_t WV2_SuspendView(std::int32_t h) {
  return record("Suspend " + n(h));
}
__attribute__((visibility("default"))) std::int32_t WV2_DestroyView(std::int32_t h) {
  return record("Destroy " + n(h));
}
}
