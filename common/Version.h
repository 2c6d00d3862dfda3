#pragma once
// The program's version in the forms other parts send or compare: the HTTP
// user agent, the two packed decimal version codes and the architecture.
#include <QString>

namespace Globals {

// A version as major.minor.bug-fix plus a non-release number.
struct VersionNumbers {
  int major = 0;
  int minor = 0;
  int bug = 0;
  int nonRelease = 0;
};

// The running program's version (the application object's numbers).
[[nodiscard]] VersionNumbers RunningVersion();

// "Quillhaven/" major.minor.bug-fix, the non-release number written right
// after the bug-fix number, then " (Windows) gzip". The identity stays as
// servers and the maker's services know it.
[[nodiscard]] QString UserAgent();
[[nodiscard]] QString UserAgent(const VersionNumbers& v);

// Major, minor, bug-fix padded to 4 digits, non-release padded to 2, read as
// one decimal number (50029000 for 5.0.290.0); compared with the version
// numbers of the maker's update, what's-new and settings data.
[[nodiscard]] qint64 AppVersionCode();
[[nodiscard]] qint64 AppVersionCode(const VersionNumbers& v);

// Major, minor, bug-fix padded to 3 digits and non-release unpadded, read as
// one decimal number (502900 for 5.0.290.0); sent to servers and scripts.
[[nodiscard]] qint64 AppVersionShort();
[[nodiscard]] qint64 AppVersionShort(const VersionNumbers& v);

// The build's architecture text.
[[nodiscard]] QString BuildArch();

}  // namespace Globals
