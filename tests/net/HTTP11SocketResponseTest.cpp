// Responses: the header block, interim answers, redirects, bodies and their
// storage, and the one final event of each request.
#include "media/zlib.h"
#include "tests/net/HttpTestSupport.h"
#include "tests/support/GzipBytes.h"
#include "tests/support/TempHome.h"

#include <QDir>
#include <QFile>

namespace {

using S = ScriptedHttpServer;
using Headers = QList<QPair<QByteArray, QByteArray>>;

class HTTP11SocketResponse : public HttpTest {
 protected:
  RecordingHttp s;
  void get(const QString& path = QStringLiteral("/"), size_t finals = 1) {
    run(
        s, [&] { s.Get(QStringLiteral("http://h") + path); }, finals);
  }
  // After a moment for stray events: whether the request ended exactly
  // once, with `error`, or delivered when it is 0.
  bool endedOnceWith(qint64 error) {
    EventLoopWait::pump(30);
    EXPECT_EQ(s.finals(), 1u);
    if (error != 0)
      EXPECT_EQ(s.errors, std::vector<qint64>{error});
    else
      EXPECT_TRUE(s.errors.empty());
    return s.finals() == 1u && s.errors.empty() == (error == 0);
  }
};

TEST_F(HTTP11SocketResponse, AHeadInThreePiecesIsSeenGrowingAndParsedOnce) {
  server.setScript({S::send("HTTP/1.1 200 OK\r\nCont"), S::pause(30), S::send("ent-Length: 2\r\n"), S::pause(30),
                    S::send("\r\nhi"), S::close()});
  get();
  ASSERT_GE(s.dataReceived.size(), 4u);
  EXPECT_EQ(s.dataReceived[0], "HTTP/1.1 200 OK\r\nCont");
  EXPECT_EQ(s.dataReceived[1], "HTTP/1.1 200 OK\r\nContent-Length: 2\r\n");
  EXPECT_EQ(s.dataReceived[2], "HTTP/1.1 200 OK\r\nContent-Length: 2\r\n\r\nhi");
  EXPECT_EQ(s.dataReceived[3], "hi");
  EXPECT_EQ(s.headerStatuses, std::vector<qint64>{200});
  ASSERT_EQ(s.pages.size(), 1u);
  EXPECT_EQ(s.pages[0].body, "hi");
}

TEST_F(HTTP11SocketResponse, TwentyContinuesAreSkippedTheTwentyFirstFails) {
  const QByteArray cont = "HTTP/1.1 100 Continue\r\n\r\n";
  server.setScripts({{S::send(cont.repeated(20) + S::response(200, "ok")), S::close()},
                     {S::send(cont.repeated(21) + S::response(200, "ok")), S::close()}});
  get();
  ASSERT_EQ(s.pages.size(), 1u);
  EXPECT_EQ(s.headerStatuses, std::vector<qint64>{200});
  EXPECT_EQ(s.continueCount, 20);
  get(QStringLiteral("/"), 2);
  EXPECT_EQ(s.errors, std::vector<qint64>{102});
}

struct BodyCase {
  const char* name;
  QList<S::Step> script;
  qint64 error;     // 0: a page
  QByteArray body;  // of the page
};

void PrintTo(const BodyCase& c, std::ostream* os) { *os << c.name; }

class HTTP11SocketBody : public HTTP11SocketResponse, public ::testing::WithParamInterface<BodyCase> {};

TEST_P(HTTP11SocketBody, EndsAsAPageOrAnError) {
  server.setScript(GetParam().script);
  get();
  if (!endedOnceWith(GetParam().error) || GetParam().error != 0) return;
  ASSERT_EQ(s.pages.size(), 1u);
  EXPECT_EQ(s.pages[0].body, GetParam().body);
}

const QByteArray kChunkHead = "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n";
const QByteArray kTwentySix = "abcdefghijklmnopqrstuvwxyz";

INSTANTIATE_TEST_SUITE_P(
    Bodies, HTTP11SocketBody,
    ::testing::Values(
        BodyCase{"length", S::reply(200, "hello"), 0, "hello"},
        BodyCase{"untilClose", {S::send(S::response(200, "all of it", {}, false)), S::close()}, 0, "all of it"},
        BodyCase{"emptyByLength", {S::send(S::response(200, ""))}, 0, ""},
        BodyCase{"emptyAtClose", {S::send(S::response(200, "", {}, false)), S::close()}, 0, ""},
        BodyCase{
            "longerThanLength", {S::send("HTTP/1.1 200 OK\r\nContent-Length: 3\r\n\r\nabcdef"), S::close()}, 0, "abc"},
        BodyCase{"shortAtClose",
                 {S::send("HTTP/1.1 200 OK\r\nContent-Length: 1000\r\n\r\n" + QByteArray(600, 'x')), S::close()},
                 102,
                 {}},
        BodyCase{"chunkSizesInEitherCase",
                 {S::send(kChunkHead + "1A\r\n" + kTwentySix + "\r\n"), S::pause(20),
                  S::send("1a;ext=1\r\n" + kTwentySix + "\r\n0\r\n\r\n")},
                 0,
                 kTwentySix + kTwentySix},
        BodyCase{"chunkDataInPieces",
                 {S::send(kChunkHead + "10\r\nabcd"), S::pause(20), S::send("efghijklmnop\r\n0\r\n\r\n")},
                 0,
                 "abcdefghijklmnop"},
        BodyCase{"chunkSizeNotHex", {S::send(kChunkHead + "xyz\r\nabc\r\n0\r\n\r\n")}, 102, {}},
        BodyCase{"chunkSizeMissing", {S::send(kChunkHead + "3\r\nabc\r\n\r\n")}, 102, {}},
        BodyCase{"chunkSizeNegative", {S::send(kChunkHead + "-3\r\nabc\r\n0\r\n\r\n")}, 102, {}},
        BodyCase{"chunkSizeWithTrailingText", {S::send(kChunkHead + "3 x\r\nabc\r\n0\r\n\r\n")}, 102, {}},
        BodyCase{"chunkSizeOverflowing", {S::send(kChunkHead + "10000000000000003\r\nabc\r\n0\r\n\r\n")}, 102, {}},
        BodyCase{"chunkSizeWithLeadingZeros",
                 {S::send(kChunkHead + "00000000000000003 ;a=b\r\nabc\r\n0\r\n\r\n")},
                 0,
                 "abc"},
        BodyCase{"chunkLineLongButAllowed",
                 {S::send(kChunkHead + "3;" + QByteArray(4000, 'e') + "\r\nabc\r\n0\r\n\r\n")},
                 0,
                 "abc"},
        BodyCase{
            "chunkLineTooLong", {S::send(kChunkHead + "3;" + QByteArray(5000, 'e') + "\r\nabc\r\n0\r\n\r\n")}, 102, {}},
        BodyCase{"lengthOverflowing",
                 {S::send("HTTP/1.1 200 OK\r\nContent-Length: 99999999999999999999\r\n\r\nabc"), S::close()},
                 102,
                 {}},
        BodyCase{
            "lengthNotANumber", {S::send("HTTP/1.1 200 OK\r\nContent-Length: 3x\r\n\r\nabc"), S::close()}, 102, {}},
        BodyCase{"lengthNegative", {S::send("HTTP/1.1 200 OK\r\nContent-Length: -3\r\n\r\nabc"), S::close()}, 102, {}},
        BodyCase{"twoLengths",
                 {S::send("HTTP/1.1 200 OK\r\nContent-Length: 5\r\nContent-Length: 3\r\n\r\nabcde"), S::close()},
                 102,
                 {}},
        BodyCase{"twoLengthsInOneField",
                 {S::send("HTTP/1.1 200 OK\r\nContent-Length: 3, 5\r\n\r\nabcde"), S::close()},
                 102,
                 {}},
        BodyCase{"oneLengthRepeated",
                 {S::send("HTTP/1.1 200 OK\r\nContent-Length: 3, 3\r\ncontent-length: 3\r\n\r\nabcde"), S::close()},
                 0,
                 "abc"},
        BodyCase{"chunkedCutBeforeItsEnd", {S::send(kChunkHead + "5\r\nhello\r\n"), S::close()}, 102, {}},
        BodyCase{"noResponse", {S::close()}, 102, {}},
        BodyCase{"headCutShort", {S::send("HTTP/1.1 200 OK\r\nContent-Le"), S::close()}, 102, {}},
        BodyCase{"noStatusLine", {S::send("SPDY 200\r\nContent-Length: 1\r\n\r\nx"), S::close()}, 102, {}},
        BodyCase{"oversizedHead",
                 {S::send("HTTP/1.1 200 OK\r\nX: " + QByteArray(65 * 1024, 'a') + "\r\n\r\nx"), S::close()},
                 102,
                 {}},
        BodyCase{"oversizedHeadStillOpen", {S::send("HTTP/1.1 200 OK\r\nX: " + QByteArray(70 * 1024, 'a'))}, 102, {}},
        BodyCase{"gzipPage",
                 {S::send(S::response(200, gzipMember("inflated text"), {{"Content-Encoding", "gzip"}})), S::close()},
                 0,
                 "inflated text"},
        BodyCase{"gzipCut",
                 {S::send(S::response(200, gzipMember(QByteArray(4000, 'z')).left(20), {{"Content-Encoding", "gzip"}})),
                  S::close()},
                 102,
                 {}},
        BodyCase{"deflatePage",
                 {S::send(S::response(200, zlib::zlibCompress("zz"), {{"Content-Encoding", "deflate"}})), S::close()},
                 0,
                 "zz"},
        BodyCase{"errorStatusIsAPage", S::reply(404, "missing"), 0, "missing"}));

TEST_F(HTTP11SocketResponse, AChunkedPageEndsAtItsLastChunkWhileTheConnectionStaysOpen) {
  server.setScript({S::send(kChunkHead + "3\r\nabc\r\n0\r\n\r\n")});
  get();
  ASSERT_EQ(s.pages.size(), 1u);
  EXPECT_EQ(s.pages[0].body, "abc");
  EXPECT_TRUE(EventLoopWait::until([&] { return server.closed(0); }));  // the client let go of it
}

TEST_F(HTTP11SocketResponse, TheServersCloseAfterThePageRaisesNothing) {
  server.setScript({S::send(S::response(200, "done")), S::pause(50), S::close()});
  get();
  EventLoopWait::pump(120);
  EXPECT_EQ(s.finals(), 1u);
}

struct RedirectCase {
  const char* from;
  const char* location;
  const char* next;  // request line path of the next request
};

class HTTP11SocketRedirect : public HTTP11SocketResponse, public ::testing::WithParamInterface<RedirectCase> {};

TEST_P(HTTP11SocketRedirect, FollowsTo) {
  server.setScripts({S::reply(302, "", {{"Location", GetParam().location}}), S::reply(200, "there")});
  run(s, [&] { s.Get(QLatin1String(GetParam().from)); });
  ASSERT_EQ(s.pages.size(), 1u);
  EXPECT_EQ(s.pages[0].body, "there");
  EXPECT_TRUE(server.head(1).startsWith("GET " + QByteArray(GetParam().next) + " HTTP/1.1\r\n"))
      << server.head(1).data();
  EXPECT_EQ(s.headerStatuses, std::vector<qint64>{200});
}

INSTANTIATE_TEST_SUITE_P(Locations, HTTP11SocketRedirect,
                         ::testing::Values(RedirectCase{"http://h/a", "http://other/b", "/b"},
                                           RedirectCase{"http://h/a/x", "/next", "/next"},
                                           RedirectCase{"http://h/a/x", "next", "/next"},
                                           RedirectCase{"http://h/a", "//other/x", "/x"}));

TEST_F(HTTP11SocketResponse, ARelativeRedirectKeepsTheUrlAndTheBody) {
  server.setScripts({S::reply(301, "", {{"Location", "/moved"}}), S::reply(200, "posted")});
  s.SetPostContent("form=1", QStringLiteral("application/x-www-form-urlencoded"), false);
  run(s, [&] { s.Post(QStringLiteral("http://h/orig")); });
  EXPECT_TRUE(server.head(1).startsWith("POST /moved HTTP/1.1\r\n"));
  EXPECT_EQ(server.body(1), "form=1");
  ASSERT_EQ(s.pages.size(), 1u);
  EXPECT_EQ(s.pages[0].url, QStringLiteral("http://h/orig"));
}

TEST_F(HTTP11SocketResponse, TwentyRedirectsAreFollowedTheTwentyFirstFails) {
  QList<S::Script> scripts;
  for (int i = 0; i < 20; ++i) scripts.append(S::reply(302, "", {{"Location", "/r"}}));
  scripts.append(S::reply(200, "end"));
  server.setScripts(scripts);
  get();
  ASSERT_EQ(s.pages.size(), 1u);
  EXPECT_EQ(s.redirectCount, 20);
  server.setScripts({S::reply(302, "", {{"Location", "/r"}})});
  get(QStringLiteral("/"), 2);
  EXPECT_EQ(s.errors, std::vector<qint64>{2});
}

TEST_F(HTTP11SocketResponse, OtherRedirectStatusesArePages) {
  for (int status : {303, 307, 308}) {
    server.setScripts({S::reply(status, "moved", {{"Location", "/elsewhere"}})});
    RecordingHttp t;
    run(t, [&] { t.Get(QStringLiteral("http://h/")); });
    ASSERT_EQ(t.pages.size(), 1u);
    EXPECT_EQ(t.pages[0].status, status);
  }
}

TEST_F(HTTP11SocketResponse, SecretsStayWithTheirOrigin) {
  server.setScripts({S::reply(302, "", {{"Location", "/same"}}), S::reply(302, "", {{"Location", "http://other/x"}}),
                     S::reply(200, "x")});
  for (const char* h : {"Authorization", "Userkey", "Cookie", "X-Vivivu-Token"})
    s.SetRequestHeader(QLatin1String(h), QStringLiteral("secret"));
  get();
  EXPECT_TRUE(server.head(1).contains("Userkey: secret"));
  EXPECT_FALSE(server.head(1).contains("X-Vivivu-Token"));
  EXPECT_FALSE(server.head(2).contains("secret")) << server.head(2).data();
  EXPECT_FALSE(s.requestHeaders.HasKey("X-Vivivu-Token"));
}

TEST_F(HTTP11SocketResponse, ARedirectToAnAddressThatMayNotBeFetchedFails) {
  server.setScripts({S::reply(302, "", {{"Location", "http://127.0.0.1/"}})});
  get();
  EXPECT_EQ(s.errors, std::vector<qint64>{102});
}

TEST_F(HTTP11SocketResponse, ADeclaredUtf8CharsetBeatsTheHeader) {
  server.setScripts({S::reply(200, "<meta charset=utf-8>", {{"Content-Type", "text/html; charset=ISO-8859-1"}}),
                     S::reply(200, "caf\xc3\xa9", {{"Content-Type", "text/html; charset=ISO-8859-1"}}),
                     S::reply(200, "caf\xe9 ok", {{"Content-Type", "text/html; charset=ISO-8859-1"}}),
                     S::reply(200, "x", {{"Content-Type", "text/plain; charset=\"ISO-8859-1\""}}),
                     S::reply(200, "x", {{"Content-Type", "text/plain; charset=klingon"}})});
  for (int i = 0; i < 5; ++i) {
    RecordingHttp t;
    run(t, [&] { t.Get(QStringLiteral("http://h/")); });
    ASSERT_EQ(t.pages.size(), 1u);
    const bool latin = i == 2;
    EXPECT_EQ(t.pages[0].encoding.toUpper(), latin ? QStringLiteral("ISO-8859-1") : QStringLiteral("UTF-8")) << i;
  }
}

struct NameCase {
  const char* path;
  const char* disposition;
  const char* filename;
};

class HTTP11SocketFileName : public HTTP11SocketResponse, public ::testing::WithParamInterface<NameCase> {};

TEST_P(HTTP11SocketFileName, IsOneSafeName) {
  Headers headers;
  if (*GetParam().disposition)
    headers.append(qMakePair(QByteArray("Content-Disposition"), QByteArray(GetParam().disposition)));
  server.setScript(S::reply(200, "x", headers));
  get(QLatin1String(GetParam().path));
  EXPECT_EQ(s.filename, QString::fromUtf8(GetParam().filename));
}

INSTANTIATE_TEST_SUITE_P(Names, HTTP11SocketFileName,
                         ::testing::Values(NameCase{"/f", "attachment; filename=\"my file.txt\"", "my file.txt"},
                                           NameCase{"/f", "attachment; filename=../../x", "download"},
                                           NameCase{"/d/x%20y.png?q=1", "", "x y.png"},
                                           NameCase{"/d/..%2Fa.png", "", "download"}));

class HTTP11SocketDownload : public HTTP11SocketResponse {
 protected:
  TempHome home;
  FolderItem target{QDir(home.root()).filePath(QStringLiteral("got.bin"))};
};

TEST_F(HTTP11SocketDownload, TheFileHoldsTheBodyAsReceived) {
  const QByteArray packed = gzipMember("plain");
  server.setScript(S::reply(200, packed, {{"Content-Encoding", "gzip"}}));
  run(s, [&] { s.Get(QStringLiteral("http://h/f"), target); });
  ASSERT_EQ(s.downloads.size(), 1u);
  QFile file(target.NativePath());
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  EXPECT_EQ(file.readAll(), packed);
}

TEST_F(HTTP11SocketDownload, AnEmptyBodyMakesAnEmptyFile) {
  server.setScript(S::reply(200, ""));
  run(s, [&] { s.Get(QStringLiteral("http://h/f"), target); });
  ASSERT_EQ(s.downloads.size(), 1u);
  EXPECT_TRUE(QFile::exists(target.NativePath()));
  EXPECT_EQ(QFileInfo(target.NativePath()).size(), 0);
}

TEST_F(HTTP11SocketDownload, AFileThatCannotBeCreatedIsError1) {
  server.setScript(S::reply(200, "data"));
  const FolderItem nowhere(QDir(home.root()).filePath(QStringLiteral("missing/folder/x.bin")));
  run(s, [&] { s.Get(QStringLiteral("http://h/f"), nowhere); });
  EXPECT_EQ(s.errors, std::vector<qint64>{1});
}

struct CapCase {
  const char* name;
  bool download;
  QList<S::Step> script;
  qint64 error;  // 0: delivered
};

void PrintTo(const CapCase& c, std::ostream* os) { *os << c.name; }

class HTTP11SocketCap : public HTTP11SocketDownload, public ::testing::WithParamInterface<CapCase> {
 protected:
  ScopedLimit<quint64> page{HTTP11Socket::MaxPageBytes, 1000};
  ScopedLimit<quint64> download{HTTP11Socket::MaxDownloadBytes, 2000};
};

QByteArray chunk(int size) { return QByteArray::number(size, 16) + "\r\n" + QByteArray(size, 'c') + "\r\n"; }

TEST_P(HTTP11SocketCap, HoldsTheBodyToItsCap) {
  server.setScript(GetParam().script);
  if (GetParam().download)
    run(s, [&] { s.Get(QStringLiteral("http://h/f"), target); });
  else
    get();
  EXPECT_TRUE(endedOnceWith(GetParam().error));
}

INSTANTIATE_TEST_SUITE_P(
    Caps, HTTP11SocketCap,
    ::testing::Values(
        CapCase{"sizedPageAtCap", false, S::reply(200, QByteArray(1000, 's')), 0},
        CapCase{"sizedPagePastCap", false, S::reply(200, QByteArray(1001, 's')), 102},
        CapCase{"chunkedPageAtCap", false, {S::send(kChunkHead + chunk(600) + chunk(400) + "0\r\n\r\n")}, 0},
        CapCase{"chunkedPagePastCap", false, {S::send(kChunkHead + chunk(600) + chunk(401) + "0\r\n\r\n")}, 102},
        CapCase{"downloadPastThePageCap", true, S::reply(200, QByteArray(2000, 'd')), 0},
        CapCase{"downloadPastItsCap", true, S::reply(200, QByteArray(2001, 'd')), 102},
        CapCase{"deflatedPageAtCap", false,
                S::reply(200, zlib::zlibCompress(QByteArray(1000, 'z')), {{"Content-Encoding", "deflate"}}), 0},
        CapCase{"deflatedPagePastCap", false,
                S::reply(200, zlib::zlibCompress(QByteArray(1001, 'z')), {{"Content-Encoding", "deflate"}}), 102},
        CapCase{"gzippedPagePastCap", false,
                S::reply(200, gzipMember(QByteArray(1001, 'z')), {{"Content-Encoding", "gzip"}}), 102},
        CapCase{"untilClosePastCap",
                false,
                {S::send(S::response(200, QByteArray(1001, 'u'), {}, false)), S::close()},
                102}));

struct TimeoutCase {
  const char* name;
  int idleMs;
  int totalMs;
  S::Script script;  // never closes
};

void PrintTo(const TimeoutCase& c, std::ostream* os) { *os << c.name; }

class HTTP11SocketTimeout : public HTTP11SocketResponse, public ::testing::WithParamInterface<TimeoutCase> {};

S::Script drip() {
  S::Script script{S::send("HTTP/1.1 200 OK\r\nContent-Length: 1000\r\n\r\n")};
  for (int i = 0; i < 100; ++i) script << S::pause(40) << S::send("x");
  return script;
}

TEST_P(HTTP11SocketTimeout, EndsWithMinusOneAndLetsGoOfTheSocket) {
  ScopedLimit<int> idle{HTTP11Socket::PlainTimeoutMs, GetParam().idleMs};
  ScopedLimit<int> total{HTTP11Socket::PlainTotalTimeoutMs, GetParam().totalMs};
  server.setScript(GetParam().script);
  std::vector<qint64> errors;
  auto owned = std::make_shared<RecordingHttp>();
  owned->onFinal = [&errors, raw = owned.get()] { errors = raw->errors; };
  const std::weak_ptr<RecordingHttp> watch = owned;
  owned->Get(QStringLiteral("http://h/"));
  owned.reset();
  // The owner has let go: only the time-out ends the request and frees it.
  EXPECT_TRUE(EventLoopWait::until([&] { return watch.expired(); }, 3000));
  EXPECT_EQ(errors, std::vector<qint64>{-1});
  EXPECT_EQ(HTTP11Socket::HeldCount(), 0);
  EXPECT_TRUE(EventLoopWait::until([&] { return server.closed(0); }));
}

INSTANTIATE_TEST_SUITE_P(Servers, HTTP11SocketTimeout,
                         ::testing::Values(TimeoutCase{"silent", 150, 60000, S::Script{}},
                                           TimeoutCase{"dripping", 200, 300, drip()}));

}  // namespace
