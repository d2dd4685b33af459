// Object streams, preference spaces, and the class library's "zstrings" files.
#include <cstdlib>
#include <cstring>

#include "foundation/localisation/SCLZStringDict.h"
#include "foundation/streams/SCLBufferedStream.h"
#include "foundation/streams/SCLObjStream.h"
#include "foundation/system/SCLPrefSpace.h"
#include "fuzz/FuzzTargets.h"
#include "platform/system/Unicode.h"
#include "support/FatalErrors.h"
#include "support/foundation/StreamBytes.h"

namespace fuzz {

// A fatal exit leaves what is being read as it is, and so does the process that it ends. The
// framework's classes among those named expect the core, which the framework binds before it reads
// its layouts.
std::vector<std::unique_ptr<SCLObject>> ReadObjectGraph(std::span<const uint8_t> bytes,
                                                        uint32_t* version, bool* is_damaged) {
  // Comes before any reading, and is repeated for each graph because binding happens only once
  // however often it is called.
  BindStandInCore();
  auto stream = std::make_unique<SCLObjStream>();
  std::vector<std::unique_ptr<SCLObject>> roots;
  try {
    stream->OpenWithBytes(bytes.data(), static_cast<int32_t>(bytes.size()));
    while (!stream->IsAtEnd() && !stream->IsDamaged()) roots.push_back(stream->ReadOwnedObject());
    stream->CallAfterRead();
  } catch (const test::ProcessEnded&) {
    // release() takes the stream away from its unique_ptr, so the unwinding that follows does not
    // destroy it halfway through a reading. The rethrow then lets RunTarget end the input.
    KeepForLifeOfProcess(stream.release());
    throw;
  }
  *version = stream->GetVersion();
  *is_damaged = stream->IsDamaged();
  // The damage flag is copied out before this mark. The other way round, a graph that was read
  // whole could be reported as damaged, and ReadObjects would skip its rewrite.
  stream->MarkDamaged();
  return roots;
}

// Writes the roots to a new stream under the version they were read with, then sends the bytes
// through ReadObjectGraph again. Nothing compares the two graphs: the check is that writing and
// reading run to their end.
void CheckRewrite(const std::vector<std::unique_ptr<SCLObject>>& roots, uint32_t version) {
  SCLObjStream copy;
  copy.OpenNew();
  copy.SetVersion(version);
  for (const auto& root : roots) copy.WriteObject(root.get());
  // A view owns nothing, so `copy` has to stay alive and unchanged until the second reading is
  // over.
  const std::string_view written = copy.GetBytes();
  bool is_damaged = false;
  ReadObjectGraph({reinterpret_cast<const uint8_t*>(written.data()), written.size()}, &version,
                  &is_damaged);
}

namespace {

constexpr OSType kObjectResourceType = FourCC("OBJD");

void Open(SCLStream& stream, std::span<const uint8_t> bytes) {
  stream.OpenWithBytes(bytes.data(), static_cast<int32_t>(bytes.size()));
}

void ReadObjects(std::span<const uint8_t> input) {
  uint32_t version = 0;
  bool is_damaged = false;
  const auto roots = ReadObjectGraph(input, &version, &is_damaged);
  // A damaged stream gives only the roots read before the damage, so only whole graphs are written
  // again.
  if (!is_damaged) CheckRewrite(roots, version);
}

std::vector<Bytes> ObjectSeeds() {
  std::vector<Bytes> seeds = BundleResources(kObjectResourceType);
  using namespace test;
  // Made by hand, so that a null object and a back reference are among the seeds whatever the
  // bundles hold, and so that the list is not empty when no bundle can be read.
  seeds.push_back(BytesOf(Long(26) + NewObject("SCLList") + Long(2) + Long(0) + NullObject() +
                          BackReference(0)));
  return seeds;
}

// The bytes that a space writes, copied into a string because the stream ends with this function.
// Two spaces count as equal when these bytes are equal.
std::string StoredForm(const SCLPrefSpace& space) {
  SCLBufferedStream stream;
  stream.OpenNew();
  space.WriteToStream(stream);
  return std::string(stream.GetBytes());
}

// What is read must be stored so that it reads back the same.
void ReadPreferences(std::span<const uint8_t> input) {
  SCLStream stream;
  Open(stream, input);
  SCLPrefSpace space;
  space.Init();
  space.ReadFromStream(stream);
  // The stored form is compared with a second stored form and never with the input, since a first
  // reading may leave out or rearrange what the input held.
  const std::string stored = StoredForm(space);

  SCLPrefSpace again;
  again.Init();
  Open(stream, BytesOf(stored));
  again.ReadFromStream(stream);
  // RunTarget catches only ProcessEnded, so abort ends the whole process and the difference is
  // noticed.
  if (StoredForm(again) != stored) std::abort();
}

std::vector<Bytes> PreferenceSeeds() {
  SCLPrefSpace space;
  space.Init();
  space.SetString("name", "Ann");
  space.SetWString("title", u"Café");
  space.SetLong("count", 7);
  space.SetBool("shown", true);
  space.SetRect("frame", {1, 2, 30, 40});
  const std::string current = StoredForm(space);
  using namespace test;
  // Put together by hand, because StoredForm writes only the current form.
  const std::string old_form = Long(1) + Long(1) + "k" + Long(0) + Long(1) + "v";
  return {BytesOf(current), BytesOf(old_form)};
}

// As a file is mapped: whole code units, of either byte order.
void ReadZStrings(std::span<const uint8_t> input) {
  // The division drops an odd last byte: 5 bytes of input give 2 code units. The bytes are copied
  // and not cast, since the input need not be aligned for char16_t.
  std::u16string text(input.size() / sizeof(char16_t), u'\0');
  std::memcpy(text.data(), input.data(), text.size() * sizeof(char16_t));
  ParseZStringsBuffer(text);
  SCLWString value;
  // Asks for a key that the first seed defines, with a fallback in the same text for inputs that
  // lack it.
  LookupZString(std::u16string_view(u"\"$$$/Fuzz/Key=fallback\""), value);
}

std::vector<Bytes> ZStringSeeds() {
  // Starts with a byte order mark, which comes out as FF FE or FE FF in the two seeds. Named
  // characters, an escaped quote, caret escapes and junk between two strings give the fuzzer each
  // of these forms to start from.
  const std::u16string text =
      u"\uFEFF\"$$$/Fuzz/Key=Schl#{uuml}ssel\" junk \"$$$/a/b=one\\\"two^Q\"\r\n"
      u"\"$$$/Fuzz/Other=#{ldquo}x#{rdquo}\\n^^\"";
  return {UTF16Bytes(text, kLittleEndian), UTF16Bytes(text, kBigEndian)};
}

}  // namespace

const Target kObjectStreams{"object-streams", ReadObjects, ObjectSeeds};
const Target kPreferenceSpaces{"preference-spaces", ReadPreferences, PreferenceSeeds};
const Target kLibraryStrings{"library-strings", ReadZStrings, ZStringSeeds};

}  // namespace fuzz
