#include <gmock/gmock.h>

#include "client/core/QClient.h"
#include "entry/AlertDataInternal.h"
#include "entry/CUIMultiStatusView.h"
#include "entry/LastError.h"
#include "entry/ResourceScope.h"
#include "graphics/container-views/SCLScrollView.h"
#include "graphics/draw/SCLIcon.h"
#include "projects/CUIQErrors.h"
#include "support/framework/FrameworkTest.h"
#include "support/framework/ModalWindow.h"

namespace {

using namespace ostrel::q;
using test::Key;

QStatus Item(int32_t severity, int32_t code, const QClientBase& object) {
  QStatus item =
      QInternal::StatusNew(severity, QString::New(), code, 0, QString::New(), QString::New());
  QInternal::StatusAttachObject(item, object);
  return item;
}

CUIMultiStatusView& List() { return *test::ModalViews<CUIMultiStatusView>().at(0); }

// "icon|title|detail"
std::vector<std::string> Rows() {
  std::vector<std::string> rows;
  for (const CUIMultiStatusItem& item : List().GetItems()) {
    const SCLIcon* icon = item.GetIcon();
    EXPECT_TRUE(!icon || icon->IsValid());
    rows.push_back((icon ? icon->GetName().ToUTF8() : "") + '|' + item.GetTitle().ToUTF8() + '|' +
                   item.GetDetail().ToUTF8());
  }
  return rows;
}

class MultiStatusTest : public test::FrameworkTest {
 protected:
  const ResourceScope resources{nullptr};
};

TEST_F(MultiStatusTest, EachItemHasARowAndTheLastErrorStays) {
  const QURL url = GlobalSession().GetURL(QString::NewString("http://studio/Catalogue/cover.tif"));
  QStatus status = QStatus::New();
  QInternal::StatusAddSubStatus(status, Item(3, -6658, url));
  QInternal::StatusAddSubStatus(status, Item(1, 14, QString::NewString("logo.vx")));
  QInternal::StatusAddSubStatus(status, Item(0, 58, QString::NewString("notes")));
  QInternal::StatusAddSubStatus(status, Item(2, 14, QFlags::New()));
  SetLastError(16007, 7);

  user.Does([] {
    EXPECT_EQ(test::ModalWindow().GetTitle(), u"Ostrel Tessary - Paint");
    EXPECT_EQ(test::ModalText(FourCC("TEXT")), "The operation partially failed.");
    EXPECT_THAT(Rows(), testing::ElementsAre("1010|cover.tif|The project could not be contacted.",
                                             "1002|logo.vx|The item is already up to date.",
                                             "7000|notes|", "||The item is already up to date."));
  });
  user.Clicks(test::OnLabel(u"OK"));
  CUIQUtilities::ShowStatusError(u"Paint", u"", status, nullptr);
  EXPECT_EQ(GetLastErrorCode(), 16007);
}

TEST_F(MultiStatusTest, TheDiagnosticListFollowsTheWindowsWidth) {
  SCLSize before;
  user.Does([&] {
    const std::vector<std::string> rows = Rows();
    ASSERT_EQ(rows.size(), 79u);
    EXPECT_THAT(rows[1], testing::StartsWith("1010|QStatusCodePermissionDenied|"));
    EXPECT_THAT(rows.back(), testing::StartsWith("7000|QStatusCodeUnauthorized|"));
    before = List().GetSize();
    const SCLRect frame = test::ModalWindow().GetFrame();
    user.ResizesWindow(nullptr, Truncate(frame.width) + 300, Truncate(frame.height));
  });
  user.Does([&] {
    EXPECT_EQ(List().GetSize().width, before.width + 300);
    EXPECT_LT(List().GetSize().height, before.height);
    EXPECT_EQ(List().GetItems().back().GetFrame().Bottom(), List().GetSize().height);
  });
  user.Presses(Key::kEscape);
  CUIQUtilities::ShowMultiStatusTest(u"", u"All texts");
}

TEST_F(MultiStatusTest, TabReachesTheListAndTheKeysScrollIt) {
  const auto focus = [] { return test::ModalWindow().GetKeyFocus(); };
  const auto top = [] { return -List().GetFrame().y; };
  user.Presses(Key::kTab).Does([&] {
    EXPECT_EQ(focus(), &List());
    const SCLScrollView& scroll_view = *test::ModalViews<SCLScrollView>().at(0);
    const float line = scroll_view.GetLineSteps().y;
    const float visible = scroll_view.GetContentView()->GetSize().height;
    const float bottom = List().GetSize().height - visible;
    ASSERT_GT(bottom, 2 * visible);
    const std::pair<Key, float> keys[] = {
        {Key::kDown, line},        {Key::kDown, 2 * line}, {Key::kUp, line},
        {Key::kPageDown, visible}, {Key::kPageUp, line},   {Key::kPageUp, 0},
        {Key::kEnd, bottom},       {Key::kDown, bottom},   {Key::kHome, 0},
    };
    for (const auto& step : keys) {
      user.Presses(step.first).Does([&, expected = step.second] { EXPECT_EQ(top(), expected); });
    }
  });
  user.Presses(Key::kTab).Does([&] {
    auto* ok = SCLCast<SCLControl>(focus());
    ASSERT_NE(ok, nullptr);
    EXPECT_EQ(ok->GetText(), u"OK");
  });
  user.Presses(Key::kTab).Does([&] { EXPECT_EQ(focus(), &List()); });
  user.Presses(Key::kTab).Presses(u' ');
  CUIQUtilities::ShowMultiStatusTest(u"", u"All texts");
}

TEST_F(MultiStatusTest, GoingBackToAWidthLaysTheRowsOutAgain) {
  const auto list = SCLNewView<CUIMultiStatusView>({0, 0, 400, 100});
  list->AddItem({nullptr, Item(3, 14, QString::NewString("logo.vx"))});
  list->Relayout();
  for (const float width : {500.0f, 400.0f}) {
    SCLSize size = {width, 0};
    EXPECT_TRUE(list->MeasureForWidth(size));
    EXPECT_EQ(list->GetItems()[0].GetFrame().width, width);
    EXPECT_FALSE(list->MeasureForWidth(size));
  }
  list->ClearItems();
  list->Relayout();
  EXPECT_EQ(list->GetSize(), SCLSize());
}

TEST_F(MultiStatusTest, ALongTitleKeepsToOneLineAndALongDetailWrapsAndPushesTheRowsDown) {
  std::string long_name;
  while (long_name.size() < 300) long_name += "Annual report ";
  const auto list = SCLNewView<CUIMultiStatusView>({0, 0, 600, 100});
  for (const std::string& name : {std::string("logo.vx"), long_name, std::string("notes")}) {
    list->AddItem({nullptr, Item(3, -6658, QString::NewString(name.c_str()))});
  }
  list->Relayout();
  const auto heights = [&] {
    std::vector<float> heights;
    for (const CUIMultiStatusItem& item : list->GetItems())
      heights.push_back(item.GetFrame().height);
    return heights;
  };
  const std::vector<float> wide = heights();
  EXPECT_THAT(wide, testing::Each(wide[0]));

  SCLSize narrow = {120, 0};
  ASSERT_TRUE(list->MeasureForWidth(narrow));
  EXPECT_THAT(heights(), testing::Each(testing::Gt(wide[0])));
  const auto& items = list->GetItems();
  for (size_t row = 1; row < items.size(); ++row) {
    EXPECT_EQ(items[row].GetFrame().y, items[row - 1].GetFrame().Bottom());
  }
  EXPECT_EQ(narrow.height, items.back().GetFrame().Bottom());
}

TEST_F(MultiStatusTest, TwoCodesOfTheErrorAlertOpenTheDiagnosticList) {
  for (const auto& [first, second] : {std::pair{0x6E2F5A08, 0}, {0, 0x47D1E93C}}) {
    user.Does([] { EXPECT_EQ(Rows().size(), 79u); }).Presses(Key::kReturn);
    EXPECT_EQ(AlertDataInternal(nullptr).ExpectedErrorAlert(u"Paint", first, second), 1);
  }
}

}  // namespace
