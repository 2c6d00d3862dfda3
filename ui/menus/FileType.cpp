#include "ui/menus/FileType.h"

#include <QHash>

namespace {

QHash<QString, std::shared_ptr<FileType>>& registry() {
  static QHash<QString, std::shared_ptr<FileType>> types;  // case-folded name to type
  return types;
}

}  // namespace

QStringList FileType::ExtensionList() const { return Extensions.split(u';', Qt::SkipEmptyParts); }

bool FileType::Matches(const QString& fileName) const {
  if (IsAnyFile()) return true;
  if (IsFolder()) return false;
  const QStringList extensions = ExtensionList();
  return std::any_of(extensions.cbegin(), extensions.cend(), [&fileName](const QString& extension) {
    return fileName.endsWith(extension, Qt::CaseInsensitive);
  });
}

QString FileType::NameFilter() const {
  if (IsFolder()) return {};
  if (IsAnyFile()) return Name + QStringLiteral(" (*)");
  QStringList patterns;
  for (const QString& extension : ExtensionList()) {
    patterns << u'*' + extension.toLower();
    if (extension.toUpper() != extension.toLower()) patterns << u'*' + extension.toUpper();
  }
  return Name + QStringLiteral(" (") + patterns.join(u' ') + u')';
}

QString FileType::ToText(const std::shared_ptr<FileType>& type) {
  if (!type) return {};
  const QString key = type->Name.toCaseFolded();
  if (!registry().contains(key)) registry().insert(key, type);
  return type->Name;
}

std::shared_ptr<FileType> FileType::Registered(const QString& name) { return registry().value(name.toCaseFolded()); }

int FileType::RegisteredCount() { return int(registry().size()); }
