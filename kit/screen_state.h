// Scope guards for the screen's window and text attribute: whatever a block does to
// them, they are as before when it is left, on every way out.
#pragma once

#include <cstdint>

#include "platform/console.h"

namespace kit {

// Restores the window (and with it the frame positions count from) on destruction.
// The cursor is not restored.
class WindowScope {
 public:
  WindowScope() : saved_(platform::Screen().window()) {}
  ~WindowScope() {
    platform::Screen().SetWindow(saved_.left, saved_.top, saved_.right, saved_.bottom);
  }
  WindowScope(const WindowScope&) = delete;
  WindowScope& operator=(const WindowScope&) = delete;

 private:
  platform::Window saved_;
};

// Restores the text attribute on destruction.
class AttributeScope {
 public:
  AttributeScope() : saved_(platform::Screen().attribute()) {}
  ~AttributeScope() { platform::Screen().SetAttribute(saved_); }
  AttributeScope(const AttributeScope&) = delete;
  AttributeScope& operator=(const AttributeScope&) = delete;

 private:
  uint8_t saved_;
};

}  // namespace kit
