// The media access token: what a server may hand over, and which requests
// carry it.
#include "common/Dictionary.h"
#include "room/TheRoom.h"

#include <gtest/gtest.h>

namespace {

Dictionary body(const QByteArray& token, const QByteArray& prefixes) {
  Dictionary d;
  d.setValue("t", token);
  d.setValue("u", prefixes);
  return d;
}

const QByteArray kToken16("0123456789abcdef");

TEST(VivivuToken, TokenLengthsAndBytes) {
  const struct {
    QByteArray token;
    bool kept;
  } cases[] = {
      {QByteArray(15, 'a'), false},  {QByteArray(16, 'a'), true}, {QByteArray(256, '.'), true},
      {QByteArray(257, 'a'), false}, {"0123456789ABCDEF", false}, {"0123456789abcdeg", false},
      {"01234567.9abcdef", true},    {QByteArray(), false},
  };
  for (const auto& c : cases) {
    TheRoom room;
    room.SetVivivuToken(body(c.token, "https://media.example/"));
    EXPECT_EQ(!room.vivivuToken.isEmpty(), c.kept) << c.token.size() << ' ' << c.token.constData();
  }
}

TEST(VivivuToken, PrefixRules) {
  const struct {
    QByteArray prefix;
    bool accepted;
  } cases[] = {
      {"http://media.example/", true},
      {"https://media.example:8080/a/b/", true},
      {"https://media.example", false},
      {"HTTPS://media.example/", false},
      {"ftp://media.example/", false},
      {"https://me_dia.example/", false},
      {"https://media.example/a/../", false},
      {"https:///", false},
      {"https://media.example/a b/", false},
      {"https://media.example/a\\b/", false},
      {"https://m.example/" + QByteArray(200 - 18, 'a'), false},  // no "/" at the end
      {"https://m.example/" + QByteArray(200 - 19, 'a') + '/', true},
      {"https://m.example/" + QByteArray(200 - 18, 'a') + '/', false},  // 201 bytes
  };
  for (const auto& c : cases) EXPECT_EQ(TheRoom::IsTokenPrefix(c.prefix), c.accepted) << c.prefix.constData();
}

TEST(VivivuToken, OnlyUsablePrefixesAreKeptAndATokenWithoutOneIsDropped) {
  TheRoom room;
  room.SetVivivuToken(body(kToken16, "https://a.example/  ftp://b/ https://c.example/x/"));
  EXPECT_EQ(room.vivivuTokenPrefixes,
            (QStringList{QStringLiteral("https://a.example/"), QStringLiteral("https://c.example/x/")}));
  room.SetVivivuToken(body(kToken16, "ftp://b/"));
  EXPECT_TRUE(room.vivivuToken.isEmpty());
  EXPECT_TRUE(room.vivivuTokenPrefixes.isEmpty());
}

TEST(VivivuToken, TheFirstMatchingPrefixDecides) {
  TheRoom room;
  room.SetVivivuToken(body(kToken16, "https://a.example/s/ https://a.example/s/%2e/"));
  const QString token = QString::fromLatin1(kToken16);
  const struct {
    const char* url;
    bool gets;
  } cases[] = {
      {"https://a.example/s/x.iptscrae", true}, {"https://a.example/s/", false},  // equal to the prefix
      {"https://A.example/s/x", false},         {"https://a.example/s/%2e/x", false},
      {"https://a.example/s/%2E/x", false},     {"https://a.example/s/a/../x", false},
      {"https://a.example/s/a\\x", false},      {"https://b.example/s/x", false},
  };
  for (const auto& c : cases)
    EXPECT_EQ(room.VivivuTokenFor(QString::fromLatin1(c.url)), c.gets ? token : QString()) << c.url;
}

}  // namespace
