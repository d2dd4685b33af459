/*
 * Turns the YAML items of views into live view objects, and ties them together by name once they
 * stand. BuildView looks up a builder in a map that ViewClass objects fill, runs it, applies the
 * keys that views and controls share, and then recurses through BuildSubviews. Names gather in
 * objects_ during that walk, while targets and references are queued with Later, because they may
 * name an object further down the document. Finish runs the queue, so it has to come after the
 * last object is built and while the objects are still alive.
 */
#include "resource-compiler/Layout.h"

#include <algorithm>

#include "controls/cells/SCLButtonTypes.h"
#include "foundation/object/SCLCommands.h"
#include "foundation/streams/SCLReferences.h"
#include "graphics/basic-controls/SCLControl.h"
#include "graphics/draw/SCLFont.h"
#include "platform/draw/Theme.h"
#include "platform/system/Global.h"

namespace compiler {
namespace {

// ViewClass objects in other source files add to this map while static objects are being
// constructed, and C++ leaves the order between files open. So they reach it through a function
// and not through a variable of this file.
std::map<std::string, ViewClass::Builder>& Builders() {
  return platform::Global<std::map<std::string, ViewClass::Builder>, platform::kKeptWhileLoaded,
                          struct BuildersGlobal>();
}

SCLResizeMode ReadResizeMode(const Item& item) {
  using enum SCLResizeMode;
  return item.AsOneOf<SCLResizeMode>({{"fixed", kFixed},
                                      {"center", kCenter},
                                      {"move", kMove},
                                      {"grow", kGrow},
                                      {"scale", kScale}});
}

// BuildView calls this after the view's own builder, so what is set here replaces what the builder
// set.
void SetUpView(const Item& item, SCLView& view) {
  if (const auto id = item.Find("id")) view.SetID(id->AsCode());
  if (const auto tip = item.Find("tooltip")) view.SetToolTips(tip->AsText());
  if (const auto link = item.Find("same-width")) view.SetLinkValue(link->AsID());
  // The two modes are positional: "resize: [grow, fixed]" grows horizontally and stays fixed
  // vertically. A lone mode arrives as a list of one and is refused.
  if (const std::vector<Item> modes = item.List("resize"); !modes.empty()) {
    if (modes.size() != 2) modes[0].Fail("expected a horizontal and a vertical mode");
    view.SetResizeModes(ReadResizeMode(modes[0]), ReadResizeMode(modes[1]));
  }
  if (!item.Flag("white")) {
    view.SetThemeBackgroundBrush(platform::kThemeBrushDialogBackgroundActive);
  }
  if (item.Flag("hidden")) view.SetVisible(false);
}

// Views whose lines stand at the same place make one column: what pushes the line moves them all.
void AddLine(SCLView& parent, float x, const SCLRect& frame, bool for_right_aligned) {
  // This is a copy of the parent's lines, so neither a new line nor a stretched one counts until
  // SetLayoutLines hands the list back.
  std::vector<SCLLayoutLineInfo> lines = parent.GetLayoutLines();
  // The places are compared exactly, and lines of the two directions stay apart even at the same
  // x.
  const auto same = std::ranges::find_if(lines, [&](const SCLLayoutLineInfo& line) {
    return line.start.x == x && line.moves_horizontally == for_right_aligned;
  });
  if (same == lines.end()) {
    lines.push_back({{x, frame.y}, {x, frame.Bottom()}, for_right_aligned});
  } else {
    // The line stretches to cover both frames: one from 10 to 30 that meets a frame from 50 to 70
    // runs from 10 to 70, across the gap.
    same->start.y = std::min(same->start.y, frame.y);
    same->end.y = std::max(same->end.y, frame.Bottom());
  }
  parent.SetLayoutLines(std::move(lines));
}

// The line keeps clear of the margin that the view gets if it becomes the default button.
void AddLineLeftOf(const SCLRect& frame, SCLView& parent) {
  AddLine(parent, frame.x - kDefaultButtonMargin - 1, frame, /*for_right_aligned=*/true);
}

void AddLineRightOf(const SCLRect& frame, SCLView& parent) {
  AddLine(parent, frame.Right() + 1, frame, /*for_right_aligned=*/false);
}

std::string NamesOf(std::span<const SCLReference> references) {
  std::string names;
  for (const SCLReference& reference : references) {
    // Only a name after the first gets a comma, so "a" and "b" read as "a", "b" with the quotes
    // included.
    names += (names.empty() ? "\"" : ", \"") + std::string(reference.name) + "\"";
  }
  return names;
}

}  // namespace

SCLFont ReadFont(const std::optional<Item>& item) {
  struct Style {
    int16_t face = 0;
    int16_t size = 13;
  };
  constexpr int16_t kBold = 1;
  // What a style leaves out keeps the defaults above: "bold" is face 1 at size 13, and "small" is
  // face 0 at size 11. Without an item the result equals "regular".
  const Style style = item ? item->AsOneOf<Style>({{"regular", {}},
                                                   {"bold", {kBold}},
                                                   {"small", {0, 11}},
                                                   {"small-bold", {kBold, 11}},
                                                   {"title", {kBold, 15}}})
                           : Style();
  SCLFont font;
  font.Init(platform::kApplicationFont, style.face, style.size, platform::kSrcOr);
  return font;
}

// A class that is registered again under the same name replaces the earlier builder without a
// message.
ViewClass::ViewClass(const char* name, Builder build) { Builders()[name] = build; }

std::unique_ptr<SCLView> Layout::BuildView(const Item& item) {
  // "stored-as" picks the builder, while Layout::Make takes the name to write from "class". So an
  // item of an unlinked class that says "stored-as: SCLView" is built as an SCLView and written
  // under its own class name.
  const Item built_class = item.Find("stored-as").value_or(item["class"]);
  const auto builder = Builders().find(built_class.AsString());
  if (builder == Builders().end()) built_class.Fail("no such class of views");

  // The order matters: the builder initialises the view, the shared keys then adjust it, and the
  // children come last, when their parent is ready to take them.
  std::unique_ptr<SCLView> view = builder->second(item, *this);
  SetUpView(item, *view);
  if (auto* control = SCLCast<SCLControl>(view.get())) SetUpControl(item, *control);
  BuildSubviews(item, *view);
  return view;
}

void Layout::BuildSubviews(const Item& item, SCLView& parent) {
  for (const Item& child : item.List("views")) {
    // The parent takes over the child here, and the plain pointer is kept just to read its frame.
    // The flags stand in the child's item, but the line belongs to the parent, in whose
    // coordinates the frame is.
    const SCLView* view = parent.AddSubview(BuildView(child));
    if (child.Flag("pushes-left")) AddLineLeftOf(view->GetFrame(), parent);
    if (child.Flag("pushes-right")) AddLineRightOf(view->GetFrame(), parent);
  }
}

void Layout::SetUpControl(const Item& item, SCLControl& control) {
  control.SetFont(ReadFont(item.Find("font")));
  // A range borrows the reader for sizes: its first number travels as the width and becomes the
  // minimum, its second as the height and becomes the maximum.
  if (const auto range = item.Find("range")) {
    control.SetRange(range->AsSize().width, range->AsSize().height);
  }
  if (const auto value = item.Find("value")) control.SetFloatValue(value->AsNumber());
  if (item.Flag("selected")) control.SetSelected(true);
  if (!item.Flag("enabled", true)) control.SetEnabled(false);
  if (item.Flag("follows-target")) control.SetWantsIdle(true);
  if (const auto command = item.Find("command")) {
    control.SetCommand(command->AsCode());
    // The step keeps its own copy of the item but only a reference to the control, which therefore
    // has to outlive Finish.
    Later([this, item, &control] { control.SetTarget(FindTarget(item, control.GetCommand())); });
  }
}

// An explicit "target" wins. Otherwise the four commands listed here go to the object named
// "window" and the others to the one named "handler". If the layout has no object of that name,
// the command is routed.
SCLMessageHandler* Layout::FindTarget(const Item& item, OSType command) const {
  if (const auto target = item.Find("target")) return Resolve<SCLMessageHandler>(*target);
  const bool ends_window = command == kCommandOK || command == kCommandCancel ||
                           command == kCommandOther || command == kCommandHideWindow;
  const auto usual = objects_.find(ends_window ? "window" : "handler");
  return usual == objects_.end() ? kRoutedTarget : SCLCast<SCLMessageHandler>(usual->second);
}

void Layout::Name(const Item& name, SCLObject* object) {
  // The first holder keeps the name. "none" and "routed" are in the map from the start, so an item
  // can't claim them, whereas the public overload of Name overwrites.
  if (!objects_.emplace(name.AsString(), object).second) name.Fail("that name is taken");
}

// A null result means the name was "none" or was given to a null object. An unknown name doesn't
// return at all.
SCLObject* Layout::Look(const Item& name) const {
  const auto entry = objects_.find(name.AsString());
  if (entry == objects_.end()) name.Fail("nothing is named \"" + name.AsString() + "\"");
  return entry->second;
}

void Layout::ConnectReferences(const Item& item, const SCLObject& owner,
                               std::vector<SCLObject*>& references) const {
  const std::string class_name = owner.GetClassName();
  const std::optional<Item> given = item.Find("references");
  const SCLClassInfo* owner_class = SCLClassInfo::Find(class_name);
  if (!owner_class) {
    if (given) given->Fail("the class " + class_name + " is unknown, so what it reads is too");
    return;
  }
  const std::vector<SCLReference> declared = SCLReferenceList::Of(owner_class);
  // A class that declares references must be given them, even if they are all "none", while one
  // that declares nothing may leave the key out.
  if (!given) {
    if (!declared.empty()) {
      item.Fail(class_name + " reads " + NamesOf(declared) + ": give them as \"references\"");
    }
    return;
  }
  const std::vector<std::pair<Item, Item>> entries = given->AsEntries();
  for (const auto& [name, value] : entries) {
    // References are written in order and without their names, so position decides. The number
    // resolved so far is the index of the next one declared, and a right name in the wrong place
    // is refused too.
    const size_t index = references.size();
    if (index == declared.size()) {
      name.Fail(class_name + " reads no more than " + NamesOf(declared));
    }
    const SCLReference& wanted = declared[index];
    if (name.AsString() != wanted.name) {
      name.Fail(class_name + " reads \"" + wanted.name + "\" here, not \"" + name.AsString() +
                "\"");
    }
    SCLObject* object = Look(value);
    // "none" has no class to check and is stored as a null reference.
    if (object) {
      const SCLClassInfo* object_class = SCLClassInfo::Find(object->GetClassName());
      if (!object_class || !object_class->IsKindOf(wanted.class_info)) {
        value.Fail("\"" + name.AsString() + "\" must be of the class " +
                   wanted.class_info->GetName() + ", and " + object->GetClassName() + " is not");
      }
    }
    references.push_back(object);
  }
  if (references.size() < declared.size()) {
    // With three declared and one given, the message names the second and third.
    given->Fail(class_name + " also reads " +
                NamesOf(std::span(declared).subspan(references.size())));
  }
}

void Layout::Finish() {
  // The list is emptied before the first step runs, so a step that calls Later doesn't disturb
  // this loop. What it adds waits for another Finish.
  for (const std::function<void()>& step : std::exchange(later_, {})) step();
}

}  // namespace compiler
