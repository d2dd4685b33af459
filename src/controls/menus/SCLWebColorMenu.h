#pragma once

#include <cstdint>
#include <string_view>

#include "controls/menus/SCLMenu.h"

class SCLEventMessage;

// The colour sets.
inline constexpr OSType kColorSetWeb = FourCC("rweb");    // the 216 web colours
inline constexpr OSType kColorSetNamed = FourCC("nscp");  // 140 named colours
inline constexpr OSType kColorSetCustom = static_cast<OSType>(-3000);

// What a colour menu sends with the chosen colour, a platform::RGBColor, as the sender's data.
inline constexpr OSType kCommandWebColor = FourCC("WCLR");
// The command of each colour item, which its menu gets.
inline constexpr OSType kCommandColorItem = FourCC("item");
// The id of the message that carries a chosen colour.
inline constexpr OSType kColorChosenMessageID = FourCC("hola");

// The text of a colour item starts with its colour as twelve upper-case hexadecimal digits, red,
// green and blue; what follows is the colour's name.
inline constexpr size_t kColorKeyLength = 12;
SCLWString MakeColorKey(const platform::RGBColor& color);
// Only upper-case digits read right; a missing digit counts 0.
platform::RGBColor ParseColorKey(std::u16string_view text);

// A menu of colours, drawn as a grid of swatches (ColorMenuDef.h). Choosing one makes it the menu's
// colour and sends the command to the target with it:
//
//   if (const auto* color = message.GetSenderData<platform::RGBColor>()) sample->SetColor(*color);
class SCLWebColorMenu : public SCLMenu {
  SCL_CLASS(SCLWebColorMenu, SCLMenu);

 public:
  SCLWebColorMenu() = default;

  void InitWithTitle(const SCLWString& title) override;

  virtual void InstallMenuDefinition();
  // The list holds SCLLists of two: an SCLStream with the colour, and an SCLString with its name.
  virtual void SetCustomColors(const SCLList& colors);
  virtual void SetColorSet(OSType set);
  OSType GetColorSet() const { return color_set_; }
  // Marks the items of the set's colours that equal the colour, and answers the last of them,
  // counting from 1; 0 for none. A caller's list is never marked.
  virtual int32_t MarkColor(const platform::RGBColor& color, OSType set);
  // Nothing is written for an index outside the set.
  virtual void GetItemText(int32_t index, OSType set, SCLWString& text) const;
  // Of the stored set; answers whether it wrote one.
  virtual bool GetColor(int32_t index, platform::RGBColor& color) const;
  // -1 for a set that is not built in.
  static int32_t CountColors(OSType set);

  const platform::RGBColor& GetCurrentColor() const { return current_color_; }
  // Borrowed; null for none, kRoutedTarget for the application's routing, the default.
  void SetTarget(SCLMessageHandler* target) { target_ = target; }
  SCLMessageHandler* GetTarget() const { return target_.get(); }
  void SetCommand(OSType command) { command_ = command; }
  OSType GetCommand() const { return command_; }
  // Without auto-enabling, the items are enabled by the default; with it, the target says.
  void SetAutoEnable(bool auto_enable) { auto_enable_ = auto_enable; }
  void SetEnabledDefault(bool enabled) { enabled_default_ = enabled; }
  bool IsEnabledNow();

  void UpdateItemStates() override;
  bool HandleMessage(SCLMessage& message) override;
  // An item's query answers whether the menu is enabled; a choice sends its colour.
  virtual bool HandleItemCommand(SCLControlMsg& message);
  virtual bool ColorChosen(SCLMenuItem* item);

  // Lets the user pick from a menu of the set that opens at the event's mouse location, with the
  // colour marked. Answers whether one was chosen, and puts it into `color`.
  static bool PopUpColorMenu(const SCLEventMessage& event, OSType set, platform::RGBColor& color,
                             bool enabled);

  void Write(SCLObjStream& stream) override;
  void Read(SCLObjStream& stream) override;
  void AfterRead() override;

 private:
  void AddColorItem(const SCLWString& text, int32_t index);

  platform::RGBColor current_color_{0xFFFF, 0xFFFF, 0xFFFF};
  OSType color_set_ = kColorSetWeb;
  bool enabled_default_ = false;
  bool auto_enable_ = true;
  SCLWeakRef<SCLMessageHandler> target_ = kRoutedTarget;
  OSType command_ = kCommandWebColor;
};
