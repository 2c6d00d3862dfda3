// Presses on occupants and props: the own avatar's menu, another occupant's
// menu or whisper toggle, taking a worn prop off, and a loose prop's drag
// or menu.
#include "room/TheRoom.h"

#include "common/ByteBlock.h"
#include "common/CrashRing.h"
#include "common/DebugCategories.h"
#include "common/Pref.h"
#include "common/Strings.h"
#include "graphics/MyPicture.h"
#include "platform/keyboard/Keyboard.h"
#include "props/PropInfo.h"
#include "props/PropM.h"
#include "props/bag/PropBagHost.h"
#include "room/Main.h"
#include "room/RoomHost.h"
#include "room/RoomInput.h"
#include "room/RuzuduZizodezizi.h"
#include "room/UserInfo.h"

#include <cmath>

namespace {

const QColor kMenuLogColour(0, 255, 0);
constexpr QChar kGrave = u'`';

// The pictures of a prop drag show at the room's zoom.
QImage dragPicture(const std::shared_ptr<PropInfo>& prop, float zoom) {
  if (!prop->PROP) return {};
  const QImage picture = prop->PROP->RBPicture(true);
  const int w = int(double(prop->PROP->Width()) * zoom), h = int(double(prop->PROP->Height()) * zoom);
  if (picture.isNull() || w <= 0 || h <= 0 || zoom == 1.0F) return picture;
  return picture.scaled(w, h, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

// The drag starts from the main window, which the press came through, so
// it is shown already: it only comes to the front.
void bringMainWindowToFront() {
  Main* main = Main::existing();
  if (main && main->isVisible()) main->raise();
}

// Top-level entries of a menu, separators and submenus included.
QString menuCount(const RoomInput::Menu& menu) { return QString::number(menu.size()); }

}  // namespace

bool TheRoom::MouseDownSelf(qint64 x, qint64 y) {
  const std::shared_ptr<UserInfo> u = MouseOverUserINDEX(x, y);
  if (!u || u != currentUser || !RoomInput::Current().contextual) return false;
  const QString sep = QStringLiteral("-");
  RoomInput::Menu menu{{Strings::whispertoself()}};
  if (RoomInput::Checked("OptionsOperator")) menu.push_back({Strings::getmyowninfo()});
  const auto item = [](const char* name) {
    RoomInput::MenuEntry entry{QString::fromLatin1(name)};
    entry.item = entry.text;
    return entry;
  };
  menu.insert(menu.end(), {{sep},
                           {Strings::acceptavatar()},
                           item("FileSaveAvatartoBag"),
                           {Strings::showcurrentavatar()},
                           {Strings::lockavatar(), Pref::lockavatar},
                           {sep},
                           item("WindowSmiley"),
                           item("WindowAvatarMacros"),
                           item("OptionsPropWindow"),
                           {sep},
                           item("ViewShowNames"),
                           item("AvatarsChangeAvatarName")});
  if (lastDecoID > 0) {
    const auto& needsSaving = RoomHosting::Host().DecorationNeedsSaving;
    if (needsSaving && needsSaving(lastDecoID)) menu.push_back({Strings::savedecoration()});
    menu.push_back({Strings::removedecoration()});
  }
  const RoomInput::MenuEntry* picked = RoomInput::PopUp(menu);
  if (!picked || mDestroyed) return true;
  const RoomHost& host = RoomHosting::Host();
  if (!picked->item.isEmpty()) {
    if (host.RunMenuCommand) host.RunMenuCommand(picked->item);
    return true;
  }
  const QString& t = picked->text;
  if (t == Strings::whispertoself()) {
    if (currentUser) AddWhisperUser(currentUserId, currentUser->name);
  } else if (t == Strings::getmyowninfo()) {
    if (currentUser && host.RequestUserDetails) host.RequestUserDetails(*this, currentUserId, currentUser->name);
  } else if (t == Strings::acceptavatar()) {
    sendXtlk(QString(kGrave) + QStringLiteral("accept"), currentUserId);
  } else if (t == Strings::lockavatar()) {
    Pref::lockavatar = !Pref::lockavatar;
  } else if (t == Strings::removedecoration()) {
    if (Pref::currentDecorationID > 0) {
      Pref::currentDecorationID = 0;
      lastDecoID = 0;
      if (currentUser) currentUser->currentDecorationID = 0;
      broadcastDecoToRoom();
      logmsg(QStringLiteral("Decoration cleared"), 0xCC0000);
      forceRoomRepaintNow();
    }
  } else if (t == Strings::savedecoration()) {
    const bool saved = host.SaveCurrentlyWornDecoration && host.SaveCurrentlyWornDecoration();
    if (saved)
      logmsg(QStringLiteral("Decoration saved."), 0x00CC00);
    else
      logmsg(QStringLiteral("Could not save decoration (no image data cached yet)."), 0xCC0000);
  } else if (t == Strings::showcurrentavatar()) {
    if (host.RunMenuCommand) host.RunMenuCommand(QStringLiteral("ViewShowCurrentAvatar"));
  }
  return true;
}

bool TheRoom::MouseDownUser(qint64 x, qint64 y) {
  const std::shared_ptr<UserInfo> u = MouseOverUserINDEX(x, y);
  if (!u || u == currentUser) return false;
  if (RoomInput::Current().contextual)
    MENUopenuser(u->userid, u->name);
  else
    AddWhisperUser(u->userid, u->name);
  return true;
}

void TheRoom::MENUopenuser(qint64 uid, const QString& name) {
  const QString sep = QStringLiteral("-");
  const bool operatorRights = RoomInput::Checked("OptionsOperator");
  const auto command = [](const char* word) { return RoomInput::MenuEntry{QString(kGrave) + QLatin1String(word)}; };
  RoomInput::Menu menu;
  RoomInput::MenuEntry whisper;
  if (multiWhisperOn && HasWhisperTargets() && IsWhisperTarget(uid))
    whisper.text = Strings::removefromgrouppm() + u' ' + name;
  else if (multiWhisperOn && HasWhisperTargets())
    whisper.text = Strings::addtomultiwhisper() + u' ' + name;
  else
    whisper.text = Strings::whisperto() + u' ' + name;
  whisper.checked = IsWhisperTarget(uid);
  menu.push_back(whisper);
  menu.push_back({sep});
  if (const auto occupant = getUser(uid)) {
    menu.push_back({Strings::propmute(), occupant->propmuted});
    menu.push_back({sep});
  }
  menu.push_back({Strings::offeravatar()});
  menu.push_back({Strings::acceptavatar()});
  if (Pref::currentDecorationID > 0) menu.push_back({Strings::offerdecoration()});
  menu.push_back({sep});
  if (operatorRights)
    menu.insert(menu.end(), {{Strings::getuserdetails()}, command("list -o -k"), command("list -o -p"), {sep}});
  RoomInput::MenuEntry others{Strings::othercommands()};
  others.children = {command("mute"), command("unmute"), {sep}, command("hidefrom"), command("unhidefrom")};
  if (operatorRights)
    others.children.insert(others.children.end(), {{sep},
                                                   command("gag"),
                                                   command("ungag"),
                                                   {sep},
                                                   command("propgag"),
                                                   command("unpropgag"),
                                                   {sep},
                                                   command("pin"),
                                                   command("unpin"),
                                                   {sep},
                                                   command("kill")});
  menu.push_back(std::move(others));

  Globals::DebugLogCat(
      Globals::DebugCat::UI,
      QStringLiteral("[USERMENU] popup items=") + menuCount(menu) + QStringLiteral(" uid=") + QString::number(uid),
      kMenuLogColour);
  const RoomInput::MenuEntry* picked = RoomInput::PopUp(menu);
  Globals::DebugLogCat(
      Globals::DebugCat::UI,
      QStringLiteral("[USERMENU] popup closed, picked=") + (picked ? picked->text : QStringLiteral("(nothing)")),
      kMenuLogColour);
  if (!picked || mDestroyed) return;
  // The occupant may have left while the menu was open.
  const std::shared_ptr<UserInfo> occupant = getUser(uid);
  const QString& t = picked->text;
  if (t == Strings::propmute() && occupant) {
    occupant->propmuted = !occupant->propmuted;
    RoomInput::UpdateEnvironment();
  } else if (t == Strings::getuserdetails()) {
    if (const auto& details = RoomHosting::Host().RequestUserDetails) details(*this, uid, name);
  } else if (t.startsWith(Strings::whisperto()) || t.startsWith(Strings::addtomultiwhisper()) ||
             t.startsWith(Strings::removefromgrouppm())) {
    AddWhisperUser(uid, name);
  } else if (t == Strings::offeravatar()) {
    sendWhisper(currentUserId, uid, QString(kGrave) + QStringLiteral("offer"));
  } else if (t == Strings::offerdecoration()) {
    if (lastDecoID > 0 && currentUserId != 0 && uid != 0 && uid != currentUserId) {
      ByteBlock target(4);
      target.LittleEndian = servertype;
      target.setInt32Value(0, qint32(uid));
      sendBlow(0, false, currentUserId, target.Bytes(), FourLetterCode("offe"), QByteArray::number(lastDecoID));
      logmsg(Strings::decoOfferSent().replace(QStringLiteral("%1"), QStringLiteral("1")), 0x00CC00);
    }
  } else if (t == Strings::acceptavatar()) {
    sendXtlk(QString(kGrave) + QStringLiteral("accept"), currentUserId);
  } else if (t.startsWith(kGrave)) {
    sendWhisper(currentUserId, uid, t);
    if (t == QString(kGrave) + QStringLiteral("mute") && occupant) BUBBLEpopUserBubbles(occupant);
  }
}

bool TheRoom::MouseDownProp(qint64 x, qint64 y) {
  if (lockUserProps) return false;
  const std::shared_ptr<PropInfo> prop = MouseOverProp(x, y);
  if (!prop || !currentUser || RoomInput::Current().contextual) return false;
  const QByteArray record = RoomInput::PropRecord(0, prop->ID, prop->CRC);
  if (!Keyboard::AsyncOptionKey()) currentUser->RemoveProp(prop->ID);
  bringMainWindowToFront();
  RoomInput::DragProp(dragPicture(prop, zoom), prop->ID, record);
  return true;
}

bool TheRoom::MouseDownLooseProp(qint64 x, qint64 y) {
  const bool contextual = RoomInput::Current().contextual || Keyboard::AsyncControlKey();
  const qint64 i = MouseOverLooseProp(x, y, contextual);
  if (i <= 0) return false;
  const std::shared_ptr<PropInfo> prop = PropM::PROPfind(loosepropsid[std::size_t(i)], 0);
  if (!prop) return false;
  if (contextual) {
    MENUopenlooseprop(x, y, i);
    return true;
  }
  // The origin names the loose prop to move; with Alt held, or past what
  // one byte can name apart from the bag's 255, the drop makes a copy.
  const quint8 origin = Keyboard::AsyncOptionKey() || i >= 255 ? 0 : quint8(i);
  const QByteArray record = RoomInput::PropRecord(origin, prop->ID, prop->CRC);
  bringMainWindowToFront();
  RoomInput::DragProp(dragPicture(prop, zoom), prop->ID, record);
  return true;
}

void TheRoom::MENUopenlooseprop(qint64 x, qint64 y, qint64 index) {
  Q_UNUSED(x);
  Q_UNUSED(y);
  const QString sep = QStringLiteral("-");
  const RoomInput::Menu menu{{Strings::copyprop()},    {Strings::takeprop()},    {sep},
                             {Strings::copyandwear()}, {Strings::takeandwear()}, {sep},
                             {Strings::deleteprop()}};
  const RoomInput::MenuEntry* picked = RoomInput::PopUp(menu);
  if (!picked || mDestroyed) return;
  // The lists as they are now decide: the prop may have gone meanwhile.
  if (index < 1 || index >= qint64(loosepropsid.size()) || index >= qint64(loosepropscrc.size())) return;
  const qint64 at = PropM::FindBagProp(qint32(loosepropsid[std::size_t(index)]), loosepropscrc[std::size_t(index)]);
  if (at < 0 || at >= qint64(PropM::PBid.size()) || at >= qint64(PropM::PBcrc.size())) return;
  const qint64 bagId = PropM::PBid[std::size_t(at)];
  const quint32 bagCrc = PropM::PBcrc[std::size_t(at)];
  const QString& t = picked->text;
  const bool take = t == Strings::takeprop() || t == Strings::takeandwear();
  const bool wear = t == Strings::copyandwear() || t == Strings::takeandwear();
  const bool keep = t != Strings::deleteprop();
  if (take || t == Strings::deleteprop()) sendPropDelete(index - 1);
  if (wear) DaveveViridaz->DONPROP(bagId);
  if (keep && PropM::PropBagSaveFav(bagId, bagCrc, true)) PropM::updatepropwindow();
}
