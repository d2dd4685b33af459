#pragma once

#include <cstdint>

#include "graphics/basic-controls/SCLStaticText.h"

// A label that says how many items a browser view holds: "1 item", "2 items".
class SCLFinderCountText : public SCLStaticText {
  SCL_CLASS(SCLFinderCountText, SCLStaticText);

 public:
  // Setting this count first has the next one shown, even if it is the one from before.
  static constexpr int32_t kNoCount = -1;

  void InitWithFrame(const SCLRect& frame) override;
  using SCLStaticText::InitWithText;
  void InitWithText(const SCLRect& frame, const SCLWString& text) override;
  void Write(SCLObjStream& stream) override;
  void Read(SCLObjStream& stream) override;
  void AfterRead() override;

  // For the counts to come.
  void SetWords(const SCLWString& singular, const SCLWString& plural);
  // Whether the label's width follows its text.
  void SetFitsWidth(bool fits) { fits_width_ = fits; }

  virtual void SetCount(int32_t count, bool redraw);
  // The text stays until a different count is set.
  virtual void SetCountText(const SCLWString& text, bool redraw);
  // Shows the count 0.
  virtual void Reset();
  virtual void FitWidth();

 private:
  SCLWString singular_ = u"item";
  SCLWString plural_ = u"items";
  SCLWString shown_text_;
  int32_t count_ = kNoCount;
  bool fits_width_ = false;
};
