// The one layout that all alerts share: an icon, a column of texts, and a row of buttons below.
#include <algorithm>
#include <utility>

#include "foundation/object/SCLCommands.h"
#include "platform/system/Resources.h"
#include "platform/text/TextDrawing.h"
#include "resource-compiler/Compile.h"

namespace compiler {
namespace {

// The space between the window's edge and its contents, on all sides.
constexpr int kMargin = 24;
constexpr int kGap = 12;
// Below a paragraph of text, whatever follows it. The texts are fitted to their lines when they are
// shown, so this is all the room there is.
constexpr int kParagraphGap = 16;
constexpr int kUsualWidth = 500;
constexpr int kIconSize = 48;
// 24 + 48 + 16 = 88, so in a window of the usual width the texts are 500 - 24 - 88 = 388 wide.
constexpr int kTextLeft = kMargin + kIconSize + 16;
constexpr int kHeadingHeight = 28;
constexpr int kLineHeight = 17;
constexpr int kCheckBoxHeight = 20;
constexpr int kButtonHeight = 28;
constexpr int kButtonPadding = 18;
constexpr int kNarrowestButton = 84;
// By how much a translation may widen the row of buttons.
constexpr int kTranslationPercent = 135;

// A text 60 wide gives 60 + 36 = 96, and one 40 wide gives 76, which is raised to 84. The
// constructor and AddButtons both measure with this, so the row fits the width reserved for it.
int MeasureButton(const Item& button) {
  const int text = platform::TextWidth(button["text"].AsText(), platform::ThemeFont::kSystem);
  return std::max(text + 2 * kButtonPadding, kNarrowestButton);
}

// The layout names an icon, but the stored view refers to it by its resource ID.
int16_t FindIcon(const Item& name) {
  const platform::Handle icon = platform::GetNamedResource(FourCC("cicn"), name.AsString());
  if (!icon) name.Fail("no icon has that name");
  return platform::GetResInfo(icon)->id;
}

// Only an absent key gives the other text. A key that holds a list or a map still fails.
std::string StringOr(const std::optional<Item>& item, const std::string& otherwise) {
  return item ? item->AsString() : otherwise;
}

class AlertLayout {
 public:
  // Measures the buttons first, because the window's width depends on them. Four buttons of 110
  // make a row of 4 * 122 - 12 = 476, which with room for translations and margins is 642 + 48 =
  // 690. Two of 84 need just 291, so the usual 500 holds.
  explicit AlertLayout(const Item& alert) : alert_(alert), buttons_(alert["buttons"].AsList()) {
    for (const Item& button : buttons_) row_width_ += MeasureButton(button) + kGap;
    row_width_ -= kGap;
    width_ = std::max(kUsualWidth, row_width_ * kTranslationPercent / 100 + 2 * kMargin);
  }

  // The order of the calls is the order on the screen: each row starts at bottom_ and moves it
  // down. The height is therefore known only after the buttons. It works once per object, since
  // bottom_ and the views are not reset.
  YAML::Node Build() {
    AddIcon();
    AddHeading();
    AddMessage();
    AddDetail();
    AddCheckBox();
    AddButtons();
    window_["title"] = StringOr(alert_.Find("title"), "");
    window_["kind"] = "dialog";
    window_["size"] = std::vector{width_, bottom_ + kMargin};
    // The window may not get narrower than it was laid out, but its height may shrink to the icon
    // and its margins, 96.
    window_["minimum-size"] = std::vector{width_, kIconSize + 2 * kMargin};
    return window_;
  }

 private:
  YAML::Node AddView(const char* view_class, std::vector<int> frame, const std::string& text,
                     std::vector<std::string> resize) {
    YAML::Node view;
    view["class"] = view_class;
    view["frame"] = frame;
    view["text"] = text;
    view["resize"] = resize;
    // A YAML node is a handle to shared data, so keys that the caller sets on the returned node
    // also reach the one in the list.
    window_["views"].push_back(view);
    return view;
  }

  // Adds a view to the column of texts.
  YAML::Node AddRow(const char* view_class, int height, const std::string& text,
                    const char* vertical_resize) {
    // Takes the old bottom as the top of the row: from 24, a height of 28 gives a row at 24 and a
    // new bottom of 52.
    const int top = std::exchange(bottom_, bottom_ + height);
    return AddView(view_class, {kTextLeft, top, width_ - kMargin - kTextLeft, height}, text,
                   {"grow", vertical_resize});
  }

  // Leaves bottom_ alone, as the texts start beside the icon and not below it.
  void AddIcon() {
    YAML::Node icon =
        AddView("SCLButton", {kMargin, kMargin, kIconSize, kIconSize}, "", {"fixed", "fixed"});
    icon["kind"] = "icon";
    icon["icon"] = FindIcon(alert_["icon"]);
  }

  void AddHeading() {
    const std::optional<Item> text = alert_.Find("heading");
    if (!text) {
      // Without a heading, the two lines of the message end level with the icon: 24 + 48 - 34 =
      // 38, and 38 + 34 = 72.
      bottom_ += kIconSize - 2 * kLineHeight;
      return;
    }
    YAML::Node heading = AddRow("SCLStaticText", kHeadingHeight, text->AsString(), "fixed");
    heading["font"] = "title";
    heading["truncate"] = "end";
    // A translation that needs more room on its line widens the window.
    heading["resize"] = std::vector<std::string>{"fixed", "fixed"};
  }

  void AddMessage() {
    YAML::Node message =
        AddRow("SCLStaticText", 2 * kLineHeight, StringOr(alert_.Find("message"), ""), "grow");
    message["id"] = StringOr(alert_.Find("message-id"), "TEXT");
    gap_ = kParagraphGap;
  }

  void AddDetail() {
    const std::optional<Item> text = alert_.Find("detail");
    const std::optional<Item> id = alert_.Find("detail-id");
    // An ID alone is enough for a row, which then starts with an empty text.
    if (!text && !id) return;
    const std::optional<Item> given_lines = alert_.Find("detail-lines");
    const int lines = given_lines ? given_lines->AsID() : 1;
    bottom_ += gap_;
    YAML::Node detail = AddRow("SCLStaticText", lines * kLineHeight, StringOr(text, ""), "move");
    detail["id"] = StringOr(id, "TEX2");
    if (lines == 1) detail["truncate"] = "middle";
  }

  void AddCheckBox() {
    const std::optional<Item> text = alert_.Find("check-box");
    if (!text) return;
    // Uses up the wider gap that follows a paragraph, and leaves the usual one for the buttons.
    bottom_ += std::exchange(gap_, kGap);
    YAML::Node check_box = AddRow("SCLButton", kCheckBoxHeight, text->AsString(), "move");
    check_box["kind"] = "check";
    check_box["id"] = "CHEK";
  }

  void AddButtons() {
    bottom_ += gap_;
    // The row ends at the right margin: a row of 180 in a width of 500 starts at 296.
    int left = width_ - kMargin - row_width_;
    for (const Item& item : buttons_) {
      const int width = MeasureButton(item);
      YAML::Node button = AddView("SCLButton", {left, bottom_, width, kButtonHeight},
                                  item["text"].AsString(), {"move", "move"});
      const std::string name = item["command"].AsString();
      button["name"] = name;
      // The command doubles as the view's name, by which "default" and "cancel" below find the
      // button.
      button["command"] = name;
      button["pushes-left"] = true;
      if (item.Flag("default")) window_["default"] = name;
      // A lone button also cancels, whatever its command.
      if (item["command"].AsCode() == kCommandCancel || buttons_.size() == 1) {
        window_["cancel"] = name;
      }
      left += width + kGap;
    }
    bottom_ += kButtonHeight;
  }

  const Item& alert_;
  const std::vector<Item> buttons_;
  YAML::Node window_;
  int row_width_ = 0;
  int width_ = 0;
  int bottom_ = kMargin;  // Of what has been placed so far.
  int gap_ = kGap;        // Between that and the next row.
};

}  // namespace

// The made window keeps the alert's file for messages, but records its used keys apart from those
// of the document.
Item LayOutAlert(const Item& alert) { return alert.ExpandTo(AlertLayout(alert).Build()); }

}  // namespace compiler
