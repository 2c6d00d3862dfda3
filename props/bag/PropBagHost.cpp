// The installed host of the prop bag store.
#include "props/bag/PropBagHost.h"

#include "common/CrashRing.h"
#include "common/DebugCategories.h"

#include <QColor>

namespace PropM {

namespace {

PropBagHost& host() {
  static PropBagHost installed;
  return installed;
}

}  // namespace

void SetPropBagHost(PropBagHost newHost) { host() = std::move(newHost); }

const PropBagHost& CurrentPropBagHost() { return host(); }

bool PropEditorInUse() {
  if (!host().propEditorOpen || !host().propEditorOpen()) return false;
  BagBeep();
  if (host().showPropEditor) host().showPropEditor();
  return true;
}

void updatepropwindow() {
  if (host().refreshPropWindow) host().refreshPropWindow(false);
}

void BagMessage(const QString& text) {
  if (host().showMessage)
    host().showMessage(text);
  else
    Globals::DebugLogCat(Globals::DebugCat::UI, QStringLiteral("[PROPBAG] ") + text, QColor(0xCC, 0, 0));
}

void BagBeep() {
  if (host().beep) host().beep();
}

void BagProgressShow(const QString& message) {
  if (host().progressShow) host().progressShow();
  BagProgressMessage(message);
}

void BagProgressMessage(const QString& message) {
  if (host().progressMessage) host().progressMessage(message);
}

void BagProgressStep() {
  if (host().progressStep) host().progressStep();
}

void BagProgressMaximum(double maximum) {
  if (host().progressMaximum) host().progressMaximum(maximum);
}

void BagProgressValue(double value) {
  if (host().progressValue) host().progressValue(value);
}

void BagProgressClose() {
  if (host().progressClose) host().progressClose();
}

void BagRoomLog(const QString& text, const QColor& colour) {
  if (host().roomLog)
    host().roomLog(text, colour);
  else
    Globals::DebugLogCat(Globals::DebugCat::UI, QStringLiteral("[purge] ") + text, colour);
}

}  // namespace PropM
