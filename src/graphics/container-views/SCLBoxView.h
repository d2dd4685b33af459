#pragma once

#include <cstdint>
#include <memory>

#include "graphics/draw/SCLFont.h"
#include "graphics/views/SCLView.h"

enum class SCLBoxStyle : int16_t {
  kBox = 0,
  kHorizontalRule = 1,
  kVerticalRule = 2,
  kSeparator = 3,  // the theme's, along the longer side
  kNone = 4,
};

// A rule is plain, double or etched. The next three give a plain one, and the theme's none.
enum class SCLBoxFrame : int16_t {
  kPlain = 0,
  kDouble = 1,
  kEtched = 2,
  kSunken = 3,
  kShadowed = 4,
  kRaised = 5,
  kPlacard = 6,
  kGroup = 7,
  kPrimaryGroup = 8,
};

// A frame around a group of views, or a rule between them, with an optional title. It takes no
// clicks, and its setters only store.
class SCLBoxView : public SCLView {
  SCL_CLASS(SCLBoxView, SCLView);

 public:
  SCLBoxView() = default;

  void InitWithFrame(const SCLRect& frame) override { InitWithStyle(frame, SCLBoxStyle::kBox); }
  virtual void InitWithStyle(const SCLRect& frame, SCLBoxStyle style);
  void Write(SCLObjStream& stream) override;
  void Read(SCLObjStream& stream) override;

  void SetStyle(SCLBoxStyle style);
  SCLBoxStyle GetStyle() const { return style_; }
  void SetTitle(const SCLWString& title);
  void SetTitle(const char* title);
  const SCLWString& GetTitle() const { return title_; }
  void SetFrameStyle(SCLBoxFrame frame_style);
  SCLBoxFrame GetFrameStyle() const { return frame_style_; }
  // Double or plain.
  void SetFrameStyleFlag(bool doubled);
  bool HasFrameStyle1() const { return frame_style_ == SCLBoxFrame::kDouble; }
  SCLFont* GetFont() const { return font_.get(); }
  void SetFont(const SCLFont& font) { font.CopyTo(*font_); }
  // A titled box draws its frame this far inside its own, by half of it on every side.
  float GetTitleHeight() const;

  void Draw(const SCLRect& area) override;
  bool HandleCommand(SCLControlMsg& message) override;

 private:
  void UpdateRedrawOnResize();
  void DrawBox();
  void DrawThemeFrame(const SCLRect& rect);
  void DrawRule(SCLPoint from, SCLPoint to, SCLPoint across);
  void DrawTitle(float top);

  SCLBoxStyle style_ = SCLBoxStyle::kBox;
  SCLBoxFrame frame_style_ = SCLBoxFrame::kPlain;
  SCLWString title_;
  std::unique_ptr<SCLFont> font_ = std::make_unique<SCLFont>();
};
