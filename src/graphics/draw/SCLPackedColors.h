// Colours of three 8-bit components packed into the low 24 bits of a number.
#pragma once

#include <cstdint>

struct SCLUnpackedRGB {
  int red = 0;
  int green = 0;
  int blue = 0;
};

// A lightness from 0 to 255, and two components from -128 to 127.
struct SCLUnpackedLab {
  int l = 0;
  int a = 0;
  int b = 0;
};

constexpr int32_t SCLPackRGB(int red, int green, int blue) { return red << 16 | green << 8 | blue; }

constexpr SCLUnpackedRGB SCLUnpackRGB(int32_t packed) {
  return {packed >> 16, (packed >> 8) & 0xFF, packed & 0xFF};
}

constexpr int32_t SCLPackLab(int l, int a, int b) {
  return SCLPackRGB(l, (a + 128) & 0xFF, (b + 128) & 0xFF);
}

constexpr SCLUnpackedLab SCLUnpackLab(int32_t packed) {
  const SCLUnpackedRGB bytes = SCLUnpackRGB(packed);
  return {bytes.red, bytes.green - 128, bytes.blue - 128};
}
