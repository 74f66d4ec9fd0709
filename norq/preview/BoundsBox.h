#pragma once

#include "norq/NorqApi.h"

namespace norqs {

// A box in view coordinates: the result of projecting model boxes through the view rotation.
class NORQ_API BoundsBox {
 public:
  BoundsBox() = default;
  BoundsBox(double minX, double minY, double minZ, double maxX, double maxY, double maxZ)
      : minX(minX), minY(minY), minZ(minZ), maxX(maxX), maxY(maxY), maxZ(maxZ) {}
  virtual ~BoundsBox();

  double minX = 0.0;
  double minY = 0.0;
  double minZ = 0.0;
  double maxX = 0.0;
  double maxY = 0.0;
  double maxZ = 0.0;
};

}  // namespace norqs
