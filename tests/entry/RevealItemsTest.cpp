/*
 * Tests how item names are judged and repaired, how an item is opened or selected through the file
 * manager, and how a path reaches the "larsk" browser as a script. The name tests run tables of
 * inputs against expected results. The other tests put a recorder or a small peer program at the
 * receiving end and compare what arrived there, since the return values tell little: ShowInLarsk
 * gives -1 with a browser and without one.
 */
#include <gmock/gmock.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "app/messaging/LarskTalk.h"
#include "app/messaging/LaunchTreeFixture.h"
#include "entry/ItemNames.h"
#include "entry/RevealItems.h"
#include "platform/system/Aliases.h"
#include "platform/windows/DisplayConnection.h"
#include "support/FakeFinder.h"
#include "support/TestFiles.h"
#include "support/client/StandInCore.h"

namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::IsEmpty;
using Text = ostrel::ktl::gen::String<char16_t>;
using Spec = ostrel::ktl::gen::FileSpecPlus<char16_t>;
using Vexobjects::LarskTalk;

// Adds the scheme and escapes nothing, so callers spell the escapes out themselves, as in
// "B%C3%BCcher" for "Bücher".
std::string FileURL(const std::string& path) { return "file://" + path; }

class ItemNamesTest : public testing::Test {
 protected:
  test::BoundCore core;
};

// A trailing run of dots and spaces doesn't count against a name, so ". . " passes, and so does
// the empty name. Non-ASCII letters, emoji, parentheses, "@" and "#" are allowed.
TEST_F(ItemNamesTest, OnlyForbiddenCharactersBeforeTheTrailingRunMakeANameInvalid) {
  const struct {
    std::u16string name;
    bool is_valid;
  } cases[] = {
      {u"", true},
      {u". . ", true},
      {u"Report (final) ü 😀.txt", true},
      {u"a:b", false},
      {u"a/b", false},
      {u"a\\b", false},
      {u"say \"hi\"", false},
      {u"tab\there", false},
      {u"a;b", false},
      {u"a=b", false},
      {u"a,b", false},
      {u"a*", false},
      {u"a|b", false},
      {u"<a>", false},
      {u"why?", false},
      {u"at@home#1", true},
  };
  for (const auto& expected : cases) {
    EXPECT_EQ(IsValidItemName(Text(expected.name)), expected.is_valid)
        << Text(expected.name).ConvertToUTF8();
  }
}

// The order shows in "ü\x01?. .": the control character and the "?" each become "-", then ". ." is
// dropped, leaving "ü--". "abc. " has nothing forbidden, so it keeps its trailing run and the call
// returns false.
TEST_F(ItemNamesTest, RepairReplacesEachForbiddenCharacterAndOnlyThenDropsTheTrailingRun) {
  const struct {
    std::u16string name;
    std::u16string repaired;
    bool is_changed;
  } cases[] = {
      {u"a/b.", u"a-b", true},      {u"abc. ", u"abc. ", false}, {u"a::b", u"a--b", true},
      {u"ü\x01?. .", u"ü--", true}, {u"", u"", false},
  };
  for (const auto& expected : cases) {
    Text name(expected.name);
    EXPECT_EQ(MakeValidItemName(name), expected.is_changed) << name.ConvertToUTF8();
    EXPECT_EQ(name.View(), expected.repaired);
    EXPECT_TRUE(IsValidItemName(name));
  }
}

// A desktop whose file manager refuses everything.
class RefusingFinder : public platform::FinderService {
 public:
  // Registration lasts as long as the object. The destructor sets null and doesn't bring back a
  // service registered earlier.
  RefusingFinder() { platform::SetFinderService(this); }
  ~RefusingFinder() override { platform::SetFinderService(nullptr); }

  platform::OSErr Open(const std::string&) override { return platform::kIOErr; }
  platform::OSErr Reveal(const std::string&) override { return platform::kIOErr; }
  platform::OSErr MoveToTrash(const std::string&) override { return platform::kIOErr; }
};

class RevealInFinderTest : public ItemNamesTest {
 protected:
  test::FakeFinder finder;
};

TEST_F(RevealInFinderTest, TheFinderOpensOrSelectsTheItem) {
  // The name holds a space, an apostrophe and a non-ASCII letter: in the expected URL the first
  // becomes %20 and the last %C3%BC, while the apostrophe stays.
  const std::string file = test::MakeFile("Bücher/it's ü.txt", "x");
  EXPECT_EQ(RevealInFinder(Spec(file.c_str()), /*open=*/false), 0);
  EXPECT_EQ(RevealInFinder(Spec(file.c_str()), /*open=*/true), 0);

  // Through an alias, a folder's path ends in "/".
  const std::string folder = test::PathTo("Bücher");
  const std::string alias = test::PathTo("shortcut");
  std::filesystem::create_directory_symlink(folder, alias);
  // The expected request names the link's target, without the final slash.
  EXPECT_EQ(RevealInFinder(Spec((alias + "/").c_str()), /*open=*/true), 0);

  EXPECT_THAT(finder.requests,
              ElementsAre("reveal " + FileURL(test::PathTo("B%C3%BCcher")) + "/it's%20%C3%BC.txt",
                          "open " + FileURL(test::PathTo("B%C3%BCcher")) + "/it's%20%C3%BC.txt",
                          "open " + FileURL(test::PathTo("B%C3%BCcher"))));
}

TEST_F(RevealInFinderTest, AMissingItemOrARefusedEventIsReported) {
  EXPECT_EQ(RevealInFinder(Spec(test::PathTo("gone.txt").c_str()), false), 5);
  EXPECT_EQ(RevealInFinder(Spec(), false), 5);
  // Both failures came before any request was made; the next one differs in that the file exists
  // and the service itself refuses.
  EXPECT_THAT(finder.requests, IsEmpty());

  const RefusingFinder refusing;
  EXPECT_EQ(RevealInFinder(Spec(test::MakeFile("here.txt").c_str()), true), 5);
}

TEST_F(RevealInFinderTest, TheEventCarriesTheAliasRecord) {
  std::vector<uint8_t> record;
  ASSERT_EQ(platform::FSNewAlias(test::RefTo(test::MakeFile("a.txt")), record), platform::kNoErr);
  EXPECT_EQ(SendFinderEvent(record, true), platform::kNoErr);
  EXPECT_EQ(SendFinderEvent(record, false), platform::kNoErr);
  // An empty record gives an error and leaves no request, so the list below holds just the two
  // earlier ones.
  EXPECT_NE(SendFinderEvent({}, false), platform::kNoErr);
  EXPECT_THAT(finder.requests, ElementsAre("open " + FileURL(test::PathTo("a.txt")),
                                           "reveal " + FileURL(test::PathTo("a.txt"))));
}

// A file browser in this process, under the name that "larsk" resolves to.
class BrowserRecorder : public LarskTalk {
 public:
  // The callback is static, so the object's address travels as the integer value and Record casts
  // it back to reach scripts.
  BrowserRecorder()
      : LarskTalk("larsk-1.0-en_us", Record, reinterpret_cast<intptr_t>(this), false) {}

  std::vector<std::string> scripts;

 private:
  static int32_t Record(LarskTalkKind kind, const LarskTalkMessage& message, LarskTalkString*,
                        intptr_t value) {
    // Other kinds of message and requests with an empty body are answered with 0 too, but not
    // recorded.
    if (kind == LarskTalkKind::kRequest && !message.body.empty()) {
      reinterpret_cast<BrowserRecorder*>(value)->scripts.push_back(message.body);
    }
    return 0;
  }
};

class ShowInLarskTest : public LaunchTreeFixture {
 protected:
  test::BoundCore core;
};

TEST_F(ShowInLarskTest, ARunningBrowserGetsTheScriptWithThePathQuoted) {
  // This program runs, so it counts as the browser's application.
  Link("Larsk/1.0/en_US/alias", std::filesystem::canonical("/proc/self/exe"));
  BrowserRecorder browser;
  const struct {
    std::string path;
    std::string script;
  } cases[] = {
      {R"(C:\Data\x)", "app.browseTo('/C/Data/x');"},
      {"/Users/x", "app.browseTo('/Users/x');"},
      {"/a/it's ü/x');app.quit('", R"(app.browseTo('/a/it\'s ü/x\');app.quit(\'');)"},
      {"/a\"b\nc\x7F", R"(app.browseTo('/a\"b\u000Ac\u007F');)"},
      {"/a\xE2\x80\xA8z\xE2\x80\xA9\\", R"(app.browseTo('/a\u2028z\u2029/');)"},
  };
  for (const auto& expected : cases) {
    EXPECT_EQ(ShowInLarsk(ostrel::ktl::gen::String<char>(expected.path)), -1);
  }
  std::vector<std::string> scripts;
  for (const auto& expected : cases) scripts.push_back(expected.script);
  // Nothing waits here, so each script must have arrived by the time its call returned.
  EXPECT_EQ(browser.scripts, scripts);
}

TEST_F(ShowInLarskTest, ABrowserThatIsNotRunningIsStartedAndStillGetsTheScript) {
  const std::filesystem::path peer = test::TemporaryHome() / "browser";
  // The peer program is looked up in the directory of this test's own executable and must be built
  // there.
  std::filesystem::copy(
      std::filesystem::canonical("/proc/self/exe").replace_filename("entry_browser_peer"), peer);
  // One that takes a while to open its endpoint, as a real browser does.
  const std::filesystem::path slow =
      test::MakeFile("slow-browser", "#!/bin/sh\nsleep 0.3\nexec \"" + peer.string() + "\"\n");
  // The script is started as a program, so it needs the execute permission.
  std::filesystem::permissions(slow, std::filesystem::perms::owner_all);
  Link("Larsk/1.0/en_US/alias", slow);
  // The call waits on the event loop's clock, which a display in memory moves on at once.
  platform::InstallDisplay(nullptr);

  EXPECT_EQ(ShowInLarsk(ostrel::ktl::gen::String<char>("/tmp/it's")), -1);
  const std::filesystem::path browsed = test::TemporaryHome() / "browsed";
  // The script reaches another process, so its trace is polled for, up to 1000 times 10 ms, about
  // 10 seconds. If it never appears, the comparison below fails.
  for (int i = 0; i < 1000 && !std::filesystem::exists(browsed); ++i) {
    std::this_thread::sleep_for(10ms);
  }
  EXPECT_EQ(test::ContentOf(browsed), R"(app.browseTo('/tmp/it\'s');)");
}

// No alias is linked here, so there is no browser to start, and the call mustn't spend time
// waiting for one.
TEST_F(ShowInLarskTest, WithoutABrowserTheCallReturnsAtOnce) {
  const auto start = std::chrono::steady_clock::now();
  EXPECT_EQ(ShowInLarsk(ostrel::ktl::gen::String<char>("/x")), -1);
  EXPECT_LT(std::chrono::steady_clock::now() - start, 1s);
}

}  // namespace
