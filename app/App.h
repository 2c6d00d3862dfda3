#pragma once
// The application object: version numbers, the program's folders and the
// application-wide state the rest of the program reads. The opening
// sequence fills the folders.
#include <QString>

class App final {
 public:
  // The version delivered: 5.0.290, non-release 0.
  static constexpr int MajorVersion = 5;
  static constexpr int MinorVersion = 0;
  static constexpr int BugVersion = 290;
  static constexpr int NonReleaseVersion = 0;

  // The per-user data folder: "Quillhaven" in the user's Documents folder
  // (home when there is none, never the program's own folder), created when
  // missing. Empty until SetUpUserSupport() has run.
  [[nodiscard]] static QString UserSupport() { return sUserSupport; }
  // Finds (and creates) the per-user data folder; returns it, empty when it
  // cannot be created.
  static QString SetUpUserSupport();

  // The resource folder "Interface Graphics" beside the program.
  [[nodiscard]] static QString ResourceFiles();

 private:
  static inline QString sUserSupport;
};
