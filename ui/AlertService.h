#pragma once
// Every alert, message box, file chooser and pop-up menu that the program
// opens on its own goes through here. None of the windows blocks: each shows
// and returns, and the caller's continuation runs when the user has answered.
// So no handler runs a nested event loop, and tests answer them by
// installing a service of their own. Pop-up menus are the exception: like a
// context menu, they wait for the choice (never call one from a message or
// script handler).
#include <QPoint>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <functional>
#include <memory>

class QAction;
class QMenu;

class AlertService {
 public:
  // Buttons of a confirmation alert, as its answer reports them.
  enum Answer : int { Other = 0, ActionButton = 1, CancelButton = 2, AlternateButton = 3 };

  // Icons: -1 none, 0 note, 1 caution, 2 stop, 3 question.
  struct Alert {
    QPointer<QWidget> owner;  // modal to this window, else to the application
    int icon = 0;
    QString message;
    QString explanation;
    QString actionCaption;
    QString cancelCaption;     // empty: no cancel button
    QString alternateCaption;  // empty: no alternate button
  };

  virtual ~AlertService() = default;

  // Shows a confirmation alert; `done` gets the Answer once it closes. Texts
  // are shown as plain text, never as markup. An alert whose owner window is
  // destroyed first goes with it, and `done` is not called.
  virtual void ShowAlert(const Alert& alert, std::function<void(int)> done);
  // Shows a message with a single OK button; `done` runs once it closes.
  virtual void ShowMessage(QWidget* owner, const QString& text, std::function<void()> done);
  // Lets the user pick an existing file, starting in `startFolder`; `done`
  // gets its path, or the empty text when the user cancels.
  virtual void ChooseFile(const QString& title, const QString& startFolder, std::function<void(QString)> done);
  // Shows the menu at the screen position and waits for the user: the chosen
  // action, or nullptr when the menu was dismissed. Anything may have changed
  // when it returns; callers look up again what the actions stand for.
  virtual QAction* PopUpMenu(QMenu& menu, const QPoint& globalPos);

  // The service in use.
  [[nodiscard]] static AlertService& Current();
  // Replaces the service (tests); nullptr brings back the standard one.
  static void Install(std::unique_ptr<AlertService> service);
};
