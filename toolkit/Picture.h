#pragma once
#include <functional>

#include "toolkit/Control.h"

namespace gv::tk {

// The program's own pictures, by resource name.
inline constexpr char kPictureImage1[] = "Image1";  // upright edition picture, 27 x 129
inline constexpr char kPictureImage2[] = "Image2";  // maker's logo, 140 x 41
inline constexpr char kPictureInfo[] = "imgInfo";   // information icon, 15 x 15

// A picture scaled proportionally into its bounds and centred.
class TPicture : public TControl {
 public:
  std::function<void()> OnClick;
  std::function<void(int x, int y)> OnMouseMove;
};

}  // namespace gv::tk
