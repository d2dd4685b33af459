// Movies that the media library writes from its test sources, so that no movie file is kept in
// the repository: the layouts' movies, and those of the tests.
#pragma once

#include <string>

namespace compiler {

struct MovieRecipe {
  // At 25 frames a second.
  int frames = 50;
  int width = 160;
  int height = 120;
  // A tone beneath the pictures.
  bool sound = true;
};

inline constexpr int kMovieFrameRate = 25;

// The bytes of an Ogg file with Theora pictures of a moving ball and Vorbis sound, in which every
// frame differs from the others. Empty when the library cannot write one.
std::string MakeMovie(const MovieRecipe& recipe = {});

}  // namespace compiler
