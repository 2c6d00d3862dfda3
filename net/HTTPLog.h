#pragma once
// The transport's lines in the diagnostics log (category NET). URLs are
// written without their query and fragment, which may carry keys.
#include <QString>

namespace HTTPLog {

// scheme://host[:port]/path of a URL, or the text up to a "?" or "#".
[[nodiscard]] QString safeUrl(const QString& url);

// Starts and routine lines.
void green(const QString& text);
// Failures of the HTTPS path.
void orange(const QString& text);
// Messages of the re-entry depth guard.
void red(const QString& text);

}  // namespace HTTPLog
