#include "ui/PrefToolbar.h"

#include "common/BinaryStream.h"
#include "common/Files.h"
#include "common/PrefFiles.h"
#include "common/PrefsFolder.h"
#include "common/Strings.h"

#include <QDir>
#include <QFile>

namespace Pref {
namespace {

struct Button {
  const char* id;
  QString (*caption)(QStringView);
};

const Button kButtons[] = {
    {"back", Strings::goback},
    {"forward", Strings::goforward},
    {"userlist", Strings::userlist},
    {"roomlist", Strings::roomlist},
    {"browser", Strings::livedirectory},
    {"sounds", Strings::sounds},
    {"smiley", Strings::smileyfaces},
    {"paint", Strings::draw},
    {"logicon", Strings::log},
    {"door", Strings::toggledoors},
    {"nametagson", Strings::togglenames},
    {"propbag", Strings::propwindow},
    {"trash", Strings::proptrash},
    {"ipteditor", Strings::editcyborg},
    {"author", Strings::authoringmode},
    {"preferences", Strings::options},
    {"home", Strings::home},
    {"chatarchive", Strings::chatlogarchive},
    {"zoomout", Strings::smaller},
    {"zoomin", Strings::larger},
    {"translate", Strings::translate_menu},
    {"decos", Strings::decorationbag},
};

const char* const kDefaultLayout[] = {"back",   "forward", "-",     "userlist", "roomlist",   "browser",
                                      "sounds", "paint",   "-",     "door",     "nametagson", "~",
                                      "smiley", "propbag", "decos", "-",        "preferences"};

bool isSpacer(const QString& id) {
  return id == QLatin1String("-") || id == QLatin1String(" ") || id == QLatin1String("~");
}

}  // namespace

QMap<QString, QString> ToolbarButtonList() {
  QMap<QString, QString> out;
  for (const auto& b : kButtons) out.insert(b.caption({}), QString::fromLatin1(b.id));
  return out;
}

QString ToolbarIconList(const QString& id) {
  for (const auto& b : kButtons) {
    if (id == QLatin1String(b.id)) return b.caption({});
  }
  return id;
}

void ToolbarLoad(std::vector<tBarItem>& buttons) {
  // Loading again (the toolbar shown while it has no height) must not
  // double the entries.
  buttons.clear();
  const QString folder = Globals::PrefsFolderForApp().NativePath();
  QFile f(QDir(folder).filePath(QStringLiteral("Tool Bar2")));
  if (!folder.isEmpty() && f.open(QIODevice::ReadOnly)) {
    BinaryReadStream r(f.readAll());
    while (!r.AtEnd()) {
      const QString id = QString::fromUtf8(r.ReadPString());
      buttons.emplace_back(ToolbarIconList(id), id);
    }
  }
  if (buttons.empty()) ToolbarReset(buttons);
}

void ToolbarReset(std::vector<tBarItem>& buttons) {
  buttons.clear();
  for (const char* id : kDefaultLayout) {
    const QString text = QString::fromLatin1(id);
    if (isSpacer(text))
      buttons.emplace_back(text, QString());
    else
      buttons.emplace_back(ToolbarIconList(text), text);
  }
}

void ToolbarSave(const std::vector<tBarItem>& buttons) {
  const QString folder = Globals::PrefsFolderForApp().NativePath();
  if (folder.isEmpty()) return;
  QDir().mkpath(folder);
  BinaryWriteStream w;
  for (const auto& item : buttons) w.WritePString(item.iconname);
  WriteAndSwap(QDir(folder).filePath(QStringLiteral("Tool Bar2.tmp")), w.Bytes(), true);
}

}  // namespace Pref
