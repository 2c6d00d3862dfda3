#include "graphics/ProjectPictures.h"

#include "graphics/PictureReader.h"

#include <QCoreApplication>
#include <QDir>

#include <array>

namespace ProjectPictures {
namespace {

enum Slot {
#define QH_PROJECT_PICTURE_SLOT(name, file) Slot_##name,
  QH_PROJECT_PICTURES(QH_PROJECT_PICTURE_SLOT)
#undef QH_PROJECT_PICTURE_SLOT
      kSlotCount
};

struct State {
  QString folder;  // empty: beside the program
  std::array<Picture, kSlotCount> pictures;
};

State& state() {
  static State s;
  return s;
}

Picture load(Slot slot, const char* file) {
  Picture& cached = state().pictures[slot];
  if (!cached) {
    const QImage image = PictureReader::read(QDir(Folder()).filePath(QLatin1String(file)));
    if (!image.isNull()) cached = std::make_shared<const MaskedPicture>(image);
  }
  return cached;
}

}  // namespace

#define QH_PROJECT_PICTURE_DEFINE(name, file) \
  Picture name() { return load(Slot_##name, file); }
QH_PROJECT_PICTURES(QH_PROJECT_PICTURE_DEFINE)
#undef QH_PROJECT_PICTURE_DEFINE

QString Folder() {
  if (!state().folder.isEmpty()) return state().folder;
  return QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("Project Pictures"));
}

void UseFolder(const QString& folder) {
  state().folder = folder;
  state().pictures = {};
}

}  // namespace ProjectPictures
