#include "ui/Anchors.h"

#include <QEvent>

Anchors::Anchors(QWidget* container, QSize designSize)
    : QObject(container), mContainer(container), mDesignSize(designSize) {
  container->installEventFilter(this);
}

void Anchors::Place(QWidget* control, const QRect& designPlace, int edges) {
  mEntries.push_back({control, designPlace, edges});
  control->setGeometry(mContainer ? Anchored(designPlace, edges, mDesignSize, mContainer->size()) : designPlace);
}

QRect Anchors::Anchored(const QRect& designPlace, int edges, QSize designSize, QSize size) {
  // One axis: the near edge fixed or not, the far edge following or not.
  const auto axis = [](int start, int length, bool nearEdge, bool farEdge, int grow) {
    if (farEdge && nearEdge) return std::pair{start, length + grow};
    if (farEdge) return std::pair{start + grow, length};
    return std::pair{start, length};
  };
  const auto [x, w] =
      axis(designPlace.x(), designPlace.width(), edges & Left, edges & Right, size.width() - designSize.width());
  const auto [y, h] =
      axis(designPlace.y(), designPlace.height(), edges & Top, edges & Bottom, size.height() - designSize.height());
  return {x, y, std::max(0, w), std::max(0, h)};
}

void Anchors::Apply(QSize size) {
  for (const Entry& e : mEntries)
    if (e.control) e.control->setGeometry(Anchored(e.designPlace, e.edges, mDesignSize, size));
}

bool Anchors::eventFilter(QObject* watched, QEvent* event) {
  if (watched == mContainer && event->type() == QEvent::Resize) Apply(mContainer->size());
  return QObject::eventFilter(watched, event);
}
