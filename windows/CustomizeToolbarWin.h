#pragma once
// The window in which the user chooses the main toolbar's buttons: the
// buttons that can still be added on the left, the toolbar's own in toolbar
// order on the right. Every edit rebuilds, redraws and saves the toolbar at
// once; there is no OK or Cancel. One window at a time.
#include <QPointer>
#include <QWidget>

#include <functional>

class MainToolbar;
class QCheckBox;
class QLabel;
class QListWidget;
class ThemedBevelButton;

class CustomizeToolbarWin : public QWidget {
  Q_OBJECT
 public:
  // What the window needs of the main window.
  struct Host {
    MainToolbar* toolbar = nullptr;
    // True while the menu bar holds the operator menu.
    std::function<bool()> operatorMenu;
    // The current room's back and forward enabling; empty without a room.
    std::function<void(MainToolbar&)> roomNavigation;
    // Shows the toolbar again with the small-icons setting laid out.
    std::function<void()> toggleToolBar;
  };

  // The open window, or a new one filled from the button table and the
  // toolbar. Callers show it.
  static CustomizeToolbarWin* Instance(const Host& host);

  [[nodiscard]] QListWidget* available() const { return mAvailable; }
  [[nodiscard]] QListWidget* current() const { return mCurrent; }
  [[nodiscard]] ThemedBevelButton* add() const { return mAdd; }
  [[nodiscard]] ThemedBevelButton* deleteButton() const { return mDelete; }
  [[nodiscard]] ThemedBevelButton* reset() const { return mReset; }
  [[nodiscard]] ThemedBevelButton* moveup() const { return mMoveUp; }
  [[nodiscard]] ThemedBevelButton* movedown() const { return mMoveDown; }
  [[nodiscard]] QCheckBox* small() const { return mSmall; }

  void LoadAvailableList();
  void LoadCurrentList();
  [[nodiscard]] bool InCurrent(const QString& name) const;
  void UpdateMainToolbar();

  void add_Action();
  void delete_Action();
  void delete1_Action();
  void moveup_Action();
  void movedown_Action();
  void small_Action();

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  explicit CustomizeToolbarWin(const Host& host);
  void available_Change();
  void current_Change();
  void moveRow(int by);
  void layoutBottom();

  Host mHost;
  QListWidget* mAvailable = nullptr;
  QListWidget* mCurrent = nullptr;
  ThemedBevelButton* mAdd = nullptr;
  ThemedBevelButton* mDelete = nullptr;
  ThemedBevelButton* mReset = nullptr;
  ThemedBevelButton* mMoveUp = nullptr;
  ThemedBevelButton* mMoveDown = nullptr;
  QCheckBox* mSmall = nullptr;
  QWidget* mSeparator = nullptr;
  QLabel* mLabel1 = nullptr;
  QLabel* mLabel2 = nullptr;

  static QPointer<CustomizeToolbarWin> sInstance;
};
