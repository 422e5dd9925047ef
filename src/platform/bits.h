// A number's bits and the number of given bits, as std::bit_cast gives them; the browser
// build's C++ library has no bit_cast.
#pragma once

#include <cstdint>
#include <cstring>

namespace tarvolin {

inline uint32_t bits_of(float v) {
  uint32_t b;
  std::memcpy(&b, &v, sizeof b);
  return b;
}

inline uint64_t bits_of(double v) {
  uint64_t b;
  std::memcpy(&b, &v, sizeof b);
  return b;
}

inline double double_of_bits(uint64_t bits) {
  double d;
  std::memcpy(&d, &bits, sizeof d);
  return d;
}

}  // namespace tarvolin
