#pragma once
// The window that asks for the user name and password a web server wants.
// It is modal to the application but never waits: the answer goes to the
// continuation given when it opens.
#include <QDialog>

#include <functional>
#include <memory>

class HTTPAuth;
class QLabel;
class QLineEdit;
class QPushButton;

class HTTPAuthWindow final : public QDialog {
  Q_OBJECT
 public:
  // Builds the window for `auth`, naming `server` and the realm.
  HTTPAuthWindow(const QString& server, std::shared_ptr<HTTPAuth> auth, std::function<void(bool canceled)> done);
  ~HTTPAuthWindow() override;

  std::shared_ptr<HTTPAuth> auth;
  bool canceled = true;

  QLabel* message = nullptr;
  QLineEdit* username = nullptr;
  QLineEdit* password = nullptr;
  QPushButton* CancelButton = nullptr;
  QPushButton* OKButton = nullptr;

 private:
  void OKButton_Action();
  std::function<void(bool)> mDone;
};
