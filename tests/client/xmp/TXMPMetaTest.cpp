/*
 * Reads properties from a sample XMP packet by schema and path, and checks that broken input ends
 * in an XMP_Error. The toolkit is initialised before each test and terminated after it, by which
 * time the Meta objects, being locals of the test bodies, are gone.
 */
#include <gmock/gmock.h>

#include "client/xmp/TXMPMeta.h"
#include "support/client/XMPPacket.h"

namespace {

using Meta = TXMPMeta<std::string>;

using test::kPacket;

class TXMPMetaTest : public testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(Meta::Initialize()); }
  void TearDown() override { Meta::Terminate(); }
};

TEST_F(TXMPMetaTest, ReadsAttributesElementsAndArrayItems) {
  // Null bytes behind the packet must not disturb the parser.
  const std::string padded = std::string(kPacket) + std::string(8, '\0');
  const Meta meta(padded.data(), padded.size());
  const std::tuple<const char*, const char*, std::string> cases[] = {
      {kXMPSchemaBasic, "Rating", "4"},
      {kXMPSchemaBasic, "Label", "Grün & gut"},
      {kXMPSchemaEXIF, "PixelXDimension", "640"},
      {kXMPSchemaEXIF, "Rating", "absent"},
      {kXMPSchemaDublinCore, "title/*[@xml:lang='x-default']", "Harbour"},
      {kXMPSchemaDublinCore, "title/*[@xml:lang='fr']", "absent"},
      {kXMPSchemaDublinCore, "creator/*[1]", "Ann"},
      {kXMPSchemaDublinCore, "subject/*[2]", "boat"},
      {kXMPSchemaDublinCore, "subject/*[3]", "absent"},
  };
  for (const auto& [schema, path, expected] : cases) {
    // Serves as a marker: a property that is not found must leave the output untouched.
    std::string value = "absent";
    EXPECT_EQ(meta.GetProperty(schema, path, nullptr), expected != "absent") << path;
    meta.GetProperty(schema, path, &value);
    EXPECT_EQ(value, expected) << path;
  }
  // Array items count from 1, so 0 is an error and not merely an absent item.
  EXPECT_THROW(meta.GetProperty(kXMPSchemaDublinCore, "subject/*[0]", nullptr), XMP_Error);
}

TEST_F(TXMPMetaTest, AnEmptyPacketReplacesTheProperties) {
  Meta meta(kPacket.data(), kPacket.size());
  meta.ParseFromBuffer(nullptr, 0);
  EXPECT_FALSE(meta.GetProperty(kXMPSchemaBasic, "Rating", nullptr));
}

TEST_F(TXMPMetaTest, RefusesMalformedAndHostilePackets) {
  std::string deep;
  // Builds a thousand elements, each inside the next, to reach the limit on depth.
  for (int i = 0; i < 1000; ++i) deep = "<a>" + deep + "</a>";
  for (const std::string& packet :
       {std::string(kPacket.substr(0, 300)), deep,
        std::string(R"(<!DOCTYPE a [<!ENTITY e SYSTEM "file:///etc/passwd">]><a>&e;</a>)")}) {
    try {
      Meta meta(packet.data(), packet.size());
      // Reached if the constructor accepts the packet, which is the failure.
      ADD_FAILURE() << packet.substr(0, 20);
    } catch (const XMP_Error& error) {
      EXPECT_NE(error.id, 0);
      EXPECT_THAT(error.message, testing::Not(testing::IsNull()));
    }
  }
}

}  // namespace
