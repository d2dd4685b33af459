/*
 * Follows objects from the registration of their class by name through Init, Finalize, cloning and
 * reading to the weak references that outlive them. Two small registered classes, one derived from
 * the other, add their names to a shared string when they are finalized, which shows the order of
 * the calls.
 */
#include <gmock/gmock.h>

#include "foundation/object/SCLObject.h"
#include "foundation/streams/SCLObjStream.h"
#include "foundation/text/SCLString.h"
#include "support/foundation/StreamBytes.h"

namespace {

using test::Byte;
using test::Long;

// Grows whenever a cat or an animal is finalized, in whichever test, so it must be cleared before
// calls are counted.
std::string finalized;

class TstAnimal : public SCLObject {
  SCL_CLASS(TstAnimal, SCLObject);

 public:
  void Finalize() override {
    finalized += "animal ";
    Inherited::Finalize();
  }
};

class TstCat : public TstAnimal {
  SCL_CLASS(TstCat, TstAnimal);

 public:
  void Finalize() override {
    finalized += "cat ";
    Inherited::Finalize();
  }
};

// The derived class registers before its base.
SCL_DEFINE_CLASS(TstCat);
SCL_DEFINE_CLASS(TstAnimal);

// Has a name but no registration, so nothing connects it with its bases: it is of its own kind but
// not of kind SCLObject, and it cannot be cloned.
class Unregistered : public TstCat {
 public:
  const char* GetClassName() const override { return "Unregistered"; }
};

TEST(SCLClassInfoTest, TheHashCoversTheNineCharactersAfterThePrefix) {
  EXPECT_EQ(SCLClassHash("SCLObject"), 24844u);
  EXPECT_EQ(SCLClassHash("SCLMessageHandler"), 27057u);
  // Shares the nine characters MessageHa with the name above. What precedes and what follows them
  // does not count.
  EXPECT_EQ(SCLClassHash("XYZMessageHaircut"), 27057u);
  EXPECT_EQ(SCLClassHash("ab"), 0u);
  // The byte 0xFF counts as a signed, negative value, so the result wraps: 0xFFFFFFF8 is -8 in 32
  // bits.
  EXPECT_EQ(SCLClassHash("SCL\xFF"), 0xFFFFFFF8u);
}

TEST(SCLClassInfoTest, NamesWithOneHashAreToldApartWhileTheyAreRegistered) {
  // The names differ only in the tenth character after the prefix, so their hashes are equal and
  // Find has to compare the names themselves.
  const SCLClassInfo middle("TstLongName_m", nullptr, nullptr);
  {
    const SCLClassInfo last("TstLongName_z", nullptr, nullptr);
    const SCLClassInfo first("TstLongName_a", nullptr, nullptr);
    for (const SCLClassInfo* info : {&first, &middle, &last}) {
      EXPECT_EQ(SCLClassInfo::Find(info->GetName()), info);
    }
    EXPECT_EQ(SCLClassInfo::Find("TstLongName_b"), nullptr);
  }
  EXPECT_EQ(SCLClassInfo::Find("TstLongName_a"), nullptr);
  EXPECT_EQ(SCLClassInfo::Find("TstLongName_m"), &middle);
}

TEST(SCLObjectTest, AnObjectMadeByNameIsOfItsClassAndOfEachBase) {
  const auto cat = SCLClassInfo::CreateObject("TstCat");
  EXPECT_EQ(cat->GetLifeState(), SCLObject::LifeState::kConstructed);
  for (const char* name : {"TstCat", "TstAnimal", "SCLObject"}) {
    EXPECT_TRUE(SCLIsKindOf(cat.get(), name)) << name;
  }
  for (const char* name : {"SCLList", "TstDog"}) EXPECT_FALSE(SCLIsKindOf(cat.get(), name)) << name;
  EXPECT_FALSE(SCLIsKindOf(nullptr, "SCLObject"));
  EXPECT_EQ(SCLClassInfo::CreateObject("TstDog"), nullptr);

  Unregistered stranger;
  EXPECT_TRUE(SCLIsKindOf(&stranger, "Unregistered"));
  EXPECT_FALSE(SCLIsKindOf(&stranger, "SCLObject"));
  EXPECT_EQ(stranger.Clone(), nullptr);
}

TEST(SCLObjectTest, FinalizeRunsExactlyOnceFromTheMostDerivedClass) {
  finalized.clear();
  std::make_unique<TstCat>().reset();
  EXPECT_EQ(finalized, "cat animal ");

  finalized.clear();
  // Finalize is called by hand, and the deletion at the end of the statement must not run it
  // again.
  SCLNew<TstCat>()->Finalize();
  EXPECT_EQ(finalized, "cat animal ");
}

TEST(SCLObjectTest, ACloneHasTheClassAndIdButNotTheProperty) {
  const auto cat = SCLNew<TstCat>();
  cat->SetID(FourCC("felx"));
  cat->SetProperty("hungry");

  const auto clone = SCLCast<TstCat>(cat->Clone());
  EXPECT_EQ(clone->GetID(), FourCC("felx"));
  EXPECT_EQ(clone->GetLifeState(), SCLObject::LifeState::kInitialized);
  EXPECT_EQ(clone->GetProperty(), nullptr);
}

TEST(SCLObjectTest, APropertyLastsUntilItIsReplacedOrTheObjectStartsAnew) {
  std::optional<SCLObject> object(std::in_place);
  object->SetProperty("first");
  object->SetProperty("second");
  // The new value is the object's own current property, so the old text may not be released before
  // it is copied.
  object->SetProperty(*object->GetProperty());
  EXPECT_EQ(object->GetProperty()->View(), "second");

  object->Init();
  EXPECT_EQ(object->GetProperty(), nullptr);

  object->SetProperty("third");
  object.emplace();  // another object at the same address
  EXPECT_EQ(object->GetProperty(), nullptr);
}

TEST(SCLObjectTest, OnlyVersions16To19HaveAPadAfterTheId) {
  for (const auto& [version, next] : {std::pair{15, 3}, {16, 9}, {19, 9}, {20, 3}}) {
    SCLObjStream stream;
    // With a pad, the four bytes 3, p, a, d are skipped and the next one is 9; without it, the
    // next one is 3.
    test::Open(stream, Long(version) + "abcd" + Byte(3) + "pad" + Byte(9));
    SCLObject object;
    object.Read(stream);
    EXPECT_EQ(object.GetID(), FourCC("abcd"));
    EXPECT_EQ(stream.ReadByte(), next) << version;
  }
}

TEST(SCLWeakRefTest, EveryReferenceIsClearedWhateverBecameOfTheOthers) {
  auto cat = SCLNew<TstCat>();
  TstCat other;
  std::vector<SCLWeakRef<TstAnimal>> refs;
  for (int i = 0; i < 6; ++i) refs.emplace_back(cat.get());
  refs.erase(refs.begin() + 2);
  // One of the five remaining references now follows another object, so the cat's end must clear
  // the other four and leave this one.
  refs[1] = &other;
  EXPECT_EQ(refs[0].get(), cat.get());

  cat.reset();
  for (size_t i = 0; i < refs.size(); ++i) EXPECT_EQ(refs[i].get(), i == 1 ? &other : nullptr);
}

}  // namespace
