// Starts GDI+ once, before any test of this program runs, as the
// application's opening sequence does.
#include "graphics/GdiPlus.h"

#include <gtest/gtest.h>

namespace {
class GdiPlusStarted : public ::testing::Environment {
 public:
  void SetUp() override { ASSERT_TRUE(GdiPlus::Startup()); }
};
[[maybe_unused]] ::testing::Environment* const gStarted = ::testing::AddGlobalTestEnvironment(new GdiPlusStarted);
}  // namespace
