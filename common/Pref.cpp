#include "common/Pref.h"

#include "common/AppInfo.h"
#include "common/StringUtils.h"
#include "common/Version.h"

#include <QRandomGenerator>

namespace Pref {
namespace {

struct BrowserEmulation {
  std::int64_t mode = 0;
  QString agent;
};

BrowserEmulation& browserEmulation() {
  static BrowserEmulation state;
  return state;
}

}  // namespace

void IEbrowser(std::int64_t mode) { browserEmulation().mode = mode; }
std::int64_t BrowserMode() { return browserEmulation().mode; }
void SetBrowserUA(const QString& agent) { browserEmulation().agent = agent; }
QString BrowserUA() { return browserEmulation().agent; }

QString nametext() {
  if (nametextAry.isEmpty()) return AppInfo::ProductName() + QStringLiteral(" User");
  return nametextAry.first();
}

void setNametext(const QString& name) {
  nametextAry.removeAll(name);
  if (!name.isEmpty()) nametextAry.prepend(name);
  while (nametextAry.size() > 10) nametextAry.removeLast();
}

QByteArray nametextLoadSave() {
  QByteArray out;
  for (const QString& name : nametextAry) {
    const QByteArray p = StringUtils::makePstring(StringUtils::trunkUnicode(name, 255).toUtf8());
    if (out.size() + p.size() > 255) break;
    out += p;
  }
  return out;
}

void setNametextLoadSave(const QByteArray& packed) {
  qsizetype i = 0;
  while (i < packed.size()) {
    const qsizetype len = std::uint8_t(packed[i]);
    nametextAry.append(QString::fromUtf8(packed.mid(i + 1, len)));
    i += 1 + len;
  }
}

void EnsureClientIds() {
  for (QByteArray* block : {&clientIdA, &clientIdB}) {
    if (block->size() == 8) continue;
    QByteArray fresh(8, Qt::Uninitialized);
    QRandomGenerator::system()->fillRange(reinterpret_cast<quint32*>(fresh.data()), 2);
    *block = fresh;
  }
}

std::int64_t versionNumber() { return Globals::AppVersionCode(); }

void resetToInitialValues() {
#define QH_PREF_RESET(T, N, ...) N = __VA_ARGS__;
  QH_PREF_SETTINGS(QH_PREF_RESET)
#undef QH_PREF_RESET
}

}  // namespace Pref
