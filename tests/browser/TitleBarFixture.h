#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "browser/SCLTitle.h"
#include "browser/SCLTitleBar.h"
#include "foundation/streams/SCLStream.h"
#include "support/toolkit/ControlsTest.h"

namespace test {

// A bar of 300 x 20 at the top of a window, with the columns Name (0), Date (1), Size (2) and
// Kind (3), 100, 80, 60 and 50 wide.
class TitleBarTest : public ControlsTest {
 protected:
  TitleBarTest() {
    auto made = SCLNewView<SCLTitleBar>({0, 0, 300, 20});
    bar = window->GetRootView()->AddSubview(std::move(made));
    for (const auto& [text, width] :
         {std::pair{u"Name", 100}, {u"Date", 80}, {u"Size", 60}, {u"Kind", 50}}) {
      bar->AddTitle(text, width, kTitleAlignLeft, 0);
    }
    bar->SnapshotInitialTitles();
  }

  // The column IDs of the visible titles, in order.
  std::vector<int32_t> Order() const {
    std::vector<int32_t> ids;
    for (int32_t index = 0; index < bar->GetTitleCount(); ++index) {
      ids.push_back(bar->TitleAt(index)->GetColumnID());
    }
    return ids;
  }

  std::vector<int32_t> HiddenOrder() const {
    std::vector<int32_t> ids;
    for (int32_t index = 0; index < bar->GetHiddenCount(); ++index) {
      ids.push_back(bar->HiddenTitleAt(index)->GetColumnID());
    }
    return ids;
  }

  std::vector<int32_t> Widths() const {
    std::vector<int32_t> widths;
    for (int32_t id = 0; id < bar->GetTitleCount() + bar->GetHiddenCount(); ++id) {
      widths.push_back(bar->TitleWithID(id, true)->GetWidth());
    }
    return widths;
  }

  SCLTitle* Title(int32_t id) const { return bar->TitleWithID(id, true); }

  // The middle of a title, in the window.
  Place OnTitle(int32_t id) {
    const SCLRect frame = Title(id)->GetFrame();
    return At(static_cast<int>(frame.x + frame.width / 2), 10);
  }

  // The x of a title's right edge, in the window.
  int RightEdge(int32_t id) const { return static_cast<int>(Title(id)->GetFrame().Right()) - 1; }

  SCLTitleBar* bar = nullptr;
};

// The bytes written into a fresh stream.
template <typename Write>
std::string BytesOf(Write write) {
  SCLStream stream;
  stream.OpenNew();
  write(stream);
  return std::string(stream.GetBytes());
}

inline SCLStream& Open(SCLStream& stream, const std::string& bytes) {
  stream.OpenWithBytes(bytes.data(), static_cast<int32_t>(bytes.size()));
  return stream;
}

}  // namespace test
