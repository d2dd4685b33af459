// The pictures of the sample Workspace, drawn here so that nothing binary is kept with the code.
#pragma once

#include <string>
#include <string_view>

namespace standins {

struct Picture {
  std::string jpeg;
  std::string thumbnail;
};

enum class PreviewFormat { kJPEG, kBMP };

// A landscape whose colours and shapes follow the seed, with a caption along its foot, and its
// thumbnail in that format. Empty if it could not be drawn.
Picture DrawPicture(unsigned seed, std::string_view caption, int width, int height,
                    PreviewFormat preview = PreviewFormat::kJPEG);
// A square icon with the letter on it, as PNG.
std::string DrawIcon(std::string_view letter, int size);

}  // namespace standins
