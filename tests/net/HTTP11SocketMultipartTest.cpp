// Multipart form bodies: their exact bytes and length, files sent in blocks,
// and the escaping of names.
#include "tests/net/HttpTestSupport.h"
#include "tests/support/TempHome.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>

namespace {

using S = ScriptedHttpServer;

class HTTP11SocketMultipart : public HttpTest {
 protected:
  void SetUp() override {
    HttpTest::SetUp();
    server.setScript(S::reply(200, "ok"));
  }
  FolderItem file(const QString& name, const QByteArray& content) {
    const QString p = QDir(home.root()).filePath(name);
    QFile out(p);
    EXPECT_TRUE(out.open(QIODevice::WriteOnly));
    out.write(content);
    return FolderItem(p);
  }
  QByteArray boundary() const {
    static const QRegularExpression b(QStringLiteral("boundary=(QuillhavenFormBoundary[0-9a-f]{16})\\r\\n"));
    return b.match(QString::fromLatin1(server.head(0))).captured(1).toLatin1();
  }
  void post() {
    run(s, [&] { s.Post(QStringLiteral("http://h/up")); });
  }

  TempHome home;
  RecordingHttp s;
};

TEST_F(HTTP11SocketMultipart, OneTextPartIsExactlyTheCountedBytes) {
  s.AddPostPart(QStringLiteral("a"), QStringLiteral("b"));
  post();
  const QByteArray b = boundary();
  ASSERT_EQ(b.size(), 38);
  EXPECT_TRUE(server.head(0).contains("\r\nContent-Type: multipart/form-data; charset=UTF-8; boundary=" + b + "\r\n"));
  EXPECT_TRUE(server.head(0).contains("\r\nContent-Length: 133\r\n"));
  const QByteArray header = "\r\n--" + b + "\r\nContent-Disposition: form-data; name=\"a\"\r\n\r\n";
  EXPECT_EQ(header.size(), 88);
  EXPECT_EQ(server.body(0), header + "b" + "\r\n--" + b + "--");
  ASSERT_FALSE(s.postProgress.empty());
  EXPECT_EQ(s.postProgress.back(), (std::pair<qint64, quint64>(133, 0)));
}

TEST_F(HTTP11SocketMultipart, AFilePartNamesItsFileAndType) {
  s.AddPostPart(QStringLiteral("file"), file(QStringLiteral("notes"), "12345"));
  post();
  const QByteArray b = boundary();
  const QByteArray header = "\r\n--" + b +
                            "\r\nContent-Disposition: form-data; name=\"file\"; filename=\"notes\"\r\n"
                            "Content-Type: application/octet-stream\r\n\r\n";
  EXPECT_EQ(header.size(), 149);
  EXPECT_EQ(server.body(0), header + "12345\r\n--" + b + "--");
  EXPECT_TRUE(server.head(0).contains("\r\nContent-Length: " + QByteArray::number(149 + 5 + 44) + "\r\n"));
}

TEST_F(HTTP11SocketMultipart, PartsGoInOrderWithEscapedNamesAndExtras) {
  Dictionary extras;
  extras.setValue("X-One", QStringLiteral("1"));
  extras.setValue("X-Two", QStringLiteral("2"));
  s.AddPostPart(QStringLiteral("a\"b"), 42, extras);
  s.AddPostPart(QStringLiteral("empty"), file(QStringLiteral("e\r\n.txt"), ""));
  s.AddPostPart(QStringLiteral("big"), file(QStringLiteral("photo.JPG"), QByteArray(32769, 'j')));
  s.AddPostPart(QStringLiteral("last"), QStringLiteral("z"));
  post();
  const QByteArray b = boundary();
  const QByteArray expected =
      "\r\n--" + b + "\r\nContent-Disposition: form-data; name=\"a%22b\"\r\nX-One: 1\r\nX-Two: 2\r\n\r\n42" + "\r\n--" +
      b +
      "\r\nContent-Disposition: form-data; name=\"empty\"; filename=\"e%0D%0A.txt\"\r\nContent-Type: "
      "text/plain\r\n\r\n" +
      "\r\n--" + b +
      "\r\nContent-Disposition: form-data; name=\"big\"; filename=\"photo.JPG\"\r\nContent-Type: image/jpeg\r\n\r\n" +
      QByteArray(32769, 'j') + "\r\n--" + b + "\r\nContent-Disposition: form-data; name=\"last\"\r\n\r\nz" + "\r\n--" +
      b + "--";
  EXPECT_EQ(server.body(0), expected);
  EXPECT_TRUE(server.head(0).contains("\r\nContent-Length: " + QByteArray::number(expected.size()) + "\r\n"));
}

TEST_F(HTTP11SocketMultipart, AFileThatShrankEndsTheRequestWithError1) {
  const FolderItem f = file(QStringLiteral("shrinks.bin"), QByteArray(100000, 's'));
  s.AddPostPart(QStringLiteral("file"), f);
  // Shrinks after its size was counted into the request's length.
  s.onConnected = [&] { QFile::resize(f.NativePath(), 10); };
  server.setScript({});
  run(s, [&] { s.Post(QStringLiteral("http://h/up")); });
  EXPECT_EQ(s.errors, std::vector<qint64>{1});
}

TEST_F(HTTP11SocketMultipart, AnUnreadableFileIsError1) {
  s.AddPostPart(QStringLiteral("file"), FolderItem(QDir(home.root()).filePath(QStringLiteral("absent.bin"))));
  server.setScript({});
  run(s, [&] { s.Post(QStringLiteral("http://h/up")); });
  EXPECT_EQ(s.errors, std::vector<qint64>{1});
}

TEST_F(HTTP11SocketMultipart, GetDiscardsThePartsPostKeepsThem) {
  s.AddPostPart(QStringLiteral("a"), QStringLiteral("b"));
  run(s, [&] { s.Get(QStringLiteral("http://h/")); });
  EXPECT_TRUE(s.postPartName.empty());
  EXPECT_FALSE(server.head(0).contains("multipart"));
}

}  // namespace
