#include "room/RoomInput.h"

#include "common/Globals.h"
#include "room/ChatEnvironment.h"
#include "room/Main.h"
#include "room/RoomHost.h"
#include "room/RoomPasses.h"
#include "room/TheRoom.h"

#include <QAction>
#include <QApplication>
#include <QCursor>
#include <QDrag>
#include <QMenu>
#include <QMimeData>
#include <QPixmap>

#include <map>

namespace RoomInput {
namespace {

MouseEvent gCurrent;
Chooser gChooser;

// Builds the Qt menu; each action's data is the index of its entry in
// `entries`, so the stored entry, not its text, says what was picked.
void fill(QMenu& menu, const Menu& entries, std::map<QAction*, const MenuEntry*>& chosen) {
  const RoomHost& host = RoomHosting::Host();
  for (const MenuEntry& entry : entries) {
    if (entry.text == QStringLiteral("-") && entry.item.isEmpty()) {
      menu.addSeparator();
      continue;
    }
    QString caption = entry.text;
    bool checked = entry.checked;
    if (!entry.item.isEmpty()) {
      if (host.MenuItemCaption) caption = host.MenuItemCaption(entry.item);
      if (host.MenuItemChecked) checked = host.MenuItemChecked(entry.item);
    }
    // Server names reach these captions: an "&" is shown, never a mnemonic.
    caption.replace(u'&', QStringLiteral("&&"));
    if (!entry.shortcut.isEmpty()) caption += u'\t' + entry.shortcut;
    if (!entry.children.empty()) {
      QMenu* sub = menu.addMenu(caption);
      fill(*sub, entry.children, chosen);
      continue;
    }
    QAction* action = menu.addAction(caption);
    action->setCheckable(checked);
    action->setChecked(checked);
    action->setEnabled(entry.enabled);
    chosen[action] = &entry;
  }
}

}  // namespace

const MouseEvent& Current() { return gCurrent; }

bool MainAuthoring() {
  const auto& authoring = RoomHosting::Host().isAuthoring;
  return authoring && authoring();
}

bool Checked(const char* item) { return RoomPasses::MenuChecked(item); }

void Beep() {
  if (const auto& beep = RoomHosting::Host().Beep)
    beep();
  else
    QApplication::beep();
}

void SetSelection(qint64 index) {
  if (const auto& select = RoomHosting::Host().SetSelectedSpotIndex) select(index);
}

void UpdateEnvironment() {
  Main* main = Main::existing();
  const std::shared_ptr<TheRoom> room = main ? main->currentroom : nullptr;
  if (!room) return;
  room->PAINTrects.assign(1, 0);
  room->PAINTROOM();
}

qint64 ToRoom(qint64 v, float zoom) { return qint64(double(v) / double(zoom)); }
void SetCurrent(MouseEvent event) { gCurrent = event; }

void SetBGcursor(Cursor cursor) {
  if (const auto& set = RoomHosting::Host().SetBGcursor) {
    set(cursor);
    return;
  }
  Main* main = Main::existing();
  if (!main || !main->ChatEnvironment1 || !main->ChatEnvironment1->bg) return;
  static const Qt::CursorShape shapes[] = {Qt::ArrowCursor, Qt::PointingHandCursor, Qt::OpenHandCursor, Qt::CrossCursor,
                                           Qt::CrossCursor};
  const QCursor wanted(shapes[cursor]);
  QWidget* canvas = main->ChatEnvironment1->bg;
  if (canvas->cursor().shape() != wanted.shape()) canvas->setCursor(wanted);
}

const MenuEntry* PopUp(const Menu& menu) {
  if (gChooser) return gChooser(menu);
  QMenu popup;
  std::map<QAction*, const MenuEntry*> chosen;
  fill(popup, menu, chosen);
  QAction* picked = popup.exec(QCursor::pos());
  const auto found = chosen.find(picked);
  return found == chosen.end() ? nullptr : found->second;
}

void SetChooser(Chooser chooser) { gChooser = std::move(chooser); }

const MenuEntry* Find(const Menu& menu, const QString& text) {
  for (const MenuEntry& entry : menu) {
    if (entry.text == text && entry.children.empty()) return &entry;
    if (const MenuEntry* inner = Find(entry.children, text)) return inner;
  }
  return nullptr;
}

QByteArray PropRecord(quint8 origin, qint64 propId, quint32 checksum) {
  QByteArray record(9, '\0');
  record[0] = char(origin);
  const auto id = quint32(propId);
  for (int k = 0; k < 4; ++k) {
    record[1 + k] = char((id >> (8 * k)) & 0xFF);
    record[5 + k] = char((checksum >> (8 * k)) & 0xFF);
  }
  return record;
}

void DragProp(const QImage& picture, qint64 propId, const QByteArray& record) {
  Globals::dragpropData = record;
  // The record belongs to this drag only: a later drop of text from
  // elsewhere finds none.
  struct Forget {
    ~Forget() { Globals::dragpropData.clear(); }
  } forget;
  const QString text = QString::number(propId);
  if (const auto& start = RoomHosting::Host().StartPropDrag) {
    start(picture, text, record);
    return;
  }
  Main* main = Main::existing();
  if (!main) return;
  auto* drag = new QDrag(main);
  auto* data = new QMimeData;
  data->setText(text);
  data->setData(QString::fromLatin1(kPropMime), record);
  drag->setMimeData(data);
  if (!picture.isNull()) drag->setPixmap(QPixmap::fromImage(picture));
  drag->setDragCursor(QCursor(Qt::ClosedHandCursor).pixmap(), Qt::MoveAction);
  drag->exec(Qt::CopyAction | Qt::MoveAction, Qt::MoveAction);
}

}  // namespace RoomInput
