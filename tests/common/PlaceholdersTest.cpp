#include "common/Placeholders.h"

#include <gtest/gtest.h>

namespace {

struct Case {
  const char* what;
  const char16_t* text;
  std::initializer_list<QStringView> values;
  const char16_t* expected;
};

}  // namespace

TEST(Placeholders, FillsEveryOccurrenceInOnePass) {
  const Case cases[] = {
      {"each placeholder once", u"(try %1 of %2) %3 %4", {u"a", u"b", u"c", u"d"}, u"(try a of b) c d"},
      {"every occurrence", u"%1 and %1 again, %2%2", {u"x", u"y"}, u"x and x again, yy"},
      {"order in the text does not matter", u"%2 before %1", {u"one", u"two"}, u"two before one"},
      {"a value holding a placeholder is not rescanned", u"%1 / %2", {u"50%2off", u"B"}, u"50%2off / B"},
      {"a value ending in % does not join the next digit", u"%12", {u"%"}, u"%2"},
      {"a placeholder without a value stays", u"%1 of %2", {u"3"}, u"3 of %2"},
      {"%5 and above are not placeholders", u"%4 %5 %9", {u"a", u"b", u"c", u"d", u"e"}, u"d %5 %9"},
      {"%10 is %1 followed by 0", u"%10", {u"x"}, u"x0"},
      {"a doubled percent before a placeholder", u"%%1", {u"v"}, u"%v"},
      {"a lone or trailing percent stays", u"Volume % and 100%", {u"v"}, u"Volume % and 100%"},
      {"%0 is not a placeholder", u"%0%1", {u"v"}, u"%0v"},
      {"an empty value removes the placeholder", u"[%1]", {u""}, u"[]"},
      {"no values leave the text as it is", u"Total: %1 across %2 servers", {}, u"Total: %1 across %2 servers"},
      {"an empty text", u"", {u"v"}, u""},
      {"characters beyond ASCII around and in values",
       u"\U0001F4CB  ID %1 \u2014 %2",
       {u"\u00E9", u"\U0001F600"},
       u"\U0001F4CB  ID \u00E9 \u2014 \U0001F600"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(Strings::fillPlaceholders(QStringView(c.text), c.values), QString::fromUtf16(c.expected));
  }
}

TEST(Placeholders, ValuesAreNeverReadAsArgMarkers) {
  // QString::arg would treat "%1" inside a value, and "%10", specially.
  const QString name = QStringLiteral("%1%2 user");
  EXPECT_EQ(Strings::fillPlaceholders(u"Decoration from %1 saved.", {name}), u"Decoration from %1%2 user saved.");
  EXPECT_EQ(Strings::fillPlaceholders(u"%2: %1", {name, QStringLiteral("%1")}), u"%1: %1%2 user");
}
