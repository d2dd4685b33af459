// Object streams, sorted lists, the pointer map and the string files.
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "Ranges.h"
#include "client/strings/LocaleStringsFile.h"
#include "foundation/containers/SCLComparator.h"
#include "foundation/containers/SCLPointerMap.h"
#include "foundation/containers/SCLSortedList.h"
#include "foundation/localisation/SCLZStringDict.h"
#include "foundation/streams/SCLObjStream.h"
#include "foundation/system/SCLFileSpec.h"

namespace {

using bench::Count;
using bench::Growth;

// A small record that links to the first record of its list, as views link to their window.
class BenchRecord : public SCLObject {
  SCL_CLASS(BenchRecord, SCLObject);

 public:
  // Read takes the fields back in exactly this order, the base class first; a field added to one
  // must be added at the same place in the other.
  void Write(SCLObjStream& stream) override {
    Inherited::Write(stream);
    stream.WriteLong(value);
    stream.WriteObject(first);
  }
  void Read(SCLObjStream& stream) override {
    Inherited::Read(stream);
    value = stream.ReadLong();
    first = stream.ReadObject<BenchRecord>();
  }

  int32_t value = 0;
  BenchRecord* first = nullptr;
};
SCL_DEFINE_CLASS(BenchRecord);

class ByValue : public SCLComparator {
  SCL_CLASS(ByValue, SCLComparator);

 public:
  // The casts are unchecked, so a list with this comparator may hold nothing but BenchRecords.
  // Comparing instead of subtracting cannot overflow: 2 and 5 give -1, 5 and 2 give 1, equal
  // values 0.
  int Compare(SCLObject* first, SCLObject* second, uint16_t /*sort_key*/) override {
    const int32_t a = static_cast<BenchRecord*>(first)->value;
    const int32_t b = static_cast<BenchRecord*>(second)->value;
    return a < b ? -1 : a > b ? 1 : 0;
  }
};
SCL_DEFINE_CLASS(ByValue);

std::vector<std::unique_ptr<BenchRecord>> MakeRecords(const std::vector<int32_t>& values) {
  std::vector<std::unique_ptr<BenchRecord>> records;
  for (const int32_t value : values) {
    records.push_back(SCLNew<BenchRecord>());
    records.back()->value = value;
    // The record is already in the vector here, so the first one links to itself: values 3, 1, 2
    // give three records that all link to the one holding 3. Each record is a heap object of its
    // own, so these pointers stay good when the vector grows.
    records.back()->first = records.front().get();
  }
  return records;
}

// ---- Object streams ----

struct StoredList {
  explicit StoredList(int32_t count) : records(MakeRecords(bench::Shuffled(count))) {
    for (const auto& record : records) list.Add(record.get());
  }

  // Declared before the list, so that the records exist when the constructor fills it and are
  // destroyed only after it.
  std::vector<std::unique_ptr<BenchRecord>> records;
  SCLListOf<BenchRecord> list;
};

void ObjectStreamWrite(benchmark::State& state) {
  StoredList stored(Count(state));
  SCLObjStream stream;
  for (auto _ : state) {
    stream.OpenNew(SCLObjStream::kNewestVersion);
    stream.WriteObject(&stored.list);
    benchmark::DoNotOptimize(stream.GetSize());
  }
  state.SetComplexityN(state.range(0));
}
BENCHMARK(ObjectStreamWrite)->Apply(Growth);

void ObjectStreamRead(benchmark::State& state) {
  SCLObjStream stream;
  {
    // The originals go out of scope before the first read, so what is read comes from the stream
    // alone.
    StoredList stored(Count(state));
    stream.OpenNew(SCLObjStream::kNewestVersion);
    stream.WriteObject(&stored.list);
  }
  for (auto _ : state) {
    stream.Rewind();
    SCLListOf<BenchRecord> list;
    stream.ReadOwnedList(list);
    stream.CallAfterRead();
    if (list.GetCount() != Count(state) || stream.IsDamaged()) state.SkipWithError("misread");
    state.PauseTiming();
    // Frees the records that were read, with the clock stopped; the list itself is new in each
    // pass.
    list.DeleteItems();
    state.ResumeTiming();
  }
  state.SetComplexityN(state.range(0));
}
BENCHMARK(ObjectStreamRead)->Apply(Growth);

// ---- Sorted lists ----

// Adds records in the order given, and then finds each of them.
void SortedList(benchmark::State& state, bool shuffled) {
  std::vector<int32_t> values = bench::Shuffled(Count(state));
  // In ascending order each record belongs after those already in the list; shuffled, it may
  // belong anywhere among them.
  if (!shuffled) std::ranges::sort(values);
  const auto records = MakeRecords(values);
  for (auto _ : state) {
    SCLSortedList list;
    list.InitWithComparator(SCLNew<ByValue>());
    for (const auto& record : records) list.AddSorted(record.get());
    for (const auto& record : records) benchmark::DoNotOptimize(list.Find(record.get()));
  }
  state.SetComplexityN(state.range(0));
}
BENCHMARK_CAPTURE(SortedList, InOrder, false)->Apply(Growth);
BENCHMARK_CAPTURE(SortedList, Shuffled, true)->Apply(Growth);

void SortedListResort(benchmark::State& state) {
  const auto records = MakeRecords(bench::Shuffled(Count(state)));
  SCLSortedList list;
  list.InitWithComparator(SCLNew<ByValue>());
  for (const auto& record : records) list.AddSorted(record.get());
  // The list is filled once, outside the timing. The direction flips in each pass, so Resort
  // alternates between the two orders instead of repeating one that is already in place.
  for (auto _ : state) {
    // A click on the column's title: the other way round.
    list.ToggleDescending();
    list.Resort();
  }
  state.SetComplexityN(state.range(0));
}
BENCHMARK(SortedListResort)->Apply(Growth);

void SortedTypedArray(benchmark::State& state) {
  const std::vector<int32_t> values = bench::Shuffled(Count(state));
  const auto compare = [](int32_t a, int32_t b) { return a < b ? -1 : a > b ? 1 : 0; };
  for (auto _ : state) {
    SCLTypedArray<int32_t> array;
    for (const int32_t value : values) array.InsertSorted(value, compare);
    benchmark::DoNotOptimize(array.begin());
  }
  state.SetComplexityN(state.range(0));
}
BENCHMARK(SortedTypedArray)->Apply(Growth);

// ---- The pointer map ----

void PointerMap(benchmark::State& state) {
  // Only the addresses of these elements serve as keys and values; their contents do not matter.
  // The vector keeps its size during the loop, so the addresses stay distinct and fixed.
  std::vector<int32_t> keys(Count(state));
  for (auto _ : state) {
    SCLPointerMap map;
    map.Init();
    for (int32_t& key : keys) map.Insert(&key, &key);
    for (const int32_t& key : keys) benchmark::DoNotOptimize(map.Lookup(&key));
    for (const int32_t& key : keys) map.Remove(&key);
  }
  state.SetComplexityN(state.range(0));
}
BENCHMARK(PointerMap)->Apply(Growth);

// ---- String files ----

// For text that is ASCII.
std::u16string Wide(const std::string& text) { return {text.begin(), text.end()}; }

// A translations file of `count` literals, in the host's byte order after its mark.
std::u16string StringsText(int32_t count) {
  std::u16string text(1, kByteOrderMark);
  for (int32_t i = 0; i < count; ++i) {
    const std::u16string number = Wide(std::to_string(i));
    text += u"\"$$$/Bench/Window/Item" + number + u"=Item \\\"" + number +
            u"\\\" #{copyright} ^0 of the list\"\r\n";
  }
  return text;
}

void WriteFile(const std::filesystem::path& path, const std::u16string& text) {
  // Writes the code units as they lie in memory; binary mode keeps the line ends as they are. The
  // temporary stream closes at the end of the statement, so the file is closed before a load opens
  // it.
  std::ofstream(path, std::ios::binary)
      .write(reinterpret_cast<const char*>(text.data()),
             static_cast<std::streamsize>(text.size() * sizeof(char16_t)));
}

// Loads the file into the global dictionary, and leaves that as it was.
template <typename Load>
void LoadStrings(benchmark::State& state, Load load) {
  const std::filesystem::path folder = std::filesystem::temp_directory_path();
  // The en_us in the name goes with the locale that LocaleStringsFile asks for, since that loader
  // is given only the folder.
  const std::filesystem::path path = folder / "tessaryui_en_us.zstrings";
  WriteFile(path, StringsText(Count(state)));
  const SCLZStringDict kept = SCLZStringDict::GetGlobal();
  for (auto _ : state) {
    load(folder, path);
    state.PauseTiming();
    // Emptied outside the timing, so that each later load fills an empty dictionary rather than
    // meeting the keys of the pass before.
    SCLZStringDict::GetGlobal() = {};
    state.ResumeTiming();
  }
  SCLZStringDict::GetGlobal() = kept;
  std::filesystem::remove(path);
  state.SetComplexityN(state.range(0));
}

void ZStringsFile(benchmark::State& state) {
  LoadStrings(state, [](const std::filesystem::path&, const std::filesystem::path& path) {
    SCLFileSpec file;
    // Wide turns each byte into one unit, so this needs a temporary folder whose path is ASCII.
    file.SetPOSIXPath(Wide(path.string()));
    LoadZStringsFile(file);
  });
}
BENCHMARK(ZStringsFile)->Apply(Growth);

void LocaleStringsFile(benchmark::State& state) {
  LoadStrings(state, [](const std::filesystem::path& folder, const std::filesystem::path&) {
    // Reading the file is timed along with parsing its buffer.
    ParseZStringsBuffer(ReadLocaleStringsFile(Wide(folder.string()), u"en_us").buffer);
  });
}
BENCHMARK(LocaleStringsFile)->Apply(Growth);

}  // namespace
