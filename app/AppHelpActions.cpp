// The Help menu's pages of the maker's web sites.
#include "app/App.h"
#include "common/Pref.h"

#include <QDesktopServices>
#include <QUrl>

namespace {

void openInBrowser(const QString& address) { QDesktopServices::openUrl(QUrl(address)); }

}  // namespace

QString App::releasenotesURL() { return QStringLiteral("VersionCheck/releasenotes.html"); }

bool App::HelpDocumentation_Action() {
  openInBrowser(Pref::makerSecondSiteURL + QStringLiteral("wiki/"));
  return true;
}

bool App::HelpReleaseNotes_Action() {
  openInBrowser(Pref::makerSecondSiteURL + releasenotesURL());
  return true;
}

bool App::VivivuHostingBrindlewoods_Action() {
  openInBrowser(Pref::makerSiteURL);
  return true;
}
