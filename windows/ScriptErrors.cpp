#include "windows/ScriptErrors.h"

#include "ui/ChatLog.h"
#include "windows/PanelWindow.h"

ScriptErrors::ScriptErrors() : edtScriptErrorssLog(new ChatLog(this)) {
  PanelWindow::Fill(*this, edtScriptErrorssLog, QStringLiteral("Script Errors"), QSize(560, 360));
}

ScriptErrors::~ScriptErrors() = default;

ScriptErrors* ScriptErrors::instance() {
  QPointer<ScriptErrors>& window = PanelWindow::The<ScriptErrors>();
  if (!window) window = new ScriptErrors();
  return window;
}

ScriptErrors* ScriptErrors::existing() { return PanelWindow::The<ScriptErrors>(); }
