#pragma once

#include <memory>

#include "entry/ProgressMessageHandler.h"
#include "entry/ResourceScope.h"

class SCLModule;

namespace ostrel::ktl {

class ProgressUIData {
 public:
  virtual ~ProgressUIData() = default;
};

// Runs the progress window, once, around work that a callback does. The callback's back pointer is
// this object.
class ProgressDataInternal : public ProgressUIData {
 public:
  using Text = ProgressMessageHandler::Text;

  // Only the title is shown. The third text may be null.
  ProgressDataInternal(const Text& title, const Text& message, const Text* third_text,
                       platform::WindowRef parent);
  ~ProgressDataInternal() override;

  // Leaves the result alone when the window cannot run.
  virtual void RunModal(ProgressMessageHandler::Callback callback, void* reference_value,
                        int32_t& result);
  virtual void Update(int32_t& result, float value, const Text* text, const Text* second_text);
  virtual bool ShouldContinue() const { return !handler_ || handler_->ShouldContinue(); }

 private:
  ResourceScope resources_;
  Text title_;
  Text message_;
  Text third_text_;
  std::unique_ptr<SCLModule> module_;
  ProgressMessageHandler* handler_ = nullptr;
};

using ProgressDataInternalMac = ProgressDataInternal;

}  // namespace ostrel::ktl
