#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "foundation/object/SCLObject.h"
#include "foundation/system/SCLGeometry.h"
#include "foundation/text/SCLWString.h"
#include "platform/Types.h"

class SCLIcon;
class SCLPixMap;
class SCLStream;
class SCLTitleBar;

// Text alignments of a title: the values that bevel buttons take.
inline constexpr int16_t kTitleAlignLeft = -2;
inline constexpr int16_t kTitleAlignCenter = 1;
inline constexpr int16_t kTitleAlignRight = -1;

// The icons of the bar's corner button, in the class library's resources.
inline constexpr int16_t kSortUpIconID = 10010;
inline constexpr int16_t kSortDownIconID = 10011;

// How a title asks for one of the two shared controls.
enum class SCLTitleButtonKind : int16_t {
  kTitle = 256,        // the first control, for a title
  kPressedSort = 512,  // the second, for the sort column while it is pressed
  kCorner = 129,       // the first, as the bar's corner button
};

// One column title of a column-header bar: the header cell above one column of a list view.
//
// It keeps the column's identity, geometry, what the user may do with it and its sort and hidden
// state; it draws itself, answers hits on its body and its edges, and reads and writes itself in
// object streams and as the compact column-state records that the bar keeps in the preferences.
//
// Titles draw either through two bevel controls that every title of the process shares (theme
// drawing, in force exactly while both exist) or as a grey bevel of their own (classic drawing).
class SCLTitle : public SCLObject {
  SCL_CLASS(SCLTitle, SCLObject);

 public:
  static constexpr int32_t kStreamVersion = 6;
  static constexpr int32_t kPlainStateVersion = 4;
  static constexpr int32_t kTaggedStateVersion = 4;

  // Tags of the tagged column-state record.
  static constexpr int32_t kTagEnd = 10;
  static constexpr int32_t kTagHidden = 16;
  static constexpr int32_t kTagHiddenPosition = 20;
  static constexpr int32_t kTagSortDirection = 25;
  static constexpr int32_t kTagSortColumn = 30;
  static constexpr int32_t kTagWidth = 35;

  // The width and minimum width at which a theme-drawn title shows no text.
  static constexpr int32_t kTextlessWidth = 24;
  // How wide the resize zones at either edge are.
  static constexpr int32_t kResizeZone = 8;
  // The sort arrow of a classic title: its wide row, its rows, its right inset.
  static constexpr int32_t kSortArrowWidth = 8;
  static constexpr int32_t kSortArrowHeight = 5;
  static constexpr int32_t kSortArrowInset = 7;
  static constexpr int32_t kIconSize = 16;

  // A record of a tagged column state that this version does not know, held to be written back.
  using PassedRecord = std::pair<int32_t, std::string>;

  SCLTitle();

  void Init() override;
  void Finalize() override;
  void Write(SCLObjStream& stream) override;
  void Read(SCLObjStream& stream) override;
  void AfterRead() override;

  virtual void Setup(SCLTitleBar* bar, const SCLWString& title, int32_t width, int16_t alignment,
                     int32_t column_data);
  // Forgets the run-time state and loads the icon again.
  virtual void ResetState();

  // Identity

  virtual void SetTitle(const SCLWString& title);
  virtual const SCLWString& GetTitle() const { return title_; }
  virtual void SetTitleBar(SCLTitleBar* bar) { title_bar_ = bar; }
  virtual SCLTitleBar* GetTitleBar() const { return title_bar_; }
  virtual void SetColumnID(int32_t id) { column_id_ = id; }
  virtual int32_t GetColumnID() const { return column_id_; }
  virtual void SetColumnData(int32_t data) { column_data_ = data; }
  virtual int32_t GetColumnData() const { return column_data_; }
  virtual void SetIconName(const SCLWString& name);
  virtual const SCLWString& GetIconName() const { return icon_name_; }
  virtual bool HasIcon() const;
  // 16 x 16 with an icon, else empty. Answers HasIcon.
  virtual bool GetIconSize(SCLSize& size) const;

  // Geometry

  // Relayouts the bar, and with `refresh` redraws it from this title's left edge at once.
  virtual void SetWidth(int32_t width, bool refresh);
  virtual int32_t GetWidth() const { return width_; }
  virtual void SetWidthKeepPrevious(int32_t width);
  virtual int32_t GetPreviousWidth() const { return previous_width_; }
  virtual void SetMinWidth(int32_t width) { min_width_ = width; }
  virtual int32_t GetMinWidth() const { return min_width_; }
  virtual void SetMargin(int32_t margin);
  virtual void StoreMargin(int32_t margin) { margin_ = margin; }
  virtual int32_t GetMargin() const { return margin_; }
  virtual void SetAlignment(int16_t alignment, bool redraw);
  virtual int16_t GetAlignment() const { return alignment_; }
  // Answers whether the alignment changed; only then is the gap taken.
  virtual bool SetAlignmentAndGap(int16_t alignment, int32_t gap);
  virtual void SetIconGap(int32_t gap) { icon_gap_ = gap; }
  virtual int32_t GetIconGap() const { return icon_gap_; }
  virtual void SetGrowsWithStep(bool grows) { grows_with_step_ = grows; }
  virtual bool GrowsWithStep() const { return grows_with_step_; }
  virtual void SetStepGrowth(int32_t growth) { step_growth_ = growth; }
  virtual int32_t GetStepGrowth() const { return step_growth_; }
  // A title that grows with the step gains its step growth per step, in width and minimum width.
  virtual void SetScaleStep(int32_t step);
  virtual void SetFrame(const SCLRect& frame);
  virtual const SCLRect& GetFrame() const { return frame_; }
  // Takes the running rectangle's place with this title's width, and moves the rectangle on.
  virtual void PlaceAt(SCLRect& running);
  virtual void UpdateTextRect();
  virtual void CalcTextRect(const SCLRect& frame, SCLRect& text_rect) const;
  const SCLRect& GetTextRect() const { return text_rect_; }
  // The room for the text: width - margin - 5.
  virtual int32_t GetTextSpace() const;
  virtual void SetFittedWidth(int32_t width) { fitted_width_ = width; }
  virtual int32_t GetFittedWidth() const { return fitted_width_; }
  int32_t GetScaleStep() const { return scale_step_; }

  // What the user may do

  virtual void SetResizable(bool resizable) { resizable_ = resizable; }
  virtual bool IsResizable() const { return resizable_; }
  virtual void SetMovable(bool movable) { movable_ = movable; }
  virtual bool IsMovable() const { return movable_; }
  virtual void SetSortable(bool sortable) { sortable_ = sortable; }
  virtual bool IsSortable() const { return sortable_; }
  virtual void SetHideable(bool hideable) { hideable_ = hideable; }
  virtual bool IsHideable() const { return hideable_; }

  // State

  virtual void SetSortColumn(bool sort_column, bool redraw);
  virtual bool IsSortColumn() const { return sort_column_; }
  virtual void SetSortDirection(bool direction) { sort_direction_ = direction; }
  virtual bool GetSortDirection() const { return sort_direction_; }
  virtual void SetSpareFlag(bool flag) { spare_flag_ = flag; }
  virtual bool GetSpareFlag() const { return spare_flag_; }
  virtual void SetPressed(bool pressed);
  bool IsPressed() const { return pressed_; }
  virtual void SetHidden(bool hidden, int32_t position) {
    hidden_ = hidden;
    hidden_position_ = position;
  }
  virtual bool IsHidden() const { return hidden_; }
  virtual int32_t GetHiddenPosition() const { return hidden_position_; }
  virtual void SetRefreshOnChange(bool refresh) { refresh_on_change_ = refresh; }
  virtual bool RefreshesOnChange() const { return refresh_on_change_; }
  virtual void SetShowsInPictureModes(bool shows) { shows_in_picture_modes_ = shows; }
  virtual bool ShowsInPictureModes() const { return shows_in_picture_modes_; }
  virtual void SetTransient(bool transient) { transient_ = transient; }
  virtual bool IsTransient() const { return transient_; }

  // Hits, in the bar's coordinates

  // Left and top edges are inside, right and bottom ones outside.
  virtual bool ContainsPoint(SCLPoint point) const;
  // `right` tells which edge was hit. The bar resizes the previous title for a left edge.
  virtual bool HitResizeEdge(SCLPoint point, bool& right) const;

  // Drawing

  virtual void Draw(bool immediate);
  virtual void Redraw();
  virtual void DrawTitleText(const SCLRect& rect, const SCLWString& text);
  virtual void InvertFrame();
  virtual void DrawThemeButton(bool pressed, bool focus);
  // Tracks a click in theme drawing, and sorts or reverses on a release inside.
  virtual void TrackClick(SCLPoint point);
  // A picture of the title, its outline moved to (0, 0), and its top-left corner on the screen.
  virtual void CreateDragImage(std::unique_ptr<SCLPixMap>& image, platform::RgnHandle& region,
                               platform::Point& offset);
  // The frame's outline in the window, which the caller owns.
  [[nodiscard]] virtual platform::RgnHandle GetFrameRegion();

  // Column-state records

  virtual void ReadPlainState(SCLStream& stream);
  virtual void WritePlainState(SCLStream& stream);
  // False when the record is cut short, before its end tag: then nothing of it is applied.
  virtual bool ReadTaggedState(SCLStream& stream);
  virtual void WriteTaggedState(SCLStream& stream);
  const std::vector<PassedRecord>& GetPassedRecords() const { return passed_records_; }

  // A column-state record as read, before it is applied. What it leaves out stays as it is.
  struct ColumnState {
    std::optional<bool> hidden;
    std::optional<int32_t> hidden_position;
    std::optional<bool> sort_direction;
    std::optional<int32_t> width;  // applied only to a resizable title
    std::optional<bool> sort_column;
    std::vector<PassedRecord> passed_records;
  };
  // These answer false for a record that is cut short or damaged.
  static bool ParsePlainState(SCLStream& stream, ColumnState& state);
  static bool ParseTaggedState(SCLStream& stream, ColumnState& state);
  virtual void ApplyState(const ColumnState& state);

  // Where the list view finds the sort arrow, from a title's right edge.
  static SCLPoint GetSortArrowOffset() { return {-7, -5}; }

  // The controls and icons that all titles share

  // Makes what is missing, in the hidden host window. Nothing without a bar.
  static void CreateSharedControls(SCLTitleBar* bar);
  static void DisposeSharedControls();
  static bool ThemeControlsAvailable();
  static platform::ControlRef ControlForKind(SCLTitleButtonKind kind);
  static platform::ControlRef ControlForKind(int16_t kind);
  // Whether the browser draws with the theme at all: the appearance level is above 0.
  static bool BrowserThemeDrawing();
  static void ConfigureSharedControl(SCLTitleButtonKind kind, const SCLRect& frame,
                                     SCLTitleBar* bar, const SCLWString& text,
                                     const SCLRect& text_rect, bool focus, int16_t alignment,
                                     int32_t margin, bool sort_column, bool pressed, bool direction,
                                     SCLIcon* icon, int32_t icon_offset);
  static void ShowSharedControl(SCLTitleBar* bar, bool immediate, platform::ControlRef control);
  static void HideSharedControls();
  static void DrawCornerButton(SCLTitleBar* bar, bool immediate, bool focus);
  static void TrackCornerButton(SCLPoint point, SCLTitleBar* bar);
  static void DrawEmptyHeader(const SCLRect& rect, SCLTitleBar* bar);
  static void DrawClassicBevel(const SCLRect& rect, bool dark, bool sorted, bool direction);

 private:
  static void SetBevelAlignments(platform::ControlRef control, int16_t alignment,
                                 const SCLRect& frame, bool has_text, const SCLRect& text_rect,
                                 int32_t inset, bool has_icon, int32_t icon_offset);
  static void SetBevelContentIcon(platform::ControlRef control, SCLIcon* icon);
  static void DrawSortArrow(const SCLRect& frame, bool direction);

  int32_t GetIconOffset() const;
  SCLRect GetArrowRect() const;
  // The width that a column state stores: without the scale steps' growth, at least the minimum.
  // It becomes the previous width.
  int32_t NormalizedWidth();

  bool hideable_ = true;
  bool hidden_ = false;
  int32_t hidden_position_ = -1;
  SCLTitleBar* title_bar_ = nullptr;
  SCLWString title_ = u"untitled";
  SCLWString icon_name_;
  int32_t column_data_ = 0;
  int16_t alignment_ = kTitleAlignLeft;
  int32_t column_id_ = -1;
  int32_t width_ = 50;
  int32_t min_width_ = 15;
  int32_t margin_ = 5;
  int32_t icon_gap_ = 6;
  int32_t step_growth_ = 0;
  bool sort_column_ = false;
  bool sortable_ = true;
  bool grows_with_step_ = false;
  bool movable_ = true;
  bool resizable_ = true;
  bool sort_direction_ = true;
  bool spare_flag_ = false;
  bool shows_in_picture_modes_ = false;
  SCLRect frame_;
  SCLRect text_rect_;

  // Run-time state, which ResetState forgets.
  int32_t previous_width_ = -1;
  int32_t scale_step_ = 1;
  int32_t fitted_width_ = -1;
  std::vector<PassedRecord> passed_records_;
  bool pressed_ = false;
  bool refresh_on_change_ = false;
  std::unique_ptr<SCLIcon> icon_;
  bool transient_ = false;

  // The title's text measured in a font, until the text or the font changes.
  struct TextMeasure {
    int16_t font_id = -1;
    int16_t size = -1;
    int16_t face = -1;
    float line_height = 0;
    float text_width = 0;

    bool operator==(const TextMeasure& other) const {
      return font_id == other.font_id && size == other.size && face == other.face;
    }
  };
  mutable TextMeasure measure_;
};
