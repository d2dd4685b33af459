// For the platform layer only.
#pragma once

#include <utility>

#include "platform/draw/Port.h"

namespace platform::internal {

// Makes a port current for a scope, and then gives it back its pen, colours, text state and clip.
class DrawingScope {
 public:
  explicit DrawingScope(GrafPtr port) : current_(port) {}
  DrawingScope(const DrawingScope&) = delete;
  DrawingScope& operator=(const DrawingScope&) = delete;
  ~DrawingScope() {
    if (Port::Exists(port_)) port_->state = std::move(saved_);
  }

 private:
  PortScope current_;
  GrafPtr port_ = GetPort();
  DrawingState saved_ = port_->state;
};

}  // namespace platform::internal
