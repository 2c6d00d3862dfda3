#pragma once
// An alert service that shows nothing: it keeps every request with its
// continuation, and the test answers when it likes. Installed for the
// lifetime of a ScopedFakeAlerts.
#include "ui/AlertService.h"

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
