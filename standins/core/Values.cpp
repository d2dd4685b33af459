/*
 * Holds the value objects that lie behind the client's handles and makes, reads and fills them for
 * the core. The types declared here stay local, so other code reaches them through free functions
 * such as NewString, TextOf and HasFlag, which turn a handle back into its object and answer with
 * empty text or false where that yields none. The procs tables join interface entries to member
 * functions or small lambdas, and OfferValues offers those tables. A client's call and a call from
 * the core therefore work on the same objects.
 */
#include "standins/core/Values.h"

#include <algorithm>
#include <ctime>
#include <set>

#include "platform/system/Files.h"
#include "standins/TestAids.h"
#include "standins/core/Node.h"
#include "tessaryui/core/value_interfaces.h"
#include "tessaryui/standins.h"

namespace standins {
namespace {

// Every 8-bit format is UTF-8 here.
struct String : Object {
  using Handle = QCString*;

  Object* Clone() const override { return new String(*this); }
  // Compares by text, not identity, and an object of another type is unequal because the cast
  // gives null. Container::Contains relies on this, so AddOnce drops a second string with the same
  // text.
  bool Equals(const Object& other) const override {
    const auto* string = dynamic_cast<const String*>(&other);
    return string && string->text == text;
  }

  // A handle that yields no String empties the text here, while AssignBase leaves the text alone
  // and answers false.
  void Assign(QCString* other) { text = TextOf(other); }
  bool AssignBase(QCBase* handle) {
    const String* other = As<String>(handle);
    if (other) text = other->text;
    return other != nullptr;
  }
  void SetString(const char* new_bytes, int32_t) { text = Widen(new_bytes); }
  void SetUniString(const char16_t* new_text) { text = ViewOf(new_text); }
  void Append(QCString* other) { text += TextOf(other); }
  const char16_t* GetUniString() const { return text.c_str(); }
  const char* GetString(int32_t) {
    // A pointer answered earlier stays valid for as long as the text is the same.
    if (std::string current = platform::PathFromText(text); current != bytes) bytes = current;
    return bytes.c_str();
  }

  std::u16string text;
  // The 8-bit form that GetString last answered. Only GetString refreshes it, so it may lag behind
  // text until the next call.
  std::string bytes;
};

struct Flags : Object {
  using Handle = QCFlags*;

  explicit Flags(std::set<int32_t> initial) : values(std::move(initial)) {}
  Object* Clone() const override { return new Flags(*this); }

  // True only if the flag was not in the set before: adding 5 to {5} answers false and changes
  // nothing.
  bool AddFlag(int32_t flag) { return values.insert(flag).second; }
  // A null handle clears the set.
  void Assign(QCFlags* other) { values = other ? As<Flags>(other)->values : std::set<int32_t>(); }

  std::set<int32_t> values;
};

struct DateTime : Object {
  using Handle = QCDateTime*;

  // Empty if the time has no local form. The pattern yields only digits and ASCII punctuation, so
  // each char can become one UTF-16 unit as it is.
  std::u16string GetDateString() const {
    std::tm local{};
    char text[32];
    if (!localtime_r(&time, &local)) return {};
    return {text, text + std::strftime(text, sizeof text, "%Y-%m-%d %H:%M", &local)};
  }

  std::time_t time = 0;
};

struct Image : Object {
  using Handle = QCImage*;

  const uint8_t* GetData() const { return bytes.data(); }
  int32_t GetDataLength() const { return static_cast<int32_t>(bytes.size()); }

  std::u16string mime_type;
  std::vector<uint8_t> bytes;
};

QStringInterface StringProcs() {
  QStringInterface procs;
  procs.New = [] { return NewString({}); };
  procs.NewString = [](const char* text, int32_t) { return NewString(Widen(text)); };
  procs.NewInt32String = [](int32_t value) {
    // The digits and a possible minus sign are ASCII, so copying them unit by unit is enough: -42
    // becomes u"-42".
    const std::string digits = std::to_string(value);
    return NewString(std::u16string(digits.begin(), digits.end()));
  };
  procs.NewUniString = [](const char16_t* text) { return NewString(ViewOf(text)); };
  procs.Assign = kMember<&String::Assign>;
  procs.AssignBase = kMember<&String::AssignBase>;
  procs.SetString = kMember<&String::SetString>;
  procs.SetUniString = kMember<&String::SetUniString>;
  procs.Append = kMember<&String::Append>;
  procs.GetString = kMember<&String::GetString>;
  procs.GetUniString = kMember<&String::GetUniString>;
  // Goes through TextOf, so a handle without a string equals an empty string, just as IsEmpty
  // answers true for it.
  procs.Equals = [](QCString* a, QCString* b) { return TextOf(a) == TextOf(b); };
  procs.IsEmpty = [](QCString* string) { return TextOf(string).empty(); };
  return procs;
}

// One template serves all four New entries: each assignment in FlagsProcs deduces the parameters
// from the type of the entry. Repeated values collapse in the set.
template <class... Values>
QCFlags* NewFlags(Values... values) {
  return HandleOf(new Flags(std::set<int32_t>{values...}));
}

QFlagsInterface FlagsProcs() {
  QFlagsInterface procs;
  procs.New = NewFlags;
  procs.New1 = NewFlags;
  procs.New2 = NewFlags;
  procs.New3 = NewFlags;
  procs.Assign = kMember<&Flags::Assign>;
  procs.AddFlag = kMember<&Flags::AddFlag>;
  return procs;
}

QContainerInterface ContainerProcs() {
  QContainerInterface procs;
  procs.New = [] { return HandleOf(new Container); };
  procs.Size = kMember<&Container::Size>;
  procs.GetAt = kMember<&Container::GetAt>;
  procs.Contains = kMember<&Container::Contains>;
  procs.Add = kMember<&Container::Add>;
  procs.AddOnce = kMember<&Container::AddOnce>;
  procs.InsertAt = kMember<&Container::InsertAt>;
  procs.RemoveAt = kMember<&Container::RemoveAt>;
  procs.RemoveAll = kMember<&Container::RemoveAll>;
  return procs;
}

}  // namespace

QCString* NewString(std::u16string_view text) {
  auto* string = new String;
  string->text = text;
  return HandleOf(string);
}

std::u16string TextOf(QCString* handle) {
  const String* string = As<String>(handle);
  return string ? string->text : u"";
}

bool Fill(QCString* handle, std::u16string_view text) {
  String* string = As<String>(handle);
  if (string) string->text = text;
  return string != nullptr;
}

// Any index outside the items gives null: with three items, both -1 and 3 do.
QCBase* Container::GetAt(int32_t index) const {
  return index >= 0 && index < Size() ? HandleAs<QCBase*>(items[index]) : nullptr;
}

// Asks each item's Equals in turn, so what counts as the same is up to the item's type.
bool Container::Contains(QCBase* handle) const {
  const Object* object = As<Object>(handle);
  return object &&
         std::ranges::any_of(items, [object](const Object* item) { return item->Equals(*object); });
}

void Container::AddOnce(QCBase* handle) {
  if (!Contains(handle)) Add(handle);
}

// With three items, index 7 inserts at 3 and index -1 at 0. A null handle is ignored, so no empty
// entry gets in this way.
void Container::InsertAt(int32_t index, QCBase* handle) {
  if (handle) items.emplace(items.begin() + std::clamp(index, 0, Size()), As<Object>(handle));
}

// Unlike InsertAt, this does not clamp: an index out of range removes nothing.
void Container::RemoveAt(int32_t index) {
  if (index >= 0 && index < Size()) items.erase(items.begin() + index);
}

bool HasFlag(QCFlags* flags, int32_t flag) {
  const Flags* set = As<Flags>(flags);
  return set && set->values.contains(flag);
}

// All three handles are needed. A second value for the same section and key replaces the first.
bool AttributeList::SetStringValue(QCString* section, QCString* key, QCString* value) {
  if (!section || !key || !value) return false;
  values[{TextOf(section), TextOf(key)}] = TextOf(value);
  return true;
}

// Copies the bytes, so the caller's buffer need not outlive the call.
QCImage* NewImage(std::u16string_view mime_type, std::span<const uint8_t> bytes) {
  auto* image = new Image;
  image->mime_type = mime_type;
  image->bytes.assign(bytes.begin(), bytes.end());
  return HandleOf(image);
}

QCImage* KeepImage(Ref<Object>& kept, std::u16string_view mime_type,
                   std::span<const uint8_t> bytes) {
  if (bytes.empty()) {
    kept = nullptr;
    return nullptr;
  }
  // Null both when nothing is kept and when the kept object is not an image; either way a new
  // image is made below.
  const auto* image = dynamic_cast<const Image*>(static_cast<Object*>(kept));
  // The form of std::equal with both ends also compares lengths, so a picture that merely begins
  // with the same bytes counts as a different one.
  if (!image || image->mime_type != mime_type ||
      !std::equal(bytes.begin(), bytes.end(), image->bytes.begin(), image->bytes.end())) {
    kept = As<Object>(NewImage(mime_type, bytes));
  }
  return HandleAs<QCImage*>(kept);
}

QCDateTime* NewDateTime(std::time_t time) {
  auto* date = new DateTime;
  date->time = time;
  return HandleOf(date);
}

void OfferValues() {
  Offer(StringProcs());
  Offer(FlagsProcs());
  Offer(ContainerProcs());
  Offer(QAttributeListInterface{.New = [] { return HandleOf(new AttributeList); },
                                .SetStringValue = kMember<&AttributeList::SetStringValue>});
  // Only GetDateString is set for dates, and no New for images either: the core makes these
  // objects itself with NewDateTime and NewImage.
  Offer(QDateTimeInterface{.GetDateString = kMember<&DateTime::GetDateString>});
  Offer(QImageInterface{.GetMimeType = kMember<&Image::mime_type>,
                        .GetData = kMember<&Image::GetData>,
                        .GetDataLength = kMember<&Image::GetDataLength>});
  Offer(QStreamInterface());
  Offer(QSearchPropertyInterface());
}

}  // namespace standins

// A null text gives a string object with empty text, not a null result.
void* StandInNewCoreString(const char* text) {
  ostrel::q::QCString* string = standins::NewString(standins::Widen(text ? text : ""));
  // With the host's reference.
  standins::As<standins::Object>(string)->AddRef();
  return string;
}

const char* StandInGetCoreText(void* string) {
  // One buffer serves all calls, so the answered pointer holds only until the next call, whichever
  // string that is for. A caller that needs two texts must copy the first.
  static std::string text;
  text = platform::PathFromText(standins::TextOf(static_cast<ostrel::q::QCString*>(string)));
  return text.c_str();
}
