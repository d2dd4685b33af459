// The file-information pane: a list of label and value rows that describes the one node selected in
// a browser (a Workspace, a project, a folder or a file), with the main metadata of a file whose
// packet can be read, and a title above it that names the node or counts the selection.
//
// A layout gives it a browser view in a finder scroll view, with a header bar of two columns (the
// labels and the values) just above the scroll view, and a static text for the title. The header
// goes out of sight and the list moves up into its place; the label column widens to its labels.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "browser/SCLFinderViewHandler.h"
#include "client/core/QContainer.h"
#include "client/core/QNode.h"
#include "client/core/QURL.h"

template <typename String>
class TXMPMeta;

class CUIFileInfoHandler : public SCLFinderViewHandler {
  SCL_CLASS(CUIFileInfoHandler, SCLFinderViewHandler);

 public:
  using Nodes = ostrel::q::QTypedContainer<ostrel::q::QNode>;

  // What each row shows; the row's data says which.
  enum class Row : int32_t {
    kName = 1,
    kCreated,
    kModified,
    kSize,
    kType,
    kStatus,
    kVersion,
    kComment,
    kLocation,
    kTitle,
    kAuthor,
    kCredit,
    kCopyright,
    kKeywords,
    kDescription,
    kSeparator,
  };

  // The rows' data objects, which the rows borrow.
  class RowID : public SCLObject {
   public:
    Row row = Row::kSeparator;
  };

  using SCLFinderViewHandler::GetCellData;

  CUIFileInfoHandler();

  void Finalize() override;
  void Read(SCLObjStream& stream) override;
  void AfterRead() override;

  // Wiring for a pane that is built in code.
  void SetBrowserView(SCLFinderView* view);
  void SetTitleText(SCLControl* text) { title_text_ = text; }
  SCLControl* GetTitleText() const { return title_text_.get(); }

  virtual bool IsPaneVisible();
  // The pane describes these nodes from now on; it shows them at once while it is visible.
  virtual void SetNode(const ostrel::q::QNode& node);
  virtual void SetNodes(const Nodes& nodes);
  virtual void ResetRows();
  virtual void RebuildRows(bool keep);
  virtual void PopulateRows(SCLFinderObject* root);
  // Reads the packet again, and sets the title, the rows and the width of the label column.
  virtual void Refresh();

  // False without a parsed packet, and for a property that it lacks.
  bool GetXMPProperty(const char* schema, const char* path, std::string& value) const;
  // The pane follows a change of the file that it shows.
  void OnNodeChanged(const ostrel::q::QNode& node);
  void ClearXMP();
  void LoadXMP(const ostrel::q::QNode& node);
  bool IsPacketParsed() const { return packet_parsed_; }

  bool GetCellData(SCLFinderView* view, SCLFinderObject* object, int32_t column, SCLWString& text,
                   SCLFont*& font, SCLIcon*& icon) override;
  bool GetObjectHelpTagText(SCLFinderView* view, SCLFinderObject* object, int32_t column,
                            SCLWString& text) override;
  int32_t CompareObjects(SCLFinderView* view, SCLFinderObject* a, SCLFinderObject* b,
                         int32_t sort_column) override;
  bool LoadChildren(SCLFinderView* view, SCLFinderObject* container) override;
  bool HasObjectHelpTag(SCLFinderView* view, SCLFinderObject* object, SCLPoint point,
                        bool& suppress) override;

 private:
  void AppendRowsFor(const ostrel::q::QNode& node, SCLFinderObject* root, SCLSize size);
  void AppendRow(Row row, SCLFinderObject* root, SCLSize size);
  bool GetRowText(SCLFinderObject* object, int32_t column, SCLWString& text) const;
  SCLWString GetValue(Row row) const;
  void WidenLabelColumn();

  std::unique_ptr<TXMPMeta<std::string>> packet_;
  std::optional<ostrel::q::QURL> packet_url_;
  bool packet_parsed_ = false;
  Nodes nodes_;
  SCLWeakRef<SCLFinderView> browser_view_;
  SCLWeakRef<SCLControl> title_text_;
  std::array<RowID, 16> row_ids_;
};
