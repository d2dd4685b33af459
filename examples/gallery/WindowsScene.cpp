// Floating windows that snap, and windows that remember their places.
#include "app/windows/SCLWindow.h"
#include "foundation/streams/SCLReferences.h"

namespace {

constexpr OSType kCommandShowFloating = FourCC("Flot");

class WindowsScene : public SCLMessageHandler {
  SCL_CLASS(WindowsScene, SCLMessageHandler);

 public:
  static inline const SCLReferences<SCLWindow, SCLWindow> kReferences{GetClassInfo(),
                                                                      {"first", "second"}};

  void Read(SCLObjStream& stream) override {
    Inherited::Read(stream);
    kReferences.Read(stream, floating_[0], floating_[1]);
  }

  bool HandleCommand(SCLControlMsg& message) override {
    if (message.GetWhat() != kCommandShowFloating) return false;
    if (message.GetFlag()) return true;
    for (SCLWindow* window : floating_) window->Show();
    return true;
  }

 private:
  std::array<SCLWindow*, 2> floating_{};
};
SCL_DEFINE_CLASS(WindowsScene);

}  // namespace
