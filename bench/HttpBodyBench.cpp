// Receiving a 64 MiB page over loopback, sized by "Content-Length" and sent
// in chunks of a few sizes: reading chunk sizes must cost next to nothing
// beside the body's bytes, so the chunked page stays within a small factor
// of the sized one.
#include "net/AddressPolicy.h"
#include "net/HTTP11Socket.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QHostAddress>
#include <QTcpServer>
#include <QTcpSocket>

#include <benchmark/benchmark.h>

namespace {

constexpr qsizetype kBodyBytes = qsizetype(64) * 1024 * 1024;
const QHostAddress kLoopback(QStringLiteral("127.0.0.2"));

QByteArray sizedResponse(const QByteArray& body) {
  return "HTTP/1.1 200 OK\r\nContent-Length: " + QByteArray::number(body.size()) + "\r\n\r\n" + body;
}

QByteArray chunkedResponse(const QByteArray& body, qsizetype chunk) {
  QByteArray out = "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n";
  out.reserve(body.size() + body.size() / chunk * 16 + 64);
  for (qsizetype at = 0; at < body.size(); at += chunk) {
    const qsizetype n = std::min(chunk, body.size() - at);
    out += QByteArray::number(n, 16) + "\r\n";
    out.append(body.constData() + at, n);
    out += "\r\n";
  }
  return out + "0\r\n\r\n";
}

// Answers every connection with the same bytes, as fast as loopback takes
// them.
class Server final {
 public:
  explicit Server(QByteArray response) : mResponse(std::move(response)) {
    QObject::connect(&mServer, &QTcpServer::newConnection, [this] {
      while (QTcpSocket* c = mServer.nextPendingConnection()) {
        QObject::connect(c, &QTcpSocket::disconnected, c, &QObject::deleteLater);
        c->write(mResponse);
      }
    });
    mServer.listen(kLoopback);
  }
  [[nodiscard]] QString url() const { return QStringLiteral("http://127.0.0.2:%1/").arg(mServer.serverPort()); }

 private:
  QTcpServer mServer;
  QByteArray mResponse;
};

class Receiver final : public HTTP11Socket {
 public:
  QEventLoop loop;
  qsizetype received = -1;

 protected:
  void PageReceived(const QString&, qint64, const Dictionary&, const QByteArray& content,
                    const TextEncoding&) override {
    received = content.size();
    loop.quit();
  }
  void Error(qint64) override { loop.quit(); }
};

void receive(benchmark::State& state, const QByteArray& response) {
  AddressPolicy::setTestAllowList({kLoopback});
  const Server server(response);
  for (auto _ : state) {
    Receiver r;
    r.Get(server.url());
    r.loop.exec();
    if (r.received != kBodyBytes) {
      state.SkipWithError("the page did not arrive whole");
      break;
    }
  }
  state.SetBytesProcessed(int64_t(state.iterations()) * kBodyBytes);
  AddressPolicy::setTestAllowList({});
}

const QByteArray& body() {
  static const QByteArray bytes(kBodyBytes, 'b');
  return bytes;
}

void BM_SizedPage(benchmark::State& state) { receive(state, sizedResponse(body())); }

void BM_ChunkedPage(benchmark::State& state) { receive(state, chunkedResponse(body(), qsizetype(state.range(0)))); }

BENCHMARK(BM_SizedPage)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3);
BENCHMARK(BM_ChunkedPage)->Arg(4 * 1024)->Arg(32 * 1024)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3);

}  // namespace

// The client and the server run on the framework's event loop.
int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
