#pragma once
// Keeps controls placed by absolute geometry at their distances from the
// edges of their container as it changes size. A control anchored left and
// right stretches with the width; anchored right only, it moves with the
// right edge; anchored on neither side, it keeps its left offset. The same
// holds for top and bottom. Places are taken relative to the container's
// design size, so a resize never accumulates rounding.
#include <QObject>
#include <QPointer>
#include <QRect>
#include <QSize>
#include <QWidget>

#include <vector>

class Anchors final : public QObject {
  Q_OBJECT
 public:
  enum Edge : int { Left = 1, Top = 2, Right = 4, Bottom = 8 };

  // Watches the container's resizes; the controls' design places are
  // relative to `designSize`.
  Anchors(QWidget* container, QSize designSize);

  // Places the control at its design place and keeps it anchored by `edges`.
  void Place(QWidget* control, const QRect& designPlace, int edges);
  // Puts every control where its anchors say for the container's size.
  void Apply(QSize size);
  // The place the anchors give a control for a container size.
  [[nodiscard]] static QRect Anchored(const QRect& designPlace, int edges, QSize designSize, QSize size);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  struct Entry {
    QPointer<QWidget> control;
    QRect designPlace;
    int edges;
  };
  QPointer<QWidget> mContainer;
  QSize mDesignSize;
  std::vector<Entry> mEntries;
};
