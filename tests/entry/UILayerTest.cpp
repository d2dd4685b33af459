/*
 * Calls the UI layer of a core session through its interface and checks the texts, JPEG decoding
 * and XMP reading it gives. The text and XMP tests fill their output strings with "old" first, so
 * a string that was cleared can be told from one left untouched. The confirmations are free
 * functions, answered by scripted key presses.
 */
#include "client/core/QClient.h"
#include "entry/CUISupportUILayer.h"
#include "entry/ResourceScope.h"
#include "foundation/text/SCLWString.h"
#include "support/framework/FrameworkTest.h"
#include "support/framework/TestJPEG.h"

namespace {

using namespace ostrel::q;
using Layer = QUILayerInterface;

class UILayerTest : public test::FrameworkTest {
 protected:
  Layer& layer() { return *standins::GetUILayer(core.session()); }
};

TEST_F(UILayerTest, CodesGiveTheirTextsAndOthersTheEmptyText) {
  // The getters share one signature, so a member pointer picks the one under test. A code has
  // meaning only together with its getter: 0 is "Never Saved" for GetGeneralString but empty for
  // GetMenuString.
  const struct {
    void (Layer::*operation)(QCString*, int32_t);
    int32_t code;
    std::string_view text;
  } cases[] = {
      {&Layer::GetGeneralString, 0, "Never Saved"},
      {&Layer::GetGeneralString, 5, ""},
      {&Layer::GetGeneralString, 60, "; "},
      {&Layer::GetMenuString, 0, ""},
      {&Layer::GetMenuString, 57, "Unshare Project"},
      {&Layer::GetStatusString, -1, ""},
      {&Layer::GetStatusString, 13, "In Use by "},
      {&Layer::GetStatusString, 204, "Workspace Unavailable"},
      {&Layer::GetReplicaFolderName, 1004, "Documents"},
      {&Layer::GetReplicaFolderName, 1005, ""},
      {&Layer::GetProviderMethodString, 27, "Restoring files and folders..."},
      {&Layer::GetProviderMethodString, 32, R"(Undoing operation "Mark as In Use by Me"...)"},
      {&Layer::GetProviderMethodString, 63, "Sending command to Workspace..."},
      {&Layer::GetProviderMethodString, 64, ""},
      {&Layer::GetNetworkMethodString, 9, "Processing response..."},
  };
  for (const auto& expected : cases) {
    // Code 1005 expects "", so the getter must overwrite "old" even for a code without a text.
    const QString text = QString::NewString("old");
    (layer().*expected.operation)(text.GetHandle(), expected.code);
    EXPECT_EQ(text.GetString(), expected.text) << expected.code;
  }
}

TEST_F(UILayerTest, OnlyARealJPEGOfExactlyThatTypeDecodes) {
  const auto decodes = [&](std::u16string_view type, const std::vector<uint8_t>& bytes) {
    const QImage image(standins::NewImage(type, bytes));
    return layer().DecodeJpegImage(nullptr, image.GetHandle());
  };
  const std::vector<uint8_t> jpeg = test::MakeJPEG(8, 8, {1, 2, 3});
  EXPECT_TRUE(decodes(u"image/jpeg", jpeg));
  // The type is matched with its case.
  EXPECT_FALSE(decodes(u"image/JPEG", jpeg));
  EXPECT_FALSE(decodes(u"image/jpeg", {}));
  // The right type is not enough: the bytes must be a JPEG too.
  EXPECT_FALSE(decodes(u"image/jpeg", {1, 2, 3}));
  EXPECT_FALSE(layer().DecodeJpegImage(nullptr, nullptr));
}

TEST_F(UILayerTest, LabelAndRatingComeFromThePacket) {
  // One attribute is enough for found. With neither, the call returns false yet clears both
  // strings; with a packet that can't be parsed it returns false and leaves them, so "old" stays.
  const struct {
    const char* attributes;
    bool found;
    std::string_view label;
    std::string_view rating;
  } cases[] = {
      {"xmp:Label='Grün' xmp:Rating='4'", true, "Grün", "4"},
      {"xmp:Rating='2'", true, "", "2"},
      {"xmp:Label='Red'", true, "Red", ""},
      {"", false, "", ""},
      {"<<", false, "old", "old"},
  };
  for (const auto& expected : cases) {
    // The attributes land inside the Description tag, where "<<" breaks the XML.
    const std::string packet =
        "<rdf:RDF xmlns:rdf='http://www.w3.org/1999/02/22-rdf-syntax-ns#'>"
        "<rdf:Description xmlns:xmp='urn:tessary:xmp:basic:1.0/' " +
        std::string(expected.attributes) + "/></rdf:RDF>";
    const QString label = QString::NewString("old");
    const QString rating = QString::NewString("old");
    EXPECT_EQ(layer().GetXmpLabelAndRating(label.GetHandle(), rating.GetHandle(), packet.data(),
                                           static_cast<uint32_t>(packet.size())),
              expected.found);
    EXPECT_EQ(label.GetString(), expected.label);
    EXPECT_EQ(rating.GetString(), expected.rating);
  }
}

TEST_F(UILayerTest, AConfirmationIsTrueOnlyForItsFirstButton) {
  const ResourceScope resources(nullptr);
  for (const auto ask : {ostrel::ktl::ShowConfirmation, ostrel::ktl::ShowYesNoAlert}) {
    // The key is scripted before the question, as ask returns only with the answer.
    user.Presses(test::Key::kReturn);
    EXPECT_TRUE(ask(u"Delete it?"));
    user.Presses(test::Key::kEscape);
    EXPECT_FALSE(ask(u"Delete it?"));
  }
}

}  // namespace
