// Turns YAML and SVG files into a bundle. docs/resources.md describes them.
#include <fstream>
#include <iostream>
#include <set>

#include "app/application/SCLApplication.h"
#include "app/application/SCLBundleResources.h"
#include "app/application/SCLLibrary.h"
#include "platform/display/headless/HeadlessDisplay.h"
#include "platform/system/Resources.h"
#include "platform/windows/DisplayConnection.h"
#include "resource-compiler/Compile.h"

namespace fs = std::filesystem;

namespace compiler {
namespace {

constexpr int16_t kFirstModuleID = 1000;

// The stem is the bundle's name without its extension: "Clock.bundle" is named "Clock", which is
// also the stem of the resource file that CompileBundle writes.
void WriteInfo(const fs::path& bundle, const std::string& identifier) {
  std::ofstream file(bundle / "Info.plist");
  file << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict>\n"
       << "  <key>CFBundleIdentifier</key><string>" << identifier << "</string>\n"
       << "  <key>CFBundleName</key><string>" << bundle.stem().string() << "</string>\n"
       << "  <key>CFBundleExecutable</key><string>" << bundle.stem().string() << "</string>\n"
       << "  <key>CFBundleDevelopmentRegion</key><string>en</string>\n</dict></plist>\n";
  // A stream that failed to open stays failed, so this one check covers opening and writing.
  if (!file.flush()) throw Mistake(bundle.string() + ": Info.plist cannot be written");
}

platform::ResFileRefNum CreateResourceFile(const fs::path& path) {
  using namespace platform;
  // An FSRef can only be made for a file that exists, so an empty one is created first. A draft
  // left by an earlier run is emptied by the same step.
  std::ofstream(path).flush();
  FSRef ref;
  ResFileRefNum file = kNoResFile;
  // Each call returns zero on success, so the chain stops at the first error. The caller has to
  // close the file that comes back.
  if (FSPathMakeRef(path.string(), ref) || FSCreateResourceFork(ref, Fork::kData) ||
      FSOpenResourceFile(ref, Fork::kData, kReadWritePermission, file)) {
    throw Mistake(path.string() + ": cannot be written");
  }
  return file;
}

void CompileDocuments(const std::vector<Item>& documents) {
  // Layouts use the artwork, so that comes first.
  for (const Item& document : documents) {
    for (const Item& resource : document.List("resources")) CompileResource(resource);
  }
  std::set<std::string> modules;
  for (const Item& document : documents) {
    if (const auto name = document.Find("module")) {
      if (!modules.insert(name->AsString()).second) name->Fail("that name is taken");
      // The set already holds this name, so the first module gets 1001 and the second 1002. The
      // numbers follow the order of the documents.
      CompileModule(document, static_cast<int16_t>(kFirstModuleID + modules.size()));
    } else if (document.Find("description")) {
      CompileDescription(document);
    } else if (document.Find("application")) {
      CompileApplication(document);
    }
    // Keys count as used once they have been asked for, so the check can only follow the
    // compiling. A document that holds nothing but "resources" had them read in the first loop.
    document.CheckAllUsed();
  }
}

void CompileBundle(const fs::path& bundle, const std::string& identifier,
                   std::span<char*> source_files) {
  std::vector<Item> documents;
  // All sources are loaded before the bundle is touched, so a file that can't be parsed ends the
  // run without creating anything.
  for (const char* file : source_files) {
    for (const Item& document : Item::Load(file)) documents.push_back(document);
  }

  // The finished file takes its place in one step, so a failed run leaves nothing half made.
  fs::create_directories(bundle / "Resources");
  const fs::path finished = bundle / "Resources" / (bundle.stem().string() + ".rsrc");
  // The draft lies beside the finished file, because a rename replaces its target in one step only
  // within one file system.
  const fs::path draft = finished.string() + ".new";
  const SCLLibraryResourcesScope library_artwork;
  // CompileResource doesn't say which file it adds to, so the draft must be open before the
  // documents are compiled.
  const platform::ResFileRefNum file = CreateResourceFile(draft);
  CompileDocuments(documents);
  platform::CloseResFile(file);
  // Closing writes out what is still in memory, so an error in writing may show up only now.
  if (platform::ResError() != platform::kNoErr) {
    throw Mistake(draft.string() + ": cannot be written");
  }
  WriteInfo(bundle, identifier);
  fs::rename(draft, finished);
}

}  // namespace
}  // namespace compiler

int main(int argc, char** argv) {
  if (argc < 3) {
    std::cerr << "usage: tessary-resources BUNDLE IDENTIFIER FILE.yaml...\n";
    // The status is 2 for a wrong call, 1 for a failed compilation and 0 for success.
    return 2;
  }
  platform::InstallDisplay(std::make_unique<platform::display::HeadlessDisplay>());
  SCLBundleResources* library = SCLInitWithApplication(SCLNew<SCLApplication>(), {});
  int status = 0;
  // Errors end here and not outside main, so the application is shut down after a failure as well.
  try {
    // With no source files the span is empty, and the bundle gets a resource file without
    // resources.
    compiler::CompileBundle(fs::absolute(argv[1]), argv[2], {argv + 3, argv + argc});
  } catch (const std::exception& error) {
    std::cerr << error.what() << '\n';
    status = 1;
  }
  SCLShutdownApplication(library);
  return status;
}
