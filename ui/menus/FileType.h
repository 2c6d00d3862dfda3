#pragma once
// A file type of the open and save dialogs and of drop targets: a name and
// the extensions it stands for. The program keeps a registry of the types by
// name, so a dialog filter may name a type by its name alone. Types are
// matched by extension ignoring case, never by content: whoever opens a file
// of a picture type still decodes it under the picture rules.
#include <QString>
#include <QStringList>

#include <memory>

class FileType final {
 public:
  QString Name;
  QString Extensions;  // each with its leading dot, joined by ";"
  QString MacType;     // four-character codes, kept only
  QString MacCreator;
  QString MIMEType;
  QString UTI;
  QString ConformsTo;
  bool Imported = false;

  // The extensions one by one; none for an empty list.
  [[nodiscard]] QStringList ExtensionList() const;
  // True for the type that stands for any file: it lists no extension.
  [[nodiscard]] bool IsAnyFile() const { return Extensions.isEmpty(); }
  // True for the type that stands for a folder: its one extension is ".".
  [[nodiscard]] bool IsFolder() const { return Extensions == QLatin1String("."); }
  // True when the file name ends in one of the extensions, ignoring case; any
  // name for IsAnyFile, none for IsFolder (a folder is chosen, not matched).
  [[nodiscard]] bool Matches(const QString& fileName) const;
  // The QFileDialog name filter: "Images (*.png *.PNG …)", each pattern in
  // lower and upper case because some desktops' dialogs match case-
  // sensitively; "All Files (*)"; empty for the folder type.
  [[nodiscard]] QString NameFilter() const;

  // Registers the type under its name unless it is registered already, and
  // gives its name: what a dialog that names the type by text receives.
  [[nodiscard]] static QString ToText(const std::shared_ptr<FileType>& type);
  // The type registered under that name (ignoring case), or nullptr.
  [[nodiscard]] static std::shared_ptr<FileType> Registered(const QString& name);
  // How many types are registered.
  [[nodiscard]] static int RegisteredCount();
};
