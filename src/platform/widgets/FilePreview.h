// For the platform layer only.
#pragma once

#include <optional>
#include <string>

#include "platform/draw/Images.h"
#include "platform/text/TextDrawing.h"
#include "platform/widgets/FolderListing.h"

namespace platform::internal {

// The name, shortened in the middle with an ellipsis where it would take more than `lines` lines of
// that width, so that its end, with the extension, stays in sight.
std::u16string FitNameToLines(std::u16string name, const FontSpec& font, int width, int lines);

// What a file dialog shows of the selected item: its picture or its icon, its name, size and date.
class FilePreview {
 public:
  FilePreview(std::string path, FolderEntry entry);

  const std::string& path() const { return path_; }
  void Draw(const Rect& area) const;

 private:
  // Answers the bottom of what it has drawn.
  int DrawPicture(const Rect& area) const;

  std::string path_;
  FolderEntry entry_;
  std::optional<FileDetails> details_;
  OwnedCGImage image_;
};

}  // namespace platform::internal
