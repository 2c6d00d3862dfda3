#include "windows/HTTPAuthWindow.h"

#include "net/CredentialsPrompt.h"
#include "net/HTTPAuth.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

HTTPAuthWindow::HTTPAuthWindow(const QString& server, std::shared_ptr<HTTPAuth> a, std::function<void(bool)> done)
    : auth(std::move(a)), mDone(std::move(done)) {
  setWindowTitle(QStringLiteral("Authentication"));
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowModality(Qt::ApplicationModal);
  // The realm is the server's text: shown, never interpreted.
  message = new QLabel(QStringLiteral("The server ") + server + QStringLiteral(" at ") + auth->realm +
                           QStringLiteral(" requires a username and password."),
                       this);
  message->setTextFormat(Qt::PlainText);
  message->setWordWrap(true);
  username = new QLineEdit(this);
  password = new QLineEdit(this);
  password->setEchoMode(QLineEdit::Password);
  CancelButton = new QPushButton(QStringLiteral("Cancel"), this);
  OKButton = new QPushButton(QStringLiteral("OK"), this);
  OKButton->setDefault(true);
  auto* grid = new QGridLayout(this);
  grid->addWidget(message, 0, 0, 1, 2);
  grid->addWidget(new QLabel(QStringLiteral("User Name:"), this), 1, 0);
  grid->addWidget(username, 1, 1);
  grid->addWidget(new QLabel(QStringLiteral("Password:"), this), 2, 0);
  grid->addWidget(password, 2, 1);
  grid->addWidget(CancelButton, 3, 0);
  grid->addWidget(OKButton, 3, 1);
  connect(CancelButton, &QPushButton::clicked, this, &QDialog::reject);
  connect(OKButton, &QPushButton::clicked, this, &HTTPAuthWindow::OKButton_Action);
}

HTTPAuthWindow::~HTTPAuthWindow() {
  if (mDone) mDone(canceled);
}

void HTTPAuthWindow::OKButton_Action() {
  canceled = false;
  auth->username = username->text();
  auth->password = password->text();
  accept();
}

namespace {

class WindowPrompt final : public CredentialsPrompt {
 public:
  void Ask(const QString& server, std::shared_ptr<HTTPAuth> auth, std::function<void(bool)> done) override {
    (new HTTPAuthWindow(server, std::move(auth), std::move(done)))->open();
  }
};

}  // namespace

std::unique_ptr<CredentialsPrompt> MakeHTTPAuthWindowPrompt() { return std::make_unique<WindowPrompt>(); }
