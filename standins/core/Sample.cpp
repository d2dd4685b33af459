// The sample Workspaces that the demo and the tests browse: a studio's remote Workspace with a
// catalogue of pictures in every state a file can be in, and a local one.
#include <sys/stat.h>
#include <utime.h>

#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "platform/system/Files.h"
#include "platform/system/Global.h"
#include "standins/core/Accounts.h"
#include "standins/core/Locations.h"
#include "standins/core/Pictures.h"
#include "standins/core/Session.h"
#include "standins/core/Store.h"
#include "standins/core/Tree.h"
#include "tessaryui/standins.h"

namespace standins {
namespace {

namespace fs = std::filesystem;

constexpr const char16_t* kStudioAddress = u"http://studio.example:3703/";
constexpr int64_t kDay = 24 * 60 * 60;
constexpr int kPictureWidth = 640;
constexpr int kPictureHeight = 427;

struct Version {
  const char16_t* author;
  const char16_t* comment;
};

enum class Copy { kCurrent, kOutdated, kChanged, kNone };

struct SampleFile {
  const char16_t* folder;
  const char16_t* name;
  const char* title;
  const char* keywords;
  std::vector<Version> versions;
  Copy copy = Copy::kCurrent;
  const char16_t* locked_by = nullptr;
  bool is_deleted = false;
  // The Workspace made its thumbnail as a BMP image.
  PreviewFormat preview = PreviewFormat::kJPEG;
};

const std::vector<SampleFile>& CatalogueFiles() {
  return platform::Global<const std::vector<SampleFile>, platform::kKeptForEver,
                          struct Catalogue>([] {
    return std::vector<SampleFile>{
        {u"Spring",
         u"Blossom.jpg",
         "Cherry blossom",
         "tree,pink,spring",
         {{u"ann", u"First scan"}, {u"ben", u"Warmer colours"}}},
        {u"Spring",
         u"Meadow.jpg",
         "Meadow at noon",
         "grass,field,summer",
         {{u"ben", u"From the shoot in May"}},
         Copy::kChanged},
        {u"Spring",
         u"Lake.jpg",
         "Still lake",
         "water,mirror,calm",
         {{u"ann", u"Raw export"}, {u"ben", u"Cropped for the cover"}},
         Copy::kOutdated},
        {u"Spring",
         u"Orchard.jpg",
         "Orchard rows",
         "apple,tree,rows",
         {{u"ann", u"Scanned"}},
         Copy::kCurrent,
         u"ben"},
        {u"Spring",
         u"Rain.jpg",
         "Spring rain",
         "rain,grey",
         {{u"ben", u"Too dark"}},
         Copy::kNone,
         nullptr,
         true},
        {u"Spring",
         u"Morning.jpg",
         "Morning light",
         "sunrise,light",
         {{u"ann", u"First pass"}, {u"ann", u"Straightened the horizon"}, {u"ben", u"Final"}}},
        {u"Autumn", u"Harvest.jpg", "Harvest", "field,wheat,autumn", {{u"ben", u"Shot on film"}}},
        {u"Autumn",
         u"Fog.jpg",
         "Fog in the valley",
         "fog,valley,morning",
         {{u"ann", u"Alternate with less grain"}}},
        {u"Autumn",
         u"Leaves.jpg",
         "Falling leaves",
         "leaves,red,autumn",
         {{u"ann", u"Picked for the cover"}, {u"ben", u"Sharper"}}},
        {u"Autumn",
         u"Dusk.jpg",
         "Dusk over the hills",
         "dusk,hills,evening",
         {{u"ben", u"Alternate, darker sky"}},
         Copy::kNone},
        {u"Autumn",
         u"Vineyard.jpg",
         "Vineyard",
         "grapes,vine,autumn",
         {{u"ann", u"Scanned"}},
         Copy::kNone},
        {u"Autumn",
         u"Hills.jpg",
         "Rolling hills",
         "hills,green",
         {{u"ben", u"Panorama crop"}},
         Copy::kCurrent,
         nullptr,
         false,
         PreviewFormat::kBMP},
        // At the top of the project; its history has one version without a comment.
        {u"",
         u"cover.jpg",
         "Cover",
         "cover,print,spring",
         {{u"ann", u"First layout"},
          {u"ben", u""},
          {u"ann",
           u"Brighter photograph, and the title moved down to leave room for the barcode, the "
           u"price and the issue number in the top corner"},
          {u"ben", u"Final for print"}}},
    };
  });
}

// Leaves, Fog and Dusk show one view; Leaves is the one preferred.
constexpr const char16_t* kAlternates[] = {u"Leaves.jpg", u"Fog.jpg", u"Dusk.jpg"};

std::string Escaped(std::string_view text) {
  std::string escaped;
  for (const char c : text) {
    switch (c) {
      case '&':
        escaped += "&amp;";
        break;
      case '<':
        escaped += "&lt;";
        break;
      case '>':
        escaped += "&gt;";
        break;
      default:
        escaped += c;
    }
  }
  return escaped;
}

std::string Packet(std::string_view title, std::string_view keywords, std::string_view author,
                   int width = kPictureWidth, int height = kPictureHeight) {
  std::string subjects;
  for (size_t start = 0; start <= keywords.size();) {
    const size_t end = std::min(keywords.find(',', start), keywords.size());
    subjects += "<rdf:li>" + Escaped(keywords.substr(start, end - start)) + "</rdf:li>";
    start = end + 1;
  }
  return R"(<?xpacket begin="" id="tessary-sample"?>
<x:meta xmlns:x="urn:tessary:meta"><rdf:RDF xmlns:rdf="http://www.w3.org/1999/02/22-rdf-syntax-ns#">
  <rdf:Description rdf:about="" xmlns:dc="http://purl.org/dc/elements/1.1/"
      xmlns:ie="urn:tessary:xmp:image-editor:1.0/" xmlns:exif="urn:tessary:xmp:exif:1.0/">
    <dc:title><rdf:Alt><rdf:li xml:lang="x-default">)" +
         Escaped(title) + R"(</rdf:li></rdf:Alt></dc:title>
    <dc:creator><rdf:Seq><rdf:li>)" +
         Escaped(author) + R"(</rdf:li></rdf:Seq></dc:creator>
    <dc:subject><rdf:Bag>)" +
         subjects + R"(</rdf:Bag></dc:subject>
    <dc:rights><rdf:Alt><rdf:li xml:lang="x-default">Design Studio</rdf:li></rdf:Alt></dc:rights>
    <ie:Credit>Design Studio picture desk</ie:Credit>
    <exif:PixelXDimension>)" +
         std::to_string(width) + R"(</exif:PixelXDimension>
    <exif:PixelYDimension>)" +
         std::to_string(height) + R"(</exif:PixelYDimension>
  </rdf:Description>
</rdf:RDF></x:meta>
<?xpacket end="w"?>)";
}

std::span<const uint8_t> BytesOf(std::string_view text) {
  return {reinterpret_cast<const uint8_t*>(text.data()), text.size()};
}

std::string Utf8(std::u16string_view text) { return platform::PathFromText(text); }

class SampleMaker {
 public:
  explicit SampleMaker(Session& session) : store_(session.store), now_(std::time(nullptr)) {}

  bool Make() {
    Store::Transaction transaction(store_);
    // Another process may have made it meanwhile.
    if (FindWorkspace(store_, kStudioAddress)) return true;
    MakeStudio();
    MakeLocal();
    return ok_ && transaction.Commit() && WriteWorkingCopies();
  }

 private:
  struct WorkingCopy {
    std::string path;
    std::string bytes;
    int64_t asset;
    Copy copy;
  };

  int64_t Insert(Store::Query query) {
    ok_ = ok_ && query.Run();
    return ok_ ? store_.LastInsertID() : 0;
  }

  int64_t AddWorkspace(const char16_t* address, const char16_t* name, const char16_t* location,
                       bool is_local, int visited) {
    const std::string guid = HexOf(RandomBytes(16));
    return Insert(
        std::move(store_("INSERT INTO workspaces (address, name, location, version, guid,"
                         " origin, is_local, broadcasts, asks_login, visited, created)"
                         " VALUES (?, ?, ?, '2.0', ?, ?, ?, ?, ?, ?, ?)")
                      .Bind(address, name, location, platform::TextFromPath(guid), is_local ? 0 : 1,
                            is_local, !is_local, !is_local, visited, now_ - 400 * kDay)));
  }

  int64_t AddProject(int64_t workspace, const char16_t* name, bool shared, bool mounted,
                     const std::string& icon) {
    Store::Query query = store_(
        "INSERT INTO projects (workspace, name, user_info, shared, mounted, icon, created)"
        " VALUES (?, ?, ?, ?, ?, ?, ?)");
    if (icon.empty()) {
      query.Bind(workspace, name, u"", shared, mounted, nullptr, now_ - 300 * kDay);
    } else {
      query.Bind(workspace, name, u"", shared, mounted, BytesOf(icon), now_ - 300 * kDay);
    }
    const int64_t project = Insert(std::move(query));
    AddAsset(project, 0, u"", true, now_ - 300 * kDay);
    return project;
  }

  int64_t AddAsset(int64_t project, int64_t parent, std::u16string_view name, bool is_folder,
                   int64_t created, std::u16string_view mime_type = u"") {
    Store::Query query = store_(
        "INSERT INTO assets (project, parent, name, is_folder, mime_type, created)"
        " VALUES (?, ?, ?, ?, ?, ?)");
    if (parent) {
      query.Bind(project, parent, name, is_folder, mime_type, created);
    } else {
      query.Bind(project, nullptr, name, is_folder, mime_type, created);
    }
    return Insert(std::move(query));
  }

  int64_t RootOf(int64_t project) {
    Store::Query row = store_("SELECT id FROM assets WHERE project = ? AND parent IS NULL");
    row.Bind(project);
    return row.Step() ? row.Int(0) : 0;
  }

  void AddVersion(int64_t asset, int number, int64_t author, std::u16string_view comment,
                  int64_t created, const Picture& picture, const std::string& xmp) {
    if (picture.jpeg.empty()) ok_ = false;
    Insert(std::move(store_("INSERT INTO versions (asset, number, bytes, author, comment, created,"
                            " thumbnail, xmp) VALUES (?, ?, ?, ?, ?, ?, ?, ?)")
                         .Bind(asset, number, BytesOf(picture.jpeg), author, comment, created,
                               BytesOf(picture.thumbnail), BytesOf(xmp))));
  }

  void MakeStudio() {
    const int64_t studio =
        AddWorkspace(kStudioAddress, u"Design Studio", u"Studio, third floor", false, 1);
    users_[u"ann"] = DeclareUser(store_, studio, u"ann", u"Ann Lindqvist");
    users_[u"ben"] = DeclareUser(store_, studio, u"ben", u"Ben Okafor");
    if (!users_[u"ann"] || !users_[u"ben"]) ok_ = false;
    // This computer works as Ann there.
    Insert(std::move(
        store_("INSERT INTO logins (workspace, user) VALUES (?, ?)").Bind(studio, users_[u"ann"])));

    const int64_t catalogue = AddProject(studio, u"Catalogue", true, true, {});
    const int64_t root = RootOf(catalogue);
    const std::string folder =
        (CoreDataFolder() / "Workspaces" / "Design Studio" / "Catalogue").native();
    std::map<std::u16string, int64_t> folders;
    std::map<std::u16string, int64_t> files;
    unsigned seed = 1;
    int64_t age = 200;
    for (const SampleFile& file : CatalogueFiles()) {
      int64_t& parent = folders[file.folder];
      if (!*file.folder) {
        parent = root;
      } else if (!parent) {
        parent = AddAsset(catalogue, root, file.folder, true, now_ - 250 * kDay);
      }
      const std::string copy_path =
          folder + "/" + (*file.folder ? Utf8(file.folder) + "/" : "") + Utf8(file.name);
      const int64_t asset =
          AddAsset(catalogue, parent, file.name, false, now_ - age * kDay, u"image/jpeg");
      files[file.name] = asset;
      const std::string caption = file.title;
      Picture picture;
      int number = 0;
      for (const Version& version : file.versions) {
        ++number;
        picture = DrawPicture(seed++, caption + " (" + std::to_string(number) + ")", kPictureWidth,
                              kPictureHeight, file.preview);
        const int64_t created = now_ - (age - 10 * number) * kDay;
        AddVersion(asset, number, users_[version.author], version.comment, created, picture,
                   Packet(file.title, file.keywords, Utf8(version.author)));
        if (file.copy == Copy::kOutdated && number == 1) {
          copies_.push_back({copy_path, picture.jpeg, asset, file.copy});
        }
      }
      age -= 12;
      if (file.copy == Copy::kCurrent || file.copy == Copy::kChanged) {
        copies_.push_back({copy_path, picture.jpeg, asset, file.copy});
      }
      if (file.locked_by) {
        Insert(std::move(store_("INSERT INTO locks VALUES (?, ?, ?)")
                             .Bind(asset, users_[file.locked_by], now_ - 2 * kDay)));
      }
      if (file.is_deleted) {
        Insert(std::move(store_("INSERT INTO trash VALUES (?, ?, ?)")
                             .Bind(asset, now_ - 5 * kDay, users_[u"ben"])));
      }
    }
    for (const char16_t* name : kAlternates) {
      Insert(std::move(store_("INSERT INTO alternates VALUES (?, ?, ?)")
                           .Bind(files[name], files[kAlternates[0]], name == kAlternates[0])));
    }

    const int64_t brand = AddProject(studio, u"Brand", false, false, DrawIcon("B", 64));
    const int64_t logo =
        AddAsset(brand, RootOf(brand), u"Logo.jpg", false, now_ - 90 * kDay, u"image/jpeg");
    AddVersion(logo, 1, users_[u"ann"], u"The new mark", now_ - 90 * kDay,
               DrawPicture(seed++, "Logo", kPictureWidth, kPictureHeight),
               Packet("Logo", "brand,mark", "ann"));
  }

  void MakeLocal() {
    const int64_t local =
        AddWorkspace(u"http://localhost:3703/", u"My Computer", u"This computer", true, 2);
    const char* login = std::getenv("USER");
    const std::u16string me = platform::TextFromPath(login && *login ? login : "me");
    const int64_t user = DeclareUser(store_, local, me, me);
    if (!user) ok_ = false;
    Insert(
        std::move(store_("INSERT INTO logins (workspace, user) VALUES (?, ?)").Bind(local, user)));
    const int64_t archive = AddProject(local, u"Archive", false, true, {});
    // Mounted, so its working copies have their folder, as a mount makes it.
    mounted_folders_.push_back(CoreDataFolder() / "Workspaces" / "My Computer" / "Archive");
    const int64_t year = AddAsset(archive, RootOf(archive), u"2025", true, now_ - 360 * kDay);
    const int64_t file =
        AddAsset(archive, year, u"Contact sheet.jpg", false, now_ - 350 * kDay, u"image/jpeg");
    AddVersion(file, 1, user, u"Kept for the record", now_ - 350 * kDay,
               DrawPicture(99, "Contact sheet", kPictureWidth, kPictureHeight),
               Packet("Contact sheet", "archive", Utf8(me)));
  }

  // After the store, so that a failed transaction leaves no working copies that it lacks.
  bool WriteWorkingCopies() {
    bool is_written = true;
    for (const fs::path& folder : mounted_folders_) {
      std::error_code error;
      fs::create_directories(folder, error);
      is_written = is_written && !error;
    }
    for (const WorkingCopy& copy : copies_) {
      std::error_code ignored;
      fs::create_directories(fs::path(copy.path).parent_path(), ignored);
      {
        std::ofstream file(copy.path, std::ios::binary | std::ios::trunc);
        file << copy.bytes;
        is_written = is_written && file.good();
      }
      struct stat status;
      if (stat(copy.path.c_str(), &status) != 0) {
        is_written = false;
        continue;
      }
      Store::Query head = store_("SELECT max(number) FROM versions WHERE asset = ?");
      head.Bind(copy.asset);
      const int64_t number = head.Step() ? head.Int(0) : 0;
      // A changed copy is newer than the one that was written.
      const int64_t written_at =
          copy.copy == Copy::kChanged ? status.st_mtime - 3600 : status.st_mtime;
      is_written =
          is_written &&
          store_("UPDATE assets SET replica_version = ?, replica_time = ? WHERE id = ?")
              .Bind(copy.copy == Copy::kOutdated ? number - 1 : number, written_at, copy.asset)
              .Run();
    }
    return is_written;
  }

  Store& store_;
  const int64_t now_;
  bool ok_ = true;
  std::map<std::u16string, int64_t> users_;
  std::vector<WorkingCopy> copies_;
  std::vector<fs::path> mounted_folders_;
};

}  // namespace
}  // namespace standins

using namespace standins;

int StandInUseSampleWorkspace(void* handle) {
  Session* session = As<Session>(handle);
  if (!session) return 0;
  if (FindWorkspace(session->store, kStudioAddress)) return 1;
  return SampleMaker(*session).Make() ? 1 : 0;
}

int StandInAddUser(void* handle, const char* workspace, const char* user, const char* password,
                   const char* display_name) {
  Session* session = As<Session>(handle);
  if (!session || !user || !*user || !password) return 0;
  const int64_t id = FindWorkspace(session->store, Widen(workspace));
  const std::u16string name = Widen(user);
  const std::u16string shown = display_name && *display_name ? Widen(display_name) : name;
  return id && SetUser(session->store, id, name, Widen(password), shown) ? 1 : 0;
}

void* StandInNewWorkingCopyPath(void* handle, const char* url_text) {
  Session* session = As<Session>(handle);
  if (!session || !url_text) return nullptr;
  const Ref<URL> url(URL::Parse(Widen(url_text)));
  const Ref<ProjectNode> project(url ? FindProjectOf(*session, url) : nullptr);
  const std::u16string path = project ? project->ReplicaPathOf(url) : u"";
  return path.empty() ? nullptr : StandInNewString(Utf8(path).c_str());
}

void* StandInNewURLOfWorkingCopy(void* handle, const char* path) {
  Session* session = As<Session>(handle);
  if (!session || !path) return nullptr;
  const Ref<URL> url(URLForReplica(*session, Widen(path)));
  return url ? StandInNewString(Utf8(url->GetCompleteURL()).c_str()) : nullptr;
}
