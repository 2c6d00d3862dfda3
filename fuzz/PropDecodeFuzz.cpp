// Feeds arbitrary prop data to the prop decoder under every flag word. The
// data of a prop comes from the server, the prop web service or a bag file
// another program may have written: its lengths and runs are whatever the
// sender wrote, so no input may crash, read or write outside its buffers,
// or allocate without bound.
#include "graphics/GdiPlus.h"
#include "graphics/MyPicture.h"
#include "props/PropM.h"

#include <QApplication>

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  static QApplication app(*argc, *argv);
  GdiPlus::Startup();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // Two bytes of flag word, two of how far the declared length differs from
  // the data's, then the data.
  if (size < 4) return 0;
  const std::int64_t flags = std::int16_t((data[0] << 8) | data[1]);
  const std::int64_t slack = std::int16_t((data[2] << 8) | data[3]);
  const QByteArray bytes(reinterpret_cast<const char*>(data + 4), qsizetype(size - 4));
  const std::int64_t length = bytes.size() + (slack % 8);
  (void)PropM::DecodePropData(length, flags, bytes, (data[0] & 0x80) != 0);
  // The classic decoders straight, also where the decoder would not call
  // them: they write only inside the 44 x 44 buffer whatever the data.
  (void)PropM::Decode8bitProp(bytes, data[1]);
  if (bytes.size() < 5 || bytes.size() >= PropM::kPropPixelBytes)
    (void)PropM::StringtoVivivuProp(bytes, 1 + (data[2] % 3), data[3]);
  PropM::tmpAnimFrames.clear();
  PropM::tmpAnimDelays.clear();
  return 0;
}
