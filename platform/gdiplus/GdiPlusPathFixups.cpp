// The winding outline of a path. libgdiplus answers NotImplemented and
// leaves the path merely flattened, so an alternate fill of overlapping
// figures (thought clouds) comes out with holes. The outline is made by
// uniting the flattened figures under the winding rule with Qt and adding
// the result back as polygons, whose alternate fill is the union.
//
// libgdiplus lays ellipses out counter-clockwise (on screen) where GDI+
// goes clockwise, as both do for arcs; under the winding rule an ellipse
// overlapping an arc figure would leave the overlap empty. Ellipse figures
// are turned to GDI+'s direction before the union. (Its own regions rely on
// that direction, so the ellipse itself is left as libgdiplus makes it.)
#include "platform/gdiplus/GdiPlusFixups.h"
#include "platform/gdiplus/GdiPlusFlat.h"

#include <QPainterPath>
#include <QPolygonF>

#include <algorithm>
#include <cstdint>
#include <vector>

namespace {

using namespace GdiPlusFlat;
using namespace GdiPlusFixups;

constexpr unsigned char kTypeMask = 0x07;
constexpr unsigned char kTypeBezier = 0x03;
constexpr unsigned char kCloseSubpath = 0x80;

struct PointF {
  float x;
  float y;
};

// The points and types of a path.
struct Figures {
  std::vector<PointF> points;
  std::vector<unsigned char> types;
};

Status readPath(Gp path, Figures& figures) {
  auto* countOf = Real(GdipGetPointCount);
  auto* pointsOf = Real(GdipGetPathPoints);
  auto* typesOf = Real(GdipGetPathTypes);
  if (!countOf || !pointsOf || !typesOf) return kInvalidParameter;
  INT count = 0;
  Status status = countOf(path, &count);
  if (status != kOk || count <= 0) return status;
  figures.points.resize(static_cast<std::size_t>(count));
  figures.types.resize(static_cast<std::size_t>(count));
  if ((status = pointsOf(path, figures.points.data(), count)) != kOk) return status;
  return typesOf(path, figures.types.data(), count);
}

// For each figure, whether it is an ellipse as libgdiplus lays it out: a
// closed figure of four Beziers (13 points) leaving its start upwards.
std::vector<bool> libgdiplusEllipses(const Figures& path) {
  std::vector<bool> ellipses;
  const std::size_t n = path.points.size();
  for (std::size_t start = 0; start < n;) {
    std::size_t end = start + 1;
    while (end < n && (path.types[end] & kTypeMask) != 0) ++end;
    bool ellipse = end - start == 13 && (path.types[end - 1] & kCloseSubpath) != 0 &&
                   path.points[start + 1].x == path.points[start].x && path.points[start + 1].y < path.points[start].y;
    for (std::size_t i = start + 1; ellipse && i < end; ++i) ellipse = (path.types[i] & kTypeMask) == kTypeBezier;
    ellipses.push_back(ellipse);
    start = end;
  }
  return ellipses;
}

Status FixedWindingModeOutline(Gp path, Gp matrix, REAL flatness) {
  auto* flatten = Real(GdipFlattenPath);
  auto* reset = Real(GdipResetPath);
  auto* addPolygon = Real(GdipAddPathPolygon);
  if (!path || !flatten || !reset || !addPolygon) return kInvalidParameter;
  Figures raw;
  Status status = readPath(path, raw);
  if (status != kOk) return status;
  // Flattening keeps the figures and their order.
  const std::vector<bool> reversed = libgdiplusEllipses(raw);
  status = flatten(path, matrix, flatness);
  if (status != kOk) return status;
  Figures flat;
  if ((status = readPath(path, flat)) != kOk) return status;
  const std::vector<PointF>& points = flat.points;
  const std::vector<unsigned char>& types = flat.types;
  if (points.empty()) return kOk;

  QPainterPath figures;
  figures.setFillRule(Qt::WindingFill);
  std::size_t figure = 0;
  for (std::size_t start = 0; start < points.size(); ++figure) {
    std::size_t end = start + 1;
    while (end < points.size() && (types[end] & kTypeMask) != 0) ++end;
    QPolygonF polygon;
    for (std::size_t i = start; i < end; ++i) polygon << QPointF(points[i].x, points[i].y);
    if (figure < reversed.size() && reversed[figure]) std::reverse(polygon.begin(), polygon.end());
    figures.moveTo(polygon.first());
    for (qsizetype i = 1; i < polygon.size(); ++i) figures.lineTo(polygon[i]);
    if (types[end - 1] & kCloseSubpath) figures.closeSubpath();
    start = end;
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
