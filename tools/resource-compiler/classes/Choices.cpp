// The controls with which the user picks a value or one of several.
#include <string>
#include <vector>

#include "controls/cells/SCLAutoScrollSlider.h"
#include "controls/cells/SCLButtonPopup.h"
#include "controls/cells/SCLButtonTypes.h"
#include "controls/cells/SCLColorSlider.h"
#include "controls/cells/SCLPopup.h"
#include "controls/cells/SCLRadioButtonBar.h"
#include "controls/menus/SCLMenu.h"
#include "resource-compiler/Layout.h"

namespace compiler {
namespace {

// Shared by the plain and the auto-scroll slider, so a key added here works for both. A step or
// size that the item leaves out keeps the value the new slider has.
void SetUpSlider(const Item& item, SCLSlider& slider) {
  int16_t options = item.Flag("live", true) ? SCLSlider::kLiveTracking : 0;
  // "scroll-bar" adds no bit, so it gives the same result as leaving `kind` out.
  if (const auto kind = item.Find("kind")) {
    options |= kind->AsOneOf<int16_t>({{"scroll-bar", 0}, {"slider", SCLSlider::kThemeSlider}});
  }
  if (item.Flag("ticks")) options |= SCLSlider::kTickMarks;
  // The call takes the whole option word, not just the live bit. An item with only kind "slider"
  // and `ticks` set gives kLiveTracking | kThemeSlider | kTickMarks.
  slider.SetLiveTracking(options);
  if (const auto step = item.Find("line-step")) slider.SetLineStep(step->AsNumber());
  if (const auto step = item.Find("page-step")) slider.SetPageStep(step->AsNumber());
  if (const auto size = item.Find("visible-size")) slider.SetVisibleSize(size->AsNumber());
}

std::unique_ptr<SCLView> BuildSlider(const Item& item, Layout& layout) {
  auto slider = layout.MakeView<SCLSlider>(item);
  SetUpSlider(item, *slider);
  return slider;
}

std::unique_ptr<SCLView> BuildAutoScrollSlider(const Item& item, Layout& layout) {
  auto slider = layout.MakeView<SCLAutoScrollSlider>(item);
  SetUpSlider(item, *slider);
  // The linked view may come later in the layout, so its name is looked up afterwards. The
  // callback outlives this call: it holds its own copy of the item, and its reference to the
  // slider holds because returning the pointer does not move the object.
  layout.Later([item, &layout, &built = *slider] {
    built.SetLinkedView(layout.Resolve<SCLView>(item["linked-view"]));
  });
  return slider;
}

// "#RRGGBB".
platform::RGBColor ColorOf(const Item& item) {
  const std::string text = item.AsString();
  // With the length, the '#' and the digits checked, stoul cannot throw or overflow: "#FF8000"
  // gives 0xFF8000, and no value exceeds 0xFFFFFF.
  const bool hex = text.size() == 7 && text[0] == '#' &&
                   text.find_first_not_of("0123456789abcdefABCDEF", 1) == std::string::npos;
  if (!hex) item.Fail("expected a colour as #RRGGBB");
  return platform::MakeColor(static_cast<uint32_t>(std::stoul(text.substr(1), nullptr, 16)));
}

std::unique_ptr<SCLView> BuildColorSlider(const Item& item, Layout& layout) {
  auto slider = layout.MakeView<SCLColorSlider>(item);
  if (const auto colors = item.Find("colors")) {
    const std::vector<Item> ends = colors->AsList();
    // The colours are given as a pair or not at all; without the key the slider keeps its own.
    if (ends.size() != 2) colors->Fail("expected two colours, the start and the end");
    slider->SetColors(ColorOf(ends[0]), ColorOf(ends[1]));
  }
  return slider;
}

std::unique_ptr<SCLView> BuildPopup(const Item& item, Layout& layout) {
  auto popup = layout.MakeView<SCLPopup>(item);
  for (const Item& text : item.List("items")) popup->AppendItem(text.AsText());
  // The mark depends on the font, which the popup does not have yet.
  layout.Later([item, &built = *popup] {
    const std::optional<Item> choice = item.Find("choice");
    built.SetSelectedIndex(choice ? choice->AsID() : 0);
    // Reading the index back shows whether the popup took the choice. With three items and a
    // choice of 7, the index is not 7 and the layout fails. The default of 0 is not checked, so a
    // popup may be empty.
    if (choice && built.GetSelectedIndex() != choice->AsID()) choice->Fail("there is no such item");
  });
  return popup;
}

std::unique_ptr<SCLView> BuildButtonPopup(const Item& item, Layout& layout) {
  auto button = layout.MakeView<SCLButtonPopup>(item);
  if (const auto icon = item.Find("icon")) {
    // One icon serves all four states.
    for (const SCLIconPlace place : {SCLIconPlace::kNormal, SCLIconPlace::kPressed,
                                     SCLIconPlace::kSelected, SCLIconPlace::kDisabled}) {
      button->SetIcon(static_cast<int16_t>(icon->AsID()), place);
    }
  }
  layout.Later([item, &layout, &built = *button] {
    if (const auto name = item.Find("menu")) built.SetMenu(layout.Resolve<SCLMenu>(*name));
  });
  return button;
}

std::unique_ptr<SCLView> BuildRadioButtonBar(const Item& item, Layout& layout) {
  return layout.MakeView<SCLRadioButtonBar>(item);
}

// The builders are local to this file, so a class can be built from a layout only if it is listed
// here.
const ViewClass kClasses[] = {
    {"SCLSlider", BuildSlider},           {"SCLAutoScrollSlider", BuildAutoScrollSlider},
    {"SCLColorSlider", BuildColorSlider}, {"SCLPopup", BuildPopup},
    {"SCLButtonPopup", BuildButtonPopup}, {"SCLRadioButtonBar", BuildRadioButtonBar},
};

}  // namespace
}  // namespace compiler
