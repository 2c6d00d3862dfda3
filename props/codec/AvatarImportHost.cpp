#include "props/codec/AvatarImportHost.h"

namespace PropM {
namespace {

AvatarImportHost& host() {
  static AvatarImportHost h;
  return h;
}

}  // namespace

void SetAvatarImportHost(AvatarImportHost h) { host() = std::move(h); }

const AvatarImportHost& CurrentAvatarImportHost() { return host(); }

}  // namespace PropM
