#pragma once

#include <cstdint>
#include <vector>

namespace test {

// A JPEG image of one colour: grey, RGB or CMYK, by the number of components in `pixel`.
std::vector<uint8_t> MakeJPEG(int width, int height, const std::vector<uint8_t>& pixel);

}  // namespace test
