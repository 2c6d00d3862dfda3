#pragma once
// A picture that serves both painting paths: held as a framework picture
// (a premultiplied QImage) or as a MyPicture, switched between the two by
// Toggle. The holder shares its pictures: conversions hand out the held
// objects themselves.
#include <QImage>

#include <cstdint>
#include <memory>

class GraphicsPlus;
class MyPicture;

class PicturePlus final {
 public:
  // Holds nothing.
  PicturePlus() = default;
  explicit PicturePlus(std::shared_ptr<QImage> picture) : gdi(std::move(picture)) {}
  explicit PicturePlus(std::shared_ptr<MyPicture> picture) : gdiplus(std::move(picture)) {}

  [[nodiscard]] static std::shared_ptr<PicturePlus> From(std::shared_ptr<MyPicture> picture) {
    return std::make_shared<PicturePlus>(std::move(picture));
  }
  [[nodiscard]] static std::shared_ptr<PicturePlus> From(std::shared_ptr<QImage> picture) {
    return std::make_shared<PicturePlus>(std::move(picture));
  }
  // The held pictures themselves (either may be none).
  [[nodiscard]] const std::shared_ptr<MyPicture>& AsMyPicture() const { return gdiplus; }
  [[nodiscard]] const std::shared_ptr<QImage>& AsFramework() const { return gdi; }

  // True while the framework picture is the one in use.
  [[nodiscard]] bool Type() const { return gdi != nullptr; }
  // Of the picture in use; NilObjectException when holding neither.
  [[nodiscard]] std::int64_t Width() const;
  [[nodiscard]] std::int64_t Height() const;
  // A new surface over the picture in use, every call.
  [[nodiscard]] std::shared_ptr<GraphicsPlus> Graphics() const;
  // True: to the GDI+ form (a MyPicture made from the framework picture
  // unless one is held already; NilObjectException when holding neither).
  // False: a framework picture made from the MyPicture, which stays.
  void Toggle(bool toGdiPlus);

 private:
  std::shared_ptr<QImage> gdi;
  std::shared_ptr<MyPicture> gdiplus;
};
