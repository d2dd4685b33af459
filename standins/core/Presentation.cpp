// A file as the core presents it in the client's test window: its name above a row of boxes, of
// which the last one clicked is marked. The core draws it itself, with the toolbox's calls, into
// whatever port the client gives it.
#include "standins/core/Presentation.h"

#include <optional>
#include <string>
#include <vector>

#include "platform/draw/Ports.h"
#include "platform/draw/Rects.h"
#include "platform/draw/Shapes.h"
#include "platform/system/Global.h"
#include "platform/text/TextDrawing.h"
#include "standins/TestAids.h"
#include "standins/core/Node.h"
#include "standins/core/Object.h"

namespace standins {
namespace {

constexpr int kBoxCount = 4;
constexpr int kBoxWidth = 120;
constexpr int kBoxHeight = 80;
constexpr int kBoxGap = 20;
constexpr int kMargin = 20;
constexpr int kNameBaseline = 36;
constexpr int kBoxesTop = 56;
constexpr platform::RGBColor kInk{0x2000, 0x2800, 0x3000};
constexpr platform::RGBColor kMark{0x2c00, 0x6e00, 0xd400};

struct Presentation : Object {
  using Handle = QCPresentation*;

  std::string_view CoreType() const override { return "QCPresentation"; }

  // The box under a point of the presentation, or -1.
  int BoxAt(int x, int y) const {
    for (size_t i = 0; i < boxes.size(); ++i) {
      const platform::Rect& box = boxes[i];
      // The right and bottom edges lie outside the box, so neighbours never share a point. With
      // the boxes of BuildVisuals, and y within them, x = 139 is in the first box, x = 140 in the
      // gap and x = 160 in the second box.
      if (x >= box.left && x < box.right && y >= box.top && y < box.bottom) {
        return static_cast<int>(i);
      }
    }
    return -1;
  }

  std::u16string name;
  bool has_cells = false;
  // Relative to the top left corner that the presentation is drawn at.
  std::vector<platform::Rect> boxes;
  // DrawVisuals sets it and Click subtracts it, so a click is measured from where the presentation
  // was last drawn.
  platform::Point origin;
  // An index into boxes. -1 equals no index, so no box is painted as marked until a click hits
  // one.
  int marked = -1;
};

std::optional<PresentationClick>& LastClick() {
  return platform::Global<std::optional<PresentationClick>, platform::kKeptForEver,
                          struct Clicks>();
}

// Null when the handle is no node. The name is read once, here, so a later rename does not show in
// this presentation; a missing display name becomes an empty one.
QCPresentation* NewFileCenter(QCFile* file) {
  Node* node = As<Node>(file);
  if (!node) return nullptr;
  auto* presentation = new Presentation;
  presentation->name = node->GetProperty(kPropertyDisplayName, nullptr).value_or(u"");
  return HandleOf(presentation);
}

void BuildVisuals(QCPresentation* handle) {
  Presentation* presentation = As<Presentation>(handle);
  // BuildCells has to come first: until it has set has_cells, no boxes are made and DrawVisuals
  // draws the name alone.
  if (!presentation || !presentation->has_cells) return;
  presentation->boxes.clear();
  for (int i = 0; i < kBoxCount; ++i) {
    // One step is 140 wide, so the left edges are 20, 160, 300 and 440, and the last box ends at
    // 560.
    const int left = kMargin + i * (kBoxWidth + kBoxGap);
    presentation->boxes.push_back({static_cast<int16_t>(kBoxesTop), static_cast<int16_t>(left),
                                   static_cast<int16_t>(kBoxesTop + kBoxHeight),
                                   static_cast<int16_t>(left + kBoxWidth)});
  }
}

void DrawVisuals(QCPresentation* handle, platform::GrafPtr port, int32_t x, int32_t y, int32_t,
                 int32_t, platform::WindowRef) {
  Presentation* presentation = As<Presentation>(handle);
  if (!presentation || !port) return;
  const platform::PortScope drawing(port);
  // Read after the port scope begins and put back at the end, so that the port keeps the colour it
  // came with.
  const platform::RGBColor ink = platform::GetForeColor();
  // A Point takes its vertical part first, hence y before x.
  presentation->origin = {static_cast<int16_t>(y), static_cast<int16_t>(x)};
  platform::RGBForeColor(kInk);
  platform::MoveTo(x + kMargin, y + kNameBaseline);
  platform::DrawText(presentation->name);
  for (size_t i = 0; i < presentation->boxes.size(); ++i) {
    const platform::Rect box = platform::OffsetRect(presentation->boxes[i], x, y);
    const bool is_marked = static_cast<int>(i) == presentation->marked;
    platform::RGBForeColor(is_marked ? kMark : kInk);
    if (is_marked) {
      platform::PaintRect(box);
    } else {
      platform::FrameRect(box);
    }
  }
  platform::RGBForeColor(ink);
}

void Click(QCPresentation* handle, int32_t x, int32_t y) {
  Presentation* presentation = As<Presentation>(handle);
  if (!presentation) return;
  const int box = presentation->BoxAt(x - presentation->origin.h, y - presentation->origin.v);
  // A click that misses the boxes keeps the earlier mark, yet is recorded with box -1. Nothing is
  // drawn here: a new mark shows at the next DrawVisuals.
  if (box >= 0) presentation->marked = box;
  LastClick() = PresentationClick{x, y, box};
}

}  // namespace

// Taking empties the record, so a second call with no click in between answers nullopt.
std::optional<PresentationClick> TakePresentationClickForTests() {
  return std::exchange(LastClick(), std::nullopt);
}

QPresentationInterface PresentationProcs() {
  QPresentationInterface procs;
  procs.NewFileCenter = NewFileCenter;
  procs.BuildCells = [](QCPresentation* handle) {
    if (Presentation* presentation = As<Presentation>(handle)) presentation->has_cells = true;
  };
  procs.BuildVisuals = BuildVisuals;
  procs.DrawVisuals = DrawVisuals;
  procs.Click = Click;
  return procs;
}

}  // namespace standins
