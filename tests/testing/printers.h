#ifndef VORNET_TESTS_TESTING_PRINTERS_H_
#define VORNET_TESTS_TESTING_PRINTERS_H_

#include <ostream>

#include "core/direction.h"
#include "core/status.h"

// GoogleTest printers so that failures read in the domain: directions and
// vectors with fixed decimals, statuses with their code and message.
namespace vornet::core {
void PrintTo(const Direction& d, std::ostream* os);
void PrintTo(const Vec3& v, std::ostream* os);
void PrintTo(const Status& s, std::ostream* os);
}  // namespace vornet::core

#endif  // VORNET_TESTS_TESTING_PRINTERS_H_
