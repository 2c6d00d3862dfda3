#include "net/HostResolver.h"

#include "platform/dns/PlatformDNS.h"

#include <QCoreApplication>
#include <QPointer>
#include <QTimer>

#include <thread>

namespace HostResolver {

namespace {
Impl& injected() {
  static Impl impl;
  return impl;
}
}  // namespace

void lookup(const QString& name, QObject* context, Done done) {
  QPointer<QObject> guard(context);
  if (injected()) {
    // Answer from the event loop, as a real lookup does, so callers never
    // see their answer before the call that asked for it has returned.
    QTimer::singleShot(0, context, [name, guard, done = std::move(done)] {
      if (guard) injected()(name, guard, done);
    });
    return;
  }
  // The worker owns copies of everything it uses and never touches the
  // receiver: the guard is only read back on the main thread.
  std::thread([name = name.toUtf8(), guard, done = std::move(done)]() mutable {
    const QList<QHostAddress> found = PlatformDNS::queryA(name);
    QCoreApplication* app = QCoreApplication::instance();
    if (!app) return;
    QMetaObject::invokeMethod(
        app,
        [guard = std::move(guard), done = std::move(done), found] {
          if (guard) done(found);
        },
        Qt::QueuedConnection);
  }).detach();
}

void setImplementation(Impl impl) { injected() = std::move(impl); }

}  // namespace HostResolver
