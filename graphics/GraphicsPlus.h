#pragma once
// The drawing surface matching PicturePlus: a framework graphics context or
// a MyGraphics. Fills and colours go to whichever it holds (the framework
// context first); a picture is drawn by the side matching the picture's
// form. An operation whose side is missing raises NilObjectException.
#include <QColor>

#include <cstdint>
#include <memory>

class FrameworkGraphics;
class MyGraphics;
class PicturePlus;

class GraphicsPlus final {
 public:
  GraphicsPlus() = default;
  explicit GraphicsPlus(std::shared_ptr<FrameworkGraphics> context) : gdi(std::move(context)) {}
  explicit GraphicsPlus(std::shared_ptr<MyGraphics> surface) : gdiplus(std::move(surface)) {}

  [[nodiscard]] static std::shared_ptr<GraphicsPlus> From(std::shared_ptr<FrameworkGraphics> context) {
    return std::make_shared<GraphicsPlus>(std::move(context));
  }
  [[nodiscard]] static std::shared_ptr<GraphicsPlus> From(std::shared_ptr<MyGraphics> surface) {
    return std::make_shared<GraphicsPlus>(std::move(surface));
  }
  [[nodiscard]] const std::shared_ptr<FrameworkGraphics>& AsFramework() const { return gdi; }
  [[nodiscard]] const std::shared_ptr<MyGraphics>& AsMyGraphics() const { return gdiplus; }

  [[nodiscard]] bool Type() const { return gdi != nullptr; }
  // Nothing on the framework side.
  void Antialias(bool on);
  void ForeColor(const QColor& colour);
  void FillRect(std::int64_t x, std::int64_t y, std::int64_t width, std::int64_t height);
  // Drawn by the side of the source's form; width 0 draws the framework
  // picture at its own size. The flag reaches only the GDI+ side.
  void DrawPicture(bool flag, const PicturePlus* source, std::int64_t x, std::int64_t y, std::int64_t width,
                   std::int64_t height, std::int64_t sourceX, std::int64_t sourceY, std::int64_t sourceWidth,
                   std::int64_t sourceHeight);

 private:
  std::shared_ptr<FrameworkGraphics> gdi;
  std::shared_ptr<MyGraphics> gdiplus;
};
