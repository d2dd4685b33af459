#pragma once

#include <cstdint>
#include <string_view>

#include "foundation/object/SCLObject.h"
#include "platform/draw/Ports.h"
#include "platform/text/Fonts.h"

class SCLString;
class SCLWString;

// A text style: family, face, size and transfer mode. A font of one of the three standard kinds
// takes its family and size from a table that a localisation can change. Fonts are values.
class SCLFont : public SCLObject {
  SCL_CLASS(SCLFont, SCLObject);

 public:
  // Any other number counts as kExplicit.
  enum Kind : int16_t {
    kLocalized = 0,    // from the 'TEXT' resource "LocalizerFont"
    kApplication = 1,  // the application font at the size of kLocalized
    kRoman = 2,        // from the 'TEXT' resource "RomanFont"
    kExplicit = 3,
  };

  // Reads the resources, whose text is "name,size". Part of the application's start.
  static void LoadStandardFonts();
  static int16_t GetStandardFontID(int16_t kind);
  static int16_t GetStandardFontSize(int16_t kind);

  SCLFont() = default;
  SCLFont(const SCLFont& other);
  SCLFont& operator=(const SCLFont& other);

  using SCLObject::Init;
  // Size 0 means 12.
  void Init(int16_t font_id, int16_t face, int16_t size, int16_t mode);
  void InitFromPort();
  void InitStandard(int16_t kind, int16_t face, int16_t mode);

  void SetMode(int16_t mode) { state_.mode = mode; }
  int16_t GetMode() const { return state_.mode; }
  void SetFace(int16_t face) { state_.face = face; }
  int16_t GetFace() const { return state_.face; }
  void SetStyle(int16_t face) { SetFace(face); }
  int16_t GetStyle() const { return GetFace(); }
  // These two make the font explicit.
  void SetFontID(int16_t font_id);
  void SetSize(int16_t size);
  int16_t GetFontID() const { return state_.font; }
  int16_t GetSize() const { return state_.size; }
  void SetStandardKind(int16_t kind);
  int16_t GetStandardKind() const { return kind_; }

  // The font as the platform's text calls take it.
  platform::FontSpec GetATSUStyle() const;

  void ApplyToDraw() const;
  void ApplyToPort() const;

  // Measures are in pixels, and leave the current port alone.
  platform::FontInfo GetFontInfo() const;
  int GetLineHeight() const { return GetFontInfo().LineHeight(); }
  int16_t GetTextWidth(std::string_view text) const;
  int16_t GetThemeTextWidth(std::u16string_view text) const;

  // These shorten the text with an ellipsis at the end or in the middle. The first answers the new
  // length.
  int32_t TruncateText(int width, char* text, bool middle) const;
  void TruncateText(int width, SCLString& text, bool middle) const;
  void TruncateThemeText(int width, SCLWString& text, bool middle) const;

  // Gives the other font this style, and leaves it its id.
  void CopyTo(SCLFont& other) const;
  bool IsEqual(const SCLFont& other) const;

  // The family is stored by name as well, since its number differs between machines.
  void Write(SCLObjStream& stream) override;
  void Read(SCLObjStream& stream) override;

 private:
  platform::TextState state_;
  int16_t kind_ = kExplicit;
};
