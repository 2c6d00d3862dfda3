#include "common/Placeholders.h"
#include "common/Strings.h"
#include "common/StringsRows.h"

#include <QLocale>
#include <QSet>

#include <gtest/gtest.h>

#include <iterator>

namespace {

using Accessor = QString (*)(QStringView);

struct Expected {
  const char* key;
  Accessor accessor;
  const char16_t* text;
};

// Rows across the whole table: the first and last key of every block, texts
// with placeholders, quotes, characters beyond ASCII, doubled and leading
// blanks, line breaks, typos kept as shipped, and the keys other modules
// were promised before their own rows existed.
const Expected kSamples[] = {
    {"aboutquillhaven", &Strings::aboutquillhaven, u"About Quillhaven"},
    {"animImportAutoBtn", &Strings::animImportAutoBtn, u"Auto (75 frames)"},
    {"anim_cache_confirm_all_msg", &Strings::anim_cache_confirm_all_msg,
     u"This deletes the cached animation frames for ALL servers. The next visit to each room will "
     u"decode again from the source .webp (slower, but the source files themselves are not "
     u"touched).\n\nContinue?"},
    {"anim_cache_dialog_total_fmt", &Strings::anim_cache_dialog_total_fmt, u"Total: %1 across %2 servers"},
    {"areyousuredeletecategory", &Strings::areyousuredeletecategory,
     u"Are you sure you want to delete the selected catagory?  All of its props will be erased "
     u"permanently."},
    {"authautomatic", &Strings::authautomatic, u"Logged in using saved access credentials"},
    {"auto", &Strings::auto_, u"Auto"},
    {"autolistlogons", &Strings::autolistlogons, u"Auto `list logons"},
    {"bag_chat_dupe_skipped", &Strings::bag_chat_dupe_skipped, u"\u274C  That prop is already saved in that bag"},
    {"bag_chat_restore_cancel_name_fmt", &Strings::bag_chat_restore_cancel_name_fmt,
     u"\u2699\uFE0F  Restore canceled: backup '%1' not found"},
    {"bag_full_msg", &Strings::bag_full_msg,
     u"\u26A0\uFE0F  Your prop bag is full (4 GB): new props are no longer saved to it. To make "
     u"room, delete props you no longer use, then run %1."},
    {"bag_last_backup_date_only", &Strings::bag_last_backup_date_only, u"Last backup: %1"},

    {"bag_last_backup_fmt", &Strings::bag_last_backup_fmt, u"Last backup: %1  \u00B7  Backups folder: %2 MB"},
    {"cannotdeletecurrentlyused", &Strings::cannotdeletecurrentlyused,
     u"cannot be deleted, probably because it is currently in use."},
    {"connectionwasclosed", &Strings::connectionwasclosed, u"Connection was closed."},
    {"crashdlg_send_with_note", &Strings::crashdlg_send_with_note, u"Send with a note\u2026"},
    {"currentpropcategory", &Strings::currentpropcategory, u"Current Prop Category"},

    {"currenttoolbarbuttons", &Strings::currenttoolbarbuttons, u"Current toolbar buttons"},
    {"debug_find_count", &Strings::debug_find_count, u"%1 of %2 lines"},
    {"decoid_copied", &Strings::decoid_copied, u"\U0001F4CB  The deco ID %1 was copied to your clipboard."},
    {"default", &Strings::default_, u"Default"},
    {"delete", &Strings::delete_, u"Delete"},
    {"disableGPUrendering", &Strings::disableGPUrendering, u"Disable Hardware Acceleration"},
    {"disableGPUrenderingTip", &Strings::disableGPUrenderingTip,
     u"Legacy option for old Internet Explorer / Trident web renderer. Does NOT affect the new "
     u"WebView2 engine (use 'Use software rendering for web embeds' below for that). Safe to leave "
     u"off on modern systems."},
    {"editcyborg", &Strings::editcyborg, u"Edit Cyborg"},

    {"editscript", &Strings::editscript, u"Edit Script..."},
    {"discordInVivivu", &Strings::discordInVivivu, u"In %1"},
    {"dontsave", &Strings::dontsave, u"Don't Save"},
    {"export", &Strings::export_, u"Export"},
    {"ihaventsetprofile", &Strings::ihaventsetprofile, u"I havent set my profile yet."},
    {"lbl_rank", &Strings::lbl_rank, u"Rank"},

    {"lbl_room", &Strings::lbl_room, u"Room"},
    {"lbl_zcode", &Strings::lbl_zcode, u"Z code"},
    {"log", &Strings::log, u"Log"},
    {"no", &Strings::no, u"No"},
    {"noprivs", &Strings::noprivs, u"You currently do not have the required priviledges to use that command."},
    {"okay", &Strings::okay, u"OK"},
    {"operator", &Strings::operator_, u"Operator"},
    {"wulmooptions", &Strings::wulmooptions, u"Quillhaven Options"},
    {"performance", &Strings::performance, u"Performance"},

    {"pics", &Strings::pics, u"Pics"},
    {"purgepropcache", &Strings::purgepropcache, u"Purge Prop Cache"},
    {"removefromgrouppmtip", &Strings::removefromgrouppmtip, u"Remove from Group PM"},
    {"reportbug", &Strings::reportbug, u"Report a Bug\u2026"},
    {"webview2_failed", &Strings::webview2_failed,
     u"Videos and web pages in rooms could not start on this computer (WebView2 did not open). "
     u"Restarting or reinstalling Quillhaven may help. You can also turn off embedded web content "
     u"in %1."},
    {"resetalloptions", &Strings::resetalloptions, u"Reset All Options"},

    {"restore_btn_open_folder", &Strings::restore_btn_open_folder, u"Open backups folder"},
    {"restore_confirm_msg", &Strings::restore_confirm_msg,
     u"Quillhaven will close now and restore your prop bag from this backup at the next "
     u"launch:\n\n  %1\n\nYour current bag will be saved as a pre-restore snapshot "
     u"(auto-pre-restore-...) so you can roll back if needed.\n\nContinue?"},
    {"roomAnimDisabledTip", &Strings::roomAnimDisabledTip,
     u"Freezes animated room scenery \u2014 backgrounds AND animated door spots \u2014 on the "
     u"first frame to reduce CPU use on slower machines. Avatar prop animations keep playing."},
    {"selectfiletousefilename", &Strings::selectfiletousefilename, u"Select a file to use its filename."},
    {"serverdownerr4", &Strings::serverdownerr4, u"You've been killed by a Operator!"},
    {"servernoresponse", &Strings::servernoresponse,
     u"The server did not respond. Check your internet connection or try another network."},
    {"servernotfound", &Strings::servernotfound, u"Server not found (Bad address?)"},
    {"sorrynoprop", &Strings::sorrynoprop, u"Sorry that avatar is not allowed on this server."},

    {"sorryroomhidden", &Strings::sorryroomhidden, u"Sorry that room is hidden."},
    {"speechMaxLengthHelpTag", &Strings::speechMaxLengthHelpTag, u""},
    {"theme_delete_confirm", &Strings::theme_delete_confirm,
     u"Delete theme \u2018%1\u2019? The .json file will be removed from disk."},
    {"translateOutEcho", &Strings::translateOutEcho, u"(%1) %2"},
    {"translateOutFailed", &Strings::translateOutFailed, u"Couldn't translate \u2014 sent as-is."},
    {"translateOutTitle", &Strings::translateOutTitle, u"Translate outgoing message"},

    {"translate_allengines_failed", &Strings::translate_allengines_failed, u"All translation engines failed"},
    {"translate_byo_notice", &Strings::translate_byo_notice,
     u"Our translator is free and works great, but if you prefer you can use your own API key "
     u"below. Nothing is sent to Quillhaven or Brindlewoods \u2014 the key is saved only on your "
     u"computer."},
    {"translate_usage", &Strings::translate_usage, u"Usage: ~translate <lang> <text>"},
    {"translator_explanation", &Strings::translator_explanation,
     u"When enabled, incoming chat messages from other users are automatically translated to your "
     u"selected language. Translations appear below each message with >> prefix."},
    {"userdetails_noresponse", &Strings::userdetails_noresponse,
     u"No response \u2014 server may have restricted this command for your rank."},
    {"volume", &Strings::volume, u"Volume %"},
    {"whisperdisconnected", &Strings::whisperdisconnected, u" has disconnected. Whisper will not be delivered."},
    {"whisperto", &Strings::whisperto, u"Whisper to"},
    {"yes", &Strings::yes, u"Yes"},
    {"zoom", &Strings::zoom, u"Zoom"},
};

qsizetype rowIndex(QStringView qualifiedKey) {
  for (qsizetype i = 0; i < qsizetype(Strings::Rows().size()); ++i)
    if (QStringView(Strings::Rows()[i].qualifiedKey) == qualifiedKey) return i;
  return -1;
}

}  // namespace

TEST(Strings, SampledRowsReadBackExactlyInAnyLanguage) {
  for (const Expected& e : kSamples) {
    SCOPED_TRACE(e.key);
    const QString expected = QString::fromUtf16(e.text);
    EXPECT_EQ(e.accessor({}), expected);
    EXPECT_EQ(e.accessor(u"fr"), expected);
    EXPECT_EQ(e.accessor(u"de-DE"), expected);
  }
}

TEST(Strings, TextsKeepTheirExactBytes) {
  EXPECT_EQ(Strings::bag_chat_backup_done().toUtf8(),
            QByteArray("\xE2\x9A\x99\xEF\xB8\x8F\x20\x20Prop bag backup done"));
  EXPECT_EQ(Strings::msgnotsent().toUtf8(), QByteArray("Whisper failed \xE2\x80\x94 recipient disconnected."));
  EXPECT_TRUE(Strings::nickdecorations().toUtf8().endsWith("\xE2\x80\xA6"));
  EXPECT_TRUE(Strings::roomid_copied().toUtf8().startsWith("\xF0\x9F\x93\x8B\x20\x20"));
  EXPECT_EQ(Strings::roomid_copied(),
            QStringLiteral("\U0001F4CB  The room ID %1 for the room %2 was copied to your clipboard."));

  const QString bag = Strings::decorationbag();
  EXPECT_EQ(bag.size(), 15);
  EXPECT_EQ(bag.back(), QChar(0x2026));
  EXPECT_EQ(bag, QString::fromUtf8("Decoration Bag\xE2\x80\xA6"));
  EXPECT_TRUE(Strings::doorinfo().endsWith(u"..."));
  EXPECT_EQ(Strings::deletecategory(), u"Delete Catagory");

  EXPECT_EQ(Strings::theme_builtin_readonly().toUtf8(),
            QByteArray("Built-in themes can\xE2\x80\x99t be edited. Use \xE2\x80\x98Save as...\xE2\x80\x99 "
                       "to create your own."));
  EXPECT_TRUE(Strings::restore_confirm_msg().contains(u"\n\n  %1\n\n"));
  EXPECT_EQ(Strings::restore_confirm_msg().count(u"\n\n"), 3);
  EXPECT_FALSE(Strings::restore_confirm_msg().contains(u"\\n"));
}

TEST(Strings, RowsWithTheSameWordingStaySeparate) {
  EXPECT_EQ(Strings::name(), u"Name");
  EXPECT_EQ(Strings::nameabreviated(), u"Name");
  EXPECT_EQ(Strings::save(), u"Save");
  EXPECT_EQ(Strings::saveLog(), u"Save");
  EXPECT_NE(rowIndex(u"Strings.save"), rowIndex(u"Strings.saveLog"));
  EXPECT_NE(rowIndex(u"Strings.name"), rowIndex(u"Strings.nameabreviated"));
  EXPECT_EQ(Strings::none(), u"none");
  EXPECT_EQ(Strings::noneDeco(), u"None");
  EXPECT_TRUE(Strings::speechMaxLengthHelpTag().isEmpty());
}

TEST(Strings, FilledTextsReadAsShown) {
  EXPECT_EQ(Strings::fillPlaceholders(Strings::autoreconnect_wait(), {u"10 s", u"1", u"5", u"Ctrl+Shift+R"}),
            u"Connection lost. Trying again in 10 s (try 1 of 5). Ctrl+Shift+R tries now.");

  // Sizes are shown with thousands separators; pin the locale so the test
  // does not depend on the machine's.
  const QLocale english(QLocale::English, QLocale::UnitedStates);
  EXPECT_EQ(Strings::fillPlaceholders(Strings::roomtoobig_fmt(), {english.toString(15985), english.toString(15984)}),
            u"This room is too big to save: 15,985 bytes, and the limit is 15,984. Your last "
            u"change was NOT sent. Remove some scripting, doors or dropped props and try again.");

  EXPECT_EQ(Strings::fillPlaceholders(Strings::decoOfferSent(), {u"1"}),
            u"Decoration offered to 1 user(s) in your whisper.");

  const QString purgePath = Strings::cachecontrol() + QStringLiteral(" > ") + Strings::purgepropcache();
  EXPECT_EQ(Strings::fillPlaceholders(Strings::bag_full_msg(), {purgePath}),
            QStringLiteral("\u26A0\uFE0F  Your prop bag is full (4 GB): new props are no longer saved to it. To "
                           "make room, delete props you no longer use, then run Cache Control > Purge Prop "
                           "Cache."));

  const QString settingsPath = Strings::options() + QStringLiteral(" > ") + Strings::performance();
  EXPECT_EQ(Strings::fillPlaceholders(Strings::webview2_missing(), {settingsPath}),
            u"Videos and web pages in rooms need Qt WebEngine, which is not installed on this computer. "
            u"It is free and is not a separate browser. Restart Quillhaven after installing it, or turn "
            u"off embedded web content in Options > Performance.\nInstall it with: sudo apt install "
            u"libqt6webenginewidgets6");

  // The label's percent sign is not a placeholder.
  EXPECT_EQ(Strings::fillPlaceholders(Strings::volume(), {u"50"}), u"Volume %");
}

TEST(Strings, BetaHintNamesTheConfiguredPageOrNone) {
  const QString page = QStringLiteral(QH_BETA_PAGE_URL);
  const QString lead = QStringLiteral(
      "No email? Fixed beta builds and their update notes are posted on our beta page before "
      "release");
  if (page.isEmpty())
    EXPECT_EQ(Strings::reportbug_beta_hint(), lead + u'.');
  else
    EXPECT_EQ(Strings::reportbug_beta_hint(), lead + QStringLiteral(": ") + page);
}

TEST(Strings, TableHoldsNineHundredCaseExactKeysInTableOrder) {
  ASSERT_EQ(Strings::Rows().size(), 900u);

  QSet<QString> seen;
  for (const Strings::Row& row : Strings::Rows()) {
    const QString name = QString::fromUtf16(row.qualifiedKey);
    SCOPED_TRACE(name.toStdString());
    ASSERT_TRUE(name.startsWith(u"Strings."));
    static const QRegularExpression identifier(QStringLiteral("^[A-Za-z0-9_]+$"));
    EXPECT_TRUE(identifier.match(QStringView(name).mid(8)).hasMatch());
    EXPECT_FALSE(seen.contains(name));
    seen.insert(name);
  }

  // The name handed to the lookup keeps the key's own letter case and
  // spelling, also where the accessor had to be renamed.
  const struct {
    const char16_t* name;
    Accessor accessor;
  } named[] = {
      {u"Strings.disableGPUrendering", &Strings::disableGPUrendering},
      {u"Strings.animImportAutoBtn", &Strings::animImportAutoBtn},
      {u"Strings.auto", &Strings::auto_},
      {u"Strings.default", &Strings::default_},
      {u"Strings.delete", &Strings::delete_},
      {u"Strings.export", &Strings::export_},
      {u"Strings.operator", &Strings::operator_},
  };
  for (const auto& n : named) {
    const qsizetype i = rowIndex(n.name);
    ASSERT_GE(i, 0) << QString::fromUtf16(n.name).toStdString();
    EXPECT_EQ(Strings::Rows()[i].accessor, n.accessor);
  }
  EXPECT_EQ(rowIndex(u"Strings.disablegpurendering"), -1);

  // Block boundaries: each block starts where the previous one ended, and
  // "Z code" follows "Software" in the user-details labels.
  const struct {
    qsizetype index;
    const char16_t* name;
  } order[] = {
      {0, u"Strings.aboutquillhaven"},
      {100, u"Strings.bag_last_backup_date_only"},
      {101, u"Strings.bag_last_backup_fmt"},
      {201, u"Strings.currentpropcategory"},
      {202, u"Strings.currenttoolbarbuttons"},
      {303, u"Strings.editcyborg"},
      {304, u"Strings.editscript"},
      {405, u"Strings.lbl_rank"},
      {406, u"Strings.lbl_room"},
      {407, u"Strings.lbl_software"},
      {408, u"Strings.lbl_zcode"},
      {504, u"Strings.wulmooptions"},
      {505, u"Strings.performance"},
      {506, u"Strings.pics"},
      {600, u"Strings.resetalloptions"},
      {601, u"Strings.restore_btn_open_folder"},
      {702, u"Strings.sorrynoprop"},
      {703, u"Strings.sorryroomhidden"},
      {796, u"Strings.translateOutTitle"},
      {797, u"Strings.translate_allengines_failed"},
      {899, u"Strings.zoom"},
  };
  for (const auto& o : order) EXPECT_EQ(rowIndex(o.name), o.index) << QString::fromUtf16(o.name).toStdString();
}

TEST(Strings, EveryRowIsStaticEnglishTextWithWellFormedPlaceholders) {
  static const QRegularExpression placeholder(QStringLiteral("%[1-4]"));
  static const QRegularExpression beyondFour(QStringLiteral("%[05-9]"));
  // Rows with placeholders in each of the first four blocks, checked where
  // the block states its count (the third states none); the block from
  // lbl_room to performance has none at all.
  qsizetype withPlaceholders[4] = {};
  for (qsizetype i = 0; i < qsizetype(Strings::Rows().size()); ++i) {
    const Strings::Row& row = Strings::Rows()[i];
    SCOPED_TRACE(QString::fromUtf16(row.qualifiedKey).toStdString());
    const QString english = row.accessor({});
    const QString again = row.accessor({});
    EXPECT_EQ(row.accessor(u"fr"), english);
    EXPECT_EQ(row.accessor(u"ja"), english);
    // Built-in literal data: each lookup hands back the same characters
    // without allocating a copy.
    EXPECT_EQ(english.constData(), again.constData());
    // Marks of the written form must not leak into a text.
    EXPECT_FALSE(english.contains(u'\\'));
    EXPECT_FALSE(english.startsWith(u'"'));
    EXPECT_FALSE(english.endsWith(u'"'));
    EXPECT_FALSE(english.contains(beyondFour));
    if (i < 406 && english.contains(placeholder)) {
      ++withPlaceholders[i < 101 ? 0 : i < 202 ? 1 : i < 304 ? 2 : 3];
    }
    if (i >= 406 && i <= 505) {
      EXPECT_FALSE(english.contains(placeholder));
    }
  }
  EXPECT_EQ(withPlaceholders[0], 8);
  EXPECT_EQ(withPlaceholders[1], 3);
  EXPECT_EQ(withPlaceholders[3], 5);
}
