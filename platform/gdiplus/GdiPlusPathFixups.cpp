// The winding outline of a path. libgdiplus answers NotImplemented and
// leaves the path merely flattened, so an alternate fill of overlapping
// figures (thought clouds) comes out with holes. The outline is made by
// uniting the flattened figures under the winding rule with Qt and adding
// the result back as polygons, whose alternate fill is the union.
#include "platform/gdiplus/GdiPlusFixups.h"
#include "platform/gdiplus/GdiPlusFlat.h"

#include <QPainterPath>
#include <QPolygonF>

#include <cstdint>
#include <vector>

namespace {

using namespace GdiPlusFlat;
using namespace GdiPlusFixups;

constexpr unsigned char kTypeMask = 0x07;
constexpr unsigned char kCloseSubpath = 0x80;

struct PointF {
  float x;
  float y;
};

Status FixedWindingModeOutline(Gp path, Gp matrix, REAL flatness) {
  auto* flatten = Real(GdipFlattenPath);
  auto* countOf = Real(GdipGetPointCount);
  auto* pointsOf = Real(GdipGetPathPoints);
  auto* typesOf = Real(GdipGetPathTypes);
  auto* reset = Real(GdipResetPath);
  auto* addPolygon = Real(GdipAddPathPolygon);
  if (!path || !flatten || !countOf || !pointsOf || !typesOf || !reset || !addPolygon) return kInvalidParameter;
  Status status = flatten(path, matrix, flatness);
  if (status != kOk) return status;
  INT count = 0;
  if ((status = countOf(path, &count)) != kOk) return status;
  if (count <= 0) return kOk;
  std::vector<PointF> points(static_cast<std::size_t>(count));
  std::vector<unsigned char> types(static_cast<std::size_t>(count));
  if ((status = pointsOf(path, points.data(), count)) != kOk) return status;
  if ((status = typesOf(path, types.data(), count)) != kOk) return status;

  QPainterPath figures;
  figures.setFillRule(Qt::WindingFill);
  for (std::size_t i = 0; i < points.size(); ++i) {
    const QPointF point(points[i].x, points[i].y);
    if ((types[i] & kTypeMask) == 0) {
      figures.moveTo(point);
    } else {
      figures.lineTo(point);
    }
    if (types[i] & kCloseSubpath) figures.closeSubpath();
  }
  const QList<QPolygonF> outline = figures.simplified().toSubpathPolygons();
  if ((status = reset(path)) != kOk) return status;
  for (const QPolygonF& polygon : outline) {
    std::vector<PointF> corners;
    corners.reserve(static_cast<std::size_t>(polygon.size()));
    for (const QPointF& corner : polygon) corners.push_back({float(corner.x()), float(corner.y())});
    if (corners.size() < 3) continue;
    if ((status = addPolygon(path, corners.data(), INT(corners.size()))) != kOk) return status;
  }
  return kOk;
}

}  // namespace

namespace GdiPlusFixups {

void AddPathFixups(std::vector<Fixup>& table) {
  table.push_back(fixup(GdipWindingModeOutline, &FixedWindingModeOutline));
}

}  // namespace GdiPlusFixups
