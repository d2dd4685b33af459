#pragma once

#include <cstdint>
#include <vector>

#include "foundation/text/SCLString.h"
#include "graphics/views/SCLView.h"
#include "platform/windows/HelpTags.h"

// Shows the help tag of a button on which the mouse has rested. Its owner fills the entries and
// shows it the events, none of which it takes. It cannot be stored.
class ButtonHelper : public SCLMessageHandler {
  SCL_CLASS(ButtonHelper, SCLMessageHandler);

 public:
  struct Entry {
    SCLString help_text;
    SCLWeakRef<SCLView> button;
    // See GetTagSide.
    int32_t side = 0;
    int32_t alignment = 0;
  };

  // The switch for the tags of all helpers.
  static bool AreHelpTagsEnabled();
  static void SetHelpTagsEnabled(bool enabled);

  // Shows a tag at the mouse now, unless the view has no window.
  static void ShowHelpTag(const SCLView& view, int32_t side, int32_t alignment,
                          const SCLWString& text);
  static void HideHelpTag();
  // Sides are 2 above, 3 below, 4 left and 5 right; alignments 0 and 1 for the two ends. Most other
  // pairs give the place below.
  static platform::HMTagDisplaySide GetTagSide(int32_t side, int32_t alignment);

  // These two only show an alert.
  void Write(SCLObjStream& stream) override;
  void Read(SCLObjStream& stream) override;
  // Gives the buttons their texts as tooltips.
  void AfterRead() override;

  std::vector<Entry>& GetEntries() { return entries_; }
  // In ticks.
  int32_t GetDelay() const { return delay_; }
  void SetDelay(int32_t ticks) { delay_ = ticks; }

  virtual void ShowTagFor(int32_t index);
  // Global; empty when there is no such button.
  virtual SCLRect GetButtonRect(int32_t index) const;
  // The entry whose button the user could click at the event's point, or kSCLNotFound.
  virtual int32_t FindButtonAt(const SCLEventMessage& event) const;

  bool HandleEventMessage(SCLEventMessage& event) override;

 private:
  SCLView* GetButton(int32_t index) const;
  void FollowMouse(const SCLEventMessage& event);
  void EndHover();

  std::vector<Entry> entries_;
  int32_t current_entry_ = kSCLNotFound;
  bool hovering_ = false;
  bool tag_shown_ = false;
  uint32_t hover_start_ = 0;
  int32_t delay_ = 25;
};
