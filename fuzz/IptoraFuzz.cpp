// Feeds arbitrary bytes to the Iptora tokenizer, the handler splitter and
// the interpreter. Scripts arrive from servers, rooms and downloads, so no
// input may crash, hang or grow memory without bound.
#include "script/IptManager.h"

#include <QCoreApplication>

#include <cstddef>
#include <cstdint>

namespace {

class QuietManager final : public IptManager {
 public:
  void betaLog(const QString&, std::uint32_t) override {}
  void debugLogCat(int, const QString&, std::uint32_t) override {}
};

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  static QCoreApplication app(*argc, *argv);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const QByteArray text(reinterpret_cast<const char*>(data), qsizetype(size));
  QuietManager manager;
  auto handlers = manager.parseEventHandlers(text);
  (void)handlers;
  manager.execute(text, size % 2 == 1, 0);
  manager.Destroy();
  return 0;
}
