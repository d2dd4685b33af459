#include <fstream>
#include <string>

#include "app/documents/SCLDocument.h"
#include "foundation/system/SCLFailure.h"
#include "foundation/system/SCLFileAcc.h"
#include "support/TestFiles.h"
#include "support/toolkit/ToolkitTest.h"

namespace test {
namespace {

class Note : public SCLDocument {
 public:
  void WriteContent() override {
    std::ofstream(GetFileSpec()->GetFileSystemPath()) << word;
    if (is_disk_failing) SCLFailOSErr(platform::kParamErr);
  }

  std::string word;
  bool is_disk_failing = false;
};

class DocumentTest : public ToolkitTest {
 protected:
  // A document whose file holds "old", changed to "new".
  Note* OpenAndChange() {
    std::ofstream(PathTo("note")) << "old";
    auto file = SCLNew<SCLFileAcc>();
    file->SetPOSIXPath(std::filesystem::path(PathTo("note")).u16string());
    Note* note = new Note;
    note->Init();
    note->Open(std::move(file), {}, false);
    note->word = "new";
    note->SetModified(true);
    return note;
  }

  static std::string SavedWord() {
    std::string word;
    std::ifstream(PathTo("note")) >> word;
    return word;
  }
};

TEST_F(DocumentTest, ClosingOffersToSave) {
  Note* note = OpenAndChange();
  user.Presses(Key::kEscape);
  ASSERT_FALSE(note->Close());
  EXPECT_EQ(SavedWord(), "old");

  user.Presses(Key::kReturn);
  EXPECT_TRUE(note->Close());
  EXPECT_EQ(SavedWord(), "new");
  EXPECT_TRUE(SCLDocument::GetDocumentList().IsEmpty());
}

TEST_F(DocumentTest, AFailedSaveKeepsTheFileAndTheDocument) {
  Note* note = OpenAndChange();
  note->is_disk_failing = true;
  user.Presses(Key::kReturn).Presses(Key::kReturn);
  ASSERT_FALSE(note->Close());
  EXPECT_TRUE(note->IsModified());
  EXPECT_EQ(SavedWord(), "old");

  note->SetModified(false);
  EXPECT_TRUE(note->Close());
}

}  // namespace
}  // namespace test
