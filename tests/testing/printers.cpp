/*
 * Gives GoogleTest readable forms of core values; placing them in vornet::core lets
 * argument-dependent lookup find them.
 */
#include "testing/printers.h"

#include <iomanip>

namespace vornet::core {

void PrintTo(const Direction& d, std::ostream* os) {
  *os << std::fixed << std::setprecision(6) << "(phi " << d.phi << "°, rho "
      << d.rho << "°)";
}

void PrintTo(const Vec3& v, std::ostream* os) {
  *os << std::fixed << std::setprecision(9) << "(n " << v.north << ", e "
      << v.east << ", d " << v.down << ")";
}

// The code is printed as its underlying integer, not a name.
void PrintTo(const Status& s, std::ostream* os) {
  *os << "Status(" << static_cast<int>(s.code()) << ", \"" << s.message()
      << "\")";
}

}  // namespace vornet::core
