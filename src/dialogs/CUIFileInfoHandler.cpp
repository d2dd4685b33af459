/*
 * Fills a two-column list with the properties of one node and, for a file outside the desktop
 * project, with values from its XMP packet. Handing in nodes leads to Refresh while the pane is
 * visible. Refresh loads the packet first, because the title's wording and the set of rows both
 * depend on whether it parsed, then rebuilds the rows and fits the label column. A row holds no
 * text, just a pointer to its entry in row_ids_; when the view asks for a cell, GetRowText turns
 * that entry into a label or value from nodes_ and packet_ as they stand then.
 */
#include "dialogs/CUIFileInfoHandler.h"

#include <exception>
#include <span>
#include <string>
#include <string_view>

#include "browser/SCLFinderObject.h"
#include "browser/SCLFinderView.h"
#include "browser/SCLTitle.h"
#include "browser/SCLTitleBar.h"
#include "client/core/QFile.h"
#include "client/core/QFlags.h"
#include "client/core/QFolder.h"
#include "client/core/QProject.h"
#include "client/core/QServer.h"
#include "client/core/QString.h"
#include "client/strings/LocalizedString.h"
#include "client/xmp/TXMPMeta.h"
#include "dialogs/ListWithoutHeader.h"
#include "foundation/localisation/Localize.h"
#include "foundation/object/SCLControlMsg.h"
#include "foundation/streams/SCLReferences.h"
#include "graphics/basic-controls/SCLControl.h"

using ostrel::q::CoreObjectCast;
using ostrel::q::QFile;
using ostrel::q::QNode;
using ostrel::q::QString;
using Row = CUIFileInfoHandler::Row;

SCL_DEFINE_CLASS(CUIFileInfoHandler);

namespace {

const SCLReferences<SCLFinderView, SCLControl> kReferences(CUIFileInfoHandler::GetClassInfo(),
                                                           {"browser view", "title text"});

// The core's numbers of the node properties that the rows show.
constexpr int32_t kPropertyStatus = 1;
constexpr int32_t kPropertySize = 2;
constexpr int32_t kPropertyVersion = 3;
constexpr int32_t kPropertyComment = 4;
constexpr int32_t kPropertyModified = 5;
constexpr int32_t kPropertyType = 6;
constexpr int32_t kPropertyLocation = 7;
constexpr int32_t kPropertyName = 13;
constexpr int32_t kPropertyCreated = 14;

// The core keeps a file that a pane describes ahead of others.
constexpr int32_t kFlagPriorityInterest = 1002;

constexpr OSType kRootType = FourCC("root");
constexpr int32_t kLabelColumn = 0;
constexpr int32_t kValueColumn = 1;

// A packet is UTF-8; the core's strings take it under this encoding.
constexpr int32_t kUTF8Encoding = 256;

// A nonzero property makes GetValue ask the node; zero sends it to the packet with schema and
// path. The keywords row is the exception, since GetValue builds the paths of its items itself.
struct RowText {
  Row row;
  const char16_t* label;
  int32_t property = 0;          // Of the node, for rows that show one.
  const char* schema = nullptr;  // Of the packet, for the others.
  const char* path = nullptr;
};

constexpr RowText kRows[] = {
    {Row::kName, u"$$$/generalStrings/FileInfoLabel/Name=Name", kPropertyName},
    {Row::kCreated, u"$$$/generalStrings/FileInfoLabel/Created=Created", kPropertyCreated},
    {Row::kModified, u"$$$/generalStrings/FileInfoLabel/Modified=Modified", kPropertyModified},
    {Row::kSize, u"$$$/generalStrings/FileInfoLabel/Size=Size", kPropertySize},
    {Row::kType, u"$$$/generalStrings/FileInfoLabel/Type=Type", kPropertyType},
    {Row::kStatus, u"$$$/generalStrings/FileInfoLabel/Status=Status", kPropertyStatus},
    {Row::kVersion, u"$$$/generalStrings/FileInfoLabel/Version=Version", kPropertyVersion},
    {Row::kComment, u"$$$/generalStrings/FileInfoLabel/Comment=Comment", kPropertyComment},
    {Row::kLocation, u"$$$/generalStrings/FileInfoLabel/Location=Location", kPropertyLocation},
    {Row::kTitle, u"$$$/generalStrings/FileInfoLabel/Title=Title", 0, kXMPSchemaDublinCore,
     "title/*[@xml:lang='x-default']"},
    {Row::kAuthor, u"$$$/generalStrings/FileInfoLabel/Author=Author", 0, kXMPSchemaDublinCore,
     "creator/*[1]"},
    {Row::kCredit, u"$$$/generalStrings/FileInfoLabel/Credit=Credit", 0, kXMPSchemaImageEditor,
     "Credit"},
    {Row::kCopyright, u"$$$/generalStrings/FileInfoLabel/Copyright=Copyright", 0,
     kXMPSchemaDublinCore, "rights/*[1]"},
    {Row::kKeywords, u"$$$/generalStrings/FileInfoLabel/Keywords=Keywords", 0, kXMPSchemaDublinCore,
     "subject"},
    {Row::kDescription, u"$$$/generalStrings/FileInfoLabel/Description=Description", 0,
     kXMPSchemaDublinCore, "description/*[@xml:lang='x-default']"},
};

// Searches by row, so the order of kRows doesn't matter. kSeparator has no entry there: the null
// it gets here is what leaves the separator row blank.
const RowText* FindRow(Row row) {
  for (const RowText& text : kRows) {
    if (text.row == row) return &text;
  }
  return nullptr;
}

// The rows of each kind of node, top to bottom.
constexpr Row kDesktopFileRows[] = {Row::kName, Row::kCreated, Row::kModified,
                                    Row::kSize, Row::kStatus,  Row::kLocation};
constexpr Row kFileRows[] = {Row::kName,   Row::kCreated, Row::kModified, Row::kSize,    Row::kType,
                             Row::kStatus, Row::kVersion, Row::kComment,  Row::kLocation};
// Stands below kFileRows when the packet parsed; the leading separator makes an empty line between
// the two groups.
constexpr Row kMetadataRows[] = {Row::kSeparator, Row::kTitle,    Row::kDescription, Row::kAuthor,
                                 Row::kCredit,    Row::kKeywords, Row::kCopyright};
constexpr Row kFolderRows[] = {Row::kName, Row::kCreated, Row::kModified, Row::kLocation};
constexpr Row kProjectRows[] = {Row::kName, Row::kStatus, Row::kComment, Row::kType,
                                Row::kLocation};
constexpr Row kServerRows[] = {Row::kName, Row::kStatus, Row::kVersion, Row::kLocation};

constexpr char16_t kMetadataTitle[] =
    u"$$$/generalStrings/FileInfoLabel/Metadata=Metadata for #{quot}${1}#{quot}";
constexpr char16_t kPropertiesTitle[] =
    u"$$$/generalStrings/FileInfoLabel/Properties=Properties for #{quot}${1}#{quot}";
// A translation places the count with ${1}; one without it follows the count, as the title
// once read.
constexpr char16_t kMultipleTitle[] =
    u"$$$/generalStrings/FileInfoLabel/InfoMultiple=${1} items selected";
constexpr std::u16string_view kCountPlaceholder = u"${1}";

constexpr char kKeywordSeparator[] = ", ";

// The node serves as its own context in the query. A refused property and a null string both come
// back as an empty string, which callers treat as nothing to show.
SCLWString PropertyText(const QNode& node, int32_t property) {
  QString value = QString::New();
  if (!node.GetPropertyString(node, property, value)) return {};
  const char16_t* text = value.GetUniString();
  return text ? SCLWString(std::u16string_view(text)) : SCLWString();
}

SCLWString Localized(const char16_t* text) { return LocalizeZString(SCLWString(text)); }

std::string KeywordPath(int32_t index) { return "subject/*[" + std::to_string(index) + "]"; }

}  // namespace

CUIFileInfoHandler::CUIFileInfoHandler() {
  // Entry i stands for the row numbered i + 1: row_ids_[0] is kName (1) and row_ids_[15] is
  // kSeparator (16). AppendRow indexes with the same offset, so a new Row value also needs a
  // larger array, or its index runs past the end.
  for (size_t i = 0; i < row_ids_.size(); ++i) row_ids_[i].row = static_cast<Row>(i + 1);
}

void CUIFileInfoHandler::Finalize() {
  ClearXMP();
  nodes_.RemoveAll();
  Inherited::Finalize();
}

void CUIFileInfoHandler::Read(SCLObjStream& stream) {
  Inherited::Read(stream);
  kReferences.Read(stream, browser_view_, title_text_);
  // The packet isn't part of the stream, so a pane that is read starts without one until LoadXMP
  // runs.
  packet_.reset();
  packet_url_.reset();
  packet_parsed_ = false;
}

void CUIFileInfoHandler::AfterRead() {
  Inherited::AfterRead();
  // Passes the view that Read has just wired through the setter, so that a pane from a layout
  // loses its column header like one built in code.
  SetBrowserView(browser_view_.get());
}

void CUIFileInfoHandler::SetBrowserView(SCLFinderView* view) {
  browser_view_ = view;
  if (view) HideColumnHeader(*view);
}

bool CUIFileInfoHandler::IsPaneVisible() { return browser_view_ && browser_view_->IsVisible(); }

void CUIFileInfoHandler::SetNode(const QNode& node) {
  nodes_.RemoveAll();
  nodes_.Add(node);
  // A hidden pane just keeps the node. Nothing is queued for later, so showing the pane afterwards
  // takes a Refresh of its own to bring the rows up to date.
  if (IsPaneVisible()) Refresh();
}

void CUIFileInfoHandler::SetNodes(const Nodes& nodes) {
  nodes_ = nodes;
  if (IsPaneVisible()) Refresh();
}

void CUIFileInfoHandler::ResetRows() { RebuildRows(false); }

void CUIFileInfoHandler::RebuildRows(bool keep) {
  SCLFinderView* view = browser_view_.get();
  // With keep set, the rows that are there stay untouched.
  if (keep || !view) return;
  const SCLSize size = view->GetDefaultItemSize();
  auto* root = new SCLFinderObject;
  root->InitItem(nullptr, nullptr, true, &size, true, false, true, 0, false, false);
  root->SetObjectType(kRootType);
  root->SetOwnsData(true);
  root->SetSorted(false);
  if (SCLFinderObject* old = view->GetTopmostObject()) {
    // The view lets go of the old root before its rows are freed, so that it never holds a pointer
    // to deleted objects.
    view->InstallRootObject(nullptr);
    old->DeleteChildren();
    delete old;
  }
  PopulateRows(root);
  view->ScrollToOrigin(false);
}

void CUIFileInfoHandler::PopulateRows(SCLFinderObject* root) {
  SCLFinderView* view = browser_view_.get();
  if (!view) return;
  // Only a single node gets rows. With none or several the root goes in empty, which clears the
  // rows of the selection before.
  if (nodes_.Size() == 1) AppendRowsFor(nodes_.GetAt(0), root, view->GetDefaultItemSize());
  // The rows stand before the root is shown, so that one layout places them all.
  root->SetChildrenLoaded(true);
  view->InstallRootObject(root);
}

void CUIFileInfoHandler::AppendRowsFor(const QNode& node, SCLFinderObject* root, SCLSize size) {
  const auto append = [&](std::span<const Row> rows) {
    for (const Row row : rows) AppendRow(row, root, size);
  };
  // Each cast gives null for a node of another kind, so a node gets just the lists that match it.
  // A file without a project takes the same branch as one in a project that isn't the desktop's.
  // With a parsed packet it shows 9 + 7 = 16 rows, while a desktop file shows 6 and no metadata.
  if (const QFile file = CoreObjectCast<QFile>(node)) {
    const ostrel::q::QProject project = node.GetProject();
    if (project && project.IsDesktopProject()) {
      append(kDesktopFileRows);
    } else {
      node.PriorityInterest(ostrel::q::QFlags::New1(kFlagPriorityInterest));
      append(kFileRows);
      // The flag must already describe this node, which is why Refresh calls LoadXMP before
      // ResetRows.
      if (packet_parsed_) append(kMetadataRows);
    }
  }
  if (CoreObjectCast<ostrel::q::QFolder>(node)) append(kFolderRows);
  if (CoreObjectCast<ostrel::q::QProject>(node)) append(kProjectRows);
  if (CoreObjectCast<ostrel::q::QServer>(node)) append(kServerRows);
}

void CUIFileInfoHandler::AppendRow(Row row, SCLFinderObject* root, SCLSize size) {
  auto* item = new SCLFinderObject;
  item->InitItem(&row_ids_[static_cast<size_t>(row) - 1], root, false, &size, true, false, true, 0,
                 false, false);
  // The data is an element of row_ids_, a member of this handler, so deleting a row must not free
  // it. It also means that the handler has to outlive its rows.
  item->SetOwnsData(false);
}

void CUIFileInfoHandler::Refresh() {
  SCLWString title;
  if (nodes_.Size() == 1) {
    const QNode node = nodes_.GetAt(0);
    LoadXMP(node);
    const SCLWString name = PropertyText(node, kPropertyName);
    // A node without a name leaves the title empty rather than showing quotation marks around
    // nothing.
    if (!name.IsEmpty()) {
      const SCLWString pattern = Localized(packet_parsed_ ? kMetadataTitle : kPropertiesTitle);
      title = SCLWString(ReplacePlaceholders(pattern.View(), name.View()));
    }
  } else if (nodes_.Size() > 1) {
    const SCLWString pattern = Localized(kMultipleTitle);
    const std::u16string count = ToDecimalString(nodes_.Size());
    // With three nodes, "${1} items selected" becomes "3 items selected". A pattern without the
    // placeholder gets the count directly in front, so it must bring its own leading space.
    title = SCLWString(pattern.View().find(kCountPlaceholder) == std::u16string_view::npos
                           ? count + std::u16string(pattern.View())
                           : ReplacePlaceholders(pattern.View(), count));
  }
  if (title_text_) title_text_->SetText(title);
  ResetRows();
  // The fit is asked for once the new rows are installed, since their labels are what the column
  // has to hold.
  WidenLabelColumn();
}

void CUIFileInfoHandler::WidenLabelColumn() {
  SCLFinderView* view = browser_view_.get();
  if (!view) return;
  // The sender number works both ways: it carries the column out and the fitting width back.
  SCLControlMsg message(SCLSender::Number(kLabelColumn), kCommandFinderColumnFitQuery);
  if (!message.Send(view)) return;
  const int32_t width = message.GetSenderNumber();
  SCLTitleBar* bar = view->GetTitleBar();
  SCLTitle* title = bar ? bar->TitleAt(0) : nullptr;
  // The column grows but doesn't shrink: an answer of 80 widens a column of 60 and leaves one of
  // 100 alone.
  if (title && title->GetWidth() < width) title->SetWidth(width, true);
}

void CUIFileInfoHandler::OnNodeChanged(const QNode& node) {
  // LoadXMP sets packet_url_ for files only, so a change to a folder, project or server that the
  // pane shows is ignored here.
  if (!IsPaneVisible() || !packet_url_ || !node) return;
  if (node.GetURL() == *packet_url_) Refresh();
}

void CUIFileInfoHandler::ClearXMP() {
  packet_.reset();
  packet_url_.reset();
  packet_parsed_ = false;
}

void CUIFileInfoHandler::LoadXMP(const QNode& node) {
  ClearXMP();
  const QFile file = CoreObjectCast<QFile>(node);
  if (!file) return;
  // Recorded before the packet is requested. If the file has no packet to give, the method returns
  // with the URL in place, and a later change of that file still matches in OnNodeChanged.
  packet_url_ = node.GetURL();
  const char* bytes = nullptr;
  int32_t length = 0;
  if (!file.GetXMP(bytes, length) || !bytes || length < 0) return;
  try {
    packet_ = std::make_unique<TXMPMeta<std::string>>();
    // The parser throws on malformed XMP, so the flag is raised only after it returns; on a throw
    // ClearXMP leaves no half-filled packet behind. Option 0 tells the parser that this buffer is
    // the whole packet.
    packet_->ParseFromBuffer(bytes, static_cast<size_t>(length), 0);
    packet_parsed_ = true;
  } catch (const XMP_Error&) {
    ClearXMP();
  } catch (const std::exception&) {
    ClearXMP();
  }
}

bool CUIFileInfoHandler::GetXMPProperty(const char* schema, const char* path,
                                        std::string& value) const {
  if (!packet_ || !packet_parsed_) return false;
  // The toolkit reports a bad schema or path by throwing. Here that counts as a missing property,
  // so a cell being drawn stays empty instead of passing the exception on to the view.
  try {
    return packet_->GetProperty(schema, path, &value);
  } catch (const XMP_Error&) {
    return false;
  } catch (const std::exception&) {
    return false;
  }
}

SCLWString CUIFileInfoHandler::GetValue(Row row) const {
  const RowText* text = FindRow(row);
  if (!text) return {};
  // Takes the first node without checking that there is one; GetRowText has already made sure of
  // exactly one.
  if (text->property) return PropertyText(nodes_.GetAt(0), text->property);
  std::string value;
  if (row == Row::kKeywords) {
    if (!GetXMPProperty(text->schema, KeywordPath(1).c_str(), value)) return {};
    std::string more;
    // Stops at the first index that the packet lacks. For the keywords sky and sea, index 1 gives
    // "sky", index 2 makes it "sky, sea" and index 3 ends the loop.
    for (int32_t index = 2; GetXMPProperty(text->schema, KeywordPath(index).c_str(), more);
         ++index) {
      value.append(kKeywordSeparator).append(more);
      more.clear();
    }
  } else if (!GetXMPProperty(text->schema, text->path, value)) {
    return {};
  }
  // The core's strings are where the packet's text changes hands, as everywhere else.
  QString converted = QString::New();
  converted.SetString(value.c_str(), kUTF8Encoding);
  const char16_t* units = converted.GetUniString();
  return units ? SCLWString(std::u16string_view(units)) : SCLWString();
}

bool CUIFileInfoHandler::GetRowText(SCLFinderObject* object, int32_t column,
                                    SCLWString& text) const {
  // Rows describe a single node, so with any other number there is no text, even for a row still
  // on screen.
  if (nodes_.Size() != 1 || !object) return false;
  const auto* id = static_cast<const RowID*>(object->GetData());
  const RowText* row = id ? FindRow(id->row) : nullptr;
  if (!row) return false;
  if (column == kLabelColumn) {
    text = Localized(row->label);
  } else if (column == kValueColumn) {
    text = GetValue(row->row);
  } else {
    return false;
  }
  // An empty text counts as no answer, so a property without a value gives neither cell text nor a
  // help tag.
  return !text.IsEmpty();
}

bool CUIFileInfoHandler::GetCellData(SCLFinderView*, SCLFinderObject* object, int32_t column,
                                     SCLWString& text, SCLFont*&, SCLIcon*&) {
  return GetRowText(object, column, text);
}

bool CUIFileInfoHandler::GetObjectHelpTagText(SCLFinderView*, SCLFinderObject* object,
                                              int32_t column, SCLWString& text) {
  return GetRowText(object, column, text);
}

int32_t CUIFileInfoHandler::CompareObjects(SCLFinderView*, SCLFinderObject*, SCLFinderObject*,
                                           int32_t) {
  // Ranks all rows equal, so that comparing them gives no reason to leave the order of the row
  // tables.
  return 0;
}

// PopulateRows has already added every row and marked the root as loaded, so nothing is left to
// fetch.
bool CUIFileInfoHandler::LoadChildren(SCLFinderView*, SCLFinderObject*) { return false; }

bool CUIFileInfoHandler::HasObjectHelpTag(SCLFinderView*, SCLFinderObject*, SCLPoint, bool&) {
  // Says yes for every row; whether there is any text to show is settled in GetObjectHelpTagText.
  return true;
}
