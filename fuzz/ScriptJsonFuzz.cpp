// Feeds arbitrary bytes to the JSON reader of scripts, and writes back what
// it read. The text comes from servers and web pages through JSONTOHASH, so
// no input may crash it, recurse without bound or hang it.
#include "common/RuntimeException.h"
#include "script/HashToken.h"
#include "script/commands/JSONipt.h"

#include <QCoreApplication>

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  static QCoreApplication app(*argc, *argv);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const QByteArray text(reinterpret_cast<const char*>(data), qsizetype(size));
  try {
    const IptRef<HashToken> hash = JSONipt::parseIpt(text);
    // What was read writes back, and the writing reads again.
    if (hash) (void)JSONipt::parseIpt(JSONipt::serialise(hash.get()));
  } catch (const RuntimeException&) {
    // Malformed JSON is a script error, not a failure of the reader.
  }
  return 0;
}
