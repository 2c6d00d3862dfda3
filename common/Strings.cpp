// clang-format off
// Made by scripts/gen_strings.py from common/Strings.tsv: change the table
// and run the tool, never this file. The texts are exact to the character:
// UTF-8 source, "\n" is one line feed.
#include "common/Strings.h"
#include "common/StringsRows.h"

namespace {

// The localized-constant lookup behind every accessor: the text of the row
// named by qualifiedKey ("Strings." and the key, letter case kept) in the
// given language, else the English default. The table holds English alone,
// so every language gets the default; the texts are QStringLiterals, so a
// lookup neither allocates nor searches.
inline QString localized(QStringView qualifiedKey, QString englishDefault, QStringView lang) {
  Q_UNUSED(qualifiedKey);
  Q_UNUSED(lang);
  return englishDefault;
}

}  // namespace

QString Strings::aboutquillhaven(QStringView lang) {
  return localized(u"Strings.aboutquillhaven", QStringLiteral("About Quillhaven"), lang);
}

QString Strings::acceptavatar(QStringView lang) {
  return localized(u"Strings.acceptavatar", QStringLiteral("Accept Avatar"), lang);
}

QString Strings::accessibility(QStringView lang) {
  return localized(u"Strings.accessibility", QStringLiteral("Accessibility"), lang);
}

QString Strings::accessibility_bigprops(QStringView lang) {
  return localized(u"Strings.accessibility_bigprops", QStringLiteral("Large prop thumbnails (88x88)"), lang);
}

QString Strings::accessibility_bigprops_hint(QStringView lang) {
  return localized(u"Strings.accessibility_bigprops_hint", QStringLiteral("Reopen the Prop Bag to see the new size."), lang);
}

QString Strings::accessibility_bubble_size(QStringView lang) {
  return localized(u"Strings.accessibility_bubble_size", QStringLiteral("Chat bubbles:"), lang);
}

QString Strings::accessibility_inputsize(QStringView lang) {
  return localized(u"Strings.accessibility_inputsize", QStringLiteral("Chat input text size:"), lang);
}

QString Strings::accessibility_inputsize_hint(QStringView lang) {
  return localized(u"Strings.accessibility_inputsize_hint", QStringLiteral("The chat bar grows to fit the larger text."), lang);
}

QString Strings::accessibility_link_sizes(QStringView lang) {
  return localized(u"Strings.accessibility_link_sizes", QStringLiteral("Use the same size for everything"), lang);
}

QString Strings::accessibility_log_size(QStringView lang) {
  return localized(u"Strings.accessibility_log_size", QStringLiteral("Log window:"), lang);
}

QString Strings::accessibility_name_size(QStringView lang) {
  return localized(u"Strings.accessibility_name_size", QStringLiteral("Name tags:"), lang);
}

QString Strings::accessibility_reset(QStringView lang) {
  return localized(u"Strings.accessibility_reset", QStringLiteral("Reset"), lang);
}

QString Strings::accessibility_reset_all(QStringView lang) {
  return localized(u"Strings.accessibility_reset_all", QStringLiteral("Reset to defaults"), lang);
}

QString Strings::accessibility_textsize_header(QStringView lang) {
  return localized(u"Strings.accessibility_textsize_header", QStringLiteral("Text sizes"), lang);
}

QString Strings::accessincorrect(QStringView lang) {
  return localized(u"Strings.accessincorrect", QStringLiteral("Access credentials incorrect. Please try again."), lang);
}

QString Strings::add(QStringView lang) {
  return localized(u"Strings.add", QStringLiteral("Add"), lang);
}

QString Strings::addafolderofpictures(QStringView lang) {
  return localized(u"Strings.addafolderofpictures", QStringLiteral("Add a Folder of Pictures"), lang);
}

QString Strings::addapicture(QStringView lang) {
  return localized(u"Strings.addapicture", QStringLiteral("Add a Picture"), lang);
}

QString Strings::addmanually(QStringView lang) {
  return localized(u"Strings.addmanually", QStringLiteral("Add Manually"), lang);
}

QString Strings::address(QStringView lang) {
  return localized(u"Strings.address", QStringLiteral("Address"), lang);
}

QString Strings::addtobookmarks(QStringView lang) {
  return localized(u"Strings.addtobookmarks", QStringLiteral("Add to Bookmarks"), lang);
}

QString Strings::addtogrouppm(QStringView lang) {
  return localized(u"Strings.addtogrouppm", QStringLiteral("Add to Group PM"), lang);
}

QString Strings::addtomultiwhisper(QStringView lang) {
  return localized(u"Strings.addtomultiwhisper", QStringLiteral("Add to multi whisper:"), lang);
}

QString Strings::adjustments(QStringView lang) {
  return localized(u"Strings.adjustments", QStringLiteral("Adjustments"), lang);
}

QString Strings::adults(QStringView lang) {
  return localized(u"Strings.adults", QStringLiteral("Adults"), lang);
}

QString Strings::advanced(QStringView lang) {
  return localized(u"Strings.advanced", QStringLiteral("Advanced"), lang);
}

QString Strings::all(QStringView lang) {
  return localized(u"Strings.all", QStringLiteral("All"), lang);
}

QString Strings::allages(QStringView lang) {
  return localized(u"Strings.allages", QStringLiteral("All Ages"), lang);
}

QString Strings::allservers(QStringView lang) {
  return localized(u"Strings.allservers", QStringLiteral("All Servers"), lang);
}

QString Strings::alwaysask(QStringView lang) {
  return localized(u"Strings.alwaysask", QStringLiteral("Always ask"), lang);
}

QString Strings::animated(QStringView lang) {
  return localized(u"Strings.animated", QStringLiteral("Animated"), lang);
}

QString Strings::animatedpropfromscratch(QStringView lang) {
  return localized(u"Strings.animatedpropfromscratch", QStringLiteral("Animated prop (paint from scratch)"), lang);
}

QString Strings::animImportAutoBtn(QStringView lang) {
  return localized(u"Strings.animImportAutoBtn", QStringLiteral("Auto (75 frames)"), lang);
}

QString Strings::animImportChooseMode(QStringView lang) {
  return localized(u"Strings.animImportChooseMode", QStringLiteral("Video duration: %1. Choose import mode:"), lang);
}

QString Strings::animImportFrameCount(QStringView lang) {
  return localized(u"Strings.animImportFrameCount", QStringLiteral("Your selected image includes %1 frames"), lang);
}

QString Strings::animImportManualBtn(QStringView lang) {
  return localized(u"Strings.animImportManualBtn", QStringLiteral("Manual Trim"), lang);
}

QString Strings::animImportOneFrame(QStringView lang) {
  return localized(u"Strings.animImportOneFrame", QStringLiteral("Your selected image includes 1 frame"), lang);
}

QString Strings::anim_bg_fps(QStringView lang) {
  return localized(u"Strings.anim_bg_fps", QStringLiteral("Animated background max FPS:"), lang);
}

QString Strings::anim_cache_col_files(QStringView lang) {
  return localized(u"Strings.anim_cache_col_files", QStringLiteral("Files"), lang);
}

QString Strings::anim_cache_col_vivivu(QStringView lang) {
  return localized(u"Strings.anim_cache_col_vivivu", QStringLiteral("Vivivu"), lang);
}

QString Strings::anim_cache_confirm_all_msg(QStringView lang) {
  return localized(u"Strings.anim_cache_confirm_all_msg", QStringLiteral("This deletes the cached animation frames for ALL servers. The next visit to each room will decode again from the source .webp (slower, but the source files themselves are not touched).\n\nContinue?"), lang);
}

QString Strings::anim_cache_confirm_all_title(QStringView lang) {
  return localized(u"Strings.anim_cache_confirm_all_title", QStringLiteral("Delete all cached frames?"), lang);
}

QString Strings::anim_cache_delete_all(QStringView lang) {
  return localized(u"Strings.anim_cache_delete_all", QStringLiteral("Delete all"), lang);
}

QString Strings::anim_cache_delete_selected(QStringView lang) {
  return localized(u"Strings.anim_cache_delete_selected", QStringLiteral("Delete selected"), lang);
}

QString Strings::anim_cache_dialog_header(QStringView lang) {
  return localized(u"Strings.anim_cache_dialog_header", QStringLiteral("Cached animation frames per server. Delete what you don't need anymore."), lang);
}

QString Strings::anim_cache_dialog_hint(QStringView lang) {
  return localized(u"Strings.anim_cache_dialog_hint", QStringLiteral("Cache speeds up re-entering rooms but uses disk. Source .webp files are NOT touched -- only the decoded frames cached alongside them."), lang);
}

QString Strings::anim_cache_dialog_title(QStringView lang) {
  return localized(u"Strings.anim_cache_dialog_title", QStringLiteral("Animation Cache Manager"), lang);
}

QString Strings::anim_cache_dialog_total_fmt(QStringView lang) {
  return localized(u"Strings.anim_cache_dialog_total_fmt", QStringLiteral("Total: %1 across %2 servers"), lang);
}

QString Strings::anim_cache_scan_hint(QStringView lang) {
  return localized(u"Strings.anim_cache_scan_hint", QStringLiteral("No cached data yet. The list fills as you visit rooms with animated WebP backgrounds."), lang);
}

QString Strings::anim_fps_hint(QStringView lang) {
  return localized(u"Strings.anim_fps_hint", QStringLiteral("Capping animation FPS slows fast loops to save CPU on weak machines. Encoded delays longer than the cap are honored as-is."), lang);
}

QString Strings::anim_fps_native(QStringView lang) {
  return localized(u"Strings.anim_fps_native", QStringLiteral("Native (no cap)"), lang);
}

QString Strings::anim_props_fps(QStringView lang) {
  return localized(u"Strings.anim_props_fps", QStringLiteral("Animated props max FPS:"), lang);
}

QString Strings::anim_section(QStringView lang) {
  return localized(u"Strings.anim_section", QStringLiteral("Animations"), lang);
}

QString Strings::antialias(QStringView lang) {
  return localized(u"Strings.antialias", QStringLiteral("Anti-Alias"), lang);
}

QString Strings::areagemature(QStringView lang) {
  return localized(u"Strings.areagemature", QStringLiteral("Are you 18 years of age or older?"), lang);
}

QString Strings::areyousuredeletebookmark(QStringView lang) {
  return localized(u"Strings.areyousuredeletebookmark", QStringLiteral("Are you sure you want to delete the selected bookmarks?"), lang);
}

QString Strings::areyousuredeletecategory(QStringView lang) {
  return localized(u"Strings.areyousuredeletecategory", QStringLiteral("Are you sure you want to delete the selected catagory?  All of its props will be erased permanently."), lang);
}

QString Strings::areyousuredeletedoor(QStringView lang) {
  return localized(u"Strings.areyousuredeletedoor", QStringLiteral("Are you sure you want to delete this door?"), lang);
}

QString Strings::areyousuredeletelog(QStringView lang) {
  return localized(u"Strings.areyousuredeletelog", QStringLiteral("Are you sure you want to delete the selected chat log?"), lang);
}

QString Strings::areyousuredeleteroom(QStringView lang) {
  return localized(u"Strings.areyousuredeleteroom", QStringLiteral("Are you sure you want to delete this room?"), lang);
}

QString Strings::areyousureemptytrash(QStringView lang) {
  return localized(u"Strings.areyousureemptytrash", QStringLiteral("Are you sure you want remove all of the props in the trash permanently?"), lang);
}

QString Strings::artist(QStringView lang) {
  return localized(u"Strings.artist", QStringLiteral("Artist"), lang);
}

QString Strings::attemptdownloadplayedsounds(QStringView lang) {
  return localized(u"Strings.attemptdownloadplayedsounds", QStringLiteral("Attempt to download played sounds"), lang);
}

QString Strings::authautomatic(QStringView lang) {
  return localized(u"Strings.authautomatic", QStringLiteral("Logged in using saved access credentials"), lang);
}

QString Strings::authentication(QStringView lang) {
  return localized(u"Strings.authentication", QStringLiteral("Authentication"), lang);
}

QString Strings::author(QStringView lang) {
  return localized(u"Strings.author", QStringLiteral("Author"), lang);
}

QString Strings::authoring(QStringView lang) {
  return localized(u"Strings.authoring", QStringLiteral("Authoring"), lang);
}

QString Strings::authoringmode(QStringView lang) {
  return localized(u"Strings.authoringmode", QStringLiteral("Authoring Mode"), lang);
}

QString Strings::authpasswords(QStringView lang) {
  return localized(u"Strings.authpasswords", QStringLiteral("Auth Passwords"), lang);
}

QString Strings::authrejected(QStringView lang) {
  return localized(u"Strings.authrejected", QStringLiteral("The server refused the access credentials"), lang);
}

QString Strings::auto_(QStringView lang) {
  return localized(u"Strings.auto", QStringLiteral("Auto"), lang);
}

QString Strings::autoasterisks(QStringView lang) {
  return localized(u"Strings.autoasterisks", QStringLiteral("Auto asterisks"), lang);
}

QString Strings::autolistlogons(QStringView lang) {
  return localized(u"Strings.autolistlogons", QStringLiteral("Auto `list logons"), lang);
}

QString Strings::availabletoolbarbuttons(QStringView lang) {
  return localized(u"Strings.availabletoolbarbuttons", QStringLiteral("Available toolbar buttons"), lang);
}

QString Strings::avatar(QStringView lang) {
  return localized(u"Strings.avatar", QStringLiteral("Avatar"), lang);
}

QString Strings::avatarmacros(QStringView lang) {
  return localized(u"Strings.avatarmacros", QStringLiteral("Avatar Macros"), lang);
}

QString Strings::background(QStringView lang) {
  return localized(u"Strings.background", QStringLiteral("Background"), lang);
}

QString Strings::bag(QStringView lang) {
  return localized(u"Strings.bag", QStringLiteral("Bag"), lang);
}

QString Strings::bag_auto_backup_at_startup(QStringView lang) {
  return localized(u"Strings.bag_auto_backup_at_startup", QStringLiteral("Auto-backup prop bag at startup"), lang);
}

QString Strings::bag_backup_progress_line1(QStringView lang) {
  return localized(u"Strings.bag_backup_progress_line1", QStringLiteral("Backing up prop bag..."), lang);
}

QString Strings::bag_backup_progress_line2(QStringView lang) {
  return localized(u"Strings.bag_backup_progress_line2", QStringLiteral("Please don't close Quillhaven. This may take up to a minute for large bags."), lang);
}

QString Strings::bag_backup_section(QStringView lang) {
  return localized(u"Strings.bag_backup_section", QStringLiteral("Prop bag backup"), lang);
}

QString Strings::bag_chat_backup_done(QStringView lang) {
  return localized(u"Strings.bag_chat_backup_done", QStringLiteral("⚙️  Prop bag backup done"), lang);
}

QString Strings::bag_chat_dupe_skipped(QStringView lang) {
  return localized(u"Strings.bag_chat_dupe_skipped", QStringLiteral("❌  That prop is already saved in that bag"), lang);
}

QString Strings::bag_chat_restore_cancel_folder(QStringView lang) {
  return localized(u"Strings.bag_chat_restore_cancel_folder", QStringLiteral("⚙️  Restore canceled: backups folder missing"), lang);
}

QString Strings::bag_chat_restore_cancel_name_fmt(QStringView lang) {
  return localized(u"Strings.bag_chat_restore_cancel_name_fmt", QStringLiteral("⚙️  Restore canceled: backup '%1' not found"), lang);
}

QString Strings::bag_chat_restore_cancel_path(QStringView lang) {
  return localized(u"Strings.bag_chat_restore_cancel_path", QStringLiteral("⚙️  Restore canceled: PropBag.bundle path resolution failed"), lang);
}

QString Strings::bag_chat_restore_cancel_recreate(QStringView lang) {
  return localized(u"Strings.bag_chat_restore_cancel_recreate", QStringLiteral("⚙️  Restore canceled: cannot recreate PropBag.bundle"), lang);
}

QString Strings::bag_chat_restore_done_fmt(QStringView lang) {
  return localized(u"Strings.bag_chat_restore_done_fmt", QStringLiteral("⚙️  Restored prop bag from %1"), lang);
}

QString Strings::bag_chat_restore_partial(QStringView lang) {
  return localized(u"Strings.bag_chat_restore_partial", QStringLiteral("⚙️  Restore partially failed -- pre-restore snapshot saved in PropBagBackups folder"), lang);
}

QString Strings::bag_damage_msg(QStringView lang) {
  return localized(u"Strings.bag_damage_msg", QStringLiteral("Quillhaven found one or more corrupted entries in your prop bag (likely from an interrupted save, sync issue, or antivirus). Would you like to purge and repair the bag now? It will take a moment and Quillhaven may pause briefly while it rebuilds."), lang);
}

QString Strings::bag_damage_title(QStringView lang) {
  return localized(u"Strings.bag_damage_title", QStringLiteral("Prop bag damage detected"), lang);
}

QString Strings::bag_freq_every_startup(QStringView lang) {
  return localized(u"Strings.bag_freq_every_startup", QStringLiteral("Every startup"), lang);
}

QString Strings::bag_freq_label(QStringView lang) {
  return localized(u"Strings.bag_freq_label", QStringLiteral("Frequency:"), lang);
}

QString Strings::bag_freq_monthly(QStringView lang) {
  return localized(u"Strings.bag_freq_monthly", QStringLiteral("Monthly"), lang);
}

QString Strings::bag_freq_weekly(QStringView lang) {
  return localized(u"Strings.bag_freq_weekly", QStringLiteral("Weekly"), lang);
}

QString Strings::bag_full_msg(QStringView lang) {
  return localized(u"Strings.bag_full_msg", QStringLiteral("⚠️  Your prop bag is full (4 GB): new props are no longer saved to it. To make room, delete props you no longer use, then run %1."), lang);
}

QString Strings::bag_keep_1_copy(QStringView lang) {
  return localized(u"Strings.bag_keep_1_copy", QStringLiteral("1 copy"), lang);
}

QString Strings::bag_keep_label(QStringView lang) {
  return localized(u"Strings.bag_keep_label", QStringLiteral("Keep:"), lang);
}

QString Strings::bag_keep_n_copies_fmt(QStringView lang) {
  return localized(u"Strings.bag_keep_n_copies_fmt", QStringLiteral("%1 copies"), lang);
}

QString Strings::bag_last_backup_date_only(QStringView lang) {
  return localized(u"Strings.bag_last_backup_date_only", QStringLiteral("Last backup: %1"), lang);
}

QString Strings::bag_last_backup_fmt(QStringView lang) {
  return localized(u"Strings.bag_last_backup_fmt", QStringLiteral("Last backup: %1  ·  Backups folder: %2 MB"), lang);
}

QString Strings::bag_last_backup_never(QStringView lang) {
  return localized(u"Strings.bag_last_backup_never", QStringLiteral("Last backup: never"), lang);
}

QString Strings::bag_repair_failed(QStringView lang) {
  return localized(u"Strings.bag_repair_failed", QStringLiteral("Could not fully repair the prop bag. Quillhaven will keep working but the bag may still have damaged entries. Try restarting Quillhaven and running Props > Purge Props again, or contact support if the issue persists."), lang);
}

QString Strings::bag_restore_btn(QStringView lang) {
  return localized(u"Strings.bag_restore_btn", QStringLiteral("Restore from backup..."), lang);
}

QString Strings::bag_restore_progress_line1(QStringView lang) {
  return localized(u"Strings.bag_restore_progress_line1", QStringLiteral("Restoring prop bag from backup..."), lang);
}

QString Strings::bag_restore_progress_line2_fmt(QStringView lang) {
  return localized(u"Strings.bag_restore_progress_line2_fmt", QStringLiteral("Please don't close Quillhaven. Bringing back '%1'"), lang);
}

QString Strings::betaDebug(QStringView lang) {
  return localized(u"Strings.betaDebug", QStringLiteral("Beta Debug"), lang);
}

QString Strings::bicubic(QStringView lang) {
  return localized(u"Strings.bicubic", QStringLiteral("Bicubic"), lang);
}

QString Strings::bilinear(QStringView lang) {
  return localized(u"Strings.bilinear", QStringLiteral("Bilinear"), lang);
}

QString Strings::bit32(QStringView lang) {
  return localized(u"Strings.bit32", QStringLiteral("32 bit"), lang);
}

QString Strings::bit8(QStringView lang) {
  return localized(u"Strings.bit8", QStringLiteral("8 bit"), lang);
}

QString Strings::blocknewroompages(QStringView lang) {
  return localized(u"Strings.blocknewroompages", QStringLiteral("Block `newroom pages"), lang);
}

QString Strings::bold(QStringView lang) {
  return localized(u"Strings.bold", QStringLiteral("Bold"), lang);
}

QString Strings::bookmarks(QStringView lang) {
  return localized(u"Strings.bookmarks", QStringLiteral("Bookmarks"), lang);
}

QString Strings::bookmarksAutoUpdateBookmarks(QStringView lang) {
  return localized(u"Strings.bookmarksAutoUpdateBookmarks", QStringLiteral("Auto-update Bookmarks"), lang);
}

QString Strings::bounce(QStringView lang) {
  return localized(u"Strings.bounce", QStringLiteral("Bounce"), lang);
}

QString Strings::brightness(QStringView lang) {
  return localized(u"Strings.brightness", QStringLiteral("Brightness"), lang);
}

QString Strings::bubbles(QStringView lang) {
  return localized(u"Strings.bubbles", QStringLiteral("Bubbles"), lang);
}

QString Strings::cachecontrol(QStringView lang) {
  return localized(u"Strings.cachecontrol", QStringLiteral("Cache Control"), lang);
}

QString Strings::cache_anim_manage_btn(QStringView lang) {
  return localized(u"Strings.cache_anim_manage_btn", QStringLiteral("Manage..."), lang);
}

QString Strings::cache_anim_status_fmt(QStringView lang) {
  return localized(u"Strings.cache_anim_status_fmt", QStringLiteral("Total cache: %1 across %2 servers"), lang);
}

QString Strings::cache_anim_status_open_to_view(QStringView lang) {
  return localized(u"Strings.cache_anim_status_open_to_view", QStringLiteral("Click Manage to view size and clear per server"), lang);
}

QString Strings::cache_anim_toggle(QStringView lang) {
  return localized(u"Strings.cache_anim_toggle", QStringLiteral("Cache animated WebP frames to disk for faster re-entry"), lang);
}

QString Strings::cancel(QStringView lang) {
  return localized(u"Strings.cancel", QStringLiteral("Cancel"), lang);
}

QString Strings::cannotdeletecurrentlyused(QStringView lang) {
  return localized(u"Strings.cannotdeletecurrentlyused", QStringLiteral("cannot be deleted, probably because it is currently in use."), lang);
}

QString Strings::canvassize(QStringView lang) {
  return localized(u"Strings.canvassize", QStringLiteral("Canvas Size"), lang);
}

QString Strings::categories(QStringView lang) {
  return localized(u"Strings.categories", QStringLiteral("Categories"), lang);
}

QString Strings::category(QStringView lang) {
  return localized(u"Strings.category", QStringLiteral("Category"), lang);
}

QString Strings::center(QStringView lang) {
  return localized(u"Strings.center", QStringLiteral("Center"), lang);
}

QString Strings::changeusername(QStringView lang) {
  return localized(u"Strings.changeusername", QStringLiteral("Change User Name"), lang);
}

QString Strings::chatlogarchive(QStringView lang) {
  return localized(u"Strings.chatlogarchive", QStringLiteral("Chat Log Archive"), lang);
}

QString Strings::chatLogMenuArchive(QStringView lang) {
  return localized(u"Strings.chatLogMenuArchive", QStringLiteral("Chat Log Archive..."), lang);
}

QString Strings::chatLogMenuClassic(QStringView lang) {
  return localized(u"Strings.chatLogMenuClassic", QStringLiteral("Classic Chat Log"), lang);
}

QString Strings::chatLogMenuClear(QStringView lang) {
  return localized(u"Strings.chatLogMenuClear", QStringLiteral("Clear log"), lang);
}

QString Strings::chatLogMenuCompact(QStringView lang) {
  return localized(u"Strings.chatLogMenuCompact", QStringLiteral("Compact mode"), lang);
}

QString Strings::chatLogMenuFind(QStringView lang) {
  return localized(u"Strings.chatLogMenuFind", QStringLiteral("Find..."), lang);
}

QString Strings::chatLogMenuPauseScroll(QStringView lang) {
  return localized(u"Strings.chatLogMenuPauseScroll", QStringLiteral("Pause autoscroll"), lang);
}

QString Strings::chatLogMenuStrict(QStringView lang) {
  return localized(u"Strings.chatLogMenuStrict", QStringLiteral("Show only chat messages"), lang);
}

QString Strings::chatLogMenuTime12h(QStringView lang) {
  return localized(u"Strings.chatLogMenuTime12h", QStringLiteral("12-hour clock"), lang);
}

QString Strings::chatLogMenuToggleDark(QStringView lang) {
  return localized(u"Strings.chatLogMenuToggleDark", QStringLiteral("Toggle dark mode"), lang);
}

QString Strings::checkerboard(QStringView lang) {
  return localized(u"Strings.checkerboard", QStringLiteral("Checker Board"), lang);
}

QString Strings::checkforupdates(QStringView lang) {
  return localized(u"Strings.checkforupdates", QStringLiteral("Check for Updates"), lang);
}

QString Strings::checkingnewversion(QStringView lang) {
  return localized(u"Strings.checkingnewversion", QStringLiteral("Checking for newer version..."), lang);
}

QString Strings::choose(QStringView lang) {
  return localized(u"Strings.choose", QStringLiteral("Choose"), lang);
}

QString Strings::classic(QStringView lang) {
  return localized(u"Strings.classic", QStringLiteral("Classic"), lang);
}

QString Strings::cleaningmedia(QStringView lang) {
  return localized(u"Strings.cleaningmedia", QStringLiteral("Cleaning Media..."), lang);
}

QString Strings::cleaningpropbag(QStringView lang) {
  return localized(u"Strings.cleaningpropbag", QStringLiteral("Cleaning Prop Bag..."), lang);
}

QString Strings::clearBtn(QStringView lang) {
  return localized(u"Strings.clearBtn", QStringLiteral("Clear"), lang);
}

QString Strings::clearingcachemediawarning(QStringView lang) {
  return localized(u"Strings.clearingcachemediawarning", QStringLiteral("Clearing your cached media will save disk space. WARNING: This cannot be undone."), lang);
}

QString Strings::clearlog(QStringView lang) {
  return localized(u"Strings.clearlog", QStringLiteral("Clear Log"), lang);
}

QString Strings::clearselectiondragged(QStringView lang) {
  return localized(u"Strings.clearselectiondragged", QStringLiteral("Clear Selection When Dragged"), lang);
}

QString Strings::clickaddtomultiwhisper(QStringView lang) {
  return localized(u"Strings.clickaddtomultiwhisper", QStringLiteral("Click to add to multi whisper:"), lang);
}

QString Strings::clickremovefromgrouppm(QStringView lang) {
  return localized(u"Strings.clickremovefromgrouppm", QStringLiteral("Click to remove from group PM:"), lang);
}

QString Strings::clickstopwhispering(QStringView lang) {
  return localized(u"Strings.clickstopwhispering", QStringLiteral("Click to stop whispering."), lang);
}

QString Strings::clicktoenter(QStringView lang) {
  return localized(u"Strings.clicktoenter", QStringLiteral("Click to enter"), lang);
}

QString Strings::clicktowhisperto(QStringView lang) {
  return localized(u"Strings.clicktowhisperto", QStringLiteral("Click to whisper to"), lang);
}

QString Strings::clonedoor(QStringView lang) {
  return localized(u"Strings.clonedoor", QStringLiteral("Clone Door"), lang);
}

QString Strings::close(QStringView lang) {
  return localized(u"Strings.close", QStringLiteral("Close"), lang);
}

QString Strings::closeDecoWindowTip(QStringView lang) {
  return localized(u"Strings.closeDecoWindowTip", QStringLiteral("Close the decorations window."), lang);
}

QString Strings::closeothertabs(QStringView lang) {
  return localized(u"Strings.closeothertabs", QStringLiteral("Close Other Tabs"), lang);
}

QString Strings::closetab(QStringView lang) {
  return localized(u"Strings.closetab", QStringLiteral("Close Tab"), lang);
}

QString Strings::closewindow(QStringView lang) {
  return localized(u"Strings.closewindow", QStringLiteral("Close Window"), lang);
}

QString Strings::codingcontributions(QStringView lang) {
  return localized(u"Strings.codingcontributions", QStringLiteral("Coding contributions from"), lang);
}

QString Strings::colorpickerstyle(QStringView lang) {
  return localized(u"Strings.colorpickerstyle", QStringLiteral("Color Picker Style"), lang);
}

QString Strings::colorr(QStringView lang) {
  return localized(u"Strings.colorr", QStringLiteral("Color"), lang);
}

QString Strings::combineprops(QStringView lang) {
  return localized(u"Strings.combineprops", QStringLiteral("Combine"), lang);
}

QString Strings::combinepropsfailed(QStringView lang) {
  return localized(u"Strings.combinepropsfailed", QStringLiteral("Pick at least two props to combine."), lang);
}

QString Strings::combinepropsinfo1(QStringView lang) {
  return localized(u"Strings.combinepropsinfo1", QStringLiteral("Click the props you want to combine,"), lang);
}

QString Strings::combinepropsinfo2(QStringView lang) {
  return localized(u"Strings.combinepropsinfo2", QStringLiteral("in the order they should animate."), lang);
}

QString Strings::combinepropsinfo3(QStringView lang) {
  return localized(u"Strings.combinepropsinfo3", QStringLiteral("Then click the Combine button again."), lang);
}

QString Strings::combinepropstip(QStringView lang) {
  return localized(u"Strings.combinepropstip", QStringLiteral("Combine several props into one animated prop"), lang);
}

QString Strings::connect(QStringView lang) {
  return localized(u"Strings.connect", QStringLiteral("Connect"), lang);
}

QString Strings::connected(QStringView lang) {
  return localized(u"Strings.connected", QStringLiteral("Connected!"), lang);
}

QString Strings::connecting(QStringView lang) {
  return localized(u"Strings.connecting", QStringLiteral("Connecting"), lang);
}

QString Strings::connectingto(QStringView lang) {
  return localized(u"Strings.connectingto", QStringLiteral("Connecting to"), lang);
}

QString Strings::connectionwasclosed(QStringView lang) {
  return localized(u"Strings.connectionwasclosed", QStringLiteral("Connection was closed."), lang);
}

QString Strings::continuingchatlogtofile(QStringView lang) {
  return localized(u"Strings.continuingchatlogtofile", QStringLiteral("Continuing chat logging to file"), lang);
}

QString Strings::contrast(QStringView lang) {
  return localized(u"Strings.contrast", QStringLiteral("Contrast"), lang);
}

QString Strings::copy(QStringView lang) {
  return localized(u"Strings.copy", QStringLiteral("Copy"), lang);
}

QString Strings::copyandwear(QStringView lang) {
  return localized(u"Strings.copyandwear", QStringLiteral("Copy and Wear"), lang);
}

QString Strings::copydoor(QStringView lang) {
  return localized(u"Strings.copydoor", QStringLiteral("Copy Door"), lang);
}

QString Strings::copyprop(QStringView lang) {
  return localized(u"Strings.copyprop", QStringLiteral("Copy Prop"), lang);
}

QString Strings::copyto(QStringView lang) {
  return localized(u"Strings.copyto", QStringLiteral("Copy to"), lang);
}

QString Strings::copyurl(QStringView lang) {
  return localized(u"Strings.copyurl", QStringLiteral("Copy URL"), lang);
}

QString Strings::corners(QStringView lang) {
  return localized(u"Strings.corners", QStringLiteral("Corners"), lang);
}

QString Strings::corruptfile(QStringView lang) {
  return localized(u"Strings.corruptfile", QStringLiteral("Corrupt file"), lang);
}

QString Strings::crashdlg_body(QStringView lang) {
  return localized(u"Strings.crashdlg_body", QStringLiteral("Sending us a short report helps us fix the bug. Nothing personal is sent."), lang);
}

QString Strings::crashdlg_dont_send(QStringView lang) {
  return localized(u"Strings.crashdlg_dont_send", QStringLiteral("Don't send"), lang);
}

QString Strings::crashdlg_send(QStringView lang) {
  return localized(u"Strings.crashdlg_send", QStringLiteral("Send report"), lang);
}

QString Strings::crashdlg_send_with_note(QStringView lang) {
  return localized(u"Strings.crashdlg_send_with_note", QStringLiteral("Send with a note…"), lang);
}

QString Strings::crashdlg_title(QStringView lang) {
  return localized(u"Strings.crashdlg_title", QStringLiteral("Quillhaven hit an unexpected error"), lang);
}

QString Strings::crashreporting_pref(QStringView lang) {
  return localized(u"Strings.crashreporting_pref", QStringLiteral("Send anonymous crash reports"), lang);
}

QString Strings::crashreporting_pref_tip(QStringView lang) {
  return localized(u"Strings.crashreporting_pref_tip", QStringLiteral("If Quillhaven hits an unexpected error, a short report with the last activity log is sent to our servers so we can fix the bug. No personal data is sent."), lang);
}

QString Strings::createdby(QStringView lang) {
  return localized(u"Strings.createdby", QStringLiteral("Created by"), lang);
}

QString Strings::createnewprop(QStringView lang) {
  return localized(u"Strings.createnewprop", QStringLiteral("Create New Prop"), lang);
}

QString Strings::creatingchatlog(QStringView lang) {
  return localized(u"Strings.creatingchatlog", QStringLiteral("Creating chat log"), lang);
}

QString Strings::creationformat(QStringView lang) {
  return localized(u"Strings.creationformat", QStringLiteral("Creation Format"), lang);
}

QString Strings::crop(QStringView lang) {
  return localized(u"Strings.crop", QStringLiteral("Crop"), lang);
}

QString Strings::currentavatar(QStringView lang) {
  return localized(u"Strings.currentavatar", QStringLiteral("Current Avatar"), lang);
}

QString Strings::currentlywornpropsnotfound(QStringView lang) {
  return localized(u"Strings.currentlywornpropsnotfound", QStringLiteral("Your currently worn props were not found in your prop bag."), lang);
}

QString Strings::currentpropcategory(QStringView lang) {
  return localized(u"Strings.currentpropcategory", QStringLiteral("Current Prop Category"), lang);
}

QString Strings::currenttoolbarbuttons(QStringView lang) {
  return localized(u"Strings.currenttoolbarbuttons", QStringLiteral("Current toolbar buttons"), lang);
}

QString Strings::custom(QStringView lang) {
  return localized(u"Strings.custom", QStringLiteral("Custom"), lang);
}

QString Strings::customizetoolbar(QStringView lang) {
  return localized(u"Strings.customizetoolbar", QStringLiteral("Customize Toolbar"), lang);
}

QString Strings::cut(QStringView lang) {
  return localized(u"Strings.cut", QStringLiteral("Cut"), lang);
}

QString Strings::cyborgdisabledroom(QStringView lang) {
  return localized(u"Strings.cyborgdisabledroom", QStringLiteral("Cyborg scripting is disabled in this room."), lang);
}

QString Strings::cyborgdisabledserver(QStringView lang) {
  return localized(u"Strings.cyborgdisabledserver", QStringLiteral("Cyborg scripting is disabled on this server."), lang);
}

QString Strings::cyborgMenu(QStringView lang) {
  return localized(u"Strings.cyborgMenu", QStringLiteral("Cyborg"), lang);
}

QString Strings::cyborgSyntaxColors(QStringView lang) {
  return localized(u"Strings.cyborgSyntaxColors", QStringLiteral("Syntax Colors"), lang);
}

QString Strings::darkMode(QStringView lang) {
  return localized(u"Strings.darkMode", QStringLiteral("Dark Mode"), lang);
}

QString Strings::darkModeWarn(QStringView lang) {
  return localized(u"Strings.darkModeWarn", QStringLiteral("Switching dark mode will clear your chat log to keep things fast. Continue?"), lang);
}

QString Strings::date(QStringView lang) {
  return localized(u"Strings.date", QStringLiteral("Date"), lang);
}

QString Strings::deadbolt(QStringView lang) {
  return localized(u"Strings.deadbolt", QStringLiteral("Dead Bolt"), lang);
}

QString Strings::debug_find_count(QStringView lang) {
  return localized(u"Strings.debug_find_count", QStringLiteral("%1 of %2 lines"), lang);
}

QString Strings::debug_find_cue(QStringView lang) {
  return localized(u"Strings.debug_find_cue", QStringLiteral("Find in the log"), lang);
}

QString Strings::decoBgGradient(QStringView lang) {
  return localized(u"Strings.decoBgGradient", QStringLiteral("Gradient"), lang);
}

QString Strings::decoBgImportImageVideo(QStringView lang) {
  return localized(u"Strings.decoBgImportImageVideo", QStringLiteral("Import image/video..."), lang);
}

QString Strings::decoBgTransparent(QStringView lang) {
  return localized(u"Strings.decoBgTransparent", QStringLiteral("Transparent"), lang);
}

QString Strings::decoBtnAddImage(QStringView lang) {
  return localized(u"Strings.decoBtnAddImage", QStringLiteral("+ Image"), lang);
}

QString Strings::decoBtnAddText(QStringView lang) {
  return localized(u"Strings.decoBtnAddText", QStringLiteral("+ Text"), lang);
}

QString Strings::decoBtnImportBase(QStringView lang) {
  return localized(u"Strings.decoBtnImportBase", QStringLiteral("Import base..."), lang);
}

QString Strings::decoBtnSaveWear(QStringView lang) {
  return localized(u"Strings.decoBtnSaveWear", QStringLiteral("Save & Wear"), lang);
}

QString Strings::decoBtnTextColor(QStringView lang) {
  return localized(u"Strings.decoBtnTextColor", QStringLiteral("Color..."), lang);
}

QString Strings::decoChkOutline(QStringView lang) {
  return localized(u"Strings.decoChkOutline", QStringLiteral("Outline"), lang);
}

QString Strings::decoDefaultName(QStringView lang) {
  return localized(u"Strings.decoDefaultName", QStringLiteral("My decoration"), lang);
}

QString Strings::decoEditorTitle(QStringView lang) {
  return localized(u"Strings.decoEditorTitle", QStringLiteral("Decoration Editor"), lang);
}

QString Strings::decoEffectBlink(QStringView lang) {
  return localized(u"Strings.decoEffectBlink", QStringLiteral("Blink"), lang);
}

QString Strings::decoEffectFadeIn(QStringView lang) {
  return localized(u"Strings.decoEffectFadeIn", QStringLiteral("Fade In"), lang);
}

QString Strings::decoEffectFadeInOut(QStringView lang) {
  return localized(u"Strings.decoEffectFadeInOut", QStringLiteral("Fade In/Out"), lang);
}

QString Strings::decoEffectPulse(QStringView lang) {
  return localized(u"Strings.decoEffectPulse", QStringLiteral("Pulse"), lang);
}

QString Strings::decoEffectRainbow(QStringView lang) {
  return localized(u"Strings.decoEffectRainbow", QStringLiteral("Rainbow"), lang);
}

QString Strings::decoEffectSlideIn(QStringView lang) {
  return localized(u"Strings.decoEffectSlideIn", QStringLiteral("Slide In"), lang);
}

QString Strings::decoEffectSparkle(QStringView lang) {
  return localized(u"Strings.decoEffectSparkle", QStringLiteral("Sparkle"), lang);
}

QString Strings::decoErrBuildFrames(QStringView lang) {
  return localized(u"Strings.decoErrBuildFrames", QStringLiteral("Could not build the animation frames."), lang);
}

QString Strings::decoErrEncode(QStringView lang) {
  return localized(u"Strings.decoErrEncode", QStringLiteral("Could not encode the decoration."), lang);
}

QString Strings::decoErrEncodeAnimated(QStringView lang) {
  return localized(u"Strings.decoErrEncodeAnimated", QStringLiteral("Could not encode the animated decoration (WebP)."), lang);
}

QString Strings::decoErrLoadFile(QStringView lang) {
  return localized(u"Strings.decoErrLoadFile", QStringLiteral("Could not load that file."), lang);
}

QString Strings::decoErrLoadImage(QStringView lang) {
  return localized(u"Strings.decoErrLoadImage", QStringLiteral("Could not load that image."), lang);
}

QString Strings::decoErrRender(QStringView lang) {
  return localized(u"Strings.decoErrRender", QStringLiteral("Could not render the decoration."), lang);
}

QString Strings::decoErrSave(QStringView lang) {
  return localized(u"Strings.decoErrSave", QStringLiteral("Could not save the decoration."), lang);
}

QString Strings::decoid_copied(QStringView lang) {
  return localized(u"Strings.decoid_copied", QStringLiteral("📋  The deco ID %1 was copied to your clipboard."), lang);
}

QString Strings::decoImageTooLarge(QStringView lang) {
  return localized(u"Strings.decoImageTooLarge", QStringLiteral("That image is too large for a decoration. Please pick a smaller file (under about 40 megapixels) and try again."), lang);
}

QString Strings::decoLabelEffect(QStringView lang) {
  return localized(u"Strings.decoLabelEffect", QStringLiteral("Effect:"), lang);
}

QString Strings::decoLabelFrames(QStringView lang) {
  return localized(u"Strings.decoLabelFrames", QStringLiteral("Frames:"), lang);
}

QString Strings::decoLabelLayers(QStringView lang) {
  return localized(u"Strings.decoLabelLayers", QStringLiteral("Layers:"), lang);
}

QString Strings::decoLabelPreview(QStringView lang) {
  return localized(u"Strings.decoLabelPreview", QStringLiteral("Preview:"), lang);
}

QString Strings::decoLabelSpeed(QStringView lang) {
  return localized(u"Strings.decoLabelSpeed", QStringLiteral("Speed:"), lang);
}

QString Strings::decoLabelText(QStringView lang) {
  return localized(u"Strings.decoLabelText", QStringLiteral("Text:"), lang);
}

QString Strings::decoMsgAddLayerFirst(QStringView lang) {
  return localized(u"Strings.decoMsgAddLayerFirst", QStringLiteral("Add a background or at least one text/image layer first."), lang);
}

QString Strings::decoMsgPickEffectFirst(QStringView lang) {
  return localized(u"Strings.decoMsgPickEffectFirst", QStringLiteral("Pick an animation Effect for a layer first (the Effect dropdown)."), lang);
}

QString Strings::decoMsgUpTo3Image(QStringView lang) {
  return localized(u"Strings.decoMsgUpTo3Image", QStringLiteral("Up to 3 image layers."), lang);
}

QString Strings::decoMsgUpTo3Text(QStringView lang) {
  return localized(u"Strings.decoMsgUpTo3Text", QStringLiteral("Up to 3 text layers."), lang);
}

QString Strings::decoMsgVideoBridgeMissing(QStringView lang) {
  return localized(u"Strings.decoMsgVideoBridgeMissing", QStringLiteral("Importing video requires the media bridge (Reelmint), which is not available here."), lang);
}

QString Strings::decoOfferAccepted(QStringView lang) {
  return localized(u"Strings.decoOfferAccepted", QStringLiteral("Decoration from %1 saved."), lang);
}

QString Strings::decoOfferNonePending(QStringView lang) {
  return localized(u"Strings.decoOfferNonePending", QStringLiteral("No decoration offer pending. Wait for someone wearing a decoration to whisper-offer it to you first."), lang);
}

QString Strings::decoOfferNoneToOffer(QStringView lang) {
  return localized(u"Strings.decoOfferNoneToOffer", QStringLiteral("You are not wearing a decoration to offer. Pick one from the Nick Decorations window first."), lang);
}

QString Strings::decoOfferReceived(QStringView lang) {
  return localized(u"Strings.decoOfferReceived", QStringLiteral("%1 has offered you their nick decoration. Type ~acceptdeco to save it."), lang);
}

QString Strings::decoOfferSent(QStringView lang) {
  return localized(u"Strings.decoOfferSent", QStringLiteral("Decoration offered to %1 user(s) in your whisper."), lang);
}

QString Strings::decoOfferStillLoading(QStringView lang) {
  return localized(u"Strings.decoOfferStillLoading", QStringLiteral("The offered decoration is still loading. Try ~acceptdeco again in a few seconds."), lang);
}

QString Strings::decoPreviewNickname(QStringView lang) {
  return localized(u"Strings.decoPreviewNickname", QStringLiteral("Nickname"), lang);
}

QString Strings::decorationbag(QStringView lang) {
  return localized(u"Strings.decorationbag", QStringLiteral("Decoration Bag…"), lang);
}

QString Strings::decorationsGridTip(QStringView lang) {
  return localized(u"Strings.decorationsGridTip", QStringLiteral("Click a decoration to wear it. Right-click for more options."), lang);
}

QString Strings::decorationsTitle(QStringView lang) {
  return localized(u"Strings.decorationsTitle", QStringLiteral("Decorations"), lang);
}

QString Strings::decoSeedText(QStringView lang) {
  return localized(u"Strings.decoSeedText", QStringLiteral("Text"), lang);
}

QString Strings::decoSpeedFast(QStringView lang) {
  return localized(u"Strings.decoSpeedFast", QStringLiteral("Fast"), lang);
}

QString Strings::decoSpeedSlow(QStringView lang) {
  return localized(u"Strings.decoSpeedSlow", QStringLiteral("Slow"), lang);
}

QString Strings::decoTitleBgColor(QStringView lang) {
  return localized(u"Strings.decoTitleBgColor", QStringLiteral("Background color"), lang);
}

QString Strings::decoTitleGrad1(QStringView lang) {
  return localized(u"Strings.decoTitleGrad1", QStringLiteral("Gradient color 1"), lang);
}

QString Strings::decoTitleGrad2(QStringView lang) {
  return localized(u"Strings.decoTitleGrad2", QStringLiteral("Gradient color 2"), lang);
}

QString Strings::decoTitleGrad3(QStringView lang) {
  return localized(u"Strings.decoTitleGrad3", QStringLiteral("Gradient color 3 (optional)"), lang);
}

QString Strings::decoTitleTextColor(QStringView lang) {
  return localized(u"Strings.decoTitleTextColor", QStringLiteral("Text color"), lang);
}

QString Strings::decoVideoResTooHigh(QStringView lang) {
  return localized(u"Strings.decoVideoResTooHigh", QStringLiteral("This video's resolution is too high for a decoration. Please use a clip 1920 pixels or smaller on its longest side (for example, 1080p)."), lang);
}

QString Strings::default_(QStringView lang) {
  return localized(u"Strings.default", QStringLiteral("Default"), lang);
}

QString Strings::defaultpropname(QStringView lang) {
  return localized(u"Strings.defaultpropname", QStringLiteral("Default Prop Name"), lang);
}

QString Strings::delay(QStringView lang) {
  return localized(u"Strings.delay", QStringLiteral("Delay"), lang);
}

QString Strings::delete_(QStringView lang) {
  return localized(u"Strings.delete", QStringLiteral("Delete"), lang);
}

QString Strings::deletecategory(QStringView lang) {
  return localized(u"Strings.deletecategory", QStringLiteral("Delete Catagory"), lang);
}

QString Strings::deletedoor(QStringView lang) {
  return localized(u"Strings.deletedoor", QStringLiteral("Delete Door"), lang);
}

QString Strings::deleteprop(QStringView lang) {
  return localized(u"Strings.deleteprop", QStringLiteral("Delete Prop"), lang);
}

QString Strings::deleting(QStringView lang) {
  return localized(u"Strings.deleting", QStringLiteral("Deleting"), lang);
}

QString Strings::dest(QStringView lang) {
  return localized(u"Strings.dest", QStringLiteral("Dest"), lang);
}

QString Strings::disableavatarlight(QStringView lang) {
  return localized(u"Strings.disableavatarlight", QStringLiteral("Disable avatar highlighting"), lang);
}

QString Strings::disableGPUrendering(QStringView lang) {
  return localized(u"Strings.disableGPUrendering", QStringLiteral("Disable Hardware Acceleration"), lang);
}

QString Strings::disableGPUrenderingTip(QStringView lang) {
  return localized(u"Strings.disableGPUrenderingTip", QStringLiteral("Legacy option for old Internet Explorer / Trident web renderer. Does NOT affect the new WebView2 engine (use 'Use software rendering for web embeds' below for that). Safe to leave off on modern systems."), lang);
}

QString Strings::disableiptnames(QStringView lang) {
  return localized(u"Strings.disableiptnames", QStringLiteral("Disable Iptora prop name support"), lang);
}

QString Strings::disablepropanimations(QStringView lang) {
  return localized(u"Strings.disablepropanimations", QStringLiteral("Disable prop animations"), lang);
}

QString Strings::disablepropfade(QStringView lang) {
  return localized(u"Strings.disablepropfade", QStringLiteral("Disable prop fading"), lang);
}

QString Strings::disconnect(QStringView lang) {
  return localized(u"Strings.disconnect", QStringLiteral("Disconnect"), lang);
}

QString Strings::documentation(QStringView lang) {
  return localized(u"Strings.documentation", QStringLiteral("Documentation"), lang);
}

QString Strings::dontmovehere(QStringView lang) {
  return localized(u"Strings.dontmovehere", QStringLiteral("Don't move here"), lang);
}

QString Strings::dontsave(QStringView lang) {
  return localized(u"Strings.dontsave", QStringLiteral("Don't Save"), lang);
}

QString Strings::doorimagesabove(QStringView lang) {
  return localized(u"Strings.doorimagesabove", QStringLiteral("Door images and embeds above"), lang);
}

QString Strings::doorinfo(QStringView lang) {
  return localized(u"Strings.doorinfo", QStringLiteral("Door Info..."), lang);
}

QString Strings::doorlayers(QStringView lang) {
  return localized(u"Strings.doorlayers", QStringLiteral("Door Layers"), lang);
}

QString Strings::doorlinecolor(QStringView lang) {
  return localized(u"Strings.doorlinecolor", QStringLiteral("Door Line Color"), lang);
}

QString Strings::dowantsavechanges(QStringView lang) {
  return localized(u"Strings.dowantsavechanges", QStringLiteral("Do you want to save the changes you made?"), lang);
}

QString Strings::dragimages(QStringView lang) {
  return localized(u"Strings.dragimages", QStringLiteral("Drag Images"), lang);
}

QString Strings::draw(QStringView lang) {
  return localized(u"Strings.draw", QStringLiteral("Draw"), lang);
}

QString Strings::drawframe(QStringView lang) {
  return localized(u"Strings.drawframe", QStringLiteral("Draw frame"), lang);
}

QString Strings::dropzone(QStringView lang) {
  return localized(u"Strings.dropzone", QStringLiteral("Drop Zone"), lang);
}

QString Strings::edit(QStringView lang) {
  return localized(u"Strings.edit", QStringLiteral("Edit"), lang);
}

QString Strings::editbookmarks(QStringView lang) {
  return localized(u"Strings.editbookmarks", QStringLiteral("Edit Bookmarks"), lang);
}

QString Strings::editcyborg(QStringView lang) {
  return localized(u"Strings.editcyborg", QStringLiteral("Edit Cyborg"), lang);
}

QString Strings::editscript(QStringView lang) {
  return localized(u"Strings.editscript", QStringLiteral("Edit Script..."), lang);
}

QString Strings::eexit(QStringView lang) {
  return localized(u"Strings.eexit", QStringLiteral("Exit"), lang);
}

QString Strings::emojiReplacement(QStringView lang) {
  return localized(u"Strings.emojiReplacement", QStringLiteral("Emoji replacement"), lang);
}

QString Strings::empty(QStringView lang) {
  return localized(u"Strings.empty", QStringLiteral("Empty"), lang);
}

QString Strings::emptytrash(QStringView lang) {
  return localized(u"Strings.emptytrash", QStringLiteral("Empty Trash"), lang);
}

QString Strings::enabledialogboxes(QStringView lang) {
  return localized(u"Strings.enabledialogboxes", QStringLiteral("Enable dialog boxes - errors and downloads"), lang);
}

QString Strings::entrypassword(QStringView lang) {
  return localized(u"Strings.entrypassword", QStringLiteral("Entry Password"), lang);
}

QString Strings::entrypasswordask(QStringView lang) {
  return localized(u"Strings.entrypasswordask", QStringLiteral("Type the password. Use 'off' to remove it:"), lang);
}

QString Strings::error(QStringView lang) {
  return localized(u"Strings.error", QStringLiteral("Error"), lang);
}

QString Strings::errorconnectingpropserver(QStringView lang) {
  return localized(u"Strings.errorconnectingpropserver", QStringLiteral("Error connecting to the prop server"), lang);
}

QString Strings::export_(QStringView lang) {
  return localized(u"Strings.export", QStringLiteral("Export"), lang);
}

QString Strings::exportas(QStringView lang) {
  return localized(u"Strings.exportas", QStringLiteral("Export as"), lang);
}

QString Strings::exportingprops(QStringView lang) {
  return localized(u"Strings.exportingprops", QStringLiteral("Exporting Props..."), lang);
}

QString Strings::file(QStringView lang) {
  return localized(u"Strings.file", QStringLiteral("File"), lang);
}

QString Strings::fill(QStringView lang) {
  return localized(u"Strings.fill", QStringLiteral("Fill"), lang);
}

QString Strings::find(QStringView lang) {
  return localized(u"Strings.find", QStringLiteral("Find"), lang);
}

QString Strings::flexablespace(QStringView lang) {
  return localized(u"Strings.flexablespace", QStringLiteral("Flexable Space"), lang);
}

QString Strings::fliphorizontal(QStringView lang) {
  return localized(u"Strings.fliphorizontal", QStringLiteral("Flip Horizontal"), lang);
}

QString Strings::flipvertical(QStringView lang) {
  return localized(u"Strings.flipvertical", QStringLiteral("Flip Vertical"), lang);
}

QString Strings::flooderase(QStringView lang) {
  return localized(u"Strings.flooderase", QStringLiteral("Flood Erase"), lang);
}

QString Strings::flushingpropbag(QStringView lang) {
  return localized(u"Strings.flushingpropbag", QStringLiteral("Flushing prop bag..."), lang);
}

QString Strings::font(QStringView lang) {
  return localized(u"Strings.font", QStringLiteral("Font"), lang);
}

QString Strings::forbidden(QStringView lang) {
  return localized(u"Strings.forbidden", QStringLiteral("Forbidden"), lang);
}

QString Strings::foreground(QStringView lang) {
  return localized(u"Strings.foreground", QStringLiteral("Foreground"), lang);
}

QString Strings::freeMoveBase(QStringView lang) {
  return localized(u"Strings.freeMoveBase", QStringLiteral("Free Move Base"), lang);
}

QString Strings::freeMoveBaseTip(QStringView lang) {
  return localized(u"Strings.freeMoveBaseTip", QStringLiteral("While enabled, drag on the canvas moves the base prop (and overlays follow). When off, drag moves the selected overlay."), lang);
}

QString Strings::frenchtranslationby(QStringView lang) {
  return localized(u"Strings.frenchtranslationby", QStringLiteral("French translation by"), lang);
}

QString Strings::fullscreen(QStringView lang) {
  return localized(u"Strings.fullscreen", QStringLiteral("Fullscreen"), lang);
}

QString Strings::general(QStringView lang) {
  return localized(u"Strings.general", QStringLiteral("General"), lang);
}

QString Strings::germantransby(QStringView lang) {
  return localized(u"Strings.germantransby", QStringLiteral("German translation by"), lang);
}

QString Strings::getmyowninfo(QStringView lang) {
  return localized(u"Strings.getmyowninfo", QStringLiteral("Get my own info"), lang);
}

QString Strings::getuserdetails(QStringView lang) {
  return localized(u"Strings.getuserdetails", QStringLiteral("Get user details"), lang);
}

QString Strings::getyourserverlisted(QStringView lang) {
  return localized(u"Strings.getyourserverlisted", QStringLiteral("Get Your Server Listed"), lang);
}

QString Strings::ghost(QStringView lang) {
  return localized(u"Strings.ghost", QStringLiteral("Ghost"), lang);
}

QString Strings::gifAnimBtnAnimated(QStringView lang) {
  return localized(u"Strings.gifAnimBtnAnimated", QStringLiteral("Animated Prop (recommended)"), lang);
}

QString Strings::gifAnimBtnClassic(QStringView lang) {
  return localized(u"Strings.gifAnimBtnClassic", QStringLiteral("Classic (1 av per frame)"), lang);
}

QString Strings::goback(QStringView lang) {
  return localized(u"Strings.goback", QStringLiteral("Go Back"), lang);
}

QString Strings::goforward(QStringView lang) {
  return localized(u"Strings.goforward", QStringLiteral("Go Forward"), lang);
}

QString Strings::gotoo(QStringView lang) {
  return localized(u"Strings.gotoo", QStringLiteral("Go to"), lang);
}

QString Strings::gotowebsite(QStringView lang) {
  return localized(u"Strings.gotowebsite", QStringLiteral("Go to website"), lang);
}

QString Strings::grouppm(QStringView lang) {
  return localized(u"Strings.grouppm", QStringLiteral("Group PM"), lang);
}

QString Strings::groupwhisper(QStringView lang) {
  return localized(u"Strings.groupwhisper", QStringLiteral("Group whisper"), lang);
}

QString Strings::haschangednameto(QStringView lang) {
  return localized(u"Strings.haschangednameto", QStringLiteral("has changed name to"), lang);
}

QString Strings::hasenteredtheroom(QStringView lang) {
  return localized(u"Strings.hasenteredtheroom", QStringLiteral("has entered the room."), lang);
}

QString Strings::haslefttheroom(QStringView lang) {
  return localized(u"Strings.haslefttheroom", QStringLiteral("has left the room."), lang);
}

QString Strings::hassignedoff(QStringView lang) {
  return localized(u"Strings.hassignedoff", QStringLiteral("has signed off."), lang);
}

QString Strings::head(QStringView lang) {
  return localized(u"Strings.head", QStringLiteral("Head"), lang);
}

QString Strings::height(QStringView lang) {
  return localized(u"Strings.height", QStringLiteral("Height:"), lang);
}

QString Strings::help(QStringView lang) {
  return localized(u"Strings.help", QStringLiteral("Help"), lang);
}

QString Strings::hidden(QStringView lang) {
  return localized(u"Strings.hidden", QStringLiteral("hidden"), lang);
}

QString Strings::hiddenfromroomlist(QStringView lang) {
  return localized(u"Strings.hiddenfromroomlist", QStringLiteral("Hidden from Room List"), lang);
}

QString Strings::hideDecorations(QStringView lang) {
  return localized(u"Strings.hideDecorations", QStringLiteral("Hide nick decorations"), lang);
}

QString Strings::history(QStringView lang) {
  return localized(u"Strings.history", QStringLiteral("History"), lang);
}

QString Strings::home(QStringView lang) {
  return localized(u"Strings.home", QStringLiteral("Home"), lang);
}

QString Strings::homevivivu(QStringView lang) {
  return localized(u"Strings.homevivivu", QStringLiteral("Home Vivivu"), lang);
}

QString Strings::hostyourvivivu(QStringView lang) {
  return localized(u"Strings.hostyourvivivu", QStringLiteral("Host your server!"), lang);
}

QString Strings::iconsetby(QStringView lang) {
  return localized(u"Strings.iconsetby", QStringLiteral("Icon set by"), lang);
}

QString Strings::id(QStringView lang) {
  return localized(u"Strings.id", QStringLiteral("ID"), lang);
}

QString Strings::ieversion(QStringView lang) {
  return localized(u"Strings.ieversion", QStringLiteral("Browser Identity"), lang);
}

QString Strings::ihaventsetprofile(QStringView lang) {
  return localized(u"Strings.ihaventsetprofile", QStringLiteral("I havent set my profile yet."), lang);
}

QString Strings::image(QStringView lang) {
  return localized(u"Strings.image", QStringLiteral("Image"), lang);
}

QString Strings::imagerotation(QStringView lang) {
  return localized(u"Strings.imagerotation", QStringLiteral("Image Rotation"), lang);
}

QString Strings::imagesize(QStringView lang) {
  return localized(u"Strings.imagesize", QStringLiteral("Image Size"), lang);
}

QString Strings::importasavatar(QStringView lang) {
  return localized(u"Strings.importasavatar", QStringLiteral("Import as Avatar"), lang);
}

QString Strings::importDecoTip(QStringView lang) {
  return localized(u"Strings.importDecoTip", QStringLiteral("Import a decoration. Recommended size: 512 x 128 pixels. Supported: PNG, JPG, WebP, GIF, MP4."), lang);
}

QString Strings::importfolderfail(QStringView lang) {
  return localized(u"Strings.importfolderfail", QStringLiteral("Failed: %1"), lang);
}

QString Strings::importfolderok(QStringView lang) {
  return localized(u"Strings.importfolderok", QStringLiteral("Imported: %1"), lang);
}

QString Strings::importfoldertitle(QStringView lang) {
  return localized(u"Strings.importfoldertitle", QStringLiteral("Folder import finished."), lang);
}

QString Strings::importimagefile(QStringView lang) {
  return localized(u"Strings.importimagefile", QStringLiteral("Import file"), lang);
}

QString Strings::importimagefolder(QStringView lang) {
  return localized(u"Strings.importimagefolder", QStringLiteral("Import folder"), lang);
}

QString Strings::importwulmopropfile(QStringView lang) {
  return localized(u"Strings.importwulmopropfile", QStringLiteral("Import Quillhaven prop file"), lang);
}

QString Strings::importpropfile(QStringView lang) {
  return localized(u"Strings.importpropfile", QStringLiteral("Import Prop File"), lang);
}

QString Strings::importprops(QStringView lang) {
  return localized(u"Strings.importprops", QStringLiteral("Importing props..."), lang);
}

QString Strings::includesong(QStringView lang) {
  return localized(u"Strings.includesong", QStringLiteral("Include current Winamp song title"), lang);
}

QString Strings::initializingpropbag(QStringView lang) {
  return localized(u"Strings.initializingpropbag", QStringLiteral("Initializing prop bag..."), lang);
}

QString Strings::interpolation(QStringView lang) {
  return localized(u"Strings.interpolation", QStringLiteral("Interpolation:"), lang);
}

QString Strings::invalidclientcommand(QStringView lang) {
  return localized(u"Strings.invalidclientcommand", QStringLiteral("Invalid client command..."), lang);
}

QString Strings::invert(QStringView lang) {
  return localized(u"Strings.invert", QStringLiteral("Invert"), lang);
}

QString Strings::iptErrors(QStringView lang) {
  return localized(u"Strings.iptErrors", QStringLiteral("Ipt errors"), lang);
}

QString Strings::isnowavailable(QStringView lang) {
  return localized(u"Strings.isnowavailable", QStringLiteral("is now available"), lang);
}

QString Strings::isnowplaying(QStringView lang) {
  return localized(u"Strings.isnowplaying", QStringLiteral("Is now playing"), lang);
}

QString Strings::discordInVivivu(QStringView lang) {
  return localized(u"Strings.discordInVivivu", QStringLiteral("In %1"), lang);
}

QString Strings::discordSharingRoom(QStringView lang) {
  return localized(u"Strings.discordSharingRoom", QStringLiteral("%1 in the room"), lang);
}

QString Strings::discordTotalVivivu(QStringView lang) {
  return localized(u"Strings.discordTotalVivivu", QStringLiteral("%1 on the server"), lang);
}

QString Strings::keepaspectratio(QStringView lang) {
  return localized(u"Strings.keepaspectratio", QStringLiteral("Keep Aspect Ratio"), lang);
}

QString Strings::key(QStringView lang) {
  return localized(u"Strings.key", QStringLiteral("Key"), lang);
}

QString Strings::landingpad(QStringView lang) {
  return localized(u"Strings.landingpad", QStringLiteral("Landing pad"), lang);
}

QString Strings::language(QStringView lang) {
  return localized(u"Strings.language", QStringLiteral("Language"), lang);
}

QString Strings::lang_name_de(QStringView lang) {
  return localized(u"Strings.lang_name_de", QStringLiteral("German"), lang);
}

QString Strings::lang_name_en(QStringView lang) {
  return localized(u"Strings.lang_name_en", QStringLiteral("English"), lang);
}

QString Strings::lang_name_es(QStringView lang) {
  return localized(u"Strings.lang_name_es", QStringLiteral("Spanish"), lang);
}

QString Strings::lang_name_fr(QStringView lang) {
  return localized(u"Strings.lang_name_fr", QStringLiteral("French"), lang);
}

QString Strings::lang_name_it(QStringView lang) {
  return localized(u"Strings.lang_name_it", QStringLiteral("Italian"), lang);
}

QString Strings::lang_name_ja(QStringView lang) {
  return localized(u"Strings.lang_name_ja", QStringLiteral("Japanese"), lang);
}

QString Strings::lang_name_pt(QStringView lang) {
  return localized(u"Strings.lang_name_pt", QStringLiteral("Portuguese"), lang);
}

QString Strings::lang_name_sv(QStringView lang) {
  return localized(u"Strings.lang_name_sv", QStringLiteral("Swedish"), lang);
}

QString Strings::lang_name_ru(QStringView lang) {
  return localized(u"Strings.lang_name_ru", QStringLiteral("Russian"), lang);
}

QString Strings::lang_name_tr(QStringView lang) {
  return localized(u"Strings.lang_name_tr", QStringLiteral("Turkish"), lang);
}

QString Strings::lang_name_zh(QStringView lang) {
  return localized(u"Strings.lang_name_zh", QStringLiteral("Chinese"), lang);
}

QString Strings::large(QStringView lang) {
  return localized(u"Strings.large", QStringLiteral("Large"), lang);
}

QString Strings::larger(QStringView lang) {
  return localized(u"Strings.larger", QStringLiteral("Larger"), lang);
}

QString Strings::lbl_rank(QStringView lang) {
  return localized(u"Strings.lbl_rank", QStringLiteral("Rank"), lang);
}

QString Strings::lbl_room(QStringView lang) {
  return localized(u"Strings.lbl_room", QStringLiteral("Room"), lang);
}

QString Strings::lbl_software(QStringView lang) {
  return localized(u"Strings.lbl_software", QStringLiteral("Software"), lang);
}

QString Strings::lbl_zcode(QStringView lang) {
  return localized(u"Strings.lbl_zcode", QStringLiteral("Z code"), lang);
}

QString Strings::legacy(QStringView lang) {
  return localized(u"Strings.legacy", QStringLiteral("Legacy"), lang);
}

QString Strings::line(QStringView lang) {
  return localized(u"Strings.line", QStringLiteral("Line"), lang);
}

QString Strings::linksopennewtabs(QStringView lang) {
  return localized(u"Strings.linksopennewtabs", QStringLiteral("Links open in new tabs"), lang);
}

QString Strings::livedirectory(QStringView lang) {
  return localized(u"Strings.livedirectory", QStringLiteral("Live Directory"), lang);
}

QString Strings::lockabledoor(QStringView lang) {
  return localized(u"Strings.lockabledoor", QStringLiteral("Lockable Door"), lang);
}

QString Strings::lockavatar(QStringView lang) {
  return localized(u"Strings.lockavatar", QStringLiteral("Lock Avatar"), lang);
}

QString Strings::log(QStringView lang) {
  return localized(u"Strings.log", QStringLiteral("Log"), lang);
}

QString Strings::logalldownloads(QStringView lang) {
  return localized(u"Strings.logalldownloads", QStringLiteral("Log downloads"), lang);
}

QString Strings::logfileinuse(QStringView lang) {
  return localized(u"Strings.logfileinuse", QStringLiteral("Log file is currently in use and this log will not be saved."), lang);
}

QString Strings::lognamechange(QStringView lang) {
  return localized(u"Strings.lognamechange", QStringLiteral("Log name change"), lang);
}

QString Strings::loguserenterleave(QStringView lang) {
  return localized(u"Strings.loguserenterleave", QStringLiteral("Log user enter/leave"), lang);
}

QString Strings::longer(QStringView lang) {
  return localized(u"Strings.longer", QStringLiteral("Longer"), lang);
}

QString Strings::maketextbigger(QStringView lang) {
  return localized(u"Strings.maketextbigger", QStringLiteral("Make Text Bigger"), lang);
}

QString Strings::maketextsmaller(QStringView lang) {
  return localized(u"Strings.maketextsmaller", QStringLiteral("Make Text Smaller"), lang);
}

QString Strings::mandatory(QStringView lang) {
  return localized(u"Strings.mandatory", QStringLiteral("Mandatory"), lang);
}

QString Strings::maxsimultaneouslydownloadedprops(QStringView lang) {
  return localized(u"Strings.maxsimultaneouslydownloadedprops", QStringLiteral("Maximum simultaneously downloaded props"), lang);
}

QString Strings::maxwhispertargets(QStringView lang) {
  return localized(u"Strings.maxwhispertargets", QStringLiteral("Maximum of 5 whisper targets reached."), lang);
}

QString Strings::medium(QStringView lang) {
  return localized(u"Strings.medium", QStringLiteral("Medium"), lang);
}

QString Strings::mixed(QStringView lang) {
  return localized(u"Strings.mixed", QStringLiteral("Mixed"), lang);
}

QString Strings::modern(QStringView lang) {
  return localized(u"Strings.modern", QStringLiteral("Modern"), lang);
}

QString Strings::movebackward(QStringView lang) {
  return localized(u"Strings.movebackward", QStringLiteral("Move Backward"), lang);
}

QString Strings::movedown(QStringView lang) {
  return localized(u"Strings.movedown", QStringLiteral("Move Down"), lang);
}

QString Strings::moveforward(QStringView lang) {
  return localized(u"Strings.moveforward", QStringLiteral("Move Forward"), lang);
}

QString Strings::moveto(QStringView lang) {
  return localized(u"Strings.moveto", QStringLiteral("Move to"), lang);
}

QString Strings::movetobottom(QStringView lang) {
  return localized(u"Strings.movetobottom", QStringLiteral("Move to Bottom"), lang);
}

QString Strings::movetotop(QStringView lang) {
  return localized(u"Strings.movetotop", QStringLiteral("Move to Top"), lang);
}

QString Strings::moveup(QStringView lang) {
  return localized(u"Strings.moveup", QStringLiteral("Move Up"), lang);
}

QString Strings::msgnotsent(QStringView lang) {
  return localized(u"Strings.msgnotsent", QStringLiteral("Whisper failed — recipient disconnected."), lang);
}

QString Strings::multiwhisperLabel(QStringView lang) {
  return localized(u"Strings.multiwhisperLabel", QStringLiteral("multiwhisper"), lang);
}

QString Strings::mydocumentsquillhaven(QStringView lang) {
  return localized(u"Strings.mydocumentsquillhaven", QStringLiteral("My Documents/Quillhaven"), lang);
}

QString Strings::naked(QStringView lang) {
  return localized(u"Strings.naked", QStringLiteral("Naked"), lang);
}

QString Strings::name(QStringView lang) {
  return localized(u"Strings.name", QStringLiteral("Name"), lang);
}

QString Strings::nameabreviated(QStringView lang) {
  return localized(u"Strings.nameabreviated", QStringLiteral("Name"), lang);
}

QString Strings::names(QStringView lang) {
  return localized(u"Strings.names", QStringLiteral("Names"), lang);
}

QString Strings::nametags(QStringView lang) {
  return localized(u"Strings.nametags", QStringLiteral("Name tags"), lang);
}

QString Strings::navarea(QStringView lang) {
  return localized(u"Strings.navarea", QStringLiteral("Nav Area"), lang);
}

QString Strings::naverror0(QStringView lang) {
  return localized(u"Strings.naverror0", QStringLiteral("Internal Server Error!"), lang);
}

QString Strings::naverror1(QStringView lang) {
  return localized(u"Strings.naverror1", QStringLiteral("Unknown room."), lang);
}

QString Strings::naverror2(QStringView lang) {
  return localized(u"Strings.naverror2", QStringLiteral("Room is full."), lang);
}

QString Strings::naverror3(QStringView lang) {
  return localized(u"Strings.naverror3", QStringLiteral("Room is closed."), lang);
}

QString Strings::naverror4(QStringView lang) {
  return localized(u"Strings.naverror4", QStringLiteral("You can't author."), lang);
}

QString Strings::neversavepass(QStringView lang) {
  return localized(u"Strings.neversavepass", QStringLiteral("Never save passwords"), lang);
}

QString Strings::newconnection(QStringView lang) {
  return localized(u"Strings.newconnection", QStringLiteral("New Connection"), lang);
}

QString Strings::newdoor(QStringView lang) {
  return localized(u"Strings.newdoor", QStringLiteral("New Door"), lang);
}

QString Strings::newroom(QStringView lang) {
  return localized(u"Strings.newroom", QStringLiteral("New Room"), lang);
}

QString Strings::newtab(QStringView lang) {
  return localized(u"Strings.newtab", QStringLiteral("New Tab"), lang);
}

QString Strings::newversionwulmo(QStringView lang) {
  return localized(u"Strings.newversionwulmo", QStringLiteral("A new version of Quillhaven is available!"), lang);
}

QString Strings::neww(QStringView lang) {
  return localized(u"Strings.neww", QStringLiteral("New"), lang);
}

QString Strings::nickdecorations(QStringView lang) {
  return localized(u"Strings.nickdecorations", QStringLiteral("Nick Decorations…"), lang);
}

QString Strings::no(QStringView lang) {
  return localized(u"Strings.no", QStringLiteral("No"), lang);
}

QString Strings::noDecorationsFound(QStringView lang) {
  return localized(u"Strings.noDecorationsFound", QStringLiteral("No decorations found. Drop PNGs (1.png, 2.png...) in your decorations folder."), lang);
}

QString Strings::nodescriptionprovided(QStringView lang) {
  return localized(u"Strings.nodescriptionprovided", QStringLiteral("No description provided."), lang);
}

QString Strings::noguestsallowed(QStringView lang) {
  return localized(u"Strings.noguestsallowed", QStringLiteral("No Guests Allowed"), lang);
}

QString Strings::nolooseprops(QStringView lang) {
  return localized(u"Strings.nolooseprops", QStringLiteral("No Loose Props"), lang);
}

QString Strings::none(QStringView lang) {
  return localized(u"Strings.none", QStringLiteral("none"), lang);
}

QString Strings::noneDeco(QStringView lang) {
  return localized(u"Strings.noneDeco", QStringLiteral("None"), lang);
}

QString Strings::noneDecoTip(QStringView lang) {
  return localized(u"Strings.noneDecoTip", QStringLiteral("Remove any decoration you are currently wearing."), lang);
}

QString Strings::nopaintingallowed(QStringView lang) {
  return localized(u"Strings.nopaintingallowed", QStringLiteral("No Painting Allowed"), lang);
}

QString Strings::nopictureclipboard(QStringView lang) {
  return localized(u"Strings.nopictureclipboard", QStringLiteral("No picture is in your clipboard."), lang);
}

QString Strings::noprivs(QStringView lang) {
  return localized(u"Strings.noprivs", QStringLiteral("You currently do not have the required priviledges to use that command."), lang);
}

QString Strings::normal(QStringView lang) {
  return localized(u"Strings.normal", QStringLiteral("Normal"), lang);
}

QString Strings::notfound(QStringView lang) {
  return localized(u"Strings.notfound", QStringLiteral("not found!"), lang);
}

QString Strings::nothing(QStringView lang) {
  return localized(u"Strings.nothing", QStringLiteral("Nothing"), lang);
}

QString Strings::notnow(QStringView lang) {
  return localized(u"Strings.notnow", QStringLiteral("Not Now"), lang);
}

QString Strings::nouserscripts(QStringView lang) {
  return localized(u"Strings.nouserscripts", QStringLiteral("No User Scripts"), lang);
}

QString Strings::off(QStringView lang) {
  return localized(u"Strings.off", QStringLiteral("Off"), lang);
}

QString Strings::offeravatar(QStringView lang) {
  return localized(u"Strings.offeravatar", QStringLiteral("Offer Avatar"), lang);
}

QString Strings::offerdecoration(QStringView lang) {
  return localized(u"Strings.offerdecoration", QStringLiteral("Offer Decoration"), lang);
}

QString Strings::offersavepass(QStringView lang) {
  return localized(u"Strings.offersavepass", QStringLiteral("Offer to save passwords"), lang);
}

QString Strings::okay(QStringView lang) {
  return localized(u"Strings.okay", QStringLiteral("OK"), lang);
}

QString Strings::opacity(QStringView lang) {
  return localized(u"Strings.opacity", QStringLiteral("Opacity"), lang);
}

QString Strings::operator_(QStringView lang) {
  return localized(u"Strings.operator", QStringLiteral("Operator"), lang);
}

QString Strings::operatorpasswords(QStringView lang) {
  return localized(u"Strings.operatorpasswords", QStringLiteral("Operator Passwords"), lang);
}

QString Strings::opt_connecttabs(QStringView lang) {
  return localized(u"Strings.opt_connecttabs", QStringLiteral("and connect them"), lang);
}

QString Strings::opt_discord_activity(QStringView lang) {
  return localized(u"Strings.opt_discord_activity", QStringLiteral("Show your activity in Discord"), lang);
}

QString Strings::opt_discord_vivivu(QStringView lang) {
  return localized(u"Strings.opt_discord_vivivu", QStringLiteral("Show which server you're in"), lang);
}

QString Strings::opt_discord_roomusers(QStringView lang) {
  return localized(u"Strings.opt_discord_roomusers", QStringLiteral("Show how many users are in the room"), lang);
}

QString Strings::opt_discord_serverusers(QStringView lang) {
  return localized(u"Strings.opt_discord_serverusers", QStringLiteral("Show total users on the server"), lang);
}

QString Strings::opt_reopentabs(QStringView lang) {
  return localized(u"Strings.opt_reopentabs", QStringLiteral("Reopen my tabs when Quillhaven starts"), lang);
}

QString Strings::opt_tabunread(QStringView lang) {
  return localized(u"Strings.opt_tabunread", QStringLiteral("Show unread message count on tabs"), lang);
}

QString Strings::opt_webembed_off(QStringView lang) {
  return localized(u"Strings.opt_webembed_off", QStringLiteral("Turn off embedded web content (video players and web rooms)"), lang);
}

QString Strings::options(QStringView lang) {
  return localized(u"Strings.options", QStringLiteral("Options"), lang);
}

QString Strings::other(QStringView lang) {
  return localized(u"Strings.other", QStringLiteral("Other"), lang);
}

QString Strings::othercommands(QStringView lang) {
  return localized(u"Strings.othercommands", QStringLiteral("Other Commands"), lang);
}

QString Strings::othercontributions(QStringView lang) {
  return localized(u"Strings.othercontributions", QStringLiteral("Other contributions from"), lang);
}

QString Strings::outlinedbackground(QStringView lang) {
  return localized(u"Strings.outlinedbackground", QStringLiteral("Outlined Background"), lang);
}

QString Strings::paintingisdisabled(QStringView lang) {
  return localized(u"Strings.paintingisdisabled", QStringLiteral("Painting is disabled on this server."), lang);
}

QString Strings::paintingisnotallowed(QStringView lang) {
  return localized(u"Strings.paintingisnotallowed", QStringLiteral("Painting is not allowed in this room."), lang);
}

QString Strings::passage(QStringView lang) {
  return localized(u"Strings.passage", QStringLiteral("Passage"), lang);
}

QString Strings::password(QStringView lang) {
  return localized(u"Strings.password", QStringLiteral("Password"), lang);
}

QString Strings::passwords(QStringView lang) {
  return localized(u"Strings.passwords", QStringLiteral("Passwords"), lang);
}

QString Strings::paste(QStringView lang) {
  return localized(u"Strings.paste", QStringLiteral("Paste"), lang);
}

QString Strings::pastedoor(QStringView lang) {
  return localized(u"Strings.pastedoor", QStringLiteral("Paste Door"), lang);
}

QString Strings::pasteimage(QStringView lang) {
  return localized(u"Strings.pasteimage", QStringLiteral("Paste image"), lang);
}

QString Strings::pause(QStringView lang) {
  return localized(u"Strings.pause", QStringLiteral("Pause"), lang);
}

QString Strings::wulmooptions(QStringView lang) {
  return localized(u"Strings.wulmooptions", QStringLiteral("Quillhaven Options"), lang);
}

QString Strings::performance(QStringView lang) {
  return localized(u"Strings.performance", QStringLiteral("Performance"), lang);
}

QString Strings::pics(QStringView lang) {
  return localized(u"Strings.pics", QStringLiteral("Pics"), lang);
}

QString Strings::picture(QStringView lang) {
  return localized(u"Strings.picture", QStringLiteral("Picture"), lang);
}

QString Strings::pictures(QStringView lang) {
  return localized(u"Strings.pictures", QStringLiteral("Pictures..."), lang);
}

QString Strings::play(QStringView lang) {
  return localized(u"Strings.play", QStringLiteral("Play"), lang);
}

QString Strings::precache_btn(QStringView lang) {
  return localized(u"Strings.precache_btn", QStringLiteral("Pre-cache all bag props"), lang);
}

QString Strings::precache_done(QStringView lang) {
  return localized(u"Strings.precache_done", QStringLiteral("Done!"), lang);
}

QString Strings::precache_explanation(QStringView lang) {
  return localized(u"Strings.precache_explanation", QStringLiteral("Decodes every prop in your bag and saves a tiny thumbnail to disk so the bag opens instantly next time. Recommended if you have many props. Around 30 to 60 props per second."), lang);
}

QString Strings::precache_header(QStringView lang) {
  return localized(u"Strings.precache_header", QStringLiteral("Pre-caching your bag thumbnails..."), lang);
}

QString Strings::precache_tip(QStringView lang) {
  return localized(u"Strings.precache_tip", QStringLiteral("Already-cached props are skipped. You can keep using the app, this runs in the background."), lang);
}

QString Strings::precache_title(QStringView lang) {
  return localized(u"Strings.precache_title", QStringLiteral("Pre-cache bag thumbnails"), lang);
}

QString Strings::prefresetwarningmsg(QStringView lang) {
  return localized(u"Strings.prefresetwarningmsg", QStringLiteral("This will reset all of your personal settings, this cannot be reverted."), lang);
}

QString Strings::previous(QStringView lang) {
  return localized(u"Strings.previous", QStringLiteral("Previous"), lang);
}

QString Strings::privatee(QStringView lang) {
  return localized(u"Strings.privatee", QStringLiteral("Private"), lang);
}

QString Strings::profile(QStringView lang) {
  return localized(u"Strings.profile", QStringLiteral("Profile"), lang);
}

QString Strings::prop(QStringView lang) {
  return localized(u"Strings.prop", QStringLiteral("Prop"), lang);
}

QString Strings::propdownloaddelay(QStringView lang) {
  return localized(u"Strings.propdownloaddelay", QStringLiteral("Prop Download Delay"), lang);
}

QString Strings::propeditor(QStringView lang) {
  return localized(u"Strings.propeditor", QStringLiteral("Prop Editor"), lang);
}

QString Strings::propid(QStringView lang) {
  return localized(u"Strings.propid", QStringLiteral("Prop ID"), lang);
}

QString Strings::propmute(QStringView lang) {
  return localized(u"Strings.propmute", QStringLiteral("Prop Mute"), lang);
}

QString Strings::propname(QStringView lang) {
  return localized(u"Strings.propname", QStringLiteral("Prop Name"), lang);
}

QString Strings::props(QStringView lang) {
  return localized(u"Strings.props", QStringLiteral("Props"), lang);
}

QString Strings::propsandavatars(QStringView lang) {
  return localized(u"Strings.propsandavatars", QStringLiteral("Props and Avatars"), lang);
}

QString Strings::propswerepurged(QStringView lang) {
  return localized(u"Strings.propswerepurged", QStringLiteral("props were purged."), lang);
}

QString Strings::proptrash(QStringView lang) {
  return localized(u"Strings.proptrash", QStringLiteral("Prop Trash"), lang);
}

QString Strings::propwindow(QStringView lang) {
  return localized(u"Strings.propwindow", QStringLiteral("Prop Window"), lang);
}

QString Strings::prop_copy_id(QStringView lang) {
  return localized(u"Strings.prop_copy_id", QStringLiteral("Copy prop ID"), lang);
}

QString Strings::prop_duplicate(QStringView lang) {
  return localized(u"Strings.prop_duplicate", QStringLiteral("Duplicate"), lang);
}

QString Strings::prop_dup_err_id(QStringView lang) {
  return localized(u"Strings.prop_dup_err_id", QStringLiteral("Cannot duplicate: could not generate a new prop id."), lang);
}

QString Strings::prop_dup_err_missing(QStringView lang) {
  return localized(u"Strings.prop_dup_err_missing", QStringLiteral("Cannot duplicate: original prop missing from bag pool."), lang);
}

QString Strings::prop_dup_err_read(QStringView lang) {
  return localized(u"Strings.prop_dup_err_read", QStringLiteral("Cannot duplicate: could not read the prop bytes (%1)"), lang);
}

QString Strings::prop_dup_err_shortread(QStringView lang) {
  return localized(u"Strings.prop_dup_err_shortread", QStringLiteral("Cannot duplicate: short read from bag."), lang);
}

QString Strings::prop_dup_err_size(QStringView lang) {
  return localized(u"Strings.prop_dup_err_size", QStringLiteral("Cannot duplicate: prop has an invalid size."), lang);
}

QString Strings::prop_edit_save_end(QStringView lang) {
  return localized(u"Strings.prop_edit_save_end", QStringLiteral("New prop at end of bag"), lang);
}

QString Strings::prop_edit_save_label(QStringView lang) {
  return localized(u"Strings.prop_edit_save_label", QStringLiteral("When editing a prop:"), lang);
}

QString Strings::prop_edit_save_overwrite(QStringView lang) {
  return localized(u"Strings.prop_edit_save_overwrite", QStringLiteral("Overwrite in place"), lang);
}

QString Strings::prop_edit_save_start(QStringView lang) {
  return localized(u"Strings.prop_edit_save_start", QStringLiteral("New prop at start of bag"), lang);
}

QString Strings::prop_rebuild_thumbnail(QStringView lang) {
  return localized(u"Strings.prop_rebuild_thumbnail", QStringLiteral("Rebuild thumbnail"), lang);
}

QString Strings::purgemediacache(QStringView lang) {
  return localized(u"Strings.purgemediacache", QStringLiteral("Purge Media Cache"), lang);
}

QString Strings::purgepropcache(QStringView lang) {
  return localized(u"Strings.purgepropcache", QStringLiteral("Purge Prop Cache"), lang);
}

QString Strings::purgewebcache(QStringView lang) {
  return localized(u"Strings.purgewebcache", QStringLiteral("Purge Web Cache"), lang);
}

QString Strings::purgingpropfileperformance(QStringView lang) {
  return localized(u"Strings.purgingpropfileperformance", QStringLiteral("Purging your prop file will save disk space, and improve performance."), lang);
}

QString Strings::rank_anyone(QStringView lang) {
  return localized(u"Strings.rank_anyone", QStringLiteral("Anyone"), lang);
}

QString Strings::rank_gods(QStringView lang) {
  return localized(u"Strings.rank_gods", QStringLiteral("Gods"), lang);
}

QString Strings::rank_members(QStringView lang) {
  return localized(u"Strings.rank_members", QStringLiteral("Members"), lang);
}

QString Strings::rank_nobody(QStringView lang) {
  return localized(u"Strings.rank_nobody", QStringLiteral("Nobody"), lang);
}

QString Strings::rank_wizards(QStringView lang) {
  return localized(u"Strings.rank_wizards", QStringLiteral("Wizards"), lang);
}

QString Strings::receivedfile(QStringView lang) {
  return localized(u"Strings.receivedfile", QStringLiteral("Received file"), lang);
}

QString Strings::reconnect(QStringView lang) {
  return localized(u"Strings.reconnect", QStringLiteral("Reconnect"), lang);
}

QString Strings::autoreconnect(QStringView lang) {
  return localized(u"Strings.autoreconnect", QStringLiteral("Auto-reconnect"), lang);
}

QString Strings::autoreconnect_off(QStringView lang) {
  return localized(u"Strings.autoreconnect_off", QStringLiteral("Off"), lang);
}

QString Strings::autoreconnect_1min(QStringView lang) {
  return localized(u"Strings.autoreconnect_1min", QStringLiteral("Every minute"), lang);
}

QString Strings::autoreconnect_2min(QStringView lang) {
  return localized(u"Strings.autoreconnect_2min", QStringLiteral("Every 2 minutes"), lang);
}

QString Strings::autoreconnect_5min(QStringView lang) {
  return localized(u"Strings.autoreconnect_5min", QStringLiteral("Every 5 minutes"), lang);
}

QString Strings::autoreconnect_tries3(QStringView lang) {
  return localized(u"Strings.autoreconnect_tries3", QStringLiteral("Up to 3 tries"), lang);
}

QString Strings::autoreconnect_tries5(QStringView lang) {
  return localized(u"Strings.autoreconnect_tries5", QStringLiteral("Up to 5 tries"), lang);
}

QString Strings::autoreconnect_tries10(QStringView lang) {
  return localized(u"Strings.autoreconnect_tries10", QStringLiteral("Up to 10 tries"), lang);
}

QString Strings::autoreconnect_wait(QStringView lang) {
  return localized(u"Strings.autoreconnect_wait", QStringLiteral("Connection lost. Trying again in %1 (try %2 of %3). %4 tries now."), lang);
}

QString Strings::autoreconnect_trying(QStringView lang) {
  return localized(u"Strings.autoreconnect_trying", QStringLiteral("Reconnecting (try %1 of %2)..."), lang);
}

QString Strings::autoreconnect_gaveup(QStringView lang) {
  return localized(u"Strings.autoreconnect_gaveup", QStringLiteral("Could not reconnect after %1 tries. Use Reconnect to try again."), lang);
}

QString Strings::autoreconnect_done(QStringView lang) {
  return localized(u"Strings.autoreconnect_done", QStringLiteral("Reconnected."), lang);
}

QString Strings::mediapreload_done(QStringView lang) {
  return localized(u"Strings.mediapreload_done", QStringLiteral("Media preload finished: %1 file(s) ready."), lang);
}

QString Strings::mediapreload_done_failed(QStringView lang) {
  return localized(u"Strings.mediapreload_done_failed", QStringLiteral("Media preload finished: %1 file(s) ready, %2 could not be downloaded."), lang);
}

QString Strings::webview2_missing(QStringView lang) {
  return localized(u"Strings.webview2_missing", QStringLiteral("Videos and web pages in rooms need Qt WebEngine, which is not installed on this computer. It is free and is not a separate browser. Restart Quillhaven after installing it, or turn off embedded web content in %1.\nInstall it with: sudo apt install libqt6webenginewidgets6"), lang);
}

QString Strings::webview2_failed(QStringView lang) {
  return localized(u"Strings.webview2_failed", QStringLiteral("Videos and web pages in rooms could not start on this computer (WebView2 did not open). Restarting or reinstalling Quillhaven may help. You can also turn off embedded web content in %1."), lang);
}

QString Strings::refresh(QStringView lang) {
  return localized(u"Strings.refresh", QStringLiteral("Refresh"), lang);
}

QString Strings::refreshicons(QStringView lang) {
  return localized(u"Strings.refreshicons", QStringLiteral("Refresh Icons"), lang);
}

QString Strings::releasenotes(QStringView lang) {
  return localized(u"Strings.releasenotes", QStringLiteral("Release Notes"), lang);
}

QString Strings::reloadcyborg(QStringView lang) {
  return localized(u"Strings.reloadcyborg", QStringLiteral("Reload Cyborg"), lang);
}

QString Strings::rememberaccess(QStringView lang) {
  return localized(u"Strings.rememberaccess", QStringLiteral("Remember access for this server"), lang);
}

QString Strings::remoteWhisper(QStringView lang) {
  return localized(u"Strings.remoteWhisper", QStringLiteral("remote whisper"), lang);
}

QString Strings::remove(QStringView lang) {
  return localized(u"Strings.remove", QStringLiteral("Remove"), lang);
}

QString Strings::removeallauthconfirm(QStringView lang) {
  return localized(u"Strings.removeallauthconfirm", QStringLiteral("This will permanently delete all saved access passwords. Continue?"), lang);
}

QString Strings::removeallauthpasswords(QStringView lang) {
  return localized(u"Strings.removeallauthpasswords", QStringLiteral("Remove All"), lang);
}

QString Strings::removedecoration(QStringView lang) {
  return localized(u"Strings.removedecoration", QStringLiteral("Remove Decoration"), lang);
}

QString Strings::removefromgrouppm(QStringView lang) {
  return localized(u"Strings.removefromgrouppm", QStringLiteral("Remove from group PM:"), lang);
}

QString Strings::removefromgrouppmtip(QStringView lang) {
  return localized(u"Strings.removefromgrouppmtip", QStringLiteral("Remove from Group PM"), lang);
}

QString Strings::rename(QStringView lang) {
  return localized(u"Strings.rename", QStringLiteral("Rename"), lang);
}

QString Strings::reportbug(QStringView lang) {
  return localized(u"Strings.reportbug", QStringLiteral("Report a Bug…"), lang);
}

QString Strings::reportbug_attachlog(QStringView lang) {
  return localized(u"Strings.reportbug_attachlog", QStringLiteral("Attach my recent activity log"), lang);
}

QString Strings::reportbug_blocked(QStringView lang) {
  return localized(u"Strings.reportbug_blocked", QStringLiteral("You can no longer send bug reports: they were being used for things that are not program errors. For bans or problems with people, talk to that server's staff."), lang);
}

QString Strings::reportbug_beta_hint(QStringView lang) {
  if constexpr (sizeof(QH_BETA_PAGE_URL) > 1)
    return localized(u"Strings.reportbug_beta_hint", QStringLiteral("No email? Fixed beta builds and their update notes are posted on our beta page before release: " QH_BETA_PAGE_URL), lang);
  else
    return localized(u"Strings.reportbug_beta_hint", QStringLiteral("No email? Fixed beta builds and their update notes are posted on our beta page before release."), lang);
}

QString Strings::reportbug_cancel(QStringView lang) {
  return localized(u"Strings.reportbug_cancel", QStringLiteral("Cancel"), lang);
}

QString Strings::reportbug_email(QStringView lang) {
  return localized(u"Strings.reportbug_email", QStringLiteral("Email (optional, so we can follow up):"), lang);
}

QString Strings::reportbug_failure(QStringView lang) {
  return localized(u"Strings.reportbug_failure", QStringLiteral("Could not reach the support server. Your report was saved and will retry automatically."), lang);
}

QString Strings::reportbug_preview_hint(QStringView lang) {
  return localized(u"Strings.reportbug_preview_hint", QStringLiteral("A short anonymous log of recent activity will be included to help us diagnose the bug. It contains no chat messages, no passwords, and no personal information."), lang);
}

QString Strings::reportbug_repro(QStringView lang) {
  return localized(u"Strings.reportbug_repro", QStringLiteral("Steps to reproduce (optional):"), lang);
}

QString Strings::reportbug_scope(QStringView lang) {
  return localized(u"Strings.reportbug_scope", QStringLiteral("This is only for errors in the Quillhaven program. For bans or problems with someone in a server, talk to that server's staff: we can't help with that here."), lang);
}

QString Strings::reportbug_send(QStringView lang) {
  return localized(u"Strings.reportbug_send", QStringLiteral("Send"), lang);
}

QString Strings::reportbug_success(QStringView lang) {
  return localized(u"Strings.reportbug_success", QStringLiteral("Thanks, your report was sent."), lang);
}

QString Strings::reportbug_summary(QStringView lang) {
  return localized(u"Strings.reportbug_summary", QStringLiteral("What happened?"), lang);
}

QString Strings::reportbug_summary_required(QStringView lang) {
  return localized(u"Strings.reportbug_summary_required", QStringLiteral("Please type a short description of what happened."), lang);
}

QString Strings::reportbug_title(QStringView lang) {
  return localized(u"Strings.reportbug_title", QStringLiteral("Report a Bug"), lang);
}

QString Strings::requestingfile(QStringView lang) {
  return localized(u"Strings.requestingfile", QStringLiteral("Requesting file"), lang);
}

QString Strings::reset(QStringView lang) {
  return localized(u"Strings.reset", QStringLiteral("Reset"), lang);
}

QString Strings::resetalloptions(QStringView lang) {
  return localized(u"Strings.resetalloptions", QStringLiteral("Reset All Options"), lang);
}

QString Strings::restore_btn_open_folder(QStringView lang) {
  return localized(u"Strings.restore_btn_open_folder", QStringLiteral("Open backups folder"), lang);
}

QString Strings::restore_btn_selected(QStringView lang) {
  return localized(u"Strings.restore_btn_selected", QStringLiteral("Restore selected"), lang);
}

QString Strings::restore_col_date(QStringView lang) {
  return localized(u"Strings.restore_col_date", QStringLiteral("Backup date"), lang);
}

QString Strings::restore_col_files(QStringView lang) {
  return localized(u"Strings.restore_col_files", QStringLiteral("Files"), lang);
}

QString Strings::restore_confirm_msg(QStringView lang) {
  return localized(u"Strings.restore_confirm_msg", QStringLiteral("Quillhaven will close now and restore your prop bag from this backup at the next launch:\n\n  %1\n\nYour current bag will be saved as a pre-restore snapshot (auto-pre-restore-...) so you can roll back if needed.\n\nContinue?"), lang);
}

QString Strings::restore_confirm_title(QStringView lang) {
  return localized(u"Strings.restore_confirm_title", QStringLiteral("Restore prop bag?"), lang);
}

QString Strings::restore_dialog_header(QStringView lang) {
  return localized(u"Strings.restore_dialog_header", QStringLiteral("Pick a backup to restore"), lang);
}

QString Strings::restore_dialog_hint(QStringView lang) {
  return localized(u"Strings.restore_dialog_hint", QStringLiteral("Quillhaven will save a snapshot of your current bag before restoring (so you can roll back). The restore runs at the next launch, so Quillhaven will close after you confirm."), lang);
}

QString Strings::restore_dialog_title(QStringView lang) {
  return localized(u"Strings.restore_dialog_title", QStringLiteral("Restore Prop Bag from Backup"), lang);
}

QString Strings::restore_no_backups(QStringView lang) {
  return localized(u"Strings.restore_no_backups", QStringLiteral("No backups folder yet (no backups have run)."), lang);
}

QString Strings::resume(QStringView lang) {
  return localized(u"Strings.resume", QStringLiteral("Resume"), lang);
}

QString Strings::room(QStringView lang) {
  return localized(u"Strings.room", QStringLiteral("Room"), lang);
}

QString Strings::roomAnimDisabled(QStringView lang) {
  return localized(u"Strings.roomAnimDisabled", QStringLiteral("Disable backgrounds & doors animations"), lang);
}

QString Strings::roomAnimDisabledTip(QStringView lang) {
  return localized(u"Strings.roomAnimDisabledTip", QStringLiteral("Freezes animated room scenery — backgrounds AND animated door spots — on the first frame to reduce CPU use on slower machines. Avatar prop animations keep playing."), lang);
}

QString Strings::roomfitwindow(QStringView lang) {
  return localized(u"Strings.roomfitwindow", QStringLiteral("Scale the room to fit the window"), lang);
}

QString Strings::roomfit_off(QStringView lang) {
  return localized(u"Strings.roomfit_off", QStringLiteral("Off"), lang);
}

QString Strings::roomfit_release(QStringView lang) {
  return localized(u"Strings.roomfit_release", QStringLiteral("When I release the window"), lang);
}

QString Strings::roomfit_live(QStringView lang) {
  return localized(u"Strings.roomfit_live", QStringLiteral("While I drag (heavier)"), lang);
}

QString Strings::roomfitscreen(QStringView lang) {
  return localized(u"Strings.roomfitscreen", QStringLiteral("Shrink the room instead of showing scrollbars"), lang);
}

QString Strings::roomfitscreen_tip(QStringView lang) {
  return localized(u"Strings.roomfitscreen_tip", QStringLiteral("When a room is too big for the window, it is scaled down until the whole of it fits, so you are not left with scrollbars. It stops at half size, because below that avatars and signs stop being readable. Your own zoom comes back as soon as you reach a room where it fits."), lang);
}

QString Strings::roomhaspassword(QStringView lang) {
  return localized(u"Strings.roomhaspassword", QStringLiteral("That room has a password. Please type it now."), lang);
}

QString Strings::roomid(QStringView lang) {
  return localized(u"Strings.roomid", QStringLiteral("Room ID"), lang);
}

QString Strings::roomid_copied(QStringView lang) {
  return localized(u"Strings.roomid_copied", QStringLiteral("📋  The room ID %1 for the room %2 was copied to your clipboard."), lang);
}

QString Strings::roominfo(QStringView lang) {
  return localized(u"Strings.roominfo", QStringLiteral("Room Info"), lang);
}

QString Strings::roominfo_maydrop(QStringView lang) {
  return localized(u"Strings.roominfo_maydrop", QStringLiteral("May drop:"), lang);
}

QString Strings::roominfo_maymovedelete(QStringView lang) {
  return localized(u"Strings.roominfo_maymovedelete", QStringLiteral("May move/delete:"), lang);
}

QString Strings::roomkey(QStringView lang) {
  return localized(u"Strings.roomkey", QStringLiteral("Room Key"), lang);
}

QString Strings::roomlist(QStringView lang) {
  return localized(u"Strings.roomlist", QStringLiteral("Room List"), lang);
}

QString Strings::roomname(QStringView lang) {
  return localized(u"Strings.roomname", QStringLiteral("Room Name"), lang);
}

QString Strings::roomtoobig_fmt(QStringView lang) {
  return localized(u"Strings.roomtoobig_fmt", QStringLiteral("This room is too big to save: %1 bytes, and the limit is %2. Your last change was NOT sent. Remove some scripting, doors or dropped props and try again."), lang);
}

QString Strings::roomsavednopaint_fmt(QStringView lang) {
  return localized(u"Strings.roomsavednopaint_fmt", QStringLiteral("Saved, but the paint was erased: with it this room would weigh %1 bytes, and the limit is %2."), lang);
}

QString Strings::roomsavednopaintstrokes_fmt(QStringView lang) {
  return localized(u"Strings.roomsavednopaintstrokes_fmt", QStringLiteral("Saved, but the paint was erased: it has %1 strokes, and a save can carry %2."), lang);
}

QString Strings::rooms(QStringView lang) {
  return localized(u"Strings.rooms", QStringLiteral("Rooms"), lang);
}

QString Strings::rotatedoor(QStringView lang) {
  return localized(u"Strings.rotatedoor", QStringLiteral("Rotate Door"), lang);
}

QString Strings::rotateleft(QStringView lang) {
  return localized(u"Strings.rotateleft", QStringLiteral("Rotate Left"), lang);
}

QString Strings::rotateright(QStringView lang) {
  return localized(u"Strings.rotateright", QStringLiteral("Rotate Right"), lang);
}

QString Strings::save(QStringView lang) {
  return localized(u"Strings.save", QStringLiteral("Save"), lang);
}

QString Strings::saveavatartobag(QStringView lang) {
  return localized(u"Strings.saveavatartobag", QStringLiteral("Save Avatar to Bag"), lang);
}

QString Strings::savedecoration(QStringView lang) {
  return localized(u"Strings.savedecoration", QStringLiteral("Save Decoration"), lang);
}

QString Strings::saveLog(QStringView lang) {
  return localized(u"Strings.saveLog", QStringLiteral("Save"), lang);
}

QString Strings::savewornDecoTip(QStringView lang) {
  return localized(u"Strings.savewornDecoTip", QStringLiteral("Saves the decoration you are currently wearing to your bag."), lang);
}

QString Strings::script(QStringView lang) {
  return localized(u"Strings.script", QStringLiteral("Script"), lang);
}

QString Strings::scripthaulted(QStringView lang) {
  return localized(u"Strings.scripthaulted", QStringLiteral("Script Halted by User"), lang);
}

QString Strings::scriptnotfound(QStringView lang) {
  return localized(u"Strings.scriptnotfound", QStringLiteral("script not found!"), lang);
}

QString Strings::scriptreloaded(QStringView lang) {
  return localized(u"Strings.scriptreloaded", QStringLiteral("script reloaded."), lang);
}

QString Strings::scripts(QStringView lang) {
  return localized(u"Strings.scripts", QStringLiteral("Scripts"), lang);
}

QString Strings::search(QStringView lang) {
  return localized(u"Strings.search", QStringLiteral("Search"), lang);
}

QString Strings::searchfilter(QStringView lang) {
  return localized(u"Strings.searchfilter", QStringLiteral("Search Filter"), lang);
}

QString Strings::seconds(QStringView lang) {
  return localized(u"Strings.seconds", QStringLiteral("seconds"), lang);
}

QString Strings::selectacolor(QStringView lang) {
  return localized(u"Strings.selectacolor", QStringLiteral("Select a Color"), lang);
}

QString Strings::selectall(QStringView lang) {
  return localized(u"Strings.selectall", QStringLiteral("Select All"), lang);
}

QString Strings::selectavivivuprp(QStringView lang) {
  return localized(u"Strings.selectavivivuprp", QStringLiteral("Select a Vivivu.prp file"), lang);
}

QString Strings::selectapropbundle(QStringView lang) {
  return localized(u"Strings.selectapropbundle", QStringLiteral("Select a 'Props.bundle' or 'PropBag.bundle' folder"), lang);
}

QString Strings::selectfiletousefilename(QStringView lang) {
  return localized(u"Strings.selectfiletousefilename", QStringLiteral("Select a file to use its filename."), lang);
}

QString Strings::selectpicturefile(QStringView lang) {
  return localized(u"Strings.selectpicturefile", QStringLiteral("Select Picture File"), lang);
}

QString Strings::separator(QStringView lang) {
  return localized(u"Strings.separator", QStringLiteral("Separator"), lang);
}

QString Strings::server(QStringView lang) {
  return localized(u"Strings.server", QStringLiteral("Server"), lang);
}

QString Strings::serverdownerr1(QStringView lang) {
  return localized(u"Strings.serverdownerr1", QStringLiteral("You've logged off."), lang);
}

QString Strings::serverdownerr11(QStringView lang) {
  return localized(u"Strings.serverdownerr11", QStringLiteral("Your death penalty is still active."), lang);
}

QString Strings::serverdownerr12(QStringView lang) {
  return localized(u"Strings.serverdownerr12", QStringLiteral("You've been Banished."), lang);
}

QString Strings::serverdownerr13(QStringView lang) {
  return localized(u"Strings.serverdownerr13", QStringLiteral("You've been Banished and Killed."), lang);
}

QString Strings::serverdownerr2(QStringView lang) {
  return localized(u"Strings.serverdownerr2", QStringLiteral("com error."), lang);
}

QString Strings::serverdownerr3(QStringView lang) {
  return localized(u"Strings.serverdownerr3", QStringLiteral("You've been killed for flooding!"), lang);
}

QString Strings::serverdownerr4(QStringView lang) {
  return localized(u"Strings.serverdownerr4", QStringLiteral("You've been killed by a Operator!"), lang);
}

QString Strings::serverdownerr5(QStringView lang) {
  return localized(u"Strings.serverdownerr5", QStringLiteral("Server has been shut down."), lang);
}

QString Strings::serverdownerr6(QStringView lang) {
  return localized(u"Strings.serverdownerr6", QStringLiteral("Server is unresponsive."), lang);
}

QString Strings::serverdownerr7(QStringView lang) {
  return localized(u"Strings.serverdownerr7", QStringLiteral("You've been killed by the System Operator!"), lang);
}

QString Strings::serverdownerr8(QStringView lang) {
  return localized(u"Strings.serverdownerr8", QStringLiteral("The Server is full."), lang);
}

QString Strings::servername(QStringView lang) {
  return localized(u"Strings.servername", QStringLiteral("Server Name"), lang);
}

QString Strings::servernoresponse(QStringView lang) {
  return localized(u"Strings.servernoresponse", QStringLiteral("The server did not respond. Check your internet connection or try another network."), lang);
}

QString Strings::servernotfound(QStringView lang) {
  return localized(u"Strings.servernotfound", QStringLiteral("Server not found (Bad address?)"), lang);
}

QString Strings::serversaysbye(QStringView lang) {
  return localized(u"Strings.serversaysbye", QStringLiteral("The server says bye."), lang);
}

QString Strings::settocurrent(QStringView lang) {
  return localized(u"Strings.settocurrent", QStringLiteral("Set to current"), lang);
}

QString Strings::shadow(QStringView lang) {
  return localized(u"Strings.shadow", QStringLiteral("Shadow"), lang);
}

QString Strings::shorter(QStringView lang) {
  return localized(u"Strings.shorter", QStringLiteral("Shorter"), lang);
}

QString Strings::showcoords(QStringView lang) {
  return localized(u"Strings.showcoords", QStringLiteral("Show Coords"), lang);
}

QString Strings::showcurrentavatar(QStringView lang) {
  return localized(u"Strings.showcurrentavatar", QStringLiteral("Show Current Avatar"), lang);
}

QString Strings::showdoors(QStringView lang) {
  return localized(u"Strings.showdoors", QStringLiteral("Show Doors"), lang);
}

QString Strings::showhidden(QStringView lang) {
  return localized(u"Strings.showhidden", QStringLiteral("Show Hidden"), lang);
}

QString Strings::showname(QStringView lang) {
  return localized(u"Strings.showname", QStringLiteral("Show name"), lang);
}

QString Strings::shownames(QStringView lang) {
  return localized(u"Strings.shownames", QStringLiteral("Show Names"), lang);
}

QString Strings::shownametag(QStringView lang) {
  return localized(u"Strings.shownametag", QStringLiteral("Show NameTag"), lang);
}

QString Strings::showNickOnPreviews(QStringView lang) {
  return localized(u"Strings.showNickOnPreviews", QStringLiteral("Show Nick"), lang);
}

QString Strings::showtag(QStringView lang) {
  return localized(u"Strings.showtag", QStringLiteral("Show Tag"), lang);
}

QString Strings::showtagtip(QStringView lang) {
  return localized(u"Strings.showtagtip", QStringLiteral("Show prop tags (G Ghost / A Animated / W WebP / B Bounce)"), lang);
}

QString Strings::showtimestamp(QStringView lang) {
  return localized(u"Strings.showtimestamp", QStringLiteral("Show time stamp"), lang);
}

QString Strings::shutabledoor(QStringView lang) {
  return localized(u"Strings.shutabledoor", QStringLiteral("Shutable Door"), lang);
}

QString Strings::silentpages(QStringView lang) {
  return localized(u"Strings.silentpages", QStringLiteral("Silent pages"), lang);
}

QString Strings::silentservermsgs(QStringView lang) {
  return localized(u"Strings.silentservermsgs", QStringLiteral("Silent server messages"), lang);
}

QString Strings::size(QStringView lang) {
  return localized(u"Strings.size", QStringLiteral("Size"), lang);
}

QString Strings::small(QStringView lang) {
  return localized(u"Strings.small", QStringLiteral("Small"), lang);
}

QString Strings::smaller(QStringView lang) {
  return localized(u"Strings.smaller", QStringLiteral("Smaller"), lang);
}

QString Strings::mutesounds(QStringView lang) {
  return localized(u"Strings.mutesounds", QStringLiteral("Mute / Unmute Sounds"), lang);
}

QString Strings::smileys_keys_hint(QStringView lang) {
  return localized(u"Strings.smileys_keys_hint", QStringLiteral("Number pad: 0-9 . / * pick the face, + and - change the color."), lang);
}

QString Strings::smileyfaces(QStringView lang) {
  return localized(u"Strings.smileyfaces", QStringLiteral("Smiley Faces"), lang);
}

QString Strings::smileyset(QStringView lang) {
  return localized(u"Strings.smileyset", QStringLiteral("Smiley Set"), lang);
}

QString Strings::snaptoroomsize(QStringView lang) {
  return localized(u"Strings.snaptoroomsize", QStringLiteral("Snap to Room Size"), lang);
}

QString Strings::softwareupdate(QStringView lang) {
  return localized(u"Strings.softwareupdate", QStringLiteral("Software Update"), lang);
}

QString Strings::solidbackground(QStringView lang) {
  return localized(u"Strings.solidbackground", QStringLiteral("Solid Background"), lang);
}

QString Strings::solidcolor(QStringView lang) {
  return localized(u"Strings.solidcolor", QStringLiteral("Solid Color"), lang);
}

QString Strings::sorrydoorlocked(QStringView lang) {
  return localized(u"Strings.sorrydoorlocked", QStringLiteral("Sorry, the Door is locked."), lang);
}

QString Strings::sorrynoprop(QStringView lang) {
  return localized(u"Strings.sorrynoprop", QStringLiteral("Sorry that avatar is not allowed on this server."), lang);
}

QString Strings::sorryroomhidden(QStringView lang) {
  return localized(u"Strings.sorryroomhidden", QStringLiteral("Sorry that room is hidden."), lang);
}

QString Strings::sounds(QStringView lang) {
  return localized(u"Strings.sounds", QStringLiteral("Sounds"), lang);
}

QString Strings::soundvolume(QStringView lang) {
  return localized(u"Strings.soundvolume", QStringLiteral("Sound Volume"), lang);
}

QString Strings::space(QStringView lang) {
  return localized(u"Strings.space", QStringLiteral("Space"), lang);
}

QString Strings::speech(QStringView lang) {
  return localized(u"Strings.speech", QStringLiteral("Speech"), lang);
}

QString Strings::speechEnabled(QStringView lang) {
  return localized(u"Strings.speechEnabled", QStringLiteral("Enable Text-to-Speech"), lang);
}

QString Strings::speechFilterChat(QStringView lang) {
  return localized(u"Strings.speechFilterChat", QStringLiteral("Chat"), lang);
}

QString Strings::speechFilterOwn(QStringView lang) {
  return localized(u"Strings.speechFilterOwn", QStringLiteral("Read my own messages aloud"), lang);
}

QString Strings::speechFilterRoomMsg(QStringView lang) {
  return localized(u"Strings.speechFilterRoomMsg", QStringLiteral("Room"), lang);
}

QString Strings::speechFilterSection(QStringView lang) {
  return localized(u"Strings.speechFilterSection", QStringLiteral("Read aloud:"), lang);
}

QString Strings::speechFilterServerMsg(QStringView lang) {
  return localized(u"Strings.speechFilterServerMsg", QStringLiteral("Server"), lang);
}

QString Strings::speechFilterWhispers(QStringView lang) {
  return localized(u"Strings.speechFilterWhispers", QStringLiteral("Whispers"), lang);
}

QString Strings::speechMaxLength(QStringView lang) {
  return localized(u"Strings.speechMaxLength", QStringLiteral("Skip messages longer than"), lang);
}

QString Strings::speechMaxLengthHelpTag(QStringView lang) {
  return localized(u"Strings.speechMaxLengthHelpTag", QStringLiteral(""), lang);
}

QString Strings::speechMaxLengthSuffix(QStringView lang) {
  return localized(u"Strings.speechMaxLengthSuffix", QStringLiteral("characters"), lang);
}

QString Strings::speechMoreVoices(QStringView lang) {
  return localized(u"Strings.speechMoreVoices", QStringLiteral("Get more voices..."), lang);
}

QString Strings::speechOn(QStringView lang) {
  return localized(u"Strings.speechOn", QStringLiteral("Speech On"), lang);
}

QString Strings::speechRate(QStringView lang) {
  return localized(u"Strings.speechRate", QStringLiteral("Rate:"), lang);
}

QString Strings::speechSettings(QStringView lang) {
  return localized(u"Strings.speechSettings", QStringLiteral("Speech Settings..."), lang);
}

QString Strings::speechTest(QStringView lang) {
  return localized(u"Strings.speechTest", QStringLiteral("Test"), lang);
}

QString Strings::speechTestPhrase(QStringView lang) {
  return localized(u"Strings.speechTestPhrase", QStringLiteral("Hello! This is a longer test of the selected voice, so you can clearly hear how it sounds. The rate and volume sliders apply right away, so adjust them while listening to find what feels right."), lang);
}

QString Strings::speechVoice(QStringView lang) {
  return localized(u"Strings.speechVoice", QStringLiteral("Voice:"), lang);
}

QString Strings::speechVolume(QStringView lang) {
  return localized(u"Strings.speechVolume", QStringLiteral("Volume:"), lang);
}

QString Strings::spotid(QStringView lang) {
  return localized(u"Strings.spotid", QStringLiteral("Spot ID"), lang);
}

QString Strings::spotinfo(QStringView lang) {
  return localized(u"Strings.spotinfo", QStringLiteral("Spot Info"), lang);
}

QString Strings::state(QStringView lang) {
  return localized(u"Strings.state", QStringLiteral("State"), lang);
}

QString Strings::status(QStringView lang) {
  return localized(u"Strings.status", QStringLiteral("Status"), lang);
}

QString Strings::stop(QStringView lang) {
  return localized(u"Strings.stop", QStringLiteral("Stop"), lang);
}

QString Strings::streamlogtofile(QStringView lang) {
  return localized(u"Strings.streamlogtofile", QStringLiteral("Save Logs"), lang);
}

QString Strings::style(QStringView lang) {
  return localized(u"Strings.style", QStringLiteral("Style"), lang);
}

QString Strings::stylizingcyborg(QStringView lang) {
  return localized(u"Strings.stylizingcyborg", QStringLiteral("Applying syntax colors..."), lang);
}

QString Strings::suppresserrors(QStringView lang) {
  return localized(u"Strings.suppresserrors", QStringLiteral("Suppress further error messages"), lang);
}

QString Strings::syntaxhltoolarge(QStringView lang) {
  return localized(u"Strings.syntaxhltoolarge", QStringLiteral("Cyborg script too large for syntax highlighting. Colors disabled."), lang);
}

QString Strings::tabs(QStringView lang) {
  return localized(u"Strings.tabs", QStringLiteral("Tabs"), lang);
}

QString Strings::takeandwear(QStringView lang) {
  return localized(u"Strings.takeandwear", QStringLiteral("Take and Wear"), lang);
}

QString Strings::takeprop(QStringView lang) {
  return localized(u"Strings.takeprop", QStringLiteral("Take Prop"), lang);
}

QString Strings::tcache_cleared(QStringView lang) {
  return localized(u"Strings.tcache_cleared", QStringLiteral("Translation cache cleared"), lang);
}

QString Strings::tcache_entries(QStringView lang) {
  return localized(u"Strings.tcache_entries", QStringLiteral("Entries"), lang);
}

QString Strings::tcache_header(QStringView lang) {
  return localized(u"Strings.tcache_header", QStringLiteral("Translation Cache"), lang);
}

QString Strings::tcache_hitratio(QStringView lang) {
  return localized(u"Strings.tcache_hitratio", QStringLiteral("Hit ratio"), lang);
}

QString Strings::tcache_size(QStringView lang) {
  return localized(u"Strings.tcache_size", QStringLiteral("Size"), lang);
}

QString Strings::tcfg_apikey(QStringView lang) {
  return localized(u"Strings.tcfg_apikey", QStringLiteral("API key"), lang);
}

QString Strings::tcfg_cached(QStringView lang) {
  return localized(u"Strings.tcfg_cached", QStringLiteral("cached %1 ago"), lang);
}

QString Strings::tcfg_enabled(QStringView lang) {
  return localized(u"Strings.tcfg_enabled", QStringLiteral("enabled"), lang);
}

QString Strings::tcfg_fallback(QStringView lang) {
  return localized(u"Strings.tcfg_fallback", QStringLiteral("fallback engine"), lang);
}

QString Strings::tcfg_header(QStringView lang) {
  return localized(u"Strings.tcfg_header", QStringLiteral("Translator config:"), lang);
}

QString Strings::tcfg_notready(QStringView lang) {
  return localized(u"Strings.tcfg_notready", QStringLiteral("Translator config not loaded yet"), lang);
}

QString Strings::tcfg_servers(QStringView lang) {
  return localized(u"Strings.tcfg_servers", QStringLiteral("servers"), lang);
}

QString Strings::teens(QStringView lang) {
  return localized(u"Strings.teens", QStringLiteral("Teens"), lang);
}

QString Strings::textsize(QStringView lang) {
  return localized(u"Strings.textsize", QStringLiteral("Text Size"), lang);
}

QString Strings::themes(QStringView lang) {
  return localized(u"Strings.themes", QStringLiteral("Themes"), lang);
}

QString Strings::themes_menu(QStringView lang) {
  return localized(u"Strings.themes_menu", QStringLiteral("Themes…"), lang);
}

QString Strings::theme_btn_delete(QStringView lang) {
  return localized(u"Strings.theme_btn_delete", QStringLiteral("Delete"), lang);
}

QString Strings::theme_btn_export(QStringView lang) {
  return localized(u"Strings.theme_btn_export", QStringLiteral("Export..."), lang);
}

QString Strings::theme_btn_import(QStringView lang) {
  return localized(u"Strings.theme_btn_import", QStringLiteral("Import..."), lang);
}

QString Strings::theme_btn_new(QStringView lang) {
  return localized(u"Strings.theme_btn_new", QStringLiteral("New..."), lang);
}

QString Strings::theme_btn_save(QStringView lang) {
  return localized(u"Strings.theme_btn_save", QStringLiteral("Save"), lang);
}

QString Strings::theme_btn_saveas(QStringView lang) {
  return localized(u"Strings.theme_btn_saveas", QStringLiteral("Save as..."), lang);
}

QString Strings::theme_builtin_readonly(QStringView lang) {
  return localized(u"Strings.theme_builtin_readonly", QStringLiteral("Built-in themes can’t be edited. Use ‘Save as...’ to create your own."), lang);
}

QString Strings::theme_delete_confirm(QStringView lang) {
  return localized(u"Strings.theme_delete_confirm", QStringLiteral("Delete theme ‘%1’? The .json file will be removed from disk."), lang);
}

QString Strings::theme_export_success(QStringView lang) {
  return localized(u"Strings.theme_export_success", QStringLiteral("Theme exported to ‘%1’."), lang);
}

QString Strings::theme_import_invalid(QStringView lang) {
  return localized(u"Strings.theme_import_invalid", QStringLiteral("Invalid theme file: missing required color slots or malformed JSON."), lang);
}

QString Strings::theme_new_name_prompt(QStringView lang) {
  return localized(u"Strings.theme_new_name_prompt", QStringLiteral("Name for the new theme:"), lang);
}

QString Strings::theme_picker_label(QStringView lang) {
  return localized(u"Strings.theme_picker_label", QStringLiteral("Active theme:"), lang);
}

QString Strings::theme_slot_accent(QStringView lang) {
  return localized(u"Strings.theme_slot_accent", QStringLiteral("Accent"), lang);
}

QString Strings::theme_slot_accent_hover(QStringView lang) {
  return localized(u"Strings.theme_slot_accent_hover", QStringLiteral("Accent (hover)"), lang);
}

QString Strings::theme_slot_accent_pressed(QStringView lang) {
  return localized(u"Strings.theme_slot_accent_pressed", QStringLiteral("Accent (pressed)"), lang);
}

QString Strings::theme_slot_bg_chrome(QStringView lang) {
  return localized(u"Strings.theme_slot_bg_chrome", QStringLiteral("Chrome (tab area)"), lang);
}

QString Strings::theme_slot_bg_input(QStringView lang) {
  return localized(u"Strings.theme_slot_bg_input", QStringLiteral("Input background"), lang);
}

QString Strings::theme_slot_bg_panel(QStringView lang) {
  return localized(u"Strings.theme_slot_bg_panel", QStringLiteral("Panel background"), lang);
}

QString Strings::theme_slot_bg_toolbar(QStringView lang) {
  return localized(u"Strings.theme_slot_bg_toolbar", QStringLiteral("Toolbar background"), lang);
}

QString Strings::theme_slot_bg_window(QStringView lang) {
  return localized(u"Strings.theme_slot_bg_window", QStringLiteral("Window background"), lang);
}

QString Strings::theme_slot_border(QStringView lang) {
  return localized(u"Strings.theme_slot_border", QStringLiteral("Border"), lang);
}

QString Strings::theme_slot_error(QStringView lang) {
  return localized(u"Strings.theme_slot_error", QStringLiteral("Error"), lang);
}

QString Strings::theme_slot_shadow(QStringView lang) {
  return localized(u"Strings.theme_slot_shadow", QStringLiteral("Shadow"), lang);
}

QString Strings::theme_slot_success(QStringView lang) {
  return localized(u"Strings.theme_slot_success", QStringLiteral("Success"), lang);
}

QString Strings::theme_slot_text_primary(QStringView lang) {
  return localized(u"Strings.theme_slot_text_primary", QStringLiteral("Primary text"), lang);
}

QString Strings::theme_slot_text_secondary(QStringView lang) {
  return localized(u"Strings.theme_slot_text_secondary", QStringLiteral("Secondary text"), lang);
}

QString Strings::theroomislocked(QStringView lang) {
  return localized(u"Strings.theroomislocked", QStringLiteral("The room is locked!"), lang);
}

QString Strings::thisroomfullpaintedin(QStringView lang) {
  return localized(u"Strings.thisroomfullpaintedin", QStringLiteral("This room is too full to be painted in."), lang);
}

QString Strings::thumb_rebuild_btn(QStringView lang) {
  return localized(u"Strings.thumb_rebuild_btn", QStringLiteral("Rebuild thumbs"), lang);
}

QString Strings::thumb_rebuild_msg(QStringView lang) {
  return localized(u"Strings.thumb_rebuild_msg", QStringLiteral("Quillhaven will delete every cached prop thumbnail on disk and regenerate them from your current bag. Your props themselves are NOT touched -- only the small thumbnail previews. Use this when your bag looks fine in chat but prop thumbnails show as garbage in the bag window."), lang);
}

QString Strings::thumb_rebuild_title(QStringView lang) {
  return localized(u"Strings.thumb_rebuild_title", QStringLiteral("Rebuild thumb cache?"), lang);
}

QString Strings::toggledoors(QStringView lang) {
  return localized(u"Strings.toggledoors", QStringLiteral("Toggle Doors"), lang);
}

QString Strings::togglenames(QStringView lang) {
  return localized(u"Strings.togglenames", QStringLiteral("Toggle Names"), lang);
}

QString Strings::tolerance(QStringView lang) {
  return localized(u"Strings.tolerance", QStringLiteral("Tolerance"), lang);
}

QString Strings::toolbar(QStringView lang) {
  return localized(u"Strings.toolbar", QStringLiteral("Toolbar"), lang);
}

QString Strings::tools(QStringView lang) {
  return localized(u"Strings.tools", QStringLiteral("Tools"), lang);
}

QString Strings::translateOutEcho(QStringView lang) {
  return localized(u"Strings.translateOutEcho", QStringLiteral("(%1) %2"), lang);
}

QString Strings::translateOutFailed(QStringView lang) {
  return localized(u"Strings.translateOutFailed", QStringLiteral("Couldn't translate — sent as-is."), lang);
}

QString Strings::translateOutHint(QStringView lang) {
  return localized(u"Strings.translateOutHint", QStringLiteral("Translator only, no commands allowed here."), lang);
}

QString Strings::translateOutRejectCmd(QStringView lang) {
  return localized(u"Strings.translateOutRejectCmd", QStringLiteral("Slash and tilde commands belong in the main chat, not here. Message not sent."), lang);
}

QString Strings::translateOutSendBtn(QStringView lang) {
  return localized(u"Strings.translateOutSendBtn", QStringLiteral("Send"), lang);
}

QString Strings::translateOutTitle(QStringView lang) {
  return localized(u"Strings.translateOutTitle", QStringLiteral("Translate outgoing message"), lang);
}

QString Strings::translate_allengines_failed(QStringView lang) {
  return localized(u"Strings.translate_allengines_failed", QStringLiteral("All translation engines failed"), lang);
}

QString Strings::translate_always_on(QStringView lang) {
  return localized(u"Strings.translate_always_on", QStringLiteral("Keep translator on between sessions"), lang);
}

QString Strings::translate_bubble_off(QStringView lang) {
  return localized(u"Strings.translate_bubble_off", QStringLiteral("Bubble translation OFF"), lang);
}

QString Strings::translate_bubble_on(QStringView lang) {
  return localized(u"Strings.translate_bubble_on", QStringLiteral("Bubble translation ON (cache-hit only)"), lang);
}

QString Strings::translate_byo_apikey_label(QStringView lang) {
  return localized(u"Strings.translate_byo_apikey_label", QStringLiteral("API key:"), lang);
}

QString Strings::translate_byo_custom_model(QStringView lang) {
  return localized(u"Strings.translate_byo_custom_model", QStringLiteral("Custom model name (optional):"), lang);
}

QString Strings::translate_byo_none(QStringView lang) {
  return localized(u"Strings.translate_byo_none", QStringLiteral("None (use free translator)"), lang);
}

QString Strings::translate_byo_notice(QStringView lang) {
  return localized(u"Strings.translate_byo_notice", QStringLiteral("Our translator is free and works great, but if you prefer you can use your own API key below. Nothing is sent to Quillhaven or Brindlewoods — the key is saved only on your computer."), lang);
}

QString Strings::translate_byo_openai_model(QStringView lang) {
  return localized(u"Strings.translate_byo_openai_model", QStringLiteral("OpenAI model:"), lang);
}

QString Strings::translate_byo_provider(QStringView lang) {
  return localized(u"Strings.translate_byo_provider", QStringLiteral("Use my own API:"), lang);
}

QString Strings::translate_byo_reminder(QStringView lang) {
  return localized(u"Strings.translate_byo_reminder", QStringLiteral("Translator: using your own %1 API key."), lang);
}

QString Strings::translate_cached_marker(QStringView lang) {
  return localized(u"Strings.translate_cached_marker", QStringLiteral("[cached]"), lang);
}

QString Strings::translate_cache_cleared(QStringView lang) {
  return localized(u"Strings.translate_cache_cleared", QStringLiteral("Cache cleared (%1 entries removed)."), lang);
}

QString Strings::translate_cache_explanation(QStringView lang) {
  return localized(u"Strings.translate_cache_explanation", QStringLiteral("Translations are saved locally on your computer. Repeated messages load instantly without contacting the translation servers again."), lang);
}

QString Strings::translate_clear_cache(QStringView lang) {
  return localized(u"Strings.translate_clear_cache", QStringLiteral("Clear cache"), lang);
}

QString Strings::translate_disabled(QStringView lang) {
  return localized(u"Strings.translate_disabled", QStringLiteral("Translator is disabled in config"), lang);
}

QString Strings::translate_enabled(QStringView lang) {
  return localized(u"Strings.translate_enabled", QStringLiteral("Translator enabled"), lang);
}

QString Strings::translate_error(QStringView lang) {
  return localized(u"Strings.translate_error", QStringLiteral("Translation error: %1"), lang);
}

QString Strings::translate_lang_current(QStringView lang) {
  return localized(u"Strings.translate_lang_current", QStringLiteral("Target language: %1"), lang);
}

QString Strings::translate_lang_set(QStringView lang) {
  return localized(u"Strings.translate_lang_set", QStringLiteral("Target language set to: %1"), lang);
}

QString Strings::translate_menu(QStringView lang) {
  return localized(u"Strings.translate_menu", QStringLiteral("Translate"), lang);
}

QString Strings::translate_notready(QStringView lang) {
  return localized(u"Strings.translate_notready", QStringLiteral("Translator not ready (config not loaded)"), lang);
}

QString Strings::translate_no_result(QStringView lang) {
  return localized(u"Strings.translate_no_result", QStringLiteral("No translation available for this text"), lang);
}

QString Strings::translate_off(QStringView lang) {
  return localized(u"Strings.translate_off", QStringLiteral("Auto-translate OFF"), lang);
}

QString Strings::translate_on(QStringView lang) {
  return localized(u"Strings.translate_on", QStringLiteral("Auto-translate ON -> %1"), lang);
}

QString Strings::translate_select_lang(QStringView lang) {
  return localized(u"Strings.translate_select_lang", QStringLiteral("Your language:"), lang);
}

QString Strings::translate_select_lang_first(QStringView lang) {
  return localized(u"Strings.translate_select_lang_first", QStringLiteral("Please select your language in Options first."), lang);
}

QString Strings::translate_server_unavailable(QStringView lang) {
  return localized(u"Strings.translate_server_unavailable", QStringLiteral("Translation servers unavailable. Translator turned off."), lang);
}

QString Strings::translate_own_key_refused(QStringView lang) {
  return localized(u"Strings.translate_own_key_refused", QStringLiteral("Your own translation key was refused so the free translator is being used instead. Check Options > Translator."), lang);
}

QString Strings::translate_own_key_unusable(QStringView lang) {
  return localized(u"Strings.translate_own_key_unusable", QStringLiteral("Your own translation key answered but not in a form we could read so the free translator is being used instead. Try another model in Options > Translator."), lang);
}

QString Strings::translate_own_key_send_failed(QStringView lang) {
  return localized(u"Strings.translate_own_key_send_failed", QStringLiteral("Something in that message stopped us from sending it to your own translator so the free one was used instead. Your key is fine."), lang);
}

QString Strings::translate_usage(QStringView lang) {
  return localized(u"Strings.translate_usage", QStringLiteral("Usage: ~translate <lang> <text>"), lang);
}

QString Strings::translator(QStringView lang) {
  return localized(u"Strings.translator", QStringLiteral("Translator"), lang);
}

QString Strings::translator_explanation(QStringView lang) {
  return localized(u"Strings.translator_explanation", QStringLiteral("When enabled, incoming chat messages from other users are automatically translated to your selected language. Translations appear below each message with >> prefix."), lang);
}

QString Strings::transparency(QStringView lang) {
  return localized(u"Strings.transparency", QStringLiteral("Transparency"), lang);
}

QString Strings::trash(QStringView lang) {
  return localized(u"Strings.trash", QStringLiteral("Trash"), lang);
}

QString Strings::type(QStringView lang) {
  return localized(u"Strings.type", QStringLiteral("Type"), lang);
}

QString Strings::unabletorequestfile(QStringView lang) {
  return localized(u"Strings.unabletorequestfile", QStringLiteral("Unable to request file"), lang);
}

QString Strings::undo(QStringView lang) {
  return localized(u"Strings.undo", QStringLiteral("Undo"), lang);
}

QString Strings::unrated(QStringView lang) {
  return localized(u"Strings.unrated", QStringLiteral("Unrated"), lang);
}

QString Strings::untitled(QStringView lang) {
  return localized(u"Strings.untitled", QStringLiteral("untitled"), lang);
}

QString Strings::usenewchatlog(QStringView lang) {
  return localized(u"Strings.usenewchatlog", QStringLiteral("Use the new chat log"), lang);
}

QString Strings::user(QStringView lang) {
  return localized(u"Strings.user", QStringLiteral("User"), lang);
}

QString Strings::userdetails_loading(QStringView lang) {
  return localized(u"Strings.userdetails_loading", QStringLiteral("Loading user details..."), lang);
}

QString Strings::userdetails_noresponse(QStringView lang) {
  return localized(u"Strings.userdetails_noresponse", QStringLiteral("No response — server may have restricted this command for your rank."), lang);
}

QString Strings::userdetails_title(QStringView lang) {
  return localized(u"Strings.userdetails_title", QStringLiteral("User details"), lang);
}

QString Strings::userlist(QStringView lang) {
  return localized(u"Strings.userlist", QStringLiteral("User List"), lang);
}

QString Strings::username(QStringView lang) {
  return localized(u"Strings.username", QStringLiteral("User Name"), lang);
}

QString Strings::users(QStringView lang) {
  return localized(u"Strings.users", QStringLiteral("Users"), lang);
}

QString Strings::usersonline(QStringView lang) {
  return localized(u"Strings.usersonline", QStringLiteral("Users Online."), lang);
}

QString Strings::usersrooms(QStringView lang) {
  return localized(u"Strings.usersrooms", QStringLiteral("Users & Rooms"), lang);
}

QString Strings::usesmallicons(QStringView lang) {
  return localized(u"Strings.usesmallicons", QStringLiteral("Use Small Icons"), lang);
}

QString Strings::usethesesettings(QStringView lang) {
  return localized(u"Strings.usethesesettings", QStringLiteral("Use these settings"), lang);
}

QString Strings::version(QStringView lang) {
  return localized(u"Strings.version", QStringLiteral("Version"), lang);
}

QString Strings::versioncheck_skipped(QStringView lang) {
  return localized(u"Strings.versioncheck_skipped", QStringLiteral("We could not check for updates this time. We will try again next launch."), lang);
}

QString Strings::view(QStringView lang) {
  return localized(u"Strings.view", QStringLiteral("View"), lang);
}

QString Strings::viewinbrowser(QStringView lang) {
  return localized(u"Strings.viewinbrowser", QStringLiteral("View in Browser"), lang);
}

QString Strings::viewsize(QStringView lang) {
  return localized(u"Strings.viewsize", QStringLiteral("View Size"), lang);
}

QString Strings::volume(QStringView lang) {
  return localized(u"Strings.volume", QStringLiteral("Volume %"), lang);
}

QString Strings::warning(QStringView lang) {
  return localized(u"Strings.warning", QStringLiteral("WARNING"), lang);
}

QString Strings::wasnotfound(QStringView lang) {
  return localized(u"Strings.wasnotfound", QStringLiteral("was not found."), lang);
}

QString Strings::wear(QStringView lang) {
  return localized(u"Strings.wear", QStringLiteral("Wear"), lang);
}

QString Strings::webCacheAutoClean(QStringView lang) {
  return localized(u"Strings.webCacheAutoClean", QStringLiteral("Auto-clean web cache if over"), lang);
}

QString Strings::webCacheThreshold(QStringView lang) {
  return localized(u"Strings.webCacheThreshold", QStringLiteral("Wipe when cache exceeds"), lang);
}

QString Strings::webcontent(QStringView lang) {
  return localized(u"Strings.webcontent", QStringLiteral("Web Content"), lang);
}

QString Strings::webDebug(QStringView lang) {
  return localized(u"Strings.webDebug", QStringLiteral("Web debug"), lang);
}

QString Strings::webForceLowQuality(QStringView lang) {
  return localized(u"Strings.webForceLowQuality", QStringLiteral("Force low quality for video embeds"), lang);
}

QString Strings::webForceLowQualityTip(QStringView lang) {
  return localized(u"Strings.webForceLowQualityTip", QStringLiteral("Requests lower resolution from video embeds to reduce CPU and memory use on slower machines."), lang);
}

QString Strings::webperm_allow(QStringView lang) {
  return localized(u"Strings.webperm_allow", QStringLiteral("Allow"), lang);
}

QString Strings::webperm_block(QStringView lang) {
  return localized(u"Strings.webperm_block", QStringLiteral("Block"), lang);
}

QString Strings::webperm_both(QStringView lang) {
  return localized(u"Strings.webperm_both", QStringLiteral("your camera and your microphone"), lang);
}

QString Strings::webperm_camera(QStringView lang) {
  return localized(u"Strings.webperm_camera", QStringLiteral("your camera"), lang);
}

QString Strings::webperm_explain(QStringView lang) {
  return localized(u"Strings.webperm_explain", QStringLiteral("Allow it only if you trust this room and you were expecting it (for example a video call). Whoever controls that page will be able to see or hear you."), lang);
}

QString Strings::webperm_message(QStringView lang) {
  return localized(u"Strings.webperm_message", QStringLiteral("The web page in this room wants to use %1."), lang);
}

QString Strings::webperm_mic(QStringView lang) {
  return localized(u"Strings.webperm_mic", QStringLiteral("your microphone"), lang);
}

QString Strings::webperm_site(QStringView lang) {
  return localized(u"Strings.webperm_site", QStringLiteral("Site:"), lang);
}

QString Strings::webperm_title(QStringView lang) {
  return localized(u"Strings.webperm_title", QStringLiteral("Privacy"), lang);
}

QString Strings::webSoftwareRendering(QStringView lang) {
  return localized(u"Strings.webSoftwareRendering", QStringLiteral("Use software rendering for web embeds (no GPU)"), lang);
}

QString Strings::webSoftwareRenderingTip(QStringView lang) {
  return localized(u"Strings.webSoftwareRenderingTip", QStringLiteral("Forces web embeds to render without the GPU. Recommended for virtual machines (e.g. Parallels on Apple Silicon) where video playback can crash the display driver. Requires a Quillhaven restart."), lang);
}

QString Strings::whatsnew(QStringView lang) {
  return localized(u"Strings.whatsnew", QStringLiteral("What's New..."), lang);
}

QString Strings::whatsnewGotIt(QStringView lang) {
  return localized(u"Strings.whatsnewGotIt", QStringLiteral("Got it"), lang);
}

QString Strings::whatsnewNext(QStringView lang) {
  return localized(u"Strings.whatsnewNext", QStringLiteral("Next"), lang);
}

QString Strings::whisperdisconnected(QStringView lang) {
  return localized(u"Strings.whisperdisconnected", QStringLiteral(" has disconnected. Whisper will not be delivered."), lang);
}

QString Strings::whisperFromLabel(QStringView lang) {
  return localized(u"Strings.whisperFromLabel", QStringLiteral("whisper from"), lang);
}

QString Strings::whisperingto(QStringView lang) {
  return localized(u"Strings.whisperingto", QStringLiteral("Whispering to"), lang);
}

QString Strings::whispernotdelivered(QStringView lang) {
  return localized(u"Strings.whispernotdelivered", QStringLiteral("Whisper not delivered (user disconnected)."), lang);
}

QString Strings::whisperto(QStringView lang) {
  return localized(u"Strings.whisperto", QStringLiteral("Whisper to"), lang);
}

QString Strings::whisperToLabel(QStringView lang) {
  return localized(u"Strings.whisperToLabel", QStringLiteral("whisper to"), lang);
}

QString Strings::whispertoself(QStringView lang) {
  return localized(u"Strings.whispertoself", QStringLiteral("Whisper to myself"), lang);
}

QString Strings::width(QStringView lang) {
  return localized(u"Strings.width", QStringLiteral("Width:"), lang);
}

QString Strings::wizardsonly(QStringView lang) {
  return localized(u"Strings.wizardsonly", QStringLiteral("Wizards Only"), lang);
}

QString Strings::wouldlikeclearmedia(QStringView lang) {
  return localized(u"Strings.wouldlikeclearmedia", QStringLiteral("Would you like to clear all cached media?"), lang);
}

QString Strings::wouldlikepurgeprops(QStringView lang) {
  return localized(u"Strings.wouldlikepurgeprops", QStringLiteral("Would you like to purge all cached props?"), lang);
}

QString Strings::wouldyoulikedownload(QStringView lang) {
  return localized(u"Strings.wouldyoulikedownload", QStringLiteral("Would you like to download it now?"), lang);
}

QString Strings::wouldyoulikesavepass(QStringView lang) {
  return localized(u"Strings.wouldyoulikesavepass", QStringLiteral("Would you like Quillhaven to save your password?"), lang);
}

QString Strings::writing(QStringView lang) {
  return localized(u"Strings.writing", QStringLiteral("Writing"), lang);
}

QString Strings::writingmacroprops(QStringView lang) {
  return localized(u"Strings.writingmacroprops", QStringLiteral("Writing macro props..."), lang);
}

QString Strings::yes(QStringView lang) {
  return localized(u"Strings.yes", QStringLiteral("Yes"), lang);
}

QString Strings::youhave(QStringView lang) {
  return localized(u"Strings.youhave", QStringLiteral("you have"), lang);
}

QString Strings::youmustunlockroomfirst(QStringView lang) {
  return localized(u"Strings.youmustunlockroomfirst", QStringLiteral("You must unlock the room first!"), lang);
}

QString Strings::yourchangeslostsavethem(QStringView lang) {
  return localized(u"Strings.yourchangeslostsavethem", QStringLiteral("Your changes will be lost if you don't save them."), lang);
}

QString Strings::yourerunninglatest(QStringView lang) {
  return localized(u"Strings.yourerunninglatest", QStringLiteral("You're running the latest version of"), lang);
}

QString Strings::zoom(QStringView lang) {
  return localized(u"Strings.zoom", QStringLiteral("Zoom"), lang);
}

namespace {

constexpr Strings::Row kRows[] = {
    {u"Strings.aboutquillhaven", &Strings::aboutquillhaven},
    {u"Strings.acceptavatar", &Strings::acceptavatar},
    {u"Strings.accessibility", &Strings::accessibility},
    {u"Strings.accessibility_bigprops", &Strings::accessibility_bigprops},
    {u"Strings.accessibility_bigprops_hint", &Strings::accessibility_bigprops_hint},
    {u"Strings.accessibility_bubble_size", &Strings::accessibility_bubble_size},
    {u"Strings.accessibility_inputsize", &Strings::accessibility_inputsize},
    {u"Strings.accessibility_inputsize_hint", &Strings::accessibility_inputsize_hint},
    {u"Strings.accessibility_link_sizes", &Strings::accessibility_link_sizes},
    {u"Strings.accessibility_log_size", &Strings::accessibility_log_size},
    {u"Strings.accessibility_name_size", &Strings::accessibility_name_size},
    {u"Strings.accessibility_reset", &Strings::accessibility_reset},
    {u"Strings.accessibility_reset_all", &Strings::accessibility_reset_all},
    {u"Strings.accessibility_textsize_header", &Strings::accessibility_textsize_header},
    {u"Strings.accessincorrect", &Strings::accessincorrect},
    {u"Strings.add", &Strings::add},
    {u"Strings.addafolderofpictures", &Strings::addafolderofpictures},
    {u"Strings.addapicture", &Strings::addapicture},
    {u"Strings.addmanually", &Strings::addmanually},
    {u"Strings.address", &Strings::address},
    {u"Strings.addtobookmarks", &Strings::addtobookmarks},
    {u"Strings.addtogrouppm", &Strings::addtogrouppm},
    {u"Strings.addtomultiwhisper", &Strings::addtomultiwhisper},
    {u"Strings.adjustments", &Strings::adjustments},
    {u"Strings.adults", &Strings::adults},
    {u"Strings.advanced", &Strings::advanced},
    {u"Strings.all", &Strings::all},
    {u"Strings.allages", &Strings::allages},
    {u"Strings.allservers", &Strings::allservers},
    {u"Strings.alwaysask", &Strings::alwaysask},
    {u"Strings.animated", &Strings::animated},
    {u"Strings.animatedpropfromscratch", &Strings::animatedpropfromscratch},
    {u"Strings.animImportAutoBtn", &Strings::animImportAutoBtn},
    {u"Strings.animImportChooseMode", &Strings::animImportChooseMode},
    {u"Strings.animImportFrameCount", &Strings::animImportFrameCount},
    {u"Strings.animImportManualBtn", &Strings::animImportManualBtn},
    {u"Strings.animImportOneFrame", &Strings::animImportOneFrame},
    {u"Strings.anim_bg_fps", &Strings::anim_bg_fps},
    {u"Strings.anim_cache_col_files", &Strings::anim_cache_col_files},
    {u"Strings.anim_cache_col_vivivu", &Strings::anim_cache_col_vivivu},
    {u"Strings.anim_cache_confirm_all_msg", &Strings::anim_cache_confirm_all_msg},
    {u"Strings.anim_cache_confirm_all_title", &Strings::anim_cache_confirm_all_title},
    {u"Strings.anim_cache_delete_all", &Strings::anim_cache_delete_all},
    {u"Strings.anim_cache_delete_selected", &Strings::anim_cache_delete_selected},
    {u"Strings.anim_cache_dialog_header", &Strings::anim_cache_dialog_header},
    {u"Strings.anim_cache_dialog_hint", &Strings::anim_cache_dialog_hint},
    {u"Strings.anim_cache_dialog_title", &Strings::anim_cache_dialog_title},
    {u"Strings.anim_cache_dialog_total_fmt", &Strings::anim_cache_dialog_total_fmt},
    {u"Strings.anim_cache_scan_hint", &Strings::anim_cache_scan_hint},
    {u"Strings.anim_fps_hint", &Strings::anim_fps_hint},
    {u"Strings.anim_fps_native", &Strings::anim_fps_native},
    {u"Strings.anim_props_fps", &Strings::anim_props_fps},
    {u"Strings.anim_section", &Strings::anim_section},
    {u"Strings.antialias", &Strings::antialias},
    {u"Strings.areagemature", &Strings::areagemature},
    {u"Strings.areyousuredeletebookmark", &Strings::areyousuredeletebookmark},
    {u"Strings.areyousuredeletecategory", &Strings::areyousuredeletecategory},
    {u"Strings.areyousuredeletedoor", &Strings::areyousuredeletedoor},
    {u"Strings.areyousuredeletelog", &Strings::areyousuredeletelog},
    {u"Strings.areyousuredeleteroom", &Strings::areyousuredeleteroom},
    {u"Strings.areyousureemptytrash", &Strings::areyousureemptytrash},
    {u"Strings.artist", &Strings::artist},
    {u"Strings.attemptdownloadplayedsounds", &Strings::attemptdownloadplayedsounds},
    {u"Strings.authautomatic", &Strings::authautomatic},
    {u"Strings.authentication", &Strings::authentication},
    {u"Strings.author", &Strings::author},
    {u"Strings.authoring", &Strings::authoring},
    {u"Strings.authoringmode", &Strings::authoringmode},
    {u"Strings.authpasswords", &Strings::authpasswords},
    {u"Strings.authrejected", &Strings::authrejected},
    {u"Strings.auto", &Strings::auto_},
    {u"Strings.autoasterisks", &Strings::autoasterisks},
    {u"Strings.autolistlogons", &Strings::autolistlogons},
    {u"Strings.availabletoolbarbuttons", &Strings::availabletoolbarbuttons},
    {u"Strings.avatar", &Strings::avatar},
    {u"Strings.avatarmacros", &Strings::avatarmacros},
    {u"Strings.background", &Strings::background},
    {u"Strings.bag", &Strings::bag},
    {u"Strings.bag_auto_backup_at_startup", &Strings::bag_auto_backup_at_startup},
    {u"Strings.bag_backup_progress_line1", &Strings::bag_backup_progress_line1},
    {u"Strings.bag_backup_progress_line2", &Strings::bag_backup_progress_line2},
    {u"Strings.bag_backup_section", &Strings::bag_backup_section},
    {u"Strings.bag_chat_backup_done", &Strings::bag_chat_backup_done},
    {u"Strings.bag_chat_dupe_skipped", &Strings::bag_chat_dupe_skipped},
    {u"Strings.bag_chat_restore_cancel_folder", &Strings::bag_chat_restore_cancel_folder},
    {u"Strings.bag_chat_restore_cancel_name_fmt", &Strings::bag_chat_restore_cancel_name_fmt},
    {u"Strings.bag_chat_restore_cancel_path", &Strings::bag_chat_restore_cancel_path},
    {u"Strings.bag_chat_restore_cancel_recreate", &Strings::bag_chat_restore_cancel_recreate},
    {u"Strings.bag_chat_restore_done_fmt", &Strings::bag_chat_restore_done_fmt},
    {u"Strings.bag_chat_restore_partial", &Strings::bag_chat_restore_partial},
    {u"Strings.bag_damage_msg", &Strings::bag_damage_msg},
    {u"Strings.bag_damage_title", &Strings::bag_damage_title},
    {u"Strings.bag_freq_every_startup", &Strings::bag_freq_every_startup},
    {u"Strings.bag_freq_label", &Strings::bag_freq_label},
    {u"Strings.bag_freq_monthly", &Strings::bag_freq_monthly},
    {u"Strings.bag_freq_weekly", &Strings::bag_freq_weekly},
    {u"Strings.bag_full_msg", &Strings::bag_full_msg},
    {u"Strings.bag_keep_1_copy", &Strings::bag_keep_1_copy},
    {u"Strings.bag_keep_label", &Strings::bag_keep_label},
    {u"Strings.bag_keep_n_copies_fmt", &Strings::bag_keep_n_copies_fmt},
    {u"Strings.bag_last_backup_date_only", &Strings::bag_last_backup_date_only},
    {u"Strings.bag_last_backup_fmt", &Strings::bag_last_backup_fmt},
    {u"Strings.bag_last_backup_never", &Strings::bag_last_backup_never},
    {u"Strings.bag_repair_failed", &Strings::bag_repair_failed},
    {u"Strings.bag_restore_btn", &Strings::bag_restore_btn},
    {u"Strings.bag_restore_progress_line1", &Strings::bag_restore_progress_line1},
    {u"Strings.bag_restore_progress_line2_fmt", &Strings::bag_restore_progress_line2_fmt},
    {u"Strings.betaDebug", &Strings::betaDebug},
    {u"Strings.bicubic", &Strings::bicubic},
    {u"Strings.bilinear", &Strings::bilinear},
    {u"Strings.bit32", &Strings::bit32},
    {u"Strings.bit8", &Strings::bit8},
    {u"Strings.blocknewroompages", &Strings::blocknewroompages},
    {u"Strings.bold", &Strings::bold},
    {u"Strings.bookmarks", &Strings::bookmarks},
    {u"Strings.bookmarksAutoUpdateBookmarks", &Strings::bookmarksAutoUpdateBookmarks},
    {u"Strings.bounce", &Strings::bounce},
    {u"Strings.brightness", &Strings::brightness},
    {u"Strings.bubbles", &Strings::bubbles},
    {u"Strings.cachecontrol", &Strings::cachecontrol},
    {u"Strings.cache_anim_manage_btn", &Strings::cache_anim_manage_btn},
    {u"Strings.cache_anim_status_fmt", &Strings::cache_anim_status_fmt},
    {u"Strings.cache_anim_status_open_to_view", &Strings::cache_anim_status_open_to_view},
    {u"Strings.cache_anim_toggle", &Strings::cache_anim_toggle},
    {u"Strings.cancel", &Strings::cancel},
    {u"Strings.cannotdeletecurrentlyused", &Strings::cannotdeletecurrentlyused},
    {u"Strings.canvassize", &Strings::canvassize},
    {u"Strings.categories", &Strings::categories},
    {u"Strings.category", &Strings::category},
    {u"Strings.center", &Strings::center},
    {u"Strings.changeusername", &Strings::changeusername},
    {u"Strings.chatlogarchive", &Strings::chatlogarchive},
    {u"Strings.chatLogMenuArchive", &Strings::chatLogMenuArchive},
    {u"Strings.chatLogMenuClassic", &Strings::chatLogMenuClassic},
    {u"Strings.chatLogMenuClear", &Strings::chatLogMenuClear},
    {u"Strings.chatLogMenuCompact", &Strings::chatLogMenuCompact},
    {u"Strings.chatLogMenuFind", &Strings::chatLogMenuFind},
    {u"Strings.chatLogMenuPauseScroll", &Strings::chatLogMenuPauseScroll},
    {u"Strings.chatLogMenuStrict", &Strings::chatLogMenuStrict},
    {u"Strings.chatLogMenuTime12h", &Strings::chatLogMenuTime12h},
    {u"Strings.chatLogMenuToggleDark", &Strings::chatLogMenuToggleDark},
    {u"Strings.checkerboard", &Strings::checkerboard},
    {u"Strings.checkforupdates", &Strings::checkforupdates},
    {u"Strings.checkingnewversion", &Strings::checkingnewversion},
    {u"Strings.choose", &Strings::choose},
    {u"Strings.classic", &Strings::classic},
    {u"Strings.cleaningmedia", &Strings::cleaningmedia},
    {u"Strings.cleaningpropbag", &Strings::cleaningpropbag},
    {u"Strings.clearBtn", &Strings::clearBtn},
    {u"Strings.clearingcachemediawarning", &Strings::clearingcachemediawarning},
    {u"Strings.clearlog", &Strings::clearlog},
    {u"Strings.clearselectiondragged", &Strings::clearselectiondragged},
    {u"Strings.clickaddtomultiwhisper", &Strings::clickaddtomultiwhisper},
    {u"Strings.clickremovefromgrouppm", &Strings::clickremovefromgrouppm},
    {u"Strings.clickstopwhispering", &Strings::clickstopwhispering},
    {u"Strings.clicktoenter", &Strings::clicktoenter},
    {u"Strings.clicktowhisperto", &Strings::clicktowhisperto},
    {u"Strings.clonedoor", &Strings::clonedoor},
    {u"Strings.close", &Strings::close},
    {u"Strings.closeDecoWindowTip", &Strings::closeDecoWindowTip},
    {u"Strings.closeothertabs", &Strings::closeothertabs},
    {u"Strings.closetab", &Strings::closetab},
    {u"Strings.closewindow", &Strings::closewindow},
    {u"Strings.codingcontributions", &Strings::codingcontributions},
    {u"Strings.colorpickerstyle", &Strings::colorpickerstyle},
    {u"Strings.colorr", &Strings::colorr},
    {u"Strings.combineprops", &Strings::combineprops},
    {u"Strings.combinepropsfailed", &Strings::combinepropsfailed},
    {u"Strings.combinepropsinfo1", &Strings::combinepropsinfo1},
    {u"Strings.combinepropsinfo2", &Strings::combinepropsinfo2},
    {u"Strings.combinepropsinfo3", &Strings::combinepropsinfo3},
    {u"Strings.combinepropstip", &Strings::combinepropstip},
    {u"Strings.connect", &Strings::connect},
    {u"Strings.connected", &Strings::connected},
    {u"Strings.connecting", &Strings::connecting},
    {u"Strings.connectingto", &Strings::connectingto},
    {u"Strings.connectionwasclosed", &Strings::connectionwasclosed},
    {u"Strings.continuingchatlogtofile", &Strings::continuingchatlogtofile},
    {u"Strings.contrast", &Strings::contrast},
    {u"Strings.copy", &Strings::copy},
    {u"Strings.copyandwear", &Strings::copyandwear},
    {u"Strings.copydoor", &Strings::copydoor},
    {u"Strings.copyprop", &Strings::copyprop},
    {u"Strings.copyto", &Strings::copyto},
    {u"Strings.copyurl", &Strings::copyurl},
    {u"Strings.corners", &Strings::corners},
    {u"Strings.corruptfile", &Strings::corruptfile},
    {u"Strings.crashdlg_body", &Strings::crashdlg_body},
    {u"Strings.crashdlg_dont_send", &Strings::crashdlg_dont_send},
    {u"Strings.crashdlg_send", &Strings::crashdlg_send},
    {u"Strings.crashdlg_send_with_note", &Strings::crashdlg_send_with_note},
    {u"Strings.crashdlg_title", &Strings::crashdlg_title},
    {u"Strings.crashreporting_pref", &Strings::crashreporting_pref},
    {u"Strings.crashreporting_pref_tip", &Strings::crashreporting_pref_tip},
    {u"Strings.createdby", &Strings::createdby},
    {u"Strings.createnewprop", &Strings::createnewprop},
    {u"Strings.creatingchatlog", &Strings::creatingchatlog},
    {u"Strings.creationformat", &Strings::creationformat},
    {u"Strings.crop", &Strings::crop},
    {u"Strings.currentavatar", &Strings::currentavatar},
    {u"Strings.currentlywornpropsnotfound", &Strings::currentlywornpropsnotfound},
    {u"Strings.currentpropcategory", &Strings::currentpropcategory},
    {u"Strings.currenttoolbarbuttons", &Strings::currenttoolbarbuttons},
    {u"Strings.custom", &Strings::custom},
    {u"Strings.customizetoolbar", &Strings::customizetoolbar},
    {u"Strings.cut", &Strings::cut},
    {u"Strings.cyborgdisabledroom", &Strings::cyborgdisabledroom},
    {u"Strings.cyborgdisabledserver", &Strings::cyborgdisabledserver},
    {u"Strings.cyborgMenu", &Strings::cyborgMenu},
    {u"Strings.cyborgSyntaxColors", &Strings::cyborgSyntaxColors},
    {u"Strings.darkMode", &Strings::darkMode},
    {u"Strings.darkModeWarn", &Strings::darkModeWarn},
    {u"Strings.date", &Strings::date},
    {u"Strings.deadbolt", &Strings::deadbolt},
    {u"Strings.debug_find_count", &Strings::debug_find_count},
    {u"Strings.debug_find_cue", &Strings::debug_find_cue},
    {u"Strings.decoBgGradient", &Strings::decoBgGradient},
    {u"Strings.decoBgImportImageVideo", &Strings::decoBgImportImageVideo},
    {u"Strings.decoBgTransparent", &Strings::decoBgTransparent},
    {u"Strings.decoBtnAddImage", &Strings::decoBtnAddImage},
    {u"Strings.decoBtnAddText", &Strings::decoBtnAddText},
    {u"Strings.decoBtnImportBase", &Strings::decoBtnImportBase},
    {u"Strings.decoBtnSaveWear", &Strings::decoBtnSaveWear},
    {u"Strings.decoBtnTextColor", &Strings::decoBtnTextColor},
    {u"Strings.decoChkOutline", &Strings::decoChkOutline},
    {u"Strings.decoDefaultName", &Strings::decoDefaultName},
    {u"Strings.decoEditorTitle", &Strings::decoEditorTitle},
    {u"Strings.decoEffectBlink", &Strings::decoEffectBlink},
    {u"Strings.decoEffectFadeIn", &Strings::decoEffectFadeIn},
    {u"Strings.decoEffectFadeInOut", &Strings::decoEffectFadeInOut},
    {u"Strings.decoEffectPulse", &Strings::decoEffectPulse},
    {u"Strings.decoEffectRainbow", &Strings::decoEffectRainbow},
    {u"Strings.decoEffectSlideIn", &Strings::decoEffectSlideIn},
    {u"Strings.decoEffectSparkle", &Strings::decoEffectSparkle},
    {u"Strings.decoErrBuildFrames", &Strings::decoErrBuildFrames},
    {u"Strings.decoErrEncode", &Strings::decoErrEncode},
    {u"Strings.decoErrEncodeAnimated", &Strings::decoErrEncodeAnimated},
    {u"Strings.decoErrLoadFile", &Strings::decoErrLoadFile},
    {u"Strings.decoErrLoadImage", &Strings::decoErrLoadImage},
    {u"Strings.decoErrRender", &Strings::decoErrRender},
    {u"Strings.decoErrSave", &Strings::decoErrSave},
    {u"Strings.decoid_copied", &Strings::decoid_copied},
    {u"Strings.decoImageTooLarge", &Strings::decoImageTooLarge},
    {u"Strings.decoLabelEffect", &Strings::decoLabelEffect},
    {u"Strings.decoLabelFrames", &Strings::decoLabelFrames},
    {u"Strings.decoLabelLayers", &Strings::decoLabelLayers},
    {u"Strings.decoLabelPreview", &Strings::decoLabelPreview},
    {u"Strings.decoLabelSpeed", &Strings::decoLabelSpeed},
    {u"Strings.decoLabelText", &Strings::decoLabelText},
    {u"Strings.decoMsgAddLayerFirst", &Strings::decoMsgAddLayerFirst},
    {u"Strings.decoMsgPickEffectFirst", &Strings::decoMsgPickEffectFirst},
    {u"Strings.decoMsgUpTo3Image", &Strings::decoMsgUpTo3Image},
    {u"Strings.decoMsgUpTo3Text", &Strings::decoMsgUpTo3Text},
    {u"Strings.decoMsgVideoBridgeMissing", &Strings::decoMsgVideoBridgeMissing},
    {u"Strings.decoOfferAccepted", &Strings::decoOfferAccepted},
    {u"Strings.decoOfferNonePending", &Strings::decoOfferNonePending},
    {u"Strings.decoOfferNoneToOffer", &Strings::decoOfferNoneToOffer},
    {u"Strings.decoOfferReceived", &Strings::decoOfferReceived},
    {u"Strings.decoOfferSent", &Strings::decoOfferSent},
    {u"Strings.decoOfferStillLoading", &Strings::decoOfferStillLoading},
    {u"Strings.decoPreviewNickname", &Strings::decoPreviewNickname},
    {u"Strings.decorationbag", &Strings::decorationbag},
    {u"Strings.decorationsGridTip", &Strings::decorationsGridTip},
    {u"Strings.decorationsTitle", &Strings::decorationsTitle},
    {u"Strings.decoSeedText", &Strings::decoSeedText},
    {u"Strings.decoSpeedFast", &Strings::decoSpeedFast},
    {u"Strings.decoSpeedSlow", &Strings::decoSpeedSlow},
    {u"Strings.decoTitleBgColor", &Strings::decoTitleBgColor},
    {u"Strings.decoTitleGrad1", &Strings::decoTitleGrad1},
    {u"Strings.decoTitleGrad2", &Strings::decoTitleGrad2},
    {u"Strings.decoTitleGrad3", &Strings::decoTitleGrad3},
    {u"Strings.decoTitleTextColor", &Strings::decoTitleTextColor},
    {u"Strings.decoVideoResTooHigh", &Strings::decoVideoResTooHigh},
    {u"Strings.default", &Strings::default_},
    {u"Strings.defaultpropname", &Strings::defaultpropname},
    {u"Strings.delay", &Strings::delay},
    {u"Strings.delete", &Strings::delete_},
    {u"Strings.deletecategory", &Strings::deletecategory},
    {u"Strings.deletedoor", &Strings::deletedoor},
    {u"Strings.deleteprop", &Strings::deleteprop},
    {u"Strings.deleting", &Strings::deleting},
    {u"Strings.dest", &Strings::dest},
    {u"Strings.disableavatarlight", &Strings::disableavatarlight},
    {u"Strings.disableGPUrendering", &Strings::disableGPUrendering},
    {u"Strings.disableGPUrenderingTip", &Strings::disableGPUrenderingTip},
    {u"Strings.disableiptnames", &Strings::disableiptnames},
    {u"Strings.disablepropanimations", &Strings::disablepropanimations},
    {u"Strings.disablepropfade", &Strings::disablepropfade},
    {u"Strings.disconnect", &Strings::disconnect},
    {u"Strings.documentation", &Strings::documentation},
    {u"Strings.dontmovehere", &Strings::dontmovehere},
    {u"Strings.dontsave", &Strings::dontsave},
    {u"Strings.doorimagesabove", &Strings::doorimagesabove},
    {u"Strings.doorinfo", &Strings::doorinfo},
    {u"Strings.doorlayers", &Strings::doorlayers},
    {u"Strings.doorlinecolor", &Strings::doorlinecolor},
    {u"Strings.dowantsavechanges", &Strings::dowantsavechanges},
    {u"Strings.dragimages", &Strings::dragimages},
    {u"Strings.draw", &Strings::draw},
    {u"Strings.drawframe", &Strings::drawframe},
    {u"Strings.dropzone", &Strings::dropzone},
    {u"Strings.edit", &Strings::edit},
    {u"Strings.editbookmarks", &Strings::editbookmarks},
    {u"Strings.editcyborg", &Strings::editcyborg},
    {u"Strings.editscript", &Strings::editscript},
    {u"Strings.eexit", &Strings::eexit},
    {u"Strings.emojiReplacement", &Strings::emojiReplacement},
    {u"Strings.empty", &Strings::empty},
    {u"Strings.emptytrash", &Strings::emptytrash},
    {u"Strings.enabledialogboxes", &Strings::enabledialogboxes},
    {u"Strings.entrypassword", &Strings::entrypassword},
    {u"Strings.entrypasswordask", &Strings::entrypasswordask},
    {u"Strings.error", &Strings::error},
    {u"Strings.errorconnectingpropserver", &Strings::errorconnectingpropserver},
    {u"Strings.export", &Strings::export_},
    {u"Strings.exportas", &Strings::exportas},
    {u"Strings.exportingprops", &Strings::exportingprops},
    {u"Strings.file", &Strings::file},
    {u"Strings.fill", &Strings::fill},
    {u"Strings.find", &Strings::find},
    {u"Strings.flexablespace", &Strings::flexablespace},
    {u"Strings.fliphorizontal", &Strings::fliphorizontal},
    {u"Strings.flipvertical", &Strings::flipvertical},
    {u"Strings.flooderase", &Strings::flooderase},
    {u"Strings.flushingpropbag", &Strings::flushingpropbag},
    {u"Strings.font", &Strings::font},
    {u"Strings.forbidden", &Strings::forbidden},
    {u"Strings.foreground", &Strings::foreground},
    {u"Strings.freeMoveBase", &Strings::freeMoveBase},
    {u"Strings.freeMoveBaseTip", &Strings::freeMoveBaseTip},
    {u"Strings.frenchtranslationby", &Strings::frenchtranslationby},
    {u"Strings.fullscreen", &Strings::fullscreen},
    {u"Strings.general", &Strings::general},
    {u"Strings.germantransby", &Strings::germantransby},
    {u"Strings.getmyowninfo", &Strings::getmyowninfo},
    {u"Strings.getuserdetails", &Strings::getuserdetails},
    {u"Strings.getyourserverlisted", &Strings::getyourserverlisted},
    {u"Strings.ghost", &Strings::ghost},
    {u"Strings.gifAnimBtnAnimated", &Strings::gifAnimBtnAnimated},
    {u"Strings.gifAnimBtnClassic", &Strings::gifAnimBtnClassic},
    {u"Strings.goback", &Strings::goback},
    {u"Strings.goforward", &Strings::goforward},
    {u"Strings.gotoo", &Strings::gotoo},
    {u"Strings.gotowebsite", &Strings::gotowebsite},
    {u"Strings.grouppm", &Strings::grouppm},
    {u"Strings.groupwhisper", &Strings::groupwhisper},
    {u"Strings.haschangednameto", &Strings::haschangednameto},
    {u"Strings.hasenteredtheroom", &Strings::hasenteredtheroom},
    {u"Strings.haslefttheroom", &Strings::haslefttheroom},
    {u"Strings.hassignedoff", &Strings::hassignedoff},
    {u"Strings.head", &Strings::head},
    {u"Strings.height", &Strings::height},
    {u"Strings.help", &Strings::help},
    {u"Strings.hidden", &Strings::hidden},
    {u"Strings.hiddenfromroomlist", &Strings::hiddenfromroomlist},
    {u"Strings.hideDecorations", &Strings::hideDecorations},
    {u"Strings.history", &Strings::history},
    {u"Strings.home", &Strings::home},
    {u"Strings.homevivivu", &Strings::homevivivu},
    {u"Strings.hostyourvivivu", &Strings::hostyourvivivu},
    {u"Strings.iconsetby", &Strings::iconsetby},
    {u"Strings.id", &Strings::id},
    {u"Strings.ieversion", &Strings::ieversion},
    {u"Strings.ihaventsetprofile", &Strings::ihaventsetprofile},
    {u"Strings.image", &Strings::image},
    {u"Strings.imagerotation", &Strings::imagerotation},
    {u"Strings.imagesize", &Strings::imagesize},
    {u"Strings.importasavatar", &Strings::importasavatar},
    {u"Strings.importDecoTip", &Strings::importDecoTip},
    {u"Strings.importfolderfail", &Strings::importfolderfail},
    {u"Strings.importfolderok", &Strings::importfolderok},
    {u"Strings.importfoldertitle", &Strings::importfoldertitle},
    {u"Strings.importimagefile", &Strings::importimagefile},
    {u"Strings.importimagefolder", &Strings::importimagefolder},
    {u"Strings.importwulmopropfile", &Strings::importwulmopropfile},
    {u"Strings.importpropfile", &Strings::importpropfile},
    {u"Strings.importprops", &Strings::importprops},
    {u"Strings.includesong", &Strings::includesong},
    {u"Strings.initializingpropbag", &Strings::initializingpropbag},
    {u"Strings.interpolation", &Strings::interpolation},
    {u"Strings.invalidclientcommand", &Strings::invalidclientcommand},
    {u"Strings.invert", &Strings::invert},
    {u"Strings.iptErrors", &Strings::iptErrors},
    {u"Strings.isnowavailable", &Strings::isnowavailable},
    {u"Strings.isnowplaying", &Strings::isnowplaying},
    {u"Strings.discordInVivivu", &Strings::discordInVivivu},
    {u"Strings.discordSharingRoom", &Strings::discordSharingRoom},
    {u"Strings.discordTotalVivivu", &Strings::discordTotalVivivu},
    {u"Strings.keepaspectratio", &Strings::keepaspectratio},
    {u"Strings.key", &Strings::key},
    {u"Strings.landingpad", &Strings::landingpad},
    {u"Strings.language", &Strings::language},
    {u"Strings.lang_name_de", &Strings::lang_name_de},
    {u"Strings.lang_name_en", &Strings::lang_name_en},
    {u"Strings.lang_name_es", &Strings::lang_name_es},
    {u"Strings.lang_name_fr", &Strings::lang_name_fr},
    {u"Strings.lang_name_it", &Strings::lang_name_it},
    {u"Strings.lang_name_ja", &Strings::lang_name_ja},
    {u"Strings.lang_name_pt", &Strings::lang_name_pt},
    {u"Strings.lang_name_sv", &Strings::lang_name_sv},
    {u"Strings.lang_name_ru", &Strings::lang_name_ru},
    {u"Strings.lang_name_tr", &Strings::lang_name_tr},
    {u"Strings.lang_name_zh", &Strings::lang_name_zh},
    {u"Strings.large", &Strings::large},
    {u"Strings.larger", &Strings::larger},
    {u"Strings.lbl_rank", &Strings::lbl_rank},
    {u"Strings.lbl_room", &Strings::lbl_room},
    {u"Strings.lbl_software", &Strings::lbl_software},
    {u"Strings.lbl_zcode", &Strings::lbl_zcode},
    {u"Strings.legacy", &Strings::legacy},
    {u"Strings.line", &Strings::line},
    {u"Strings.linksopennewtabs", &Strings::linksopennewtabs},
    {u"Strings.livedirectory", &Strings::livedirectory},
    {u"Strings.lockabledoor", &Strings::lockabledoor},
    {u"Strings.lockavatar", &Strings::lockavatar},
    {u"Strings.log", &Strings::log},
    {u"Strings.logalldownloads", &Strings::logalldownloads},
    {u"Strings.logfileinuse", &Strings::logfileinuse},
    {u"Strings.lognamechange", &Strings::lognamechange},
    {u"Strings.loguserenterleave", &Strings::loguserenterleave},
    {u"Strings.longer", &Strings::longer},
    {u"Strings.maketextbigger", &Strings::maketextbigger},
    {u"Strings.maketextsmaller", &Strings::maketextsmaller},
    {u"Strings.mandatory", &Strings::mandatory},
    {u"Strings.maxsimultaneouslydownloadedprops", &Strings::maxsimultaneouslydownloadedprops},
    {u"Strings.maxwhispertargets", &Strings::maxwhispertargets},
    {u"Strings.medium", &Strings::medium},
    {u"Strings.mixed", &Strings::mixed},
    {u"Strings.modern", &Strings::modern},
    {u"Strings.movebackward", &Strings::movebackward},
    {u"Strings.movedown", &Strings::movedown},
    {u"Strings.moveforward", &Strings::moveforward},
    {u"Strings.moveto", &Strings::moveto},
    {u"Strings.movetobottom", &Strings::movetobottom},
    {u"Strings.movetotop", &Strings::movetotop},
    {u"Strings.moveup", &Strings::moveup},
    {u"Strings.msgnotsent", &Strings::msgnotsent},
    {u"Strings.multiwhisperLabel", &Strings::multiwhisperLabel},
    {u"Strings.mydocumentsquillhaven", &Strings::mydocumentsquillhaven},
    {u"Strings.naked", &Strings::naked},
    {u"Strings.name", &Strings::name},
    {u"Strings.nameabreviated", &Strings::nameabreviated},
    {u"Strings.names", &Strings::names},
    {u"Strings.nametags", &Strings::nametags},
    {u"Strings.navarea", &Strings::navarea},
    {u"Strings.naverror0", &Strings::naverror0},
    {u"Strings.naverror1", &Strings::naverror1},
    {u"Strings.naverror2", &Strings::naverror2},
    {u"Strings.naverror3", &Strings::naverror3},
    {u"Strings.naverror4", &Strings::naverror4},
    {u"Strings.neversavepass", &Strings::neversavepass},
    {u"Strings.newconnection", &Strings::newconnection},
    {u"Strings.newdoor", &Strings::newdoor},
    {u"Strings.newroom", &Strings::newroom},
    {u"Strings.newtab", &Strings::newtab},
    {u"Strings.newversionwulmo", &Strings::newversionwulmo},
    {u"Strings.neww", &Strings::neww},
    {u"Strings.nickdecorations", &Strings::nickdecorations},
    {u"Strings.no", &Strings::no},
    {u"Strings.noDecorationsFound", &Strings::noDecorationsFound},
    {u"Strings.nodescriptionprovided", &Strings::nodescriptionprovided},
    {u"Strings.noguestsallowed", &Strings::noguestsallowed},
    {u"Strings.nolooseprops", &Strings::nolooseprops},
    {u"Strings.none", &Strings::none},
    {u"Strings.noneDeco", &Strings::noneDeco},
    {u"Strings.noneDecoTip", &Strings::noneDecoTip},
    {u"Strings.nopaintingallowed", &Strings::nopaintingallowed},
    {u"Strings.nopictureclipboard", &Strings::nopictureclipboard},
    {u"Strings.noprivs", &Strings::noprivs},
    {u"Strings.normal", &Strings::normal},
    {u"Strings.notfound", &Strings::notfound},
    {u"Strings.nothing", &Strings::nothing},
    {u"Strings.notnow", &Strings::notnow},
    {u"Strings.nouserscripts", &Strings::nouserscripts},
    {u"Strings.off", &Strings::off},
    {u"Strings.offeravatar", &Strings::offeravatar},
    {u"Strings.offerdecoration", &Strings::offerdecoration},
    {u"Strings.offersavepass", &Strings::offersavepass},
    {u"Strings.okay", &Strings::okay},
    {u"Strings.opacity", &Strings::opacity},
    {u"Strings.operator", &Strings::operator_},
    {u"Strings.operatorpasswords", &Strings::operatorpasswords},
    {u"Strings.opt_connecttabs", &Strings::opt_connecttabs},
    {u"Strings.opt_discord_activity", &Strings::opt_discord_activity},
    {u"Strings.opt_discord_vivivu", &Strings::opt_discord_vivivu},
    {u"Strings.opt_discord_roomusers", &Strings::opt_discord_roomusers},
    {u"Strings.opt_discord_serverusers", &Strings::opt_discord_serverusers},
    {u"Strings.opt_reopentabs", &Strings::opt_reopentabs},
    {u"Strings.opt_tabunread", &Strings::opt_tabunread},
    {u"Strings.opt_webembed_off", &Strings::opt_webembed_off},
    {u"Strings.options", &Strings::options},
    {u"Strings.other", &Strings::other},
    {u"Strings.othercommands", &Strings::othercommands},
    {u"Strings.othercontributions", &Strings::othercontributions},
    {u"Strings.outlinedbackground", &Strings::outlinedbackground},
    {u"Strings.paintingisdisabled", &Strings::paintingisdisabled},
    {u"Strings.paintingisnotallowed", &Strings::paintingisnotallowed},
    {u"Strings.passage", &Strings::passage},
    {u"Strings.password", &Strings::password},
    {u"Strings.passwords", &Strings::passwords},
    {u"Strings.paste", &Strings::paste},
    {u"Strings.pastedoor", &Strings::pastedoor},
    {u"Strings.pasteimage", &Strings::pasteimage},
    {u"Strings.pause", &Strings::pause},
    {u"Strings.wulmooptions", &Strings::wulmooptions},
    {u"Strings.performance", &Strings::performance},
    {u"Strings.pics", &Strings::pics},
    {u"Strings.picture", &Strings::picture},
    {u"Strings.pictures", &Strings::pictures},
    {u"Strings.play", &Strings::play},
    {u"Strings.precache_btn", &Strings::precache_btn},
    {u"Strings.precache_done", &Strings::precache_done},
    {u"Strings.precache_explanation", &Strings::precache_explanation},
    {u"Strings.precache_header", &Strings::precache_header},
    {u"Strings.precache_tip", &Strings::precache_tip},
    {u"Strings.precache_title", &Strings::precache_title},
    {u"Strings.prefresetwarningmsg", &Strings::prefresetwarningmsg},
    {u"Strings.previous", &Strings::previous},
    {u"Strings.privatee", &Strings::privatee},
    {u"Strings.profile", &Strings::profile},
    {u"Strings.prop", &Strings::prop},
    {u"Strings.propdownloaddelay", &Strings::propdownloaddelay},
    {u"Strings.propeditor", &Strings::propeditor},
    {u"Strings.propid", &Strings::propid},
    {u"Strings.propmute", &Strings::propmute},
    {u"Strings.propname", &Strings::propname},
    {u"Strings.props", &Strings::props},
    {u"Strings.propsandavatars", &Strings::propsandavatars},
    {u"Strings.propswerepurged", &Strings::propswerepurged},
    {u"Strings.proptrash", &Strings::proptrash},
    {u"Strings.propwindow", &Strings::propwindow},
    {u"Strings.prop_copy_id", &Strings::prop_copy_id},
    {u"Strings.prop_duplicate", &Strings::prop_duplicate},
    {u"Strings.prop_dup_err_id", &Strings::prop_dup_err_id},
    {u"Strings.prop_dup_err_missing", &Strings::prop_dup_err_missing},
    {u"Strings.prop_dup_err_read", &Strings::prop_dup_err_read},
    {u"Strings.prop_dup_err_shortread", &Strings::prop_dup_err_shortread},
    {u"Strings.prop_dup_err_size", &Strings::prop_dup_err_size},
    {u"Strings.prop_edit_save_end", &Strings::prop_edit_save_end},
    {u"Strings.prop_edit_save_label", &Strings::prop_edit_save_label},
    {u"Strings.prop_edit_save_overwrite", &Strings::prop_edit_save_overwrite},
    {u"Strings.prop_edit_save_start", &Strings::prop_edit_save_start},
    {u"Strings.prop_rebuild_thumbnail", &Strings::prop_rebuild_thumbnail},
    {u"Strings.purgemediacache", &Strings::purgemediacache},
    {u"Strings.purgepropcache", &Strings::purgepropcache},
    {u"Strings.purgewebcache", &Strings::purgewebcache},
    {u"Strings.purgingpropfileperformance", &Strings::purgingpropfileperformance},
    {u"Strings.rank_anyone", &Strings::rank_anyone},
    {u"Strings.rank_gods", &Strings::rank_gods},
    {u"Strings.rank_members", &Strings::rank_members},
    {u"Strings.rank_nobody", &Strings::rank_nobody},
    {u"Strings.rank_wizards", &Strings::rank_wizards},
    {u"Strings.receivedfile", &Strings::receivedfile},
    {u"Strings.reconnect", &Strings::reconnect},
    {u"Strings.autoreconnect", &Strings::autoreconnect},
    {u"Strings.autoreconnect_off", &Strings::autoreconnect_off},
    {u"Strings.autoreconnect_1min", &Strings::autoreconnect_1min},
    {u"Strings.autoreconnect_2min", &Strings::autoreconnect_2min},
    {u"Strings.autoreconnect_5min", &Strings::autoreconnect_5min},
    {u"Strings.autoreconnect_tries3", &Strings::autoreconnect_tries3},
    {u"Strings.autoreconnect_tries5", &Strings::autoreconnect_tries5},
    {u"Strings.autoreconnect_tries10", &Strings::autoreconnect_tries10},
    {u"Strings.autoreconnect_wait", &Strings::autoreconnect_wait},
    {u"Strings.autoreconnect_trying", &Strings::autoreconnect_trying},
    {u"Strings.autoreconnect_gaveup", &Strings::autoreconnect_gaveup},
    {u"Strings.autoreconnect_done", &Strings::autoreconnect_done},
    {u"Strings.mediapreload_done", &Strings::mediapreload_done},
    {u"Strings.mediapreload_done_failed", &Strings::mediapreload_done_failed},
    {u"Strings.webview2_missing", &Strings::webview2_missing},
    {u"Strings.webview2_failed", &Strings::webview2_failed},
    {u"Strings.refresh", &Strings::refresh},
    {u"Strings.refreshicons", &Strings::refreshicons},
    {u"Strings.releasenotes", &Strings::releasenotes},
    {u"Strings.reloadcyborg", &Strings::reloadcyborg},
    {u"Strings.rememberaccess", &Strings::rememberaccess},
    {u"Strings.remoteWhisper", &Strings::remoteWhisper},
    {u"Strings.remove", &Strings::remove},
    {u"Strings.removeallauthconfirm", &Strings::removeallauthconfirm},
    {u"Strings.removeallauthpasswords", &Strings::removeallauthpasswords},
    {u"Strings.removedecoration", &Strings::removedecoration},
    {u"Strings.removefromgrouppm", &Strings::removefromgrouppm},
    {u"Strings.removefromgrouppmtip", &Strings::removefromgrouppmtip},
    {u"Strings.rename", &Strings::rename},
    {u"Strings.reportbug", &Strings::reportbug},
    {u"Strings.reportbug_attachlog", &Strings::reportbug_attachlog},
    {u"Strings.reportbug_blocked", &Strings::reportbug_blocked},
    {u"Strings.reportbug_beta_hint", &Strings::reportbug_beta_hint},
    {u"Strings.reportbug_cancel", &Strings::reportbug_cancel},
    {u"Strings.reportbug_email", &Strings::reportbug_email},
    {u"Strings.reportbug_failure", &Strings::reportbug_failure},
    {u"Strings.reportbug_preview_hint", &Strings::reportbug_preview_hint},
    {u"Strings.reportbug_repro", &Strings::reportbug_repro},
    {u"Strings.reportbug_scope", &Strings::reportbug_scope},
    {u"Strings.reportbug_send", &Strings::reportbug_send},
    {u"Strings.reportbug_success", &Strings::reportbug_success},
    {u"Strings.reportbug_summary", &Strings::reportbug_summary},
    {u"Strings.reportbug_summary_required", &Strings::reportbug_summary_required},
    {u"Strings.reportbug_title", &Strings::reportbug_title},
    {u"Strings.requestingfile", &Strings::requestingfile},
    {u"Strings.reset", &Strings::reset},
    {u"Strings.resetalloptions", &Strings::resetalloptions},
    {u"Strings.restore_btn_open_folder", &Strings::restore_btn_open_folder},
    {u"Strings.restore_btn_selected", &Strings::restore_btn_selected},
    {u"Strings.restore_col_date", &Strings::restore_col_date},
    {u"Strings.restore_col_files", &Strings::restore_col_files},
    {u"Strings.restore_confirm_msg", &Strings::restore_confirm_msg},
    {u"Strings.restore_confirm_title", &Strings::restore_confirm_title},
    {u"Strings.restore_dialog_header", &Strings::restore_dialog_header},
    {u"Strings.restore_dialog_hint", &Strings::restore_dialog_hint},
    {u"Strings.restore_dialog_title", &Strings::restore_dialog_title},
    {u"Strings.restore_no_backups", &Strings::restore_no_backups},
    {u"Strings.resume", &Strings::resume},
    {u"Strings.room", &Strings::room},
    {u"Strings.roomAnimDisabled", &Strings::roomAnimDisabled},
    {u"Strings.roomAnimDisabledTip", &Strings::roomAnimDisabledTip},
    {u"Strings.roomfitwindow", &Strings::roomfitwindow},
    {u"Strings.roomfit_off", &Strings::roomfit_off},
    {u"Strings.roomfit_release", &Strings::roomfit_release},
    {u"Strings.roomfit_live", &Strings::roomfit_live},
    {u"Strings.roomfitscreen", &Strings::roomfitscreen},
    {u"Strings.roomfitscreen_tip", &Strings::roomfitscreen_tip},
    {u"Strings.roomhaspassword", &Strings::roomhaspassword},
    {u"Strings.roomid", &Strings::roomid},
    {u"Strings.roomid_copied", &Strings::roomid_copied},
    {u"Strings.roominfo", &Strings::roominfo},
    {u"Strings.roominfo_maydrop", &Strings::roominfo_maydrop},
    {u"Strings.roominfo_maymovedelete", &Strings::roominfo_maymovedelete},
    {u"Strings.roomkey", &Strings::roomkey},
    {u"Strings.roomlist", &Strings::roomlist},
    {u"Strings.roomname", &Strings::roomname},
    {u"Strings.roomtoobig_fmt", &Strings::roomtoobig_fmt},
    {u"Strings.roomsavednopaint_fmt", &Strings::roomsavednopaint_fmt},
    {u"Strings.roomsavednopaintstrokes_fmt", &Strings::roomsavednopaintstrokes_fmt},
    {u"Strings.rooms", &Strings::rooms},
    {u"Strings.rotatedoor", &Strings::rotatedoor},
    {u"Strings.rotateleft", &Strings::rotateleft},
    {u"Strings.rotateright", &Strings::rotateright},
    {u"Strings.save", &Strings::save},
    {u"Strings.saveavatartobag", &Strings::saveavatartobag},
    {u"Strings.savedecoration", &Strings::savedecoration},
    {u"Strings.saveLog", &Strings::saveLog},
    {u"Strings.savewornDecoTip", &Strings::savewornDecoTip},
    {u"Strings.script", &Strings::script},
    {u"Strings.scripthaulted", &Strings::scripthaulted},
    {u"Strings.scriptnotfound", &Strings::scriptnotfound},
    {u"Strings.scriptreloaded", &Strings::scriptreloaded},
    {u"Strings.scripts", &Strings::scripts},
    {u"Strings.search", &Strings::search},
    {u"Strings.searchfilter", &Strings::searchfilter},
    {u"Strings.seconds", &Strings::seconds},
    {u"Strings.selectacolor", &Strings::selectacolor},
    {u"Strings.selectall", &Strings::selectall},
    {u"Strings.selectavivivuprp", &Strings::selectavivivuprp},
    {u"Strings.selectapropbundle", &Strings::selectapropbundle},
    {u"Strings.selectfiletousefilename", &Strings::selectfiletousefilename},
    {u"Strings.selectpicturefile", &Strings::selectpicturefile},
    {u"Strings.separator", &Strings::separator},
    {u"Strings.server", &Strings::server},
    {u"Strings.serverdownerr1", &Strings::serverdownerr1},
    {u"Strings.serverdownerr11", &Strings::serverdownerr11},
    {u"Strings.serverdownerr12", &Strings::serverdownerr12},
    {u"Strings.serverdownerr13", &Strings::serverdownerr13},
    {u"Strings.serverdownerr2", &Strings::serverdownerr2},
    {u"Strings.serverdownerr3", &Strings::serverdownerr3},
    {u"Strings.serverdownerr4", &Strings::serverdownerr4},
    {u"Strings.serverdownerr5", &Strings::serverdownerr5},
    {u"Strings.serverdownerr6", &Strings::serverdownerr6},
    {u"Strings.serverdownerr7", &Strings::serverdownerr7},
    {u"Strings.serverdownerr8", &Strings::serverdownerr8},
    {u"Strings.servername", &Strings::servername},
    {u"Strings.servernoresponse", &Strings::servernoresponse},
    {u"Strings.servernotfound", &Strings::servernotfound},
    {u"Strings.serversaysbye", &Strings::serversaysbye},
    {u"Strings.settocurrent", &Strings::settocurrent},
    {u"Strings.shadow", &Strings::shadow},
    {u"Strings.shorter", &Strings::shorter},
    {u"Strings.showcoords", &Strings::showcoords},
    {u"Strings.showcurrentavatar", &Strings::showcurrentavatar},
    {u"Strings.showdoors", &Strings::showdoors},
    {u"Strings.showhidden", &Strings::showhidden},
    {u"Strings.showname", &Strings::showname},
    {u"Strings.shownames", &Strings::shownames},
    {u"Strings.shownametag", &Strings::shownametag},
    {u"Strings.showNickOnPreviews", &Strings::showNickOnPreviews},
    {u"Strings.showtag", &Strings::showtag},
    {u"Strings.showtagtip", &Strings::showtagtip},
    {u"Strings.showtimestamp", &Strings::showtimestamp},
    {u"Strings.shutabledoor", &Strings::shutabledoor},
    {u"Strings.silentpages", &Strings::silentpages},
    {u"Strings.silentservermsgs", &Strings::silentservermsgs},
    {u"Strings.size", &Strings::size},
    {u"Strings.small", &Strings::small},
    {u"Strings.smaller", &Strings::smaller},
    {u"Strings.mutesounds", &Strings::mutesounds},
    {u"Strings.smileys_keys_hint", &Strings::smileys_keys_hint},
    {u"Strings.smileyfaces", &Strings::smileyfaces},
    {u"Strings.smileyset", &Strings::smileyset},
    {u"Strings.snaptoroomsize", &Strings::snaptoroomsize},
    {u"Strings.softwareupdate", &Strings::softwareupdate},
    {u"Strings.solidbackground", &Strings::solidbackground},
    {u"Strings.solidcolor", &Strings::solidcolor},
    {u"Strings.sorrydoorlocked", &Strings::sorrydoorlocked},
    {u"Strings.sorrynoprop", &Strings::sorrynoprop},
    {u"Strings.sorryroomhidden", &Strings::sorryroomhidden},
    {u"Strings.sounds", &Strings::sounds},
    {u"Strings.soundvolume", &Strings::soundvolume},
    {u"Strings.space", &Strings::space},
    {u"Strings.speech", &Strings::speech},
    {u"Strings.speechEnabled", &Strings::speechEnabled},
    {u"Strings.speechFilterChat", &Strings::speechFilterChat},
    {u"Strings.speechFilterOwn", &Strings::speechFilterOwn},
    {u"Strings.speechFilterRoomMsg", &Strings::speechFilterRoomMsg},
    {u"Strings.speechFilterSection", &Strings::speechFilterSection},
    {u"Strings.speechFilterServerMsg", &Strings::speechFilterServerMsg},
    {u"Strings.speechFilterWhispers", &Strings::speechFilterWhispers},
    {u"Strings.speechMaxLength", &Strings::speechMaxLength},
    {u"Strings.speechMaxLengthHelpTag", &Strings::speechMaxLengthHelpTag},
    {u"Strings.speechMaxLengthSuffix", &Strings::speechMaxLengthSuffix},
    {u"Strings.speechMoreVoices", &Strings::speechMoreVoices},
    {u"Strings.speechOn", &Strings::speechOn},
    {u"Strings.speechRate", &Strings::speechRate},
    {u"Strings.speechSettings", &Strings::speechSettings},
    {u"Strings.speechTest", &Strings::speechTest},
    {u"Strings.speechTestPhrase", &Strings::speechTestPhrase},
    {u"Strings.speechVoice", &Strings::speechVoice},
    {u"Strings.speechVolume", &Strings::speechVolume},
    {u"Strings.spotid", &Strings::spotid},
    {u"Strings.spotinfo", &Strings::spotinfo},
    {u"Strings.state", &Strings::state},
    {u"Strings.status", &Strings::status},
    {u"Strings.stop", &Strings::stop},
    {u"Strings.streamlogtofile", &Strings::streamlogtofile},
    {u"Strings.style", &Strings::style},
    {u"Strings.stylizingcyborg", &Strings::stylizingcyborg},
    {u"Strings.suppresserrors", &Strings::suppresserrors},
    {u"Strings.syntaxhltoolarge", &Strings::syntaxhltoolarge},
    {u"Strings.tabs", &Strings::tabs},
    {u"Strings.takeandwear", &Strings::takeandwear},
    {u"Strings.takeprop", &Strings::takeprop},
    {u"Strings.tcache_cleared", &Strings::tcache_cleared},
    {u"Strings.tcache_entries", &Strings::tcache_entries},
    {u"Strings.tcache_header", &Strings::tcache_header},
    {u"Strings.tcache_hitratio", &Strings::tcache_hitratio},
    {u"Strings.tcache_size", &Strings::tcache_size},
    {u"Strings.tcfg_apikey", &Strings::tcfg_apikey},
    {u"Strings.tcfg_cached", &Strings::tcfg_cached},
    {u"Strings.tcfg_enabled", &Strings::tcfg_enabled},
    {u"Strings.tcfg_fallback", &Strings::tcfg_fallback},
    {u"Strings.tcfg_header", &Strings::tcfg_header},
    {u"Strings.tcfg_notready", &Strings::tcfg_notready},
    {u"Strings.tcfg_servers", &Strings::tcfg_servers},
    {u"Strings.teens", &Strings::teens},
    {u"Strings.textsize", &Strings::textsize},
    {u"Strings.themes", &Strings::themes},
    {u"Strings.themes_menu", &Strings::themes_menu},
    {u"Strings.theme_btn_delete", &Strings::theme_btn_delete},
    {u"Strings.theme_btn_export", &Strings::theme_btn_export},
    {u"Strings.theme_btn_import", &Strings::theme_btn_import},
    {u"Strings.theme_btn_new", &Strings::theme_btn_new},
    {u"Strings.theme_btn_save", &Strings::theme_btn_save},
    {u"Strings.theme_btn_saveas", &Strings::theme_btn_saveas},
    {u"Strings.theme_builtin_readonly", &Strings::theme_builtin_readonly},
    {u"Strings.theme_delete_confirm", &Strings::theme_delete_confirm},
    {u"Strings.theme_export_success", &Strings::theme_export_success},
    {u"Strings.theme_import_invalid", &Strings::theme_import_invalid},
    {u"Strings.theme_new_name_prompt", &Strings::theme_new_name_prompt},
    {u"Strings.theme_picker_label", &Strings::theme_picker_label},
    {u"Strings.theme_slot_accent", &Strings::theme_slot_accent},
    {u"Strings.theme_slot_accent_hover", &Strings::theme_slot_accent_hover},
    {u"Strings.theme_slot_accent_pressed", &Strings::theme_slot_accent_pressed},
    {u"Strings.theme_slot_bg_chrome", &Strings::theme_slot_bg_chrome},
    {u"Strings.theme_slot_bg_input", &Strings::theme_slot_bg_input},
    {u"Strings.theme_slot_bg_panel", &Strings::theme_slot_bg_panel},
    {u"Strings.theme_slot_bg_toolbar", &Strings::theme_slot_bg_toolbar},
    {u"Strings.theme_slot_bg_window", &Strings::theme_slot_bg_window},
    {u"Strings.theme_slot_border", &Strings::theme_slot_border},
    {u"Strings.theme_slot_error", &Strings::theme_slot_error},
    {u"Strings.theme_slot_shadow", &Strings::theme_slot_shadow},
    {u"Strings.theme_slot_success", &Strings::theme_slot_success},
    {u"Strings.theme_slot_text_primary", &Strings::theme_slot_text_primary},
    {u"Strings.theme_slot_text_secondary", &Strings::theme_slot_text_secondary},
    {u"Strings.theroomislocked", &Strings::theroomislocked},
    {u"Strings.thisroomfullpaintedin", &Strings::thisroomfullpaintedin},
    {u"Strings.thumb_rebuild_btn", &Strings::thumb_rebuild_btn},
    {u"Strings.thumb_rebuild_msg", &Strings::thumb_rebuild_msg},
    {u"Strings.thumb_rebuild_title", &Strings::thumb_rebuild_title},
    {u"Strings.toggledoors", &Strings::toggledoors},
    {u"Strings.togglenames", &Strings::togglenames},
    {u"Strings.tolerance", &Strings::tolerance},
    {u"Strings.toolbar", &Strings::toolbar},
    {u"Strings.tools", &Strings::tools},
    {u"Strings.translateOutEcho", &Strings::translateOutEcho},
    {u"Strings.translateOutFailed", &Strings::translateOutFailed},
    {u"Strings.translateOutHint", &Strings::translateOutHint},
    {u"Strings.translateOutRejectCmd", &Strings::translateOutRejectCmd},
    {u"Strings.translateOutSendBtn", &Strings::translateOutSendBtn},
    {u"Strings.translateOutTitle", &Strings::translateOutTitle},
    {u"Strings.translate_allengines_failed", &Strings::translate_allengines_failed},
    {u"Strings.translate_always_on", &Strings::translate_always_on},
    {u"Strings.translate_bubble_off", &Strings::translate_bubble_off},
    {u"Strings.translate_bubble_on", &Strings::translate_bubble_on},
    {u"Strings.translate_byo_apikey_label", &Strings::translate_byo_apikey_label},
    {u"Strings.translate_byo_custom_model", &Strings::translate_byo_custom_model},
    {u"Strings.translate_byo_none", &Strings::translate_byo_none},
    {u"Strings.translate_byo_notice", &Strings::translate_byo_notice},
    {u"Strings.translate_byo_openai_model", &Strings::translate_byo_openai_model},
    {u"Strings.translate_byo_provider", &Strings::translate_byo_provider},
    {u"Strings.translate_byo_reminder", &Strings::translate_byo_reminder},
    {u"Strings.translate_cached_marker", &Strings::translate_cached_marker},
    {u"Strings.translate_cache_cleared", &Strings::translate_cache_cleared},
    {u"Strings.translate_cache_explanation", &Strings::translate_cache_explanation},
    {u"Strings.translate_clear_cache", &Strings::translate_clear_cache},
    {u"Strings.translate_disabled", &Strings::translate_disabled},
    {u"Strings.translate_enabled", &Strings::translate_enabled},
    {u"Strings.translate_error", &Strings::translate_error},
    {u"Strings.translate_lang_current", &Strings::translate_lang_current},
    {u"Strings.translate_lang_set", &Strings::translate_lang_set},
    {u"Strings.translate_menu", &Strings::translate_menu},
    {u"Strings.translate_notready", &Strings::translate_notready},
    {u"Strings.translate_no_result", &Strings::translate_no_result},
    {u"Strings.translate_off", &Strings::translate_off},
    {u"Strings.translate_on", &Strings::translate_on},
    {u"Strings.translate_select_lang", &Strings::translate_select_lang},
    {u"Strings.translate_select_lang_first", &Strings::translate_select_lang_first},
    {u"Strings.translate_server_unavailable", &Strings::translate_server_unavailable},
    {u"Strings.translate_own_key_refused", &Strings::translate_own_key_refused},
    {u"Strings.translate_own_key_unusable", &Strings::translate_own_key_unusable},
    {u"Strings.translate_own_key_send_failed", &Strings::translate_own_key_send_failed},
    {u"Strings.translate_usage", &Strings::translate_usage},
    {u"Strings.translator", &Strings::translator},
    {u"Strings.translator_explanation", &Strings::translator_explanation},
    {u"Strings.transparency", &Strings::transparency},
    {u"Strings.trash", &Strings::trash},
    {u"Strings.type", &Strings::type},
    {u"Strings.unabletorequestfile", &Strings::unabletorequestfile},
    {u"Strings.undo", &Strings::undo},
    {u"Strings.unrated", &Strings::unrated},
    {u"Strings.untitled", &Strings::untitled},
    {u"Strings.usenewchatlog", &Strings::usenewchatlog},
    {u"Strings.user", &Strings::user},
    {u"Strings.userdetails_loading", &Strings::userdetails_loading},
    {u"Strings.userdetails_noresponse", &Strings::userdetails_noresponse},
    {u"Strings.userdetails_title", &Strings::userdetails_title},
    {u"Strings.userlist", &Strings::userlist},
    {u"Strings.username", &Strings::username},
    {u"Strings.users", &Strings::users},
    {u"Strings.usersonline", &Strings::usersonline},
    {u"Strings.usersrooms", &Strings::usersrooms},
    {u"Strings.usesmallicons", &Strings::usesmallicons},
    {u"Strings.usethesesettings", &Strings::usethesesettings},
    {u"Strings.version", &Strings::version},
    {u"Strings.versioncheck_skipped", &Strings::versioncheck_skipped},
    {u"Strings.view", &Strings::view},
    {u"Strings.viewinbrowser", &Strings::viewinbrowser},
    {u"Strings.viewsize", &Strings::viewsize},
    {u"Strings.volume", &Strings::volume},
    {u"Strings.warning", &Strings::warning},
    {u"Strings.wasnotfound", &Strings::wasnotfound},
    {u"Strings.wear", &Strings::wear},
    {u"Strings.webCacheAutoClean", &Strings::webCacheAutoClean},
    {u"Strings.webCacheThreshold", &Strings::webCacheThreshold},
    {u"Strings.webcontent", &Strings::webcontent},
    {u"Strings.webDebug", &Strings::webDebug},
    {u"Strings.webForceLowQuality", &Strings::webForceLowQuality},
    {u"Strings.webForceLowQualityTip", &Strings::webForceLowQualityTip},
    {u"Strings.webperm_allow", &Strings::webperm_allow},
    {u"Strings.webperm_block", &Strings::webperm_block},
    {u"Strings.webperm_both", &Strings::webperm_both},
    {u"Strings.webperm_camera", &Strings::webperm_camera},
    {u"Strings.webperm_explain", &Strings::webperm_explain},
    {u"Strings.webperm_message", &Strings::webperm_message},
    {u"Strings.webperm_mic", &Strings::webperm_mic},
    {u"Strings.webperm_site", &Strings::webperm_site},
    {u"Strings.webperm_title", &Strings::webperm_title},
    {u"Strings.webSoftwareRendering", &Strings::webSoftwareRendering},
    {u"Strings.webSoftwareRenderingTip", &Strings::webSoftwareRenderingTip},
    {u"Strings.whatsnew", &Strings::whatsnew},
    {u"Strings.whatsnewGotIt", &Strings::whatsnewGotIt},
    {u"Strings.whatsnewNext", &Strings::whatsnewNext},
    {u"Strings.whisperdisconnected", &Strings::whisperdisconnected},
    {u"Strings.whisperFromLabel", &Strings::whisperFromLabel},
    {u"Strings.whisperingto", &Strings::whisperingto},
    {u"Strings.whispernotdelivered", &Strings::whispernotdelivered},
    {u"Strings.whisperto", &Strings::whisperto},
    {u"Strings.whisperToLabel", &Strings::whisperToLabel},
    {u"Strings.whispertoself", &Strings::whispertoself},
    {u"Strings.width", &Strings::width},
    {u"Strings.wizardsonly", &Strings::wizardsonly},
    {u"Strings.wouldlikeclearmedia", &Strings::wouldlikeclearmedia},
    {u"Strings.wouldlikepurgeprops", &Strings::wouldlikepurgeprops},
    {u"Strings.wouldyoulikedownload", &Strings::wouldyoulikedownload},
    {u"Strings.wouldyoulikesavepass", &Strings::wouldyoulikesavepass},
    {u"Strings.writing", &Strings::writing},
    {u"Strings.writingmacroprops", &Strings::writingmacroprops},
    {u"Strings.yes", &Strings::yes},
    {u"Strings.youhave", &Strings::youhave},
    {u"Strings.youmustunlockroomfirst", &Strings::youmustunlockroomfirst},
    {u"Strings.yourchangeslostsavethem", &Strings::yourchangeslostsavethem},
    {u"Strings.yourerunninglatest", &Strings::yourerunninglatest},
    {u"Strings.zoom", &Strings::zoom},
};

}  // namespace

std::span<const Strings::Row> Strings::Rows() { return kRows; }
