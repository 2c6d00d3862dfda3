#include "common/Version.h"

#include <gtest/gtest.h>

using namespace Globals;

TEST(Version, PaddingAppliesOnlyToBugFixAndNonReleaseNumbers) {
  const struct {
    VersionNumbers v;
    const char* agent;
    qint64 code;
    qint64 shortCode;
  } cases[] = {
      {{5, 0, 290, 0}, "Quillhaven/5.0.2900 (Windows) gzip", 50029000, 502900},
      {{5, 12, 7, 3}, "Quillhaven/5.12.73 (Windows) gzip", 512000703, 5120073},
      {{6, 1, 12345, 0}, "Quillhaven/6.1.123450 (Windows) gzip", 611234500, 61123450},
      {{5, 0, 290, 123}, "Quillhaven/5.0.290123 (Windows) gzip", 500290123, 50290123},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(UserAgent(c.v).toStdString(), c.agent);
    EXPECT_EQ(AppVersionCode(c.v), c.code) << c.agent;
    EXPECT_EQ(AppVersionShort(c.v), c.shortCode) << c.agent;
  }
}
