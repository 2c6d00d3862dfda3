#include "common/Globals.h"
#include "room/ChatEnvironment.h"
#include "tests/support/FakeAlertService.h"
#include "tests/support/TestClock.h"
#include "ui/AlertService.h"
#include "ui/WindowHelpers.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <optional>

namespace {

// The message box the standard service has on screen, if any.
QMessageBox* shownBox() {
  for (QWidget* w : QApplication::topLevelWidgets())
    if (auto* box = qobject_cast<QMessageBox*>(w); box && box->isVisible()) return box;
  return nullptr;
}

QAbstractButton* buttonCaptioned(QMessageBox* box, const QString& caption) {
  for (QAbstractButton* b : box->buttons())
    if (b->text() == caption) return b;
  return nullptr;
}

class StandardAlerts : public ::testing::Test {
 protected:
  void SetUp() override { Globals::suppressBgClickUntil = 0; }
  void TearDown() override {
    while (QMessageBox* box = shownBox()) box->done(0);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    Globals::suppressBgClickUntil = 0;
  }
  TestClock clock;
};

TEST_F(StandardAlerts, OneButtonAnswersOneWithoutWaitingForIt) {
  std::optional<qint64> answer;
  Globals::ShowStandardAlert(nullptr, 1, QStringLiteral("Purge?"), QStringLiteral("It cannot be undone."),
                             QStringLiteral("Purge"), QString(), QString(), [&](qint64 a) { answer = a; });
  // The call returned with the alert still open: nothing nested ran.
  EXPECT_FALSE(answer.has_value());
  QMessageBox* box = shownBox();
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(box->buttons().size(), 1);
  EXPECT_EQ(box->text(), QStringLiteral("Purge?"));
  EXPECT_EQ(box->informativeText(), QStringLiteral("It cannot be undone."));
  EXPECT_EQ(box->windowModality(), Qt::ApplicationModal);
  box->buttons().first()->click();
  EXPECT_EQ(answer, 1);
}

TEST_F(StandardAlerts, EachButtonGivesItsCode) {
  struct Row {
    const char* press;
    qint64 code;
  };
  for (const Row& r : {Row{"Restore", 1}, Row{"Cancel", 2}, Row{"Keep both", 3}}) {
    std::optional<qint64> answer;
    Globals::ShowStandardAlert(nullptr, 1, QStringLiteral("Restore the backup?"), QString(), QStringLiteral("Restore"),
                               QStringLiteral("Cancel"), QStringLiteral("Keep both"), [&](qint64 a) { answer = a; });
    QMessageBox* box = shownBox();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->buttons().size(), 3);
    QAbstractButton* button = buttonCaptioned(box, QString::fromLatin1(r.press));
    ASSERT_NE(button, nullptr) << r.press;
    button->click();
    EXPECT_EQ(answer, r.code) << r.press;
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
}

TEST_F(StandardAlerts, TheBoxIsModalToItsOwnerAndClosingItAnyOtherWayGivesZero) {
  QWidget owner;
  std::optional<qint64> answer;
  Globals::ShowStandardAlert(&owner, 0, QStringLiteral("Save the script?"), QString(), QStringLiteral("Save"),
                             QStringLiteral("Cancel"), QString(), [&](qint64 a) { answer = a; });
  QMessageBox* box = owner.findChild<QMessageBox*>();
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(box->windowModality(), Qt::WindowModal);
  box->done(0);
  EXPECT_EQ(answer, 0);
}

TEST_F(StandardAlerts, TextsAreNeverReadAsMarkup) {
  Globals::ShowStandardAlert(nullptr, 2, QStringLiteral("<b>bold</b>"),
                             QStringLiteral("<a href=\"http://example.org\">click</a>"), QStringLiteral("OK"),
                             QString(), QString());
  QMessageBox* box = shownBox();
  ASSERT_NE(box, nullptr);
  int textLabels = 0;
  for (QLabel* label : box->findChildren<QLabel*>()) {
    if (label->text().isEmpty()) continue;
    ++textLabels;
    EXPECT_EQ(label->textFormat(), Qt::PlainText) << label->text().toStdString();
    EXPECT_FALSE(label->openExternalLinks());
  }
  EXPECT_EQ(textLabels, 2);
}

TEST_F(StandardAlerts, TheRoomIgnoresClicksForAQuarterSecondAfterAPromptCloses) {
  ChatEnvironment room;
  Globals::AskUser(QStringLiteral("Hello from the room script"));
  QMessageBox* box = shownBox();
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(box->text(), QStringLiteral("Hello from the room script"));
  EXPECT_EQ(Globals::suppressBgClickUntil, 0);  // not before it closes
  clock.advanceMs(5000);
  box->buttons().first()->click();
  EXPECT_DOUBLE_EQ(Globals::suppressBgClickUntil, clock.micros() + 250000);

  clock.advanceMs(249);
  EXPECT_TRUE(room.bg_MouseDown(10, 10));  // consumed
  clock.advanceMs(2);
  EXPECT_FALSE(room.bg_MouseDown(10, 10));  // handled as usual
}

TEST(StandardFileChooser, AnswersThroughItsContinuationWithoutBlocking) {
  QTemporaryDir dir;
  const QString picture = QDir(dir.path()).filePath(QStringLiteral("door.png"));
  QFile(picture).open(QIODevice::WriteOnly);
  std::optional<QString> chosen;
  AlertService::Current().ChooseFile(QStringLiteral("Pick one"), dir.path(), [&](QString path) { chosen = path; });
  EXPECT_FALSE(chosen.has_value());
  QFileDialog* dialog = nullptr;
  for (QWidget* w : QApplication::topLevelWidgets())
    if (auto* d = qobject_cast<QFileDialog*>(w); d && d->isVisible()) dialog = d;
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Pick one"));
  EXPECT_EQ(QDir(dialog->directory()).canonicalPath(), QDir(dir.path()).canonicalPath());
  dialog->selectFile(picture);
  static_cast<QDialog*>(dialog)->accept();  // as the Open button does
  ASSERT_TRUE(chosen.has_value());
  EXPECT_EQ(QFileInfo(*chosen).canonicalFilePath(), QFileInfo(picture).canonicalFilePath());

  chosen.reset();
  AlertService::Current().ChooseFile(QStringLiteral("Pick one"), dir.path(), [&](QString path) { chosen = path; });
  for (QWidget* w : QApplication::topLevelWidgets())
    if (auto* d = qobject_cast<QFileDialog*>(w); d && d->isVisible()) d->reject();
  EXPECT_EQ(chosen, QString());
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

TEST(InjectedAlerts, TestsAnswerThroughTheirOwnService) {
  TestClock clock;
  ScopedFakeAlerts fake;
  std::optional<qint64> answer;
  Globals::ShowStandardAlert(nullptr, 1, QStringLiteral("Delete 3 props?"), QStringLiteral("Gone for good."),
                             QStringLiteral("Delete"), QStringLiteral("Cancel"), QString(),
                             [&](qint64 a) { answer = a; });
  ASSERT_EQ(fake->alerts.size(), 1u);
  const AlertService::Alert& a = fake->alerts[0].alert;
  EXPECT_EQ(a.icon, 1);
  EXPECT_EQ(a.message, QStringLiteral("Delete 3 props?"));
  EXPECT_EQ(a.explanation, QStringLiteral("Gone for good."));
  EXPECT_EQ(a.actionCaption, QStringLiteral("Delete"));
  EXPECT_EQ(a.cancelCaption, QStringLiteral("Cancel"));
  EXPECT_TRUE(a.alternateCaption.isEmpty());
  EXPECT_EQ(shownBox(), nullptr);

  Globals::suppressBgClickUntil = 0;
  fake->alerts[0].done(AlertService::CancelButton);
  EXPECT_EQ(answer, 2);
  EXPECT_DOUBLE_EQ(Globals::suppressBgClickUntil, clock.micros() + 250000);

  bool closed = false;
  Globals::AskUser(QStringLiteral("hi"), [&] { closed = true; });
  ASSERT_EQ(fake->messages.size(), 1u);
  EXPECT_EQ(fake->messages[0].text, QStringLiteral("hi"));
  fake->messages[0].done();
  EXPECT_TRUE(closed);
  Globals::suppressBgClickUntil = 0;
}

}  // namespace
