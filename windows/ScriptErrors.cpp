#include "windows/ScriptErrors.h"

#include "ui/ChatLog.h"

#include <QPointer>
#include <QVBoxLayout>

namespace {
QPointer<ScriptErrors>& theWindow() {
  static QPointer<ScriptErrors> window;
  return window;
}
}  // namespace

ScriptErrors::ScriptErrors() : edtScriptErrorssLog(new ChatLog(this)) {
  setWindowTitle(QStringLiteral("Script Errors"));
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(edtScriptErrorssLog);
  resize(560, 360);
}

ScriptErrors::~ScriptErrors() = default;

ScriptErrors* ScriptErrors::instance() {
  if (!theWindow()) theWindow() = new ScriptErrors();
  return theWindow();
}

ScriptErrors* ScriptErrors::existing() { return theWindow(); }
