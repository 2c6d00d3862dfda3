#pragma once
// Connects the widget-free diagnostics (debug log, crash ring, memory line,
// beta log, packet log) to the main window, the debug consoles and the
// script-errors window.
namespace DiagnosticsHookup {

// Installs the callbacks; the start-up calls it before anything logs.
void Install();

}  // namespace DiagnosticsHookup
