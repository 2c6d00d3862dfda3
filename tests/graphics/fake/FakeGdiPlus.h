#pragma once
// A recording stand-in for the GDI+ flat API, built as a shared library that
// the binding loads in place of libgdiplus (GdiPlusLibrary::
// SetLibraryFileForTesting). Each function it exports records its call: the
// scalar arguments after the graphics object (handles as numbers) and a copy
// of the array or record it was handed, exactly as many bytes as GDI+ reads.
// A function it does not export is missing, as in a library without it.
#include <cstdint>
#include <string>
#include <vector>

// Everything here is exported by the library.
#pragma GCC visibility push(default)
namespace FakeGdiPlus {

struct Call {
  std::string name;
  std::vector<double> values;
  std::vector<unsigned char> block;
};

// One metafile record that the enumerations hand to their callback.
struct Record {
  std::int32_t type = 0;
  std::uint32_t flags = 0;
  std::vector<unsigned char> data;
};

// The native objects the fake hands out.
inline constexpr std::uintptr_t kGraphics = 0x6000;
inline constexpr std::uintptr_t kFromHdc = 0x6100;
inline constexpr std::uintptr_t kDeviceContext = 0x7000;

// Every call recorded since the last Reset.
std::vector<Call>& Calls();
// The calls named `name`, in order.
std::vector<Call> CallsNamed(const std::string& name);
// The status every recording function answers (0 after Reset).
void SetStatus(std::int32_t status);
// The records the enumerations replay (none after Reset).
void SetRecords(std::vector<Record> records);
// How many times a drawing with an abort callback asks it (1 after Reset);
// it stops asking once the callback answers true.
void SetAbortPolls(int polls);
// What the enumerations' and drawings' callbacks answered, in order.
std::vector<std::int32_t>& CallbackAnswers();
// Forgets the calls and restores the defaults.
void Reset();
// The file this library was loaded from.
std::string LibraryFile();

}  // namespace FakeGdiPlus
#pragma GCC visibility pop
