#include "app/RoomInputHookup.h"

#include "room/Main.h"
#include "room/RoomHost.h"
#include "services/Declares.h"
#include "ui/menus/MenuBarView.h"
#include "ui/menus/MenuDispatch.h"
#include "ui/menus/MenuItem.h"

#include <QApplication>

namespace RoomInputHookup {
namespace {

// The main window's menu item of that name, or none.
MenuItem* item(const QString& name) {
  const Main* main = Main::existing();
  return main ? MenuBarView::FindItem(main, name) : nullptr;
}

bool ticked(const QString& name) {
  const MenuItem* found = item(name);
  return found && found->Checked();
}

}  // namespace

void Install(RoomHost& host) {
  host.MenuItemChecked = ticked;
  host.isAuthoring = [] { return ticked(QStringLiteral("OperatorAuthoring")); };
  host.SelectedSpotIndex = [] {
    const MenuItem* authoring = item(QStringLiteral("OperatorAuthoring"));
    return authoring && authoring->Tag().isValid() ? authoring->Tag().toLongLong() : qint64(-1);
  };
  host.SetSelectedSpotIndex = [](qint64 index) {
    if (MenuItem* authoring = item(QStringLiteral("OperatorAuthoring"))) authoring->SetTag(index);
  };
  host.CheckAuthoring = [] {
    if (MenuItem* authoring = item(QStringLiteral("OperatorAuthoring"))) authoring->SetChecked(true);
  };
  host.PictureDragRecord = [] {
    const MenuItem* drag = item(QStringLiteral("OperatorDragImages"));
    return drag ? drag->Tag().toByteArray() : QByteArray();
  };
  host.SetPictureDragRecord = [](const QByteArray& record) {
    if (MenuItem* drag = item(QStringLiteral("OperatorDragImages"))) drag->SetTag(record);
  };
  host.OperatorTitle = [] {
    const MenuItem* menu = item(QStringLiteral("oper"));
    return menu ? menu->Text() : QString();
  };
  host.SetOperatorTitle = [](const QString& title) {
    if (MenuItem* menu = item(QStringLiteral("oper"))) menu->SetText(title);
  };
  host.Beep = [] { QApplication::beep(); };
  host.DoubleClicked = [] { return Declares::DoubleClicked(); };
  host.StatusMsg = [](const QString& text) {
    if (Main* main = Main::existing()) main->setStatusMsg(text);
  };
  host.MenuItemCaption = [](const QString& name) {
    const MenuItem* found = item(name);
    return found ? found->Text() : name;
  };
  host.RunMenuCommand = [](const QString& name) {
    if (MenuItem* found = item(name)) MenuDispatch::Choose(*found, Main::existing());
  };
}

}  // namespace RoomInputHookup
