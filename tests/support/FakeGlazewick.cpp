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

// A pushed picture as the log shows it: its size and how many of its pixels
// are not fully transparent (alpha is every fourth byte of B, G, R, A).
std::string picture(const void* pixels, std::int32_t w, std::int32_t h) {
  std::int64_t covered = 0;
  const auto* bytes = static_cast<const unsigned char*>(pixels);
  for (std::int64_t i = 0; bytes && i < std::int64_t(w) * h; ++i) covered += bytes[i * 4 + 3] != 0 ? 1 : 0;
  return n(w) + "x" + n(h) + " covered=" + std::to_string(covered);
}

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
__attribute__((visibility("default"))) std::int32_t WV2_UpdateOverlay(std::int32_t h, const void* pixels,
                                                                      std::int32_t w, std::int32_t height) {
  return record("Overlay " + n(h) + " " + picture(pixels, w, height));
}
__attribute__((visibility("default"))) std::int32_t WV2_UpdateRoomBg(std::int32_t h, const void* pixels, std::int32_t w,
                                                                     std::int32_t height) {
  return record("RoomBg " + n(h) + " " + picture(pixels, w, height));
}
__attribute__((visibility("default"))) std::int32_t WV2_RaiseView(std::int32_t h) { return record("Raise " + n(h)); }
}
