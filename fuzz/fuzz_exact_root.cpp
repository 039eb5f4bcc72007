// The simplest root of any whole number: the input is the number, big-endian. Its
// root must be exact, outside² · inside = n, with no square left inside when it says
// so, and its thousandths must be the nearest ones.
#include <gmpxx.h>

#include <chrono>

#include "fuzz/FuzzSupport.h"
#include "geometry/ExactValues.h"

namespace {

// Small enough to look for every square factor by trial.
constexpr unsigned long kCheckedInside = 10000000000ul;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size > 48) return 0;
  mpz_class n;
  mpz_import(n.get_mpz_t(), size, 1, 1, 1, 0, data);
  const Root root = SimplifyRoot(n, std::chrono::microseconds(200));
  FUZZ_CHECK(root.outside * root.outside * root.inside == n, "%s", n.get_str().c_str());
  if (root.simplest && root.inside < kCheckedInside) {
    const unsigned long inside = root.inside.get_ui();
    for (unsigned long d = 2; d * d <= inside; ++d)
      FUZZ_CHECK(inside % (d * d) != 0, "%s has %lu² inside", n.get_str().c_str(), d);
  }
  const mpz_class thousandths = RootThousandths(n, 1);
  const mpz_class scaled = 4 * n * 1000000;
  const mpz_class below = 2 * thousandths - 1, above = 2 * thousandths + 1;
  FUZZ_CHECK(thousandths == 0 || below * below <= scaled, "%s", n.get_str().c_str());
  FUZZ_CHECK(scaled <= above * above, "%s", n.get_str().c_str());
  return 0;
}
