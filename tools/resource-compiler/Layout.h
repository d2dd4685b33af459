#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "foundation/streams/SCLObjStream.h"
#include "graphics/views/SCLView.h"
#include "resource-compiler/Item.h"

class SCLControl;
class SCLFont;

namespace compiler {

// A Base that is stored under another class's name and followed by references. So a layout can hold
// the objects of classes that the compiler is not linked with.
template <typename Base>
class StandIn : public Base {
 public:
  const char* GetClassName() const override {
    return class_name.empty() ? Base::GetClassName() : class_name.c_str();
  }

  void Write(SCLObjStream& stream) override {
    Base::Write(stream);
    for (SCLObject* object : references) stream.WriteObject(object);
  }

  std::string class_name;
  std::vector<SCLObject*> references;
};

// Builds the objects of one document, and knows them by name.
class Layout {
 public:
  // Makes the object of an item, not yet initialised, and honours "name", "stored-as" and
  // "references".
  template <typename Base>
  std::unique_ptr<Base> Make(const Item& item) {
    auto object = std::make_unique<StandIn<Base>>();
    if (const auto name = item.Find("class")) object->class_name = name->AsString();
    if (const auto name = item.Find("name")) Name(*name, object.get());
    Later(
        [this, item, built = object.get()] { ConnectReferences(item, *built, built->references); });
    return object;
  }

  // The same for a view that InitWithFrame initialises.
  template <typename View>
  std::unique_ptr<View> MakeView(const Item& item) {
    std::unique_ptr<View> view = Make<View>(item);
    view->InitWithFrame(item["frame"].AsRect());
    return view;
  }

  // Builds a view of any class with what all views, and all controls, have.
  std::unique_ptr<SCLView> BuildView(const Item& item);
  // Builds the item's "views" into a parent.
  void BuildSubviews(const Item& item, SCLView& parent);

  // Names are known once everything is built, so whoever needs one waits until then.
  void Later(std::function<void()> step) { later_.push_back(std::move(step)); }
  void Finish();

  void Name(const std::string& name, SCLObject* object) { objects_[name] = object; }

  // "none" is null.
  template <typename Object = SCLObject>
  Object* Resolve(const Item& name) const {
    SCLObject* object = Look(name);
    if (object && !SCLCast<Object>(object)) name.Fail("that object is of the wrong class");
    return SCLCast<Object>(object);
  }

  // The item's "target", or else whoever usually gets that command.
  SCLMessageHandler* FindTarget(const Item& item, OSType command) const;

 private:
  void Name(const Item& name, SCLObject* object);
  SCLObject* Look(const Item& name) const;
  // Checks the item's "references" against those that its class declares, and resolves them.
  void ConnectReferences(const Item& item, const SCLObject& owner,
                         std::vector<SCLObject*>& references) const;
  void SetUpControl(const Item& item, SCLControl& control);

  std::map<std::string, SCLObject*> objects_ = {{"none", nullptr}, {"routed", kRoutedTarget}};
  std::vector<std::function<void()>> later_;
};

// The font that a "font" key names, and the regular one without it.
SCLFont ReadFont(const std::optional<Item>& item);

// Teaches the compiler a class of views. Define one beside the function that builds it.
struct ViewClass {
  using Builder = std::unique_ptr<SCLView> (*)(const Item& item, Layout& layout);
  ViewClass(const char* name, Builder build);
};

}  // namespace compiler
