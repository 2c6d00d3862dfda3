#pragma once
// An alert service that shows nothing: it keeps every request with its
// continuation, and the test answers when it likes. Installed for the
// lifetime of a ScopedFakeAlerts.
#include "ui/AlertService.h"

#include <QAction>
#include <QMenu>

#include <functional>
#include <memory>
#include <utility>
#include <vector>

class FakeAlertService final : public AlertService {
 public:
  struct AlertRequest {
    Alert alert;
    std::function<void(int)> done;
  };
  struct MessageRequest {
    QString text;
    std::function<void()> done;
  };
  struct FileRequest {
    QString title;
    QString startFolder;
    std::function<void(QString)> done;
  };

  void ShowAlert(const Alert& alert, std::function<void(int)> done) override {
    alerts.push_back({alert, std::move(done)});
  }
  void ShowMessage(QWidget*, const QString& text, std::function<void()> done) override {
    messages.push_back({text, std::move(done)});
  }
  void ChooseFile(const QString& title, const QString& startFolder, std::function<void(QString)> done) override {
    files.push_back({title, startFolder, std::move(done)});
  }

  // A pop-up menu as it was shown: its rows ("-" for a separator) and which
  // of them carried a check mark.
  struct MenuShown {
    QStringList texts;
    std::vector<bool> checked;
    QPoint at;
  };
  // Records the menu, then lets `chooseFromMenu` pick an action (none:
  // the menu is dismissed).
  QAction* PopUpMenu(QMenu& menu, const QPoint& globalPos) override {
    MenuShown shown;
    shown.at = globalPos;
    for (QAction* action : menu.actions()) {
      shown.texts.append(action->isSeparator() ? QStringLiteral("-") : action->text());
      shown.checked.push_back(action->isChecked());
    }
    menus.push_back(shown);
    return chooseFromMenu ? chooseFromMenu(menu) : nullptr;
  }
  // The action whose text is `text`, for chooseFromMenu; nullptr when none.
  static QAction* ActionNamed(QMenu& menu, const QString& text) {
    for (QAction* action : menu.actions())
      if (action->text() == text) return action;
    return nullptr;
  }

  std::function<QAction*(QMenu&)> chooseFromMenu;
  std::vector<MenuShown> menus;
  std::vector<AlertRequest> alerts;
  std::vector<MessageRequest> messages;
  std::vector<FileRequest> files;
};

class ScopedFakeAlerts {
 public:
  ScopedFakeAlerts() {
    auto fake = std::make_unique<FakeAlertService>();
    mFake = fake.get();
    AlertService::Install(std::move(fake));
  }
  ~ScopedFakeAlerts() { AlertService::Install(nullptr); }
  ScopedFakeAlerts(const ScopedFakeAlerts&) = delete;
  ScopedFakeAlerts& operator=(const ScopedFakeAlerts&) = delete;

  FakeAlertService* operator->() const { return mFake; }
  FakeAlertService& operator*() const { return *mFake; }

 private:
  FakeAlertService* mFake;
};
