#pragma once
// The main window's side of the room's mouse handling, as the tests hold it:
// ticked menu items, the authoring selection and picture-drag record, the
// Operator menu's title, beeps, the status line, the connect window, the
// spot tip, cursors, pop-ups answered by a chooser and prop drags recorded.
// Added to whatever room host the test installed before.
#include "common/Globals.h"
#include "room/RoomHost.h"
#include "room/RoomInput.h"

#include <QImage>
#include <QSet>
#include <QStringList>

#include <functional>
#include <vector>

struct InputHost {
  QSet<QString> checked;
  bool authoring = false;
  qint64 selection = -1;
  QByteArray pictureRecord;
  QString operatorTitle = QStringLiteral("Operator");
  int beeps = 0;
  bool doubleClick = false;
  QStringList status;
  std::vector<qint64> connects;
  QStringList tips;
  std::vector<int> cursors;
  QStringList commands;
  int paintWindowRefreshes = 0;
  int authoringTicks = 0;
  struct Drag {
    QString text;
    QByteArray record;
    QByteArray during;  // the shared payload while the drag ran
    QSize picture;
  };
  std::vector<Drag> drags;
  // Every menu shown, and what the chooser picks (by text; empty: none).
  std::vector<RoomInput::Menu> menus;
  QString pick;

  void Install() {
    RoomHost host = RoomHosting::Host();
    host.MenuItemChecked = [this](const QString& item) {
      return checked.contains(item) || (item == QStringLiteral("OperatorAuthoring") && authoring);
    };
    host.isAuthoring = [this] { return authoring; };
    host.SelectedSpotIndex = [this] { return selection; };
    host.SetSelectedSpotIndex = [this](qint64 index) { selection = index; };
    host.CheckAuthoring = [this] {
      authoring = true;
      ++authoringTicks;
    };
    host.PictureDragRecord = [this] { return pictureRecord; };
    host.SetPictureDragRecord = [this](const QByteArray& record) { pictureRecord = record; };
    host.OperatorTitle = [this] { return operatorTitle; };
    host.SetOperatorTitle = [this](const QString& title) { operatorTitle = title; };
    host.Beep = [this] { ++beeps; };
    host.DoubleClicked = [this] { return doubleClick; };
    host.StatusMsg = [this](const QString& text) { status << text; };
    host.ShowConnect = [this](qint64 room) { connects.push_back(room); };
    host.SpotTip = [this](const QString&, const QString& text) { tips << text; };
    host.SetBGcursor = [this](int cursor) { cursors.push_back(cursor); };
    host.RunMenuCommand = [this](const QString& item) { commands << item; };
    host.RefreshPaintWindow = [this] { ++paintWindowRefreshes; };
    host.StartPropDrag = [this](const QImage& picture, const QString& text, const QByteArray& record) {
      drags.push_back({text, record, Globals::dragpropData, picture.size()});
    };
    RoomHosting::SetRoomHost(std::move(host));
    RoomInput::SetChooser([this](const RoomInput::Menu& menu) -> const RoomInput::MenuEntry* {
      menus.push_back(menu);
      return pick.isEmpty() ? nullptr : RoomInput::Find(menu, pick);
    });
  }
  static void Uninstall() {
    RoomInput::SetChooser({});
    RoomInput::SetCurrent({});
  }
  // The texts of a menu's entries.
  static QStringList texts(const RoomInput::Menu& menu) {
    QStringList all;
    for (const auto& entry : menu) all << entry.text;
    return all;
  }
};
