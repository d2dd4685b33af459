#include <bit>

#include "WindowFixtures.h"
#include "foundation/localisation/SCLZStringDict.h"
#include "graphics/draw/SCLHiddenHost.h"
#include "support/foundation/StreamBytes.h"
#include "support/toolkit/ControlsTest.h"

namespace test {
namespace {

std::string Float(float value) { return Long(std::bit_cast<uint32_t>(value)); }
std::string CString(const std::string& text) { return Long(text.size() + 1) + text + Byte(0); }

// A visible window without views, spelt out by hand.
struct StoredWindow {
  uint32_t version = 25;
  std::string title = "Tools";
  std::string name = "Main";
  std::string minimum_width = {};
  const char* class_name = "SCLWindow";

  std::string Bytes() const {
    std::string data = Long(version) + NewObject(class_name) + "WIND" + NullObject() + NullObject();
    data += Short(20) + Short(10) + Short(220) + Short(310);
    data += version >= 12 ? Long(title.size()) + title : CString(title);
    data += Long(0x400000) + Short(1) + Float(120) + Float(60) + Float(500) + Float(400);
    data += Byte(1) + Byte(1) + Byte(0) + NullObject() + NullObject() + NullObject() + NullObject();
    if (version >= 1) data += Byte(1);
    if (version >= 2) data += CString(name);
    if (version >= 3) data += NullObject() + "KEYS" + Long(3) + NullObject() + NullObject();
    if (version >= 8) data += Byte(1) + Byte(0);
    if (version < 25) return data;
    data += Long(minimum_width.size());
    for (const char unit : minimum_width) data += Short(unit);
    return data;
  }

  std::unique_ptr<SCLWindow> Read() const { return Restored<SCLWindow>(Bytes()); }
};

// One for which the toolbox has no window.
class UnluckyWindow : public SCLWindow {
  SCL_CLASS(UnluckyWindow, SCLWindow);

 protected:
  platform::WindowRef CreateCarbonWindow(platform::WindowClass, platform::WindowAttributes,
                                         const platform::Rect&) override {
    return nullptr;
  }
};
SCL_DEFINE_CLASS(UnluckyWindow);

TEST_F(WindowTest, EveryStreamVersionIsRead) {
  for (const uint32_t version : {0, 1, 2, 3, 7, 8, 11, 12, 24, 25}) {
    SCOPED_TRACE(version);
    const auto window = StoredWindow{version}.Read();
    EXPECT_EQ(Order(), "Tools");
    EXPECT_FALSE(platform::IsWindowVisible(window->GetWindowRef()));
    EXPECT_EQ(window->GetFrame(), (SCLRect{10, 20, 300, 200}));
    EXPECT_EQ(window->GetSizeLimits(), (SCLSizeLimits{{120, 60}, {500, 400}}));
    EXPECT_TRUE(window->IsFloating() && window->GetHidesOnDeactivate());
    EXPECT_EQ(window->GetName(), version >= 2 ? "Main" : "");
    EXPECT_EQ(window->GetKeyCommand(), version >= 3 ? FourCC("KEYS") : kCommandWindowKey);
    EXPECT_EQ(window->GetAutoPlacement(), version >= 8);
  }
}

TEST_F(WindowTest, AWrittenWindowComesBackWithItsViews) {
  const auto window = Open("a");
  SCLView* view = AddView<SCLView>(*window);
  view->SetID(FourCC("VIEW"));
  window->SetKeyFocus(view);
  window->SetHandler(view);
  for (const uint32_t version : {0, 6, 7, 12, 25}) {
    SCOPED_TRACE(version);
    const auto copy = Restored<SCLWindow>(Stored(window.get(), version));
    SCLView* copied_view = copy->GetRootView()->FindViewByID(FourCC("VIEW"));
    ASSERT_TRUE(copied_view);
    EXPECT_EQ(copied_view->GetWindow(), copy.get());
    EXPECT_EQ(copy->GetKeyFocus(), copied_view);
    EXPECT_EQ(copy->GetKeyTarget(), copy.get());
    EXPECT_EQ(copy->IsVisible(), version >= 7);  // Before that, a handler inverts it.
  }
}

TEST_F(WindowTest, OverlongTextsAreCut) {
  const auto window = StoredWindow{11, std::string(300, 't'), std::string(40, 'n')}.Read();
  EXPECT_EQ(window->GetTitle().GetLength(), 255);
  EXPECT_EQ(window->GetName(), std::string(33, 'n'));
  EXPECT_EQ(window->GetKeyOptions(), 3);
}

TEST_F(WindowTest, ATranslationMayRaiseTheMinimumWidth) {
  EXPECT_EQ(StoredWindow{.minimum_width = "\"$$$/WindowTest/Wide=600\""}.Read()->GetSizeLimits(),
            (SCLSizeLimits{{600, 60}, {600, 400}}));
  EXPECT_EQ(StoredWindow{.minimum_width = "-5"}.Read()->GetSizeLimits().minimum.width, 120);

  const auto window = Open("Find");
  SCLZStringDict::GetNamespace() = u"WindowTest";
  const std::string bytes = Stored(window.get(), 25);
  SCLZStringDict::GetNamespace() = u"";
  SCLZStringDict::GetGlobal().Add(u"WindowTest/MacMinimumWidth/Find", u"240");
  EXPECT_EQ(Restored<SCLWindow>(bytes)->GetSizeLimits().minimum.width, 240);
}

TEST_F(WindowTest, AWindowThatCannotBeMadeSpoilsItsDescription) {
  const std::string bytes = StoredWindow{.class_name = "UnluckyWindow"}.Bytes();
  SCLObjStream stream;
  stream.OpenWithBytes(bytes.data(), static_cast<int32_t>(bytes.size()));
  const auto window = stream.ReadOwnedObject<SCLWindow>();
  EXPECT_TRUE(stream.IsAtEnd());
  EXPECT_TRUE(stream.IsDamaged());
  ASSERT_TRUE(window);
  EXPECT_FALSE(window->IsVisible());
  EXPECT_EQ(Order(), "");
  EXPECT_TRUE(SCLWindow::GetHiddenWindowList().HasItem(window.get()));
}

TEST_F(WindowTest, AStoreOfViewsLivesInTheHiddenHost) {
  const auto window = Open("a");
  window->SetID(SCLWindow::kHiddenHostID);
  window->SetInitiallyVisible(false);
  const platform::WindowRef host = SCLGetHiddenHostWindow();
  EXPECT_EQ(Restored<SCLWindow>(Stored(window.get(), 25))->GetWindowRef(), host);
  EXPECT_TRUE(platform::IsValidWindowPtr(host));
}

}  // namespace
}  // namespace test
