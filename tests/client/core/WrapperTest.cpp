#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "client/core/QClient.h"
#include "support/client/StandInCore.h"

namespace ostrel::q {
namespace {

using standins::LiveObjectCount;
using testing::ElementsAre;

QString Text(const char* text) { return QString::NewString(text); }
std::string TextOf(const QString& string) { return string.GetString(); }
QURL URL(const char* text) { return QURL::NewURL8(GlobalSession(), text); }

QStatus StatusOf(int32_t severity, int32_t code, const char* subject) {
  QStatus status =
      QInternal::StatusNew(severity, Text("Test"), code, -code, Text("Text"), Text(""));
  QInternal::StatusAttachObject(status, Text(subject));
  return status;
}

class WrapperTest : public testing::Test {
 protected:
  test::BoundCore core;
};

TEST_F(WrapperTest, ReferenceTypesShareTheirObjectAndValueTypesCopyIt) {
  const QFileSpec spec(Text("/a"));
  QFileSpec shared = spec;
  shared.Assign(QFileSpec(Text("/b")));
  EXPECT_EQ(TextOf(spec.GetPathString()), "/b");

  const QString text = Text("one");
  QString copied = text;
  QString assigned;
  assigned = text;
  copied.Append(Text("!"));
  assigned.SetUniString(u"twö");
  EXPECT_EQ(TextOf(text) + TextOf(copied) + TextOf(assigned), "oneone!twö");

  QString borrowed(text.GetHandle());
  borrowed.SetString("filled");
  EXPECT_EQ(text, Text("filled"));
}

TEST_F(WrapperTest, SelfAssignmentKeepsTheOnlyReference) {
  QURL url = URL("http://host/a");
  QString text = Text("kept");
  const QCString* handle = text.GetHandle();
  url = std::as_const(url);
  text = std::as_const(text);
  EXPECT_EQ(TextOf(url.GetFileName()), "a");
  EXPECT_EQ(text.GetHandle(), handle);
}

TEST_F(WrapperTest, OnlyCopyingAnEmptyValueCallsTheCore) {
  standins::StartCallLog();
  {
    const QNode node;
    const QNode node_copy = node;
    const QStatus status;
    const QStatus status_copy = status;
    EXPECT_FALSE(node_copy || status_copy);
  }
  EXPECT_THAT(standins::TakeCallLog(), ElementsAre("QConcreteInterface.Copy"));
}

TEST_F(WrapperTest, EmptyWrappersAnswerEmptyResultsAndFailures) {
  EXPECT_FALSE(QStatus().IsSuccess());
  EXPECT_NE(QStatus().GetStatusCode(), 0);
  EXPECT_EQ(std::u16string(QString().GetUniString()), u"");
  EXPECT_FALSE(QURL().GetFileName());
  EXPECT_FALSE(QAsset().IsFolder());
  EXPECT_TRUE(QProject().CheckIn({}, Text(""), QFlags::New()).IsError());
  EXPECT_TRUE(QSession().MountProject({}).IsError());
}

TEST_F(WrapperTest, AnOutWrapperIsReplacedOrEmptiedEvenIfItIsTheCallsOwn) {
  QURL url = URL("http://host/a/b");
  const int objects = LiveObjectCount();
  EXPECT_TRUE(url.GetParentURL(url));
  EXPECT_EQ(TextOf(url.GetCompleteURL()), "http://host/a/");
  EXPECT_EQ(LiveObjectCount(), objects);

  EXPECT_FALSE(URL("http://host/").GetParentURL(url));
  EXPECT_FALSE(url);
}

TEST_F(WrapperTest, CastsAnswerOnlyTheTypesThatAnObjectHas) {
  const QURL url = URL("http://host/a");
  const auto any = CoreObjectCast<QConcrete>(url);
  EXPECT_EQ(CoreObjectCast<QURL>(any), url);
  EXPECT_FALSE(CoreObjectCast<QAsset>(any));
  EXPECT_FALSE(CoreObjectCast<QURL>(QNode()));
  EXPECT_FALSE(QString::New().AssignBase(any));
}

TEST_F(WrapperTest, ContainersKeepOrderAndCopiesAreIndependent) {
  QTypedContainer<QString> words;
  words.Add(Text("b"));
  words.AddOnce(Text("b"));
  words.AddOnce(Text("c"));
  words.InsertAt(0, Text("a"));
  const QTypedContainer<QString> copy = words;
  words.RemoveAt(1);
  words.RemoveAt(7);
  EXPECT_FALSE(words.Contains(Text("b")));
  EXPECT_FALSE(words.GetAt(2));

  std::string joined;
  for (const QString& word : copy) joined += TextOf(word);
  EXPECT_EQ(joined, "abc");

  const QContainerIterator<QString> iterator(words);
  words = {};
  EXPECT_EQ(TextOf(*iterator), "a");
}

TEST_F(WrapperTest, AMultiStatusCarriesItsItemsThroughAThrow) {
  QStatus all = QStatus::New();
  EXPECT_TRUE(all.IsSuccess());
  QInternal::StatusAddSubStatus(all, StatusOf(kQSeverityNote, kQStatusCodeSuccess, "fine.tif"));
  QInternal::StatusAddSubStatus(all, StatusOf(kQSeverityError, 7, "locked.tif"));
  try {
    throw all;
  } catch (const QStatus& status) {
    EXPECT_TRUE(status.IsMultiStatus() && status.IsError());
    EXPECT_EQ(status.GetStatusCode(), 50);
    EXPECT_TRUE(status.GetStatusForObject(Text("fine.tif")).IsSuccess());
    EXPECT_FALSE(status.GetStatusForObject(Text("other.tif")).IsSuccess());

    QTypedContainer<QStatus> items;
    status.GetMultiStatus(items);
    ASSERT_EQ(items.Size(), 2);
    QString name = QString::New();
    name.AssignBase(items.GetAt(1).GetAttachedObject());
    EXPECT_EQ(TextOf(name), "locked.tif");
    EXPECT_TRUE(items.GetAt(1).CheckStatusByGenerator(Text("Test"), -7));
  }
}

TEST_F(WrapperTest, URLsAreTakenApart) {
  // The text, and then its complete form, project, name and extension.
  const std::array<const char*, 5> cases[] = {
      {"HTTP://Host:3703/Spring/art/Café 1.tif", "http://host:3703/Spring/art/Caf%C3%A9%201.tif",
       "Spring", "Café 1.tif", "tif"},
      {"http://host/My%20Book/v1.2/", "http://host/My%20Book/v1.2/", "My Book", "v1.2", ""},
      {"http://host", "http://host/", "", "", ""},
      {"file://localhost/tmp/.100%", "file:///tmp/.100%25", "", ".100%", ""},
      {"file:///a%00b%41", "file:///a%2500bA", "", "a%00bA", ""},
      // A query or fragment is no part of the name; an escaped "?" or "#" is.
      {"http://host/proj/cover final.tif?x=1 2", "http://host/proj/cover%20final.tif?x=1%202",
       "proj", "cover final.tif", "tif"},
      {"http://host/proj/a%3Fb%23.tif#p?q=50%", "http://host/proj/a%3Fb%23.tif#p?q=50%", "proj",
       "a?b#.tif", "tif"},
      {"http://host/My%20Book/v1.2/?view=a/b.c", "http://host/My%20Book/v1.2/?view=a/b.c",
       "My Book", "v1.2", ""},
      {"http://Host?q=/x.tif", "http://host/?q=/x.tif", "", "", ""},
  };
  for (const auto& [text, complete, project, name, extension] : cases) {
    const QURL url = URL(text);
    EXPECT_EQ(TextOf(url.GetCompleteURL()), complete);
    EXPECT_EQ(TextOf(url.GetProjectName()), project) << text;
    EXPECT_EQ(TextOf(url.GetFileName()), name) << text;
    EXPECT_EQ(TextOf(url.GetFileExtension()), extension) << text;
    EXPECT_EQ(url, URL(complete));
  }
  QURL parent;
  EXPECT_TRUE(URL("http://host/proj/a.tif?up=/x/").GetParentURL(parent));
  EXPECT_EQ(parent, URL("http://host/proj/"));
  EXPECT_NE(URL("http://host/proj/a.tif?v=1"), URL("http://host/proj/a.tif?v=2"));
  EXPECT_FALSE(URL("no address"));
  EXPECT_FALSE(URL("://host/"));
}

TEST_F(WrapperTest, APathBecomesAURLAndComesBack) {
  const QURL url = GlobalSession().GetURL(Text("/no/größe #1%20.tif"));
  QString path = QString::New();
  EXPECT_TRUE(url.GetFilePath(path, false));
  EXPECT_EQ(TextOf(path), "/no/größe #1%20.tif");
  EXPECT_FALSE(URL("http://host/a").GetFilePath(path, false));

  QTypedContainer<QURL> trail;
  trail.Add(url);
  url.ExploreCanonicalPathURLs(trail);
  ASSERT_EQ(trail.Size(), 3);
  EXPECT_EQ(trail.GetAt(1), URL("file:///no/"));
}

TEST_F(WrapperTest, WhicheverCallFailsNothingLeaks) {
  int failures = 0;
  do {
    standins::FailNthCall(++failures);
    QTypedContainer<QURL> urls;
    GlobalSession().GetURL(Text("/a/b")).ExploreCanonicalPathURLs(urls);
    QStatus all = StatusOf(kQSeverityError, 3, "b");
    for (const QURL& url : QTypedContainer<QURL>(urls)) QInternal::StatusAttachObject(all, url);
    all.Assign(QInternal::StatusAddSubStatus(all, QStatus(all)));
  } while (!standins::IsFailurePending());
  EXPECT_GT(failures, 10);
}

}  // namespace
}  // namespace ostrel::q
