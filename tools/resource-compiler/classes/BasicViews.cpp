/*
 * Builds the basic views from their YAML items. Each function makes its object through the Layout,
 * initialises it and applies the keys that only its class knows. Layout::BuildView finds these
 * functions through the table at the end, and afterwards adds what all views share, so they leave
 * out keys such as "id", "font" and "command" handling.
 */
#include "controls/cells/SCLButton.h"
#include "controls/cells/SCLTimeBar.h"
#include "graphics/basic-controls/SCLStaticText.h"
#include "resource-compiler/Layout.h"

namespace compiler {
namespace {

constexpr platform::RGBColor kErrorTextColor = {0xB3B3, 0x2626, 0x1E1E};

std::unique_ptr<SCLView> BuildPlainView(const Item& item, Layout& layout) {
  return layout.MakeView<SCLView>(item);
}

std::unique_ptr<SCLView> BuildStaticText(const Item& item, Layout& layout) {
  auto label = layout.Make<SCLStaticText>(item);
  const std::optional<Item> text = item.Find("text");
  // A label without "text" starts empty, which suits one that the program fills in later.
  label->InitWithText(item["frame"].AsRect(), text ? text->AsText() : SCLWString());
  if (const auto align = item.Find("align")) {
    using enum SCLAlignment;
    label->SetAlignment(
        align->AsOneOf<SCLAlignment>({{"left", kLeft}, {"center", kCenter}, {"right", kRight}}));
  }
  if (const auto cut = item.Find("truncate")) {
    using enum SCLTruncation;
    label->SetTruncation(cut->AsOneOf<SCLTruncation>({{"end", kEnd}, {"middle", kMiddle}}));
  }
  if (const auto color = item.Find("color")) {
    label->SetForeColor(color->AsOneOf<platform::RGBColor>({{"error", kErrorTextColor}}));
  }
  return label;
}

std::unique_ptr<SCLView> BuildButton(const Item& item, Layout& layout) {
  using enum SCLButtonKind;
  const std::optional<Item> kind_name = item.Find("kind");
  // Without "kind" the button is a push button, which takes the plain InitWithFrame in the last
  // branch below.
  const SCLButtonKind kind = !kind_name ? kPush
                                        : kind_name->AsOneOf<SCLButtonKind>({{"push", kPush},
                                                                             {"check", kCheckBox},
                                                                             {"radio", kRadio},
                                                                             {"bevel", kBevel},
                                                                             {"icon", kIcon}});
  auto button = layout.Make<SCLButton>(item);
  const SCLRect frame = item["frame"].AsRect();
  if (kind == kCheckBox) {
    button->InitCheckBox(frame);
  } else if (kind == kRadio) {
    button->InitRadioButton(frame);
  } else if (kind == kBevel) {
    button->InitBevelButton(frame, SCLBevel::kNormal);
  } else if (kind == kIcon) {
    const int16_t icon = item["icon"].AsID();
    const auto dimmed = item.Find("disabled-icon");
    // One picture serves the first three places, and the last one too unless "disabled-icon" names
    // another.
    button->InitIconButton(frame, icon, icon, icon, dimmed ? dimmed->AsID() : icon);
    // An icon without a command has nothing to send, so it doesn't take the mouse and acts as a
    // mere picture.
    button->SetAcceptsMouse(item.Find("command").has_value());
  } else {
    button->InitWithFrame(frame);
  }
  if (const auto text = item.Find("text")) button->SetText(text->AsText());
  // The behaviour changes only on request, so without "toggles" each kind keeps what its
  // initialiser chose. Repeating, in contrast, is set either way.
  if (item.Flag("toggles")) button->SetBehavior(SCLButtonBehavior::kToggle);
  button->SetAutoRepeat(item.Flag("repeats"));
  return button;
}

std::unique_ptr<SCLView> BuildTimeBar(const Item& item, Layout& layout) {
  return layout.MakeView<SCLTimeBar>(item);
}

// Nothing reads this array: constructing its elements is what registers the builders, before main
// runs. A new class needs a function above and a row here, under the name that "class" or
// "stored-as" gives.
const ViewClass kClasses[] = {
    {"SCLView", BuildPlainView},
    {"SCLStaticText", BuildStaticText},
    {"SCLButton", BuildButton},
    {"SCLTimeBar", BuildTimeBar},
};

}  // namespace
}  // namespace compiler
