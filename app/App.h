#pragma once
// The application object: version numbers, the program's folders and the
// application-wide state the rest of the program reads. The opening
// sequence fills the folders.
#include <QMap>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>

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

  // The single-instance step of the opening. The copy that obtains the
  // lock "<product name> 3" in the user's runtime folder is the running copy:
  // it sets `mainapp`, listens on the channel and goes on starting (true).
  // A copy that finds the lock held hands the "vivivu://" address among
  // `arguments` (QCoreApplication::arguments()) to the running copy, waiting
  // at most 5 s for its answer, or nothing when there is none; it returns
  // false and ends without a window. When the lock cannot be used at all,
  // the copy runs unguarded (true, not listening).
  static bool OpenSingleInstance(const QStringList& arguments);
  // Lets go of the channel and the lock (at quit; tests start over with it).
  static void CloseSingleInstance();
  // True in the copy that holds the single-instance lock and listens.
  static inline bool mainapp = false;

  // The resource folder "Interface Graphics" beside the program.
  [[nodiscard]] static QString ResourceFiles();

  // The product name, "Quillhaven".
  [[nodiscard]] static QString ProductName() { return QStringLiteral("Quillhaven"); }

  // The name directory: server address (host:port) to the address to
  // connect to instead. Unset until the settings load it.
  static inline std::optional<QMap<QString, QString>> pdns;
  static inline std::int64_t pdnsMtime = 0;

  // The browser emulation mode of the older embedded browser; kept only,
  // since the web views here have no such mode and no registry.
  static void IEbrowser(std::int64_t mode) { sBrowserMode = mode; }
  [[nodiscard]] static std::int64_t BrowserMode() { return sBrowserMode; }
  // The user-agent text the embedded web views present; empty: their own.
  static void SetBrowserUA(const QString& agent) { sBrowserUA = agent; }
  [[nodiscard]] static QString BrowserUA() { return sBrowserUA; }

 private:
  static inline QString sUserSupport;
  static inline std::int64_t sBrowserMode = 0;
  static inline QString sBrowserUA;
};
