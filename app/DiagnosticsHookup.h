#pragma once
// Connects the widget-free diagnostics (debug log, crash ring, memory line,
// stall watch, beta log, packet log) to the main window and its rooms, the
// props, the HTTP requests held in flight, the performance log, the debug
// consoles and the script-errors window.
namespace DiagnosticsHookup {

// Installs the callbacks; the start-up calls it before anything logs.
void Install();

}  // namespace DiagnosticsHookup
