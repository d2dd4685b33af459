/*
 * Checks the text form of messages: lines of name and value, an empty line, then a body as long as
 * Content-Length says. ParseMessageBlock takes what it has read off the front of the view it is
 * given, so one block can hold several messages, and the text behind the view must stay alive.
 * Custom headers are kept in a list that grows at its front, which is why reading or copying a
 * message turns their order round. The last test splits target specifiers into their parts.
 */
#include <gmock/gmock.h>
#include <unistd.h>

#include "app/messaging/LarskTalkFormat.h"
#include "app/messaging/TargetSpecifier.h"

namespace {

using namespace std::string_view_literals;
using testing::ElementsAre;
using Bodies = std::vector<std::string>;

Bodies ReadBodies(std::string_view block) {
  Bodies bodies;
  // This ends only because each call shortens the view. At damage the parser gives no message and
  // uses up all that is left.
  while (!block.empty()) {
    if (const auto message = ParseMessageBlock(block)) bodies.push_back(message->body);
  }
  return bodies;
}

class LarskTalkFormatTest : public testing::Test {
 protected:
  LarskTalkFormatTest() {
    message.target = "larsk";
    message.serial_number = 7;
  }

  void FillEveryField() {
    message.sender = "editor";
    message.timeout = 30;
    message.type = "Jovelang";
    message.response_request = "Result";
    message.result = 4;
    // The body looks like a header line, to show that it is taken by its length. The line break
    // counts too, which makes four bytes.
    message.body = "a:\nb";
    message.SetHeader("First", "old");
    message.SetHeader("Second", " 2");
    // A new header goes to the front of the list, but a known one changes in place. The list is
    // therefore Second, First, with "1" in place of "old".
    message.SetHeader("First", "1");
  }

  const std::string sender_id = "localhost:mac" + std::to_string(getpid());
  LarskTalkMessage message;
};

TEST_F(LarskTalkFormatTest, WritesOnlyTheHeadersThatHaveValues) {
  // The name passed in is used only for a message without a sender of its own. The length is
  // written even when it is zero.
  EXPECT_EQ(WriteMessageText(message, "me"), "Target:larsk\nSender:me\nSender-ID:" + sender_id +
                                                 "\nSerial-Number:7\nContent-Length:0\n\n");
  FillEveryField();
  EXPECT_EQ(WriteMessageText(message, "me"),
            "Target:larsk\nSender:editor\nSender-ID:" + sender_id +
                "\nTimeout:30\nType:Jovelang\nResponse-Request:Result\nSecond: 2\nFirst:1\n"
                "Serial-Number:7\nResult:4\nContent-Length:4\n\na:\nb");
}

TEST_F(LarskTalkFormatTest, ReadsBackWithTheCustomHeadersReversed) {
  FillEveryField();
  // Too large for a signed 32-bit number, so the serial number must be read as an unsigned one.
  message.serial_number = 4'000'000'000;
  const std::string text = *WriteMessageText(message, "me");
  std::string_view block = text;
  const auto copy = ParseMessageBlock(block);
  ASSERT_TRUE(copy);
  EXPECT_EQ(std::tie(copy->target, copy->sender, copy->type, copy->response_request, copy->body),
            std::tuple("larsk", "editor", "Jovelang", "Result", "a:\nb"));
  // The message was never given a received number, so none is written and it reads back as -1.
  EXPECT_EQ(std::tie(copy->timeout, copy->serial_number, copy->received, copy->result),
            std::tuple(30, 4'000'000'000, -1, 4));
  EXPECT_THAT(copy->GetCustomHeaders(),
              ElementsAre(LarskTalkHeader{"First", "1"}, LarskTalkHeader{"Second", " 2"},
                          LarskTalkHeader{"Sender-ID", sender_id}));
}

// The process number 12 that came with the message is replaced and not sent along as a second
// Sender-ID, whereas Error-Code, also a custom header, goes through unchanged.
TEST_F(LarskTalkFormatTest, AMessageSentOnNamesOnlyThisProcessAsItsSender) {
  std::string_view block =
      "Target:larsk\nSender-ID:localhost:mac12\nError-Code:5\nSerial-Number:9\n\n";
  const auto received = ParseMessageBlock(block);
  ASSERT_TRUE(received);
  EXPECT_EQ(received->GetHeader("Sender-ID"), "localhost:mac12");
  const std::string text = *WriteMessageText(*received, "me");
  EXPECT_EQ(text, "Target:larsk\nSender:me\nSender-ID:" + sender_id +
                      "\nError-Code:5\nSerial-Number:9\nContent-Length:0\n\n");
}

TEST_F(LarskTalkFormatTest, ACopyKeepsEveryFieldAndReversesTheCustomHeaders) {
  FillEveryField();
  message.response_context = 5;
  const LarskTalkMessage copy(message);
  EXPECT_EQ(std::tie(copy.serial_number, copy.response_context, copy.result, copy.body),
            std::tuple(7, 5, 4, "a:\nb"));
  EXPECT_THAT(copy.GetCustomHeaders(),
              ElementsAre(LarskTalkHeader{"First", "1"}, LarskTalkHeader{"Second", " 2"}));
}

TEST_F(LarskTalkFormatTest, RefusesHeadersThatWouldForgeOthers) {
  // The line break in the first value would start a Sender line of its own, and a colon or line
  // break in a name would shift where the name ends.
  for (const auto& [name, value] : {std::pair{"A", "x\nSender:y"}, {"A:B", "x"}, {"A\nB", "x"}}) {
    // A fresh copy for each case, so that only its own bad header can be the cause of the refusal.
    LarskTalkMessage forged(message);
    forged.SetHeader(name, value);
    EXPECT_FALSE(WriteMessageText(forged, "me")) << name;
  }
  // The fixed fields are checked as well as the custom headers.
  message.type = "\n";
  EXPECT_FALSE(WriteMessageText(message, "me"));
}

TEST_F(LarskTalkFormatTest, SplitsBlocksAndKeepsWhatPrecedesDamage) {
  const std::string first = "Content-Length:3\n\none";
  // Zero bytes before a message are skipped, and "3x" counts as 3. A message without a length has
  // an empty body, and the next one follows directly. A negative or too large length, or a line
  // without a colon, ends the reading, even if a good message comes after it. 4294967297 is 2^32 +
  // 1 and would pass for 1 if cut to 32 bits.
  for (const auto& [rest, bodies] : std::vector<std::pair<std::string_view, Bodies>>{
           {"\0\0Content-Length: 3x\n\ntwo"sv, {"one", "two"}},
           {"Target:a\n\nContent-Length:1\n\nb", {"one", "", "b"}},
           {"Content-Length:-1\n\nContent-Length:1\n\nb", {"one"}},
           {"Content-Length:4\n\ntwo", {"one"}},
           {"Content-Length:4294967297\n\nb", {"one"}},
           {"Target:a\nno colon", {"one"}}}) {
    EXPECT_EQ(ReadBodies(first + std::string(rest)), bodies) << rest;
  }
}

TEST_F(LarskTalkFormatTest, ReadsVeryManyHeaders) {
  std::string text;
  // The text ends without an empty line or a length and still makes a message.
  for (int i = 0; i < 100'000; ++i) text += "Header-" + std::to_string(i) + ":value\n";
  std::string_view block = text;
  EXPECT_EQ(ParseMessageBlock(block)->GetCustomHeaders().size(), 100'000u);
}

TEST_F(LarskTalkFormatTest, DescribesAMessageForTheLog) {
  FillEveryField();
  // With false the body is left out of the description. "Second" has two spaces before its value
  // because the value itself begins with one.
  EXPECT_EQ(DescribeMessage("SEND", message, false),
            "LT SEND------------------\nTarget: larsk\nSender: editor\nTimeout: 30\n"
            "Type: Jovelang\nResponse-Request: Result\nSerial-Number:7\nResult: 4\n"
            "Content-Length: 4\nCustom Headers:\n   Second:  2\n   First: 1\n\n<<BODY OMITTED>>\n");
}

TEST(TargetSpecifierTest, SplitsIntoParts) {
  // A part that is not given comes out empty, and the instance is found after '#' even when
  // version or locale is missing.
  for (const auto& [specifier, parts] : {std::pair{"larsk", "larsk|||"},
                                         {"larsk#3", "larsk|||3"},
                                         {"larsk-2.0", "larsk|2.0||"},
                                         {"larsk-2#1", "larsk|2||1"},
                                         {"larsk-2.0-en_us#2", "larsk|2.0|en_us|2"}}) {
    EXPECT_EQ(TargetNamePart(specifier) + "|" + TargetVersionPart(specifier) + "|" +
                  TargetLocalePart(specifier) + "|" + TargetInstancePart(specifier),
              parts);
  }
}

}  // namespace
