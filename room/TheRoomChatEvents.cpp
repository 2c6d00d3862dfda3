// The room's side of the chat and room script events: the event's data is
// put where the script host reads it, the spot scripts run before the
// user's own script, and what a script may change is taken back.
#include "room/RuzuduZizodezizi.h"
#include "room/TheRoom.h"
#include "room/UserInfo.h"

void TheRoom::runscriptINCHAT(QString& text, qint64 userId, bool whisper) {
  chatstr = text;
  tempInt = userId;
  iswhisper = whisper ? 1 : 0;
  DaveveViridaz->triggerHotspotEvents(QStringLiteral("INCHAT"));
  // The own script's WHOCHAT names the speaker whatever the spots did.
  tempInt = userId;
  DaveveViridaz->triggerCyborgEvent(QStringLiteral("INCHAT"));
  text = chatstr;
}

void TheRoom::runscriptOUTCHAT(QString& text) {
  chatstr = text;
  tempInt = currentUserId;
  DaveveViridaz->triggerHotspotEvents(QStringLiteral("OUTCHAT"));
  DaveveViridaz->triggerCyborgEvent(QStringLiteral("OUTCHAT"));
  text = chatstr;
  outchatNav = navInProgress;
}

void TheRoom::runscriptLOCK() { DaveveViridaz->triggerHotspotEvents(QStringLiteral("LOCK")); }

void TheRoom::runscriptUNLOCK() { DaveveViridaz->triggerHotspotEvents(QStringLiteral("UNLOCK")); }

void TheRoom::runscriptSIGNON() {
  DaveveViridaz->triggerHotspotEvents(QStringLiteral("SIGNON"));
  DaveveViridaz->triggerCyborgEvent(QStringLiteral("SIGNON"));
}

void TheRoom::runscriptUSERENTER(qint64 userId) {
  tempInt = userId;
  DaveveViridaz->triggerHotspotEvents(QStringLiteral("USERENTER"));
  tempInt = userId;
  DaveveViridaz->triggerCyborgEvent(QStringLiteral("USERENTER"));
}

void TheRoom::runscriptUSERMOVE(const std::shared_ptr<UserInfo>& occupant) {
  tempInt = occupant->userid;
  DaveveViridaz->triggerHotspotEvents(QStringLiteral("USERMOVE"));
  tempInt = occupant->userid;
  DaveveViridaz->triggerCyborgEvent(QStringLiteral("USERMOVE"));
}
