// A control that shows a movie. The movie is written here, from the media library's test sources.
#include "platform/media/Movies.h"

#include <memory>
#include <string>

#include "controls/cells/SCLQTMovieCell.h"
#include "graphics/basic-controls/SCLControl.h"
#include "platform/system/Memory.h"
#include "resource-compiler/Layout.h"
#include "resource-compiler/MovieMaker.h"

namespace compiler {
namespace {

platform::Movie BuildMovie(const Item& item) {
  MovieRecipe recipe;
  // Adding 0.5 before truncating rounds to the nearest frame: 14.6 becomes 15, while 0.4 becomes 0
  // and is refused below.
  recipe.frames = Truncate(item["seconds"].AsNumber() * kMovieFrameRate + 0.5f);
  const SCLSize size = item["size"].AsSize();
  recipe.width = Truncate(size.width);
  recipe.height = Truncate(size.height);
  // Checked after truncation, so a width of 0.5 counts as 0 and fails too.
  if (recipe.frames < 1 || recipe.width < 1 || recipe.height < 1) {
    item.Fail("a movie needs a length and a size");
  }
  const std::string bytes = MakeMovie(recipe);
  if (bytes.empty()) item.Fail("the media library could not write this movie");
  // PtrToHand copies the bytes into a new handle, which is released on leaving this function,
  // whether or not the movie opens.
  const platform::UniqueHandle handle(platform::PtrToHand(bytes.data(), bytes.size()));
  platform::Movie movie = nullptr;
  if (platform::NewMovieFromHandle(&movie, handle.get(), platform::kNewMovieActive) !=
      platform::kNoErr) {
    item.Fail("the media library cannot play the movie that it wrote");
  }
  return movie;
}

std::unique_ptr<SCLView> BuildControl(const Item& item, Layout& layout) {
  auto control = layout.MakeView<SCLControl>(item);
  const Item cell = item["cell"];
  if (cell.AsString() != "SCLQTMovieCell") cell.Fail("expected one of: SCLQTMovieCell");
  auto movie_cell = std::make_unique<SCLQTMovieCell>();
  const std::optional<Item> movie = item.Find("movie");
  // Without `movie` the cell starts with none. It gets a plain pointer to the control that is
  // about to own it.
  movie_cell->InitWithMovie(movie ? BuildMovie(*movie) : nullptr, control.get());
  movie_cell->SetLooping(item.Flag("looping"));
  // The control owns the cell from here and `movie_cell` is empty, so settings on the cell must
  // come before.
  control->SetCell(std::move(movie_cell));
  return control;
}

const ViewClass kClasses[] = {
    {"SCLControl", BuildControl},
};

}  // namespace
}  // namespace compiler
