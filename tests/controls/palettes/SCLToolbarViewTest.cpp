#include <gmock/gmock.h>

#include <memory>
#include <string>
#include <vector>

#include "app/windows/SCLWindow.h"
#include "controls/menus/SCLMenuItem.h"
#include "controls/palettes/SCLToolbarView.h"
#include "controls/palettes/SCLToolbarWindow.h"
#include "foundation/object/SCLControlMsg.h"
#include "foundation/streams/SCLObjStream.h"
#include "support/foundation/StreamBytes.h"
#include "support/toolkit/ToolkitTest.h"

namespace test {
namespace {

using testing::ElementsAre;

constexpr float kRow = SCLToolbarView::kRowHeight;

// Toolbars in a window of their own, as an application's description leaves them, and the
// toolbar window along the top of the headless screen.
class SCLToolbarViewTest : public ToolkitTest {
 protected:
  SCLToolbarViewTest() {
    holder_->Create({100, 400, 1000, 30}, SCLString(), false, kWindowKindStandard);
  }
  ~SCLToolbarViewTest() override { SCLToolbarView::ShutdownToolbars(); }

  SCLToolbarView* NewToolbar(const char* name, float width, int32_t order = 0) {
    auto view = SCLNewView<SCLToolbarView>({0, 0, width, kRow});
    view->SetName(SCLString(name));
    view->SetTitle(SCLWString(SCLString(name)));
    view->SetOrder(order);
    view->SetToolbarFrame({0, 0, width, kRow});
    view->Register();
    return holder_->GetRootView()->AddSubview(std::move(view));
  }

  // Each row as "name@x", from left to right.
  static std::vector<std::string> Rows() {
    std::vector<std::string> rows;
    for (size_t row = 0; row < SCLToolbarView::CountRows(); ++row) {
      std::string text;
      for (const SCLToolbarView* toolbar : SCLToolbarView::GetRow(row)) {
        const SCLRect& frame = toolbar->GetToolbarFrame();
        if (!text.empty()) text += " ";
        text += std::string(toolbar->GetName().View()) + "@" + std::to_string(Truncate(frame.x));
        if (frame.y != static_cast<float>(row) * kRow) text += "(bad y)";
      }
      rows.push_back(text);
    }
    return rows;
  }

  static SCLWindow& ToolbarWindow() { return *SCLToolbarView::GetToolbarWindow(); }

  static SCLPoint InRows(float x, float y) { return ToolbarWindow().LocalToGlobal({x, y}); }

  void StartWithWidth(float width) {
    SCLToolbarView::CreateToolbarWindow();
    ToolbarWindow().SetSize({width, 1});
  }

  std::unique_ptr<SCLWindow> holder_ = std::make_unique<SCLWindow>();
};

TEST_F(SCLToolbarViewTest, DockedInOrderLeftToRightWithANewRowWhereTheNextDoesNotFit) {
  SCLToolbarView* format = NewToolbar("Format", 160, 2);
  NewToolbar("Standard", 100, 1);
  NewToolbar("Extra", 150, 2);
  StartWithWidth(400);
  EXPECT_THAT(SCLToolbarView::GetRegistry(), testing::SizeIs(3));
  SCLToolbarView::LoadLayout();
  EXPECT_THAT(Rows(), ElementsAre("Standard@0 Format@100", "Extra@0"));
  EXPECT_EQ(ToolbarWindow().GetFrame().height, 2 * kRow);
  EXPECT_TRUE(ToolbarWindow().IsVisible());
  EXPECT_TRUE(format->IsDocked());
  EXPECT_EQ(format->GetWindow(), &ToolbarWindow());
  EXPECT_EQ(format->GetFrame().Origin(), (SCLPoint{100, 0}));

  SCLToolbarView::RemoveRow(0);
  EXPECT_THAT(Rows(), ElementsAre("Extra@0"));
  EXPECT_EQ(ToolbarWindow().GetFrame().height, kRow);
  SCLToolbarView::RemoveRow(0);
  EXPECT_EQ(ToolbarWindow().GetFrame().height, 1);
  EXPECT_FALSE(ToolbarWindow().IsVisible());
}

TEST_F(SCLToolbarViewTest, ADropPushesItsNeighboursAsFarAsTheEdgesLet) {
  NewToolbar("A", 100);
  NewToolbar("B", 100);
  NewToolbar("C", 100);
  StartWithWidth(400);
  SCLToolbarView::LoadLayout();
  ASSERT_THAT(Rows(), ElementsAre("A@0 B@100 C@200"));
  // Pushing right moves the gap first, then the next toolbar; the edge stops it.
  EXPECT_EQ(SCLToolbarView::PushRight(0, 1, 50), 50);
  EXPECT_THAT(Rows(), ElementsAre("A@0 B@150 C@250"));
  EXPECT_EQ(SCLToolbarView::PushRight(0, 1, 100), 50);
  EXPECT_THAT(Rows(), ElementsAre("A@0 B@200 C@300"));
  // C closes no gap, B closes one of 100, A stands at the edge.
  EXPECT_EQ(SCLToolbarView::PushLeft(0, 2, 250), 100);
  EXPECT_THAT(Rows(), ElementsAre("A@0 B@100 C@200"));

  // A toolbar dropped over B's left half goes before B, which moves aside as far as it must.
  auto dragged = SCLNewView<SCLToolbarView>({0, 0, 50, kRow});
  dragged->SetToolbarFrame({0, 0, 50, kRow});
  const SCLRect frame = SCLToolbarView::ComputeDropFrame(0, *dragged, InRows(120, 5), 1);
  EXPECT_EQ(frame, (SCLRect{120, 0, 50, kRow}));
  EXPECT_THAT(Rows(), ElementsAre("A@0 B@170 C@270"));
  // At the end of a full row the excess comes out of the others.
  const SCLRect at_end = SCLToolbarView::ComputeDropFrame(0, *dragged, InRows(390, 5), 3);
  EXPECT_EQ(at_end, (SCLRect{350, 0, 50, kRow}));
}

TEST_F(SCLToolbarViewTest, AToolbarFloatsInAWindowAndDocksAgain) {
  SCLToolbarView* standard = NewToolbar("Standard", 100);
  NewToolbar("Format", 100);
  StartWithWidth(400);
  SCLToolbarView::LoadLayout();
  SCLToolbarWindow* window = SCLToolbarView::FloatToolbar(*standard, {300, 300});
  EXPECT_FALSE(standard->IsDocked());
  EXPECT_EQ(standard->GetWindow(), window);
  EXPECT_EQ(standard->GetFrame().Origin(), (SCLPoint{-SCLToolbarView::kGripWidth, 0}));
  EXPECT_EQ(window->GetFrame().width, 100 - SCLToolbarView::kGripWidth);
  EXPECT_TRUE(SCLToolbarView::IsToolbarWindow(window));
  EXPECT_FALSE(SCLToolbarView::IsToolbarWindow(holder_.get()));

  // The window menu's query marks a floating toolbar as its window shows.
  auto item = SCLNew<SCLMenuItem>(u"Standard");
  SCLControlMsg query(item.get(), SCLToolbarView::kCommandToggle, true);
  EXPECT_TRUE(standard->HandleMessage(query));
  EXPECT_EQ(item->GetMark(), platform::kNoMark);
  SCLControlMsg toggle(item.get(), SCLToolbarView::kCommandToggle);
  EXPECT_TRUE(standard->HandleMessage(toggle));
  EXPECT_TRUE(window->IsVisible());
  EXPECT_TRUE(standard->HandleMessage(query));
  EXPECT_EQ(item->GetMark(), platform::kCheckMark);

  SCLToolbarView::DockToolbar(*standard, {0, 0, 100, kRow});
  EXPECT_TRUE(standard->IsDocked());
  EXPECT_EQ(standard->GetWindow(), &ToolbarWindow());
  EXPECT_FALSE(window->IsVisible()) << "retired until the next drag";
  EXPECT_FALSE(SCLToolbarView::IsToolbarWindow(window));
  // A docked toolbar counts as shown, and ignores the command.
  EXPECT_TRUE(standard->HandleMessage(toggle));
  EXPECT_TRUE(standard->HandleMessage(query));
  EXPECT_EQ(item->GetMark(), platform::kCheckMark);
}

TEST_F(SCLToolbarViewTest, ALayoutIsRestoredAsItWasWritten) {
  SCLToolbarView* standard = NewToolbar("Standard", 100, 1);
  NewToolbar("Format", 160, 2);
  NewToolbar("Extra", 150, 3);
  StartWithWidth(400);
  SCLToolbarView::LoadLayout();
  ASSERT_THAT(Rows(), ElementsAre("Standard@0 Format@100", "Extra@0"));
  SCLToolbarWindow* window = SCLToolbarView::FloatToolbar(*standard, {500, 300});
  SCLToolbarView::RestoreLayout(*test::StreamWrittenBy([](SCLStream& stream) {
    stream.WriteLong(0);
    stream.WriteLong(2);
    stream.WriteLong(1);
    stream.WriteCString("Extra");
    stream.WriteRect({30, 26, 150, 26});
    stream.WriteLong(1);
    stream.WriteCString("Format");
    stream.WriteRect({200, 0, 160, 26});
    stream.WriteLong(1);
    stream.WriteCString("Standard");
    stream.WriteRect({600, 350, 88, 26});
    stream.WriteBool(true);
  }));
  EXPECT_THAT(Rows(), ElementsAre("Extra@30", "Format@200"));
  EXPECT_EQ(window, standard->GetWindow()) << "its window is kept";
  EXPECT_EQ(window->GetFrame().Origin(), (SCLPoint{600, 350}));
  EXPECT_TRUE(window->IsVisible());

  // What it writes reads back to the same.
  SCLStream written;
  written.OpenNew();
  SCLToolbarView::WriteLayout(written);
  written.Rewind();
  SCLToolbarView::RestoreLayout(written);
  EXPECT_THAT(Rows(), ElementsAre("Extra@30", "Format@200"));
  EXPECT_EQ(standard->GetWindow()->GetFrame().Origin(), (SCLPoint{600, 350}));

  // The layout kept in the preferences is the one that is loaded next.
  SCLToolbarView::SaveLayout();
  EXPECT_EQ(SCLToolbarView::PushRight(0, 0, 50), 50);
  ASSERT_THAT(Rows(), ElementsAre("Extra@80", "Format@200"));
  SCLToolbarView::LoadLayout();
  EXPECT_THAT(Rows(), ElementsAre("Extra@30", "Format@200"));
}

TEST_F(SCLToolbarViewTest, ADamagedLayoutPlacesEachToolbarOnceAndDocksTheRest) {
  NewToolbar("Standard", 100, 1);
  NewToolbar("Format", 160, 2);
  StartWithWidth(400);
  SCLToolbarView::LoadLayout();
  const std::string long_name(300, 'x');
  SCLToolbarView::RestoreLayout(*test::StreamWrittenBy([&](SCLStream& stream) {
    stream.WriteLong(0);
    stream.WriteLong(3);
    // A row of a missing toolbar goes, and the next takes its place.
    stream.WriteLong(2);
    stream.WriteCString("Gone");
    stream.WriteRect({0, 0, 50, 26});
    stream.WriteCString(long_name);
    stream.WriteRect({0, 0, 50, 26});
    stream.WriteLong(2);
    stream.WriteCString("Format");
    stream.WriteRect({10, 52, 160, 26});
    stream.WriteCString("Format");
    stream.WriteRect({250, 52, 160, 26});
    // A count far beyond the data, cut short in the middle of a frame.
    stream.WriteLong(1000000);
    stream.WriteCString("Standard");
    stream.WriteLong(0);
  }));
  EXPECT_THAT(Rows(), ElementsAre("Format@10 Standard@170"));
  EXPECT_TRUE(SCLToolbarView::GetFloatingWindows().empty());

  // Without a single row, everything docks afresh.
  SCLToolbarView::RestoreLayout(
      *test::StreamWrittenBy([](SCLStream& stream) { stream.WriteLong(0); }));
  EXPECT_THAT(Rows(), ElementsAre("Standard@0 Format@100"));
}

TEST_F(SCLToolbarViewTest, ItsStoredFormHoldsNameTitleAndOrder) {
  auto written = SCLNewView<SCLToolbarView>({0, 0, 120, kRow});
  written->SetName(SCLString("Standard"));
  written->SetTitle(SCLWString(u"$$$/Toolbar/Standard=Standard Tools"));
  written->SetOrder(7);
  SCLObjStream stream;
  stream.OpenNew();
  stream.SetVersion(SCLObjStream::kNewestVersion);
  stream.WriteObject(written.get());
  stream.Rewind();
  const std::unique_ptr<SCLToolbarView> read(stream.ReadOwnedObject<SCLToolbarView>());
  ASSERT_NE(read, nullptr);
  EXPECT_EQ(read->GetName(), SCLString("Standard"));
  EXPECT_EQ(read->GetTitle().ToUTF8(), "Standard Tools");
  EXPECT_EQ(read->GetOrder(), 7);
  EXPECT_FALSE(read->IsDocked());
  EXPECT_EQ(read->GetToolbarFrame(), (SCLRect{0, 0, 120, kRow}));
  EXPECT_EQ(SCLToolbarView::FindToolbar(SCLString("Standard")), read.get());

  // A longer name keeps 255 bytes, and what follows is read as it was written.
  SCLObjStream long_form;
  long_form.OpenNew();
  long_form.SetVersion(SCLObjStream::kNewestVersion);
  written->SetName(SCLString(std::string(255, 'n')));
  long_form.WriteObject(written.get());
  std::string bytes(long_form.GetBytes());
  const std::string stored_name = std::string(255, 'n');
  const size_t at = bytes.find(stored_name);
  ASSERT_NE(at, std::string::npos);
  // Stretch the stored name to 400 bytes, with its length field.
  bytes.insert(at, std::string(145, 'n'));
  const uint32_t length = 401;
  for (int shift = 0; shift < 4; ++shift) {
    bytes[at - 1 - static_cast<size_t>(shift)] = static_cast<char>(length >> (8 * shift));
  }
  SCLObjStream stretched;
  stretched.OpenWithBytes(bytes.data(), static_cast<int32_t>(bytes.size()),
                          SCLObjStream::kNewestVersion);
  const std::unique_ptr<SCLToolbarView> long_read(stretched.ReadOwnedObject<SCLToolbarView>());
  ASSERT_NE(long_read, nullptr);
  EXPECT_EQ(long_read->GetName().GetLength(), 255);
  EXPECT_EQ(long_read->GetOrder(), 7);
}

}  // namespace
}  // namespace test
