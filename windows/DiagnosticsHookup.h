#pragma once
// Connects the widget-free diagnostics (debug log, crash ring, memory line,
// beta log) to the main window and the debug consoles.
namespace DiagnosticsHookup {

// Installs the callbacks; the start-up calls it before anything logs.
void Install();

}  // namespace DiagnosticsHookup
