#pragma once
// The main window's toolbar: one owner-drawn strip of icon buttons, spaces
// (" "), separators ("-") and flexible spaces ("~"). Everything is drawn into
// an off-screen picture that the child canvas copies when it paints; a click
// on an enabled button is reported by the button's label text.
//
// The host fills `buttons` (at Open, or whenever it replaces the layout) and
// calls reDraw afterwards. Main thread only.
#include "ui/tBarItem.h"

#include <QColor>
#include <QImage>
#include <QString>
#include <QWidget>

#include <memory>
#include <vector>

class MyGraphics;
class QMimeData;
class QTimer;
class ToolTip2;

class MainToolbar : public QWidget {
  Q_OBJECT
 public:
  static constexpr int kMaxBufferSide = 8192;
  static constexpr int kHoverPeriodMs = 8;

  explicit MainToolbar(QWidget* parent = nullptr);
  ~MainToolbar() override;

  std::vector<tBarItem> buttons;
  QColor customColor = QColor(0, 0, 0);
  bool dontDraw = false;
  bool hasCustomColor = false;
  int iconSize = 32;

  [[nodiscard]] int padding() const { return mPadding; }
  // The off-screen picture; null before the first build and while hidden.
  [[nodiscard]] const QImage& buffer() const { return mBuffer; }
  // The tip over the canvas: the label of the button under the pointer.
  [[nodiscard]] ToolTip2* tip() const { return mTip.get(); }
  [[nodiscard]] QWidget* Canvas1() const { return mCanvas; }
  [[nodiscard]] QTimer* HoverTimer() const { return mHoverTimer; }
  // The button pressed and not yet released; the one under the pointer or a
  // drag. Null when none.
  [[nodiscard]] tBarItem* ClickedButton() { return itemAt(mClicked); }
  [[nodiscard]] tBarItem* MouseOverButton() { return itemAt(mMouseOver); }

  // Raises Opened (the host fills `buttons`), then builds the picture and draws.
  void Event_Open();
  void ApplyTheme();
  void ResetBuffer();
  void reDraw();
  [[nodiscard]] tBarItem* GetButtonByName(const QString& name);
  void ButtonEnabled(const QString& name, bool enabled);
  void SetButtonIcon(const QString& name, const QString& iconname);
  // Width of the flexible space at `index`: the width left by the fixed
  // cells, shared equally by all flexible spaces; may be 0 or negative.
  [[nodiscard]] int CalculateFlexSpace(std::size_t index) const;
  // The button whose cell holds (x, y); null over anything else.
  [[nodiscard]] tBarItem* ButtonMouse(int x, int y);

  // The canvas's pointer, timer and drag handlers.
  bool Canvas1_MouseDown(int x, int y, bool contextual);
  void Canvas1_MouseUp(int x, int y);
  void Canvas1_MouseMove(int x, int y);
  void Canvas1_MouseExit();
  void HoverTimer_Action();
  bool Canvas1_DragOver(int x, int y);
  void Canvas1_DragExit();
  void Canvas1_DropObject(const QMimeData* drag, int x, int y);

 signals:
  void Opened();
  void Action(const QString& name);
  void DragEnterButton(tBarItem* item);
  void DragExitButton(tBarItem* item);
  void DropObjectButton(tBarItem* item, const QMimeData* drag);

 protected:
  void resizeEvent(QResizeEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  friend class MainToolbarCanvas;

  [[nodiscard]] tBarItem* itemAt(int index);
  [[nodiscard]] int indexOf(const tBarItem* item) const;
  // Index of the button whose cell spans x (y is the caller's to check).
  [[nodiscard]] int buttonAtX(int x) const;
  // Width the walk advances by for a non-button item.
  [[nodiscard]] int spacerWidth(std::size_t index) const;
  [[nodiscard]] QColor backgroundColour() const;
  void drawButton(MyGraphics& g, const tBarItem& item, bool pressed, int x, const QColor& bg);
  [[nodiscard]] static bool unsettled(const tBarItem& item);
  void startHoverTimer();
  void setTipText(const QString& text);
  void paintCanvas(QPainter& painter) const;

  QWidget* mCanvas = nullptr;
  QTimer* mHoverTimer = nullptr;
  std::shared_ptr<ToolTip2> mTip;
  QImage mBuffer;
  int mPadding = 0;
  int mClicked = -1;
  int mMouseOver = -1;
  bool mOpened = false;
};
