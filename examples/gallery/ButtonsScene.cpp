// Buttons, a segment bar and sliders, whose commands all come to one handler.
#include "controls/cells/SCLRadioButtonBar.h"
#include "controls/cells/SCLRadioList.h"
#include "controls/menus/SCLMenuItem.h"
#include "foundation/streams/SCLReferences.h"
#include "graphics/draw/SCLDraw.h"

namespace {

// Reports each press or choice as text in one status control. The controls are bound while the
// scene is read from its stream, AfterRead then fills the segment bar from the colour table, and
// commands arrive in HandleCommand. A message with its flag set only asks whether the command is
// available, so it must change nothing.
constexpr OSType kCommandSay = FourCC("SAY!");
constexpr OSType kCommandSend = FourCC("SEND");
constexpr OSType kCommandMore = FourCC("MORE");
constexpr OSType kCommandSegment = FourCC("SGMT");
constexpr OSType kCommandValue = FourCC("VALU");

// The order matters: a segment's index in the bar is also its index here, so index 2 is Yellow
// both when added and when reported.
constexpr std::pair<const char16_t*, uint32_t> kColors[] = {
    {u"Red", 0xD9484F},   {u"Orange", 0xE8863A}, {u"Yellow", 0xE3BB3B}, {u"Lime", 0x8DBF42},
    {u"Green", 0x3FA168}, {u"Teal", 0x2FA3A8},   {u"Blue", 0x2A6FDB},   {u"Violet", 0x7B5BD6},
    {u"Pink", 0xD45FA8},  {u"Grey", 0x7A8290}};

class Swatch : public SCLPicture {
 public:
  explicit Swatch(uint32_t rgb) : color_(platform::MakeColor(rgb)) { InitWithSize({14, 14}); }

  void DrawInRect(const SCLRect& rect, int16_t /*transform*/) override {
    SCLDraw::GetCurrent()->SetForeColor(color_);
    SCLDraw::GetCurrent()->PaintRect(rect);
  }

 private:
  platform::RGBColor color_;
};

// A list stands for its selected button, so sender is swapped for that button before the text is
// read. A control without text gets the fallback name.
SCLWString NameOf(SCLObject* sender) {
  if (auto* item = SCLCast<SCLMenuItem>(sender)) return item->GetText();
  if (auto* list = SCLCast<SCLRadioList>(sender)) {
    sender = list->GetButtons().GetItem(list->GetSelectedIndex());
  }
  auto* button = SCLCast<SCLControl>(sender);
  return button && !button->GetText().IsEmpty() ? button->GetText() : u"A picture button";
}

class ButtonsScene : public SCLMessageHandler {
  SCL_CLASS(ButtonsScene, SCLMessageHandler);

 public:
  // The names pair by position with the arguments of Read below, so both lists have to change
  // together.
  static inline const SCLReferences<SCLControl, SCLControl, SCLControl, SCLRadioButtonBar>
      kReferences{GetClassInfo(), {"status", "progress", "allow", "segments"}};

  void Read(SCLObjStream& stream) override {
    Inherited::Read(stream);
    kReferences.Read(stream, status_, progress_, allow_, segments_);
  }

  void AfterRead() override {
    for (const auto& [name, rgb] : kColors) {
      segments_->AddSegment(std::make_unique<Swatch>(rgb), SCLWString(name));
    }
    segments_->Layout();
  }

  bool HandleCommand(SCLControlMsg& message) override {
    // The Send button keeps asking this, and greys by itself.
    if (message.GetFlag()) return message.GetWhat() != kCommandSend || allow_->IsSelected();

    switch (message.GetWhat()) {
      case kCommandSay:
      case kCommandSend:
        return Say(NameOf(SCLCast<SCLObject>(message.GetSender())));
      case kCommandMore:
        // The remainder keeps the bar within 0 to 100: the 100th press gives 100, the 101st gives
        // 0, while the text still says 101.
        progress_->SetLongValue(++count_ % 101);
        return Say(SCLFormat(u"Sent %d times", count_));
      case kCommandSegment:
        return Say(kColors[segments_->GetSelectedIndex()].first);
      case kCommandValue:
        return Say(
            SCLFormat(u"Value %d", SCLCast<SCLControl>(message.GetSender())->GetLongValue()));
      default:
        return false;
    }
  }

 private:
  // Returns true so that a case can show its text and report the command as handled in one
  // statement.
  bool Say(const SCLWString& text) {
    status_->SetText(text);
    return true;
  }

  SCLControl* status_ = nullptr;
  SCLControl* progress_ = nullptr;
  SCLControl* allow_ = nullptr;
  SCLRadioButtonBar* segments_ = nullptr;
  int32_t count_ = 0;
};

SCL_DEFINE_CLASS(ButtonsScene);

}  // namespace
