// For the platform layer only.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/widgets/Control.h"

namespace platform::internal {

// The path of one of the user's special folders; empty when it does not exist.
std::string SpecialFolder(OSType folder_type);

// The side bar of a file dialog: the user's usual folders, the root and the removable disks.
class PlaceList final : public Control {
 public:
  enum class Glyph { kHome, kDesktop, kDocuments, kDownloads, kPictures, kDisk };

  struct Place {
    std::u16string name;
    std::string path;
    Glyph glyph;
  };

  static std::shared_ptr<PlaceList> Create(WindowRef window);

  // Marks the place that is this folder, if one is.
  void SetLocation(const std::string& folder);

  const std::vector<Place>& places() const { return places_; }
  Rect RowBounds(int row) const;

  void Draw() override;
  ControlPartCode PartAt(Point where) const override;
  ControlPartCode Track(Point start, ControlPartCode part, const ControlAction&) override;
  ControlPartCode HandleKey(uint32_t key_code, char16_t character, uint32_t modifiers) override;

  std::function<void(const std::string& folder)> on_choose;

 private:
  static constexpr int kNoRow = -1;

  int RowCount() const { return static_cast<int>(places_.size()); }
  int RowAt(Point where) const;

  std::vector<Place> places_;
  int current_ = kNoRow;
};

}  // namespace platform::internal
