// The Font and Colour menus in the menu bar, over a text and a colour sample, a slider that blends
// the sample between two colours, and one key that means two things: Alt+R resets the text while it
// has the focus, and the colour elsewhere.
#include "app/windows/SCLWindow.h"
#include "controls/cells/SCLColorSlider.h"
#include "controls/menus/SCLAppCommand.h"
#include "controls/menus/SCLFontMenu.h"
#include "controls/menus/SCLMenuBar.h"
#include "controls/menus/SCLWebColorMenu.h"
#include "foundation/streams/SCLReferences.h"
#include "graphics/basic-controls/SCLTextView.h"
#include "graphics/draw/SCLDraw.h"
#include "graphics/draw/SCLFont.h"

namespace {

constexpr OSType kCommandResetText = FourCC("RTXT");
constexpr OSType kCommandResetColor = FourCC("RCLR");
constexpr OSType kCommandBlend = FourCC("BLND");
constexpr platform::RGBColor kStartColor = platform::MakeColor(0x2F6FDB);
constexpr const char16_t* kCommandGroup = u"Special Menus";
constexpr const char16_t* kTextGroup = u"Text";
constexpr std::string_view kKeyTable = "Special Menus Keys";

// A rectangle of one colour.
class ColorSampleView : public SCLView {
  SCL_CLASS(ColorSampleView, SCLView);

 public:
  void SetColor(const platform::RGBColor& color) {
    color_ = color;
    // At once, as a slider that is being dragged follows.
    Redraw();
  }
  const platform::RGBColor& GetColor() const { return color_; }

  void Draw(const SCLRect& area) override {
    Inherited::Draw(area);
    SCLDraw& draw = GetDraw();
    draw.SetForeColor(color_);
    draw.PaintRect({0, 0, GetSize().width, GetSize().height});
    draw.SetForeColor(platform::MakeColor(0x808080));
    draw.FrameRect({0, 0, GetSize().width, GetSize().height});
  }

 private:
  // The same colour that the reset command restores, so a new sample and a reset one look alike.
  platform::RGBColor color_ = kStartColor;
};

SCL_DEFINE_CLASS(ColorSampleView);

class SpecialMenusScene : public SCLMessageHandler {
  SCL_CLASS(SpecialMenusScene, SCLMessageHandler);

 public:
  // Types, names and the arguments in Read go together by position.
  static inline const SCLReferences<SCLTextView, ColorSampleView, SCLColorSlider, SCLFontMenu,
                                    SCLWebColorMenu>
      kReferences{GetClassInfo(), {"text", "sample", "slider", "font-menu", "colour-menu"}};

  void Read(SCLObjStream& stream) override {
    Inherited::Read(stream);
    kReferences.Read(stream, text_, sample_, slider_, font_menu_, color_menu_);
  }

  void AfterReadAll() override {
    // A copy, taken before the Font menu can change the text; ResetText hands it back later. It
    // needs text_, so it cannot move ahead of Read.
    start_font_ = *text_->GetFont();
    SCLMenuBar* bar = SCLMenuBar::GetMenuBar();
    bar->AddMenu(font_menu_);
    bar->AddMenu(color_menu_);
    bar->Draw();
    LoadShortcutsFromResource(kKeyTable);
    // Both commands name this object as their target and come back to HandleCommand under the
    // codes given here.
    RegisterAppCommand(kCommandGroup, u"Reset Text", u"Reset Text", this, kCommandResetText, 0);
    RegisterAppCommand(kCommandGroup, u"Reset Colour", u"Reset Colour", this, kCommandResetColor,
                       0);
  }

  bool HandleCommand(SCLControlMsg& message) override {
    switch (message.GetWhat()) {
      case kCommandWebColor:
        // The colour arrives as the sender's data. Without it the message is still taken, but the
        // sample keeps its colour.
        if (const auto* color = message.GetSenderData<platform::RGBColor>()) {
          if (!message.GetFlag()) sample_->SetColor(*color);
        }
        return true;
      case kCommandShortcutGroup:
        // Looks at the focus anew for each message, so moving it in or out of the text changes
        // which group is current.
        SetCurrentShortcutGroup(HasTextFocus() ? SCLWString(kTextGroup) : GetGlobalShortcutGroup());
        return true;
      case kCommandBlend:
        if (!message.GetFlag()) Blend();
        return true;
      case kCommandResetText:
        if (!message.GetFlag()) ResetText();
        return true;
      case kCommandResetColor:
        if (!message.GetFlag()) sample_->SetColor(kStartColor);
        return true;
      default:
        return false;
    }
  }

 private:
  // False as well while the text is in no window, in which case the global group applies.
  bool HasTextFocus() const {
    const SCLWindow* window = text_->GetWindow();
    return window && window->GetKeyFocus() == text_;
  }

  void Blend() {
    float minimum = 0;
    float maximum = 0;
    slider_->GetRange(minimum, maximum);
    // An empty or reversed range has no position to work out, and this also keeps the division
    // below from dividing by zero.
    if (maximum <= minimum) return;
    // ColorAt is given the slider's place as a share of its range: with a range of 50 to 250 and a
    // value of 100, that is 50 / 200 = 0.25.
    sample_->SetColor(slider_->ColorAt((slider_->GetFloatValue() - minimum) / (maximum - minimum)));
  }

  void ResetText() {
    // Takes the path of a font command, passing a pointer to the saved font. As start_font_ is a
    // member, the pointer holds for as long as the scene does.
    SCLControlMsg message(&start_font_, kCommandFont);
    text_->HandleMessage(message);
  }

  // Null until Read has run. The commands use these pointers without testing them, so the layout
  // has to supply every one.
  SCLTextView* text_ = nullptr;
  ColorSampleView* sample_ = nullptr;
  SCLColorSlider* slider_ = nullptr;
  SCLFontMenu* font_menu_ = nullptr;
  SCLWebColorMenu* color_menu_ = nullptr;
  SCLFont start_font_;
};

SCL_DEFINE_CLASS(SpecialMenusScene);

}  // namespace
