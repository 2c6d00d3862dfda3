#include "net/HostResolver.h"

#include <QHostInfo>
#include <QPointer>
#include <QTimer>

namespace HostResolver {

namespace {
Impl& injected() {
  static Impl impl;
  return impl;
}
}  // namespace

void lookup(const QString& name, QObject* context, Done done) {
  if (injected()) {
    // Answer from the event loop, as a real lookup does, so callers never
    // see their answer before the call that asked for it has returned.
    QPointer<QObject> guard(context);
    QTimer::singleShot(0, context, [name, guard, done = std::move(done)] {
      if (guard) injected()(name, guard, done);
    });
    return;
  }
  QHostInfo::lookupHost(name, context, [done = std::move(done)](const QHostInfo& info) {
    done(info.error() == QHostInfo::NoError ? info.addresses() : QList<QHostAddress>{});
  });
}

void setImplementation(Impl impl) { injected() = std::move(impl); }

}  // namespace HostResolver
