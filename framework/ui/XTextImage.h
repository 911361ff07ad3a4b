#pragma once
#include <memory>
#include <string>

#include "platform/ui/Image.h"

namespace UI {

// A large picture, decoded only while it is looked at instead of being kept in the asset cache.
class XTextImage : public engine::Component {
 public:
  // Of the stored picture; brought up to date by each load.
  int Width = 0, Height = 0;
  engine::Handle<engine::Image> _img;

  // Shows it on a later frame. A missing or damaged picture is logged and the old one stays.
  void LoadImage(const std::string& path);
  void SetColor(engine::Color color) { _img->color = color; }
  void Shutdown();

 private:
  engine::Task load(std::string path);

  engine::TaskHandle _loading;
};

}  // namespace UI
