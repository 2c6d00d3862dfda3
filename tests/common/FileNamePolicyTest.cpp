#include "common/FileNamePolicy.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

TEST(FileNamePolicy, AcceptsPlainNames) {
  const QString accepted[] = {u"bell.wav"_s,      u"Room One.png"_s, u".hidden"_s, u"...x"_s,
                              u"caf\u00E9.gif"_s, u"ab:c"_s,         u"1:x"_s,     u"\U0001F600.png"_s};
  for (const QString& name : accepted) EXPECT_TRUE(FileNamePolicy::isSafeComponent(name)) << name.toStdString();
}

TEST(FileNamePolicy, RefusesAnythingThatLeavesTheFolder) {
  const QString refused[] = {QString(),  u"."_s,     u".."_s,        u"a/b"_s,        u"/etc"_s,
                             u"..\\x"_s, u"x\\"_s,   u"C:"_s,        u"c:evil.exe"_s, u"a\u0000b"_s,
                             u"a\nb"_s,  u"tab\t"_s, u"del\u007F"_s, u"c1\u0085"_s,   u"\u009F"_s};
  for (const QString& name : refused) EXPECT_FALSE(FileNamePolicy::isSafeComponent(name)) << name.toStdString();
}

}  // namespace
