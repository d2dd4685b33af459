// Object descriptions: the real objects are built, and stored through their own Write.
#include "app/application/SCLApplication.h"
#include "app/application/SCLModule.h"
#include "app/windows/SCLWindow.h"
#include "browser/SCLFinderViewHandler.h"
#include "controls/cells/SCLButton.h"
#include "controls/cells/SCLRadioList.h"
#include "controls/menus/SCLFontMenu.h"
#include "controls/menus/SCLMenu.h"
#include "controls/menus/SCLWebColorMenu.h"
#include "controls/menus/SCLWindowMenu.h"
#include "foundation/localisation/SCLZStringDict.h"
#include "platform/draw/Theme.h"
#include "resource-compiler/Compile.h"
#include "resource-compiler/Layout.h"

namespace compiler {
namespace {

// The upper size limit of every window, which the layout cannot change.
constexpr SCLSize kLargestWindow = {10000, 10000};
// Where a window is created if its layout gives no position. Automatic placement is then switched
// on as well.
constexpr SCLPoint kUsualOrigin = {100, 100};

// Adds up the flags of all the words, starting from the standard kind. A single word does as well
// as a list, and no "kind" at all gives a standard window.
SCLWindowKind ReadKind(const Item& item) {
  SCLWindowKind kind = kWindowKindStandard;
  for (const Item& word : item.List("kind")) {
    kind |= word.AsOneOf<SCLWindowKind>({{"document", kWindowKindStandard},
                                         {"dialog", kWindowKindMovableDialog},
                                         {"closeable", kWindowKindCloseBox},
                                         {"resizable", kWindowKindResizable},
                                         {"zoomable", kWindowKindZoomBox}});
  }
  return kind;
}

// Runs as a deferred step of BuildWindow, because it looks up buttons and views by name and these
// must have been made and named before.
void ConnectKeys(const Item& item, const Layout& layout, SCLWindow& window) {
  for (const Item& option : item.List("keys")) {
    // Adds to the options that the window already has, so several words can be combined.
    window.SetKeyOptions(
        window.GetKeyOptions() |
        option.AsOneOf<uint32_t>({{"return-ends", SCLWindow::kReturnEndsModal},
                                  {"escape-cancels", SCLWindow::kEscapeCancelsModal}}));
  }
  if (const auto name = item.Find("default")) {
    window.SetDialogButton(layout.Resolve<SCLButton>(*name), SCLDialogButton::kDefault);
  }
  if (const auto name = item.Find("cancel")) {
    window.SetDialogButton(layout.Resolve<SCLButton>(*name), SCLDialogButton::kCancel);
  }
  if (const auto name = item.Find("key-target")) {
    window.SetKeyTarget(layout.Resolve<SCLMessageHandler>(*name));
  }
  if (const auto command = item.Find("key-command")) window.SetKeyCommand(command->AsCode());

  // Tab follows the previous links, so each view goes in front of the one before it.
  SCLMessageHandler* earlier = nullptr;
  for (const Item& name : item.List("focus")) {
    auto* view = layout.Resolve<SCLMessageHandler>(name);
    // The name is what fails here, so the message points to that entry of the list.
    if (!view) name.Fail("expected a view");
    view->InsertInFocusChain(earlier);
    // The first view has nothing before it and also gets the key focus. With "focus: [user,
    // password]", user is inserted with null and focused, then password is inserted with user, and
    // the focus stays where it is.
    if (!std::exchange(earlier, view)) window.SetKeyFocus(view);
  }
}

// Builds the window and its views at once, but leaves what refers to other objects by name to a
// deferred step. The caller must keep both the window and the layout alive until Finish has run.
std::unique_ptr<SCLWindow> BuildWindow(const Item& item, Layout& layout) {
  auto window = layout.Make<SCLWindow>(item);
  const SCLSize size = item["size"].AsSize();
  const std::optional<Item> position = item.Find("position");
  // AsSize serves here only to read a pair of numbers: its width is the horizontal position and
  // its height the vertical one.
  const SCLPoint origin =
      position ? SCLPoint{position->AsSize().width, position->AsSize().height} : kUsualOrigin;
  window->Create({origin.x, origin.y, size.width, size.height}, "", false, ReadKind(item),
                 item.Flag("floating") ? SCLWindowLayer::kFloating : SCLWindowLayer::kDocument);
  window->SetTitle(item["title"].AsText());
  window->SetInitiallyVisible(item.Flag("visible"));
  // A position given in the layout is kept, and only a window without one is placed automatically.
  window->SetAutoPlacement(!position, /*upper_third=*/true);
  const std::optional<Item> minimum = item.Find("minimum-size");
  // Without a minimum of its own, the window cannot be made smaller than it was laid out.
  window->SetSizeLimits(minimum ? minimum->AsSize() : size, kLargestWindow);
  if (const auto id = item.Find("id")) window->SetID(id->AsCode());
  if (const auto key = item.Find("remembered-as")) window->SetName(key->AsString());

  window->GetRootView()->SetThemeBackgroundBrush(platform::kThemeBrushDialogBackgroundActive);
  layout.BuildSubviews(item, *window->GetRootView());
  // The item is copied, since the caller's list of items is gone when this runs. The window is
  // captured as the object itself and not through the local pointer, which is moved out on return.
  layout.Later([item, &layout, &built = *window] {
    // The main handler is made after all the windows, so its name cannot be resolved any earlier.
    if (const auto name = item.Find("handler")) {
      built.SetHandler(layout.Resolve<SCLMessageHandler>(*name));
    }
    ConnectKeys(item, layout, built);
  });
  return window;
}

// Gives a menu item or a radio list its "command" and "target".
template <typename Sender>
void ConnectCommand(const Item& item, Layout& layout, Sender& sender) {
  const std::optional<Item> command = item.Find("command");
  if (!command) return;
  // The command is known now, but its target may not have been made yet. The deferred step hands
  // the command to FindTarget, so it has to be set first.
  sender.SetCommand(command->AsCode());
  layout.Later(
      [item, &layout, &sender] { sender.SetTarget(layout.FindTarget(item, sender.GetCommand())); });
}

// Used for the items of ordinary menus and of the Window menu alike. The menu takes over the item
// that this returns, while the deferred steps keep a reference to it.
std::unique_ptr<SCLMenuItem> BuildMenuItem(const Item& item, Layout& layout) {
  auto built = layout.Make<SCLMenuItem>(item);
  built->InitWithText(item["text"].AsText());
  if (const auto id = item.Find("id")) built->SetID(id->AsCode());
  if (const auto key = item.Find("key")) {
    // The size counts bytes of UTF-8, so an accented letter, which takes two, is refused like a
    // longer word.
    if (key->AsString().size() != 1) key->Fail("expected one character");
    built->SetCommandKey(key->AsString()[0]);
  }
  if (item.Flag("selected")) built->SetMark(platform::kCheckMark);
  // An item is enabled unless the layout says "enabled: false".
  if (!item.Flag("enabled", true)) built->SetEnabled(false);
  ConnectCommand(item, layout, *built);
  layout.Later([item, &layout, &parent = *built] {
    // Deferred because the submenu may stand further down in "menus" than the item that opens it.
    if (const auto name = item.Find("submenu")) parent.SetSubmenu(layout.Resolve<SCLMenu>(*name));
  });
  return built;
}

// The shared Font menu, with its three submenus.
std::unique_ptr<SCLMenu> BuildFontMenu(const Item& item, Layout& layout) {
  auto menu = layout.Make<SCLFontMenu>(item);
  menu->Init();
  return menu;
}

std::unique_ptr<SCLMenu> BuildWebColorMenu(const Item& item, Layout& layout) {
  auto menu = layout.Make<SCLWebColorMenu>(item);
  const std::optional<Item> title = item.Find("title");
  menu->InitWithTitle(title ? title->AsText() : SCLWString());
  // The flag follows whether "title" is there at all, not what it says: an empty title in the
  // layout still sets it.
  menu->SetOptionFlag(title.has_value());
  // Without "colors" the menu keeps the set that it starts with.
  if (const auto colors = item.Find("colors")) {
    menu->SetColorSet(colors->AsOneOf<OSType>({{"web", kColorSetWeb}, {"named", kColorSetNamed}}));
  }
  ConnectCommand(item, layout, *menu);
  return menu;
}

// The shared Window menu: its own items, and below them what the program has open.
std::unique_ptr<SCLMenu> BuildWindowMenu(const Item& item, Layout& layout) {
  auto menu = layout.Make<SCLWindowMenu>(item);
  menu->Init();
  // Comes after Init, so that a title from the layout replaces whatever Init has set. Without one,
  // that is left as it is.
  if (const auto title = item.Find("title")) menu->InitWithTitle(title->AsText());
  menu->SetOptionFlag(item.Find("title").has_value());
  if (const auto id = item.Find("id")) menu->SetID(id->AsCode());
  for (const Item& entry : item.List("items")) menu->AddItem(BuildMenuItem(entry, layout));
  return menu;
}

std::unique_ptr<SCLMenu> BuildMenu(const Item& item, Layout& layout) {
  if (const auto kind = item.Find("kind")) {
    // Picks the function that builds the kind. A special menu then reads only the keys that its
    // own function asks for: "items", for example, counts for the Window menu but not for the Font
    // menu. A word that is not in the table is an error at its line.
    const auto build = kind->AsOneOf<std::unique_ptr<SCLMenu> (*)(const Item&, Layout&)>(
        {{"font", &BuildFontMenu},
         {"web-color", &BuildWebColorMenu},
         {"window", &BuildWindowMenu}});
    return build(item, layout);
  }
  auto menu = layout.Make<SCLMenu>(item);
  const std::optional<Item> title = item.Find("title");
  menu->InitWithTitle(title ? title->AsText() : SCLWString());
  menu->SetOptionFlag(title.has_value());
  if (const auto id = item.Find("id")) menu->SetID(id->AsCode());
  for (const Item& entry : item.List("items")) menu->AddItem(BuildMenuItem(entry, layout));
  return menu;
}

// Builds the list without its buttons, which are views of a window and are found by name in the
// deferred step.
std::unique_ptr<SCLRadioList> BuildRadioList(const Item& item, Layout& layout) {
  auto list = layout.Make<SCLRadioList>(item);
  list->Init();
  ConnectCommand(item, layout, *list);
  layout.Later([item, &layout, &built = *list] {
    for (const Item& name : item.List("buttons")) {
      auto* button = layout.Resolve<SCLControl>(name);
      if (!button) name.Fail("expected a button");
      // Every button reports to the list with the same command, and the list is what sends the
      // layout's command to the layout's target. The order in "buttons" is the order in the list.
      button->SetTarget(&built);
      button->SetCommand(kCommandRadioButton);
      built.GetButtons().Add(button);
    }
  });
  return list;
}

// A handler besides the main one, which a view or another handler names. One that answers a browser
// view is stored as such, so that the view's handler reads the record of its base.
std::unique_ptr<SCLMessageHandler> BuildHandler(const Item& item, Layout& layout) {
  // "stored-as" decides before "class" does. The class is looked up in either case, so a handler
  // without one fails even if it has "stored-as".
  const bool of_browser =
      item.Find("stored-as").value_or(item["class"]).AsString() == "SCLFinderViewHandler";
  std::unique_ptr<SCLMessageHandler> handler;
  if (of_browser) {
    handler = layout.Make<SCLFinderViewHandler>(item);
  } else {
    handler = layout.Make<SCLMessageHandler>(item);
  }
  // Called through the base class, so both kinds of handler are initialised in the same place.
  handler->Init();
  return handler;
}

// Everything in a description but its first object.
class Contents {
 public:
  // Builds everything the document lists and settles which object is the main one. References
  // between the objects are still open afterwards: the caller adds its own first object, calls
  // layout.Finish() to connect them all, and only then calls Store.
  Contents(const Item& document, const SCLWString& key_start) {
    // This is state outside the object, and each document replaces what the one before it left. It
    // is set before anything is built.
    SCLZStringDict::GetNamespace() = key_start;
    std::vector<Item> windows = document.List("window");
    // The alert goes behind the windows, so it becomes the main window only in a document that has
    // no other.
    if (const auto alert = document.Find("alert")) windows.push_back(LayOutAlert(*alert));
    for (const Item& item : windows) {
      windows_.Add(BuildWindow(item, layout));
      // Only the first window gets the name "window" and becomes the main object; the later ones
      // find main already set.
      if (!main) layout.Name("window", main = windows_.Snapshot().front());
    }
    for (const Item& item : document.List("menus")) menus_.Add(BuildMenu(item, layout));
    for (const Item& item : document.List("radio-lists"))
      objects_.Add(BuildRadioList(item, layout));
    for (const Item& item : document.List("handlers")) objects_.Add(BuildHandler(item, layout));
    // Comes last and replaces the window as the main object. The handler is also added to the
    // objects, behind the others.
    if (const auto item = document.Find("handler")) {
      SCLMessageHandler* handler = objects_.Add(layout.Make<SCLMessageHandler>(*item));
      handler->Init();
      layout.Name("handler", main = handler);
    }
  }

  // Writes the first object and then the three lists into one resource. It must follow
  // layout.Finish(), or the objects would be stored without their handlers, targets and submenus.
  void Store(const Item& document, SCLObject& first, int16_t id) {
    // These lists exist for the writing only. The members that own the objects keep them.
    SCLListOf<SCLObject> windows, menus, objects;
    for (SCLObject* window : windows_.Snapshot()) windows.Add(window);
    for (SCLObject* menu : menus_.Snapshot()) menus.Add(menu);
    for (SCLObject* object : objects_.Snapshot()) objects.Add(object);

    SCLObjStream stream;
    stream.OpenNew();
    // The version is set before the first value is written. A reader must take the values in the
    // same order: the short, the first object, the windows, the menus, the objects.
    stream.SetVersion(SCLObjStream::kNewestVersion);
    stream.WriteShort(0);
    for (SCLObject* object :
         std::initializer_list<SCLObject*>{&first, &windows, &menus, &objects}) {
      stream.WriteObject(object);
    }
    if (stream.WriteToResource(kObjectDescriptionType, id) != platform::kNoErr) {
      document.Fail("the description could not be stored");
    }
  }

  // Declared before the owners below, so it is destroyed after the objects that were built with
  // it. It is open to the callers, who make their first object with it and then finish it.
  Layout layout;
  // The handler, or else the first window.
  SCLObject* main = nullptr;

 private:
  SCLOwnedObjects<SCLWindow> windows_;
  SCLOwnedObjects<SCLMenu> menus_;
  SCLOwnedObjects<SCLMessageHandler> objects_;
};

}  // namespace

void CompileModule(const Item& document, int16_t id) {
  const Item name = document["module"];
  Contents contents(document, name.AsText());
  // Made after the contents and so destroyed before them, while the main object that it points to
  // still exists.
  const std::unique_ptr<SCLModule> module = contents.layout.Make<SCLModule>(document);
  module->Init();
  // Connects the names before "main" is resolved and before anything is stored.
  contents.layout.Finish();

  SCLModuleInfo info{.name = name.AsString(), .load_at_start = document.Flag("load-at-start")};
  if (const auto type = document.Find("type")) info.type = type->AsCode();
  module->SetInfo(info);
  const std::optional<Item> main = document.Find("main");
  // "main" may pick any named object. Without it the handler is taken, or else the first window,
  // and a module with neither gets null, which is not an error here.
  module->SetMainObject(main ? contents.layout.Resolve(*main) : contents.main);
  contents.Store(document, *module, id);
  // The descriptor is saved under the same ID as the description, after the module has its info
  // and its main object.
  if (module->SaveDescriptor(id) != platform::kNoErr) name.Fail("the module could not be stored");
}

void CompileDescription(const Item& document) {
  const Item id = document["description"];
  // The same value is read twice: for "description: 128" the text "128" starts the keys, and the
  // number 128 is the resource ID.
  Contents contents(document, id.AsText());
  contents.layout.Finish();
  // A description has no module to come first, so it needs a main object. One with nothing but
  // menus fails here.
  if (!contents.main) id.Fail("expected a window or a handler");
  // The main object is written first and is also in one of the lists that follow.
  contents.Store(document, *contents.main, id.AsID());
}

void CompileApplication(const Item& document) {
  Contents contents(document, document["application"].AsText());
  const auto application = contents.layout.Make<SCLApplication>(document);
  application->Init();
  // Named before Finish, so that the deferred steps can find the application as a handler or a
  // target.
  contents.layout.Name("application", application.get());
  contents.layout.Finish();
  if (const auto name = document.Find("preferences")) application->SetPrefsFileName(name->AsText());
  // The ID is fixed, so a resource file has room for one application.
  contents.Store(document, *application, kApplicationDescriptionID);
}

}  // namespace compiler
