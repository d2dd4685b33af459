/*
 * Groups the pen, pattern, text and colour settings of a draw object as plain values, and gives
 * them a Write and Read pair for object streams.
 */
#pragma once

#include <cstdint>

#include "foundation/system/SCLGeometry.h"
#include "graphics/draw/SCLSerializable.h"
#include "platform/draw/Ports.h"

// The state that a draw object remembers. Sizes are in view units.
struct SCLDrawContext : SCLSerializable {
  static constexpr float kDefaultTextSize = 12;

  void Write(SCLObjStream& stream) const override;
  void Read(SCLObjStream& stream) override;

  SCLSize pen_size{1, 1};
  int16_t pen_mode = platform::kPatCopy;
  // With the black and white colours below, these patterns make a fresh context draw solid black
  // on white.
  platform::Pattern pen_pattern = platform::kBlackPattern;
  platform::Pattern back_pattern = platform::kWhitePattern;
  bool pen_uses_pixel_pattern = false;
  bool back_uses_pixel_pattern = false;
  int16_t text_mode = platform::kPatCopy;
  float text_size = kDefaultTextSize;
  int16_t font = platform::kSystemFont;
  int16_t face = platform::kFacePlain;
  platform::RGBColor fore_color = platform::kBlack;
  platform::RGBColor back_color = platform::kWhite;
  int16_t curve_steps = 20;  // not stored
};
