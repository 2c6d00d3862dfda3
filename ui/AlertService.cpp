#include "ui/AlertService.h"

#include <QFileDialog>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>

namespace {

std::unique_ptr<AlertService>& installed() {
  static std::unique_ptr<AlertService> service;
  return service;
}

QMessageBox::Icon iconFor(int code) {
  switch (code) {
    case 0: return QMessageBox::Information;
    case 1: return QMessageBox::Warning;
    case 2: return QMessageBox::Critical;
    case 3: return QMessageBox::Question;
    default: return QMessageBox::NoIcon;
  }
}

// Outside text (room scripts write alert texts) must never be read as rich
// text: QMessageBox guesses markup, and its explanation label opens links.
void makePlain(QMessageBox* box) {
  box->setTextFormat(Qt::PlainText);
  for (QLabel* label : box->findChildren<QLabel*>()) {
    label->setTextFormat(Qt::PlainText);
    label->setOpenExternalLinks(false);
  }
}

void present(QDialog* dialog, QWidget* owner) {
  dialog->setWindowModality(owner ? Qt::WindowModal : Qt::ApplicationModal);
  dialog->show();
}

}  // namespace

void AlertService::ShowAlert(const Alert& alert, std::function<void(int)> done) {
  auto* box = new QMessageBox(alert.owner.data());
  box->setIcon(iconFor(alert.icon));
  QPushButton* action = box->addButton(alert.actionCaption, QMessageBox::AcceptRole);
  box->setDefaultButton(action);
  QPushButton* cancel = nullptr;
  if (!alert.cancelCaption.isEmpty()) {
    cancel = box->addButton(alert.cancelCaption, QMessageBox::RejectRole);
    box->setEscapeButton(cancel);
  }
  QPushButton* alternate = nullptr;
  if (!alert.alternateCaption.isEmpty())
    alternate = box->addButton(alert.alternateCaption, QMessageBox::DestructiveRole);
  box->setText(alert.message);
  box->setInformativeText(alert.explanation);
  makePlain(box);
  QObject::connect(box, &QDialog::finished, box, [box, action, cancel, alternate, done] {
    const QAbstractButton* pressed = box->clickedButton();
    int answer = Other;
    if (pressed && pressed == action)
      answer = ActionButton;
    else if (pressed && pressed == alternate)
      answer = AlternateButton;
    else if (pressed && pressed == cancel)
      answer = CancelButton;
    box->deleteLater();
    if (done) done(answer);
  });
  present(box, alert.owner.data());
}

void AlertService::ShowMessage(QWidget* owner, const QString& text, std::function<void()> done) {
  auto* box = new QMessageBox(owner);
  box->setText(text);
  box->setStandardButtons(QMessageBox::Ok);
  makePlain(box);
  QObject::connect(box, &QDialog::finished, box, [box, done] {
    box->deleteLater();
    if (done) done();
  });
  present(box, owner);
}

void AlertService::ChooseFile(const QString& title, const QString& startFolder, std::function<void(QString)> done) {
  auto* dialog = new QFileDialog(nullptr, title, startFolder);
  dialog->setFileMode(QFileDialog::ExistingFile);
  dialog->setAcceptMode(QFileDialog::AcceptOpen);
  QObject::connect(dialog, &QDialog::finished, dialog, [dialog, done](int result) {
    const QString path = result == QDialog::Accepted ? dialog->selectedFiles().value(0) : QString();
    dialog->deleteLater();
    if (done) done(path);
  });
  present(dialog, nullptr);
}

QAction* AlertService::PopUpMenu(QMenu& menu, const QPoint& globalPos) { return menu.exec(globalPos); }

AlertService& AlertService::Current() {
  static AlertService standard;
  return installed() ? *installed() : standard;
}

void AlertService::Install(std::unique_ptr<AlertService> service) { installed() = std::move(service); }
