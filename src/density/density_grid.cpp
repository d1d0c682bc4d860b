/*
 * Maps the Quality index to nodes per grid side: 1 gives 51, 2 gives 101, anything else 21.
 */
#include "density/density_grid.h"

namespace vornet::density {

int NodeCountOfQuality(int quality) {
  switch (quality) {
    case 1:
      return 51;
    case 2:
      return 101;
    default:
      return 21;
  }
}

}  // namespace vornet::density
