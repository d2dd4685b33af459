/*
 * Turns texts and file paths into URL objects and answers questions about their parts. Parse, the
 * path functions, Child and GetParent all end in Intern, which keeps one object for each distinct
 * complete text in a global table, so equal URLs are the same pointer. An URL holds its path
 * unescaped and its complete text escaped; the destructor takes it out of the table again. File
 * specifications are simpler: separate objects around a path that can be assigned. The procs
 * tables pass both kinds on as handles.
 */
#include "standins/core/Locations.h"

#include <algorithm>
#include <charconv>
#include <filesystem>
#include <map>

#include "platform/system/Files.h"
#include "platform/system/Finder.h"
#include "platform/system/TextUtilities.h"
#include "standins/TestAids.h"
#include "standins/core/Values.h"
#include "tessaryui/core/value_interfaces.h"
#include "tessaryui/core/web_access.h"

namespace standins {
namespace {

using platform::LowercaseASCII;
using platform::PathFromText;
using platform::TextFromPath;

using InternedURLs = std::map<std::string, URL*>;

constexpr std::string_view kAfterProtocol = "://";
constexpr std::string_view kFileProtocol = "file";

// Knows ASCII only, whatever the locale, so the bytes of a UTF-8 character like "é" do not count
// as letters and get escaped.
bool IsLetterOrDigit(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

// Lacks "?", "#" and "%", so a file name that contains them cannot be mistaken for a query, a
// fragment or an escape: "50%" is written "50%25" and parses back to "50%".
constexpr std::string_view kPlainPunctuation = "/-._~!$&'()*+,;=:@";
// A query or fragment keeps its delimiters and escapes.
constexpr std::string_view kPlainInSuffix = "/-._~!$&'()*+,;=:@?#%";

// Escapes every byte but letters, digits and `plain`.
std::string Escape(std::string_view text, std::string_view plain = kPlainPunctuation) {
  constexpr std::string_view kHexDigits = "0123456789ABCDEF";
  std::string escaped;
  for (const char c : text) {
    // Unsigned, since a negative char would give negative indexes into the digits. 0xC3 gives 12
    // and 3, and so "%C3".
    const auto byte = static_cast<unsigned char>(c);
    if (IsLetterOrDigit(c) || plain.find(c) != std::string_view::npos) {
      escaped += c;
    } else {
      escaped += {'%', kHexDigits[byte / 16], kHexDigits[byte % 16]};
    }
  }
  return escaped;
}

// A "%" that starts no escape, or that of NUL, stands for itself.
std::string Unescape(std::string_view text) {
  std::string plain;
  for (size_t i = 0; i < text.size(); ++i) {
    unsigned char byte = 0;
    const char* digits = text.data() + i + 1;
    // Both digits must lie within the text, and from_chars must use up both: "%41" becomes "A",
    // while "%4G" stays as it is.
    const bool is_escape = text[i] == '%' && i + 2 < text.size() &&
                           std::from_chars(digits, digits + 2, byte, 16).ptr == digits + 2 && byte;
    plain += is_escape ? static_cast<char>(byte) : text[i];
    // Skips the two digits. What was decoded is not looked at again, so "%2541" gives "%41" and
    // not "A".
    if (is_escape) i += 2;
  }
  return plain;
}

// Removes one slash at most. The root "/" becomes empty, which GetParent relies on to stop there.
std::string_view WithoutFinalSlash(std::string_view path) {
  if (path.ends_with('/')) path.remove_suffix(1);
  return path;
}

struct FileSpec : Object {
  using Handle = QCFileSpec*;

  Object* Clone() const override { return new FileSpec(*this); }

  // A null other empties the path.
  void Assign(QCFileSpec* other) { path = other ? As<FileSpec>(other)->path : u""; }
  std::u16string GetFilePath(bool with_trailing_delimiter) const {
    return with_trailing_delimiter && !path.ends_with(u'/') ? path + u'/' : path;
  }

  std::u16string path;
};

QURLInterface URLProcs() {
  QURLInterface procs;
  procs.NewURL = [](QCSession*, QCString* text) { return HandleOf(URL::Parse(TextOf(text))); };
  procs.NewURL8 = [](QCSession*, const char* text) { return HandleOf(URL::Parse(Widen(text))); };
  procs.GetCompleteURL = kMember<&URL::GetCompleteURL>;
  procs.GetProtocol = kMember<&URL::GetProtocol>;
  procs.GetFullPath = kMember<&URL::GetFullPath>;
  procs.GetProjectName = kMember<&URL::GetProjectName>;
  procs.GetFileName = kMember<&URL::GetFileName>;
  procs.GetFileExtension = kMember<&URL::GetFileExtension>;
  procs.IsFolder = kMember<&URL::IsFolder>;
  procs.IsFile = kMember<&URL::IsFile>;
  procs.IsRemote = kMember<&URL::IsRemote>;
  procs.GetFilePath = kMember<&URL::GetFilePath>;
  procs.GetParentURL = kMember<&URL::GetParentURL>;
  procs.ExploreCanonicalPathURLs = kMember<&URL::ExploreCanonicalPathURLs>;
  procs.GetReplicaPath = ReplicaPathOfURL;
  return procs;
}

QFileSpecInterface FileSpecProcs() {
  QFileSpecInterface procs;
  procs.NewFilePath = [](QCString* path) { return NewFileSpec(TextOf(path)); };
  procs.Assign = kMember<&FileSpec::Assign>;
  procs.GetFilePath = kMember<&FileSpec::GetFilePath>;
  procs.GetPathString = kMember<&FileSpec::path>;
  return procs;
}

}  // namespace

URL* URL::Parse(std::u16string_view wide_text) {
  const std::string text = PathFromText(wide_text);
  const size_t protocol_end = text.find(kAfterProtocol);
  if (protocol_end == 0 || protocol_end == std::string::npos) return nullptr;
  const std::string protocol = LowercaseASCII(text.substr(0, protocol_end));
  if (!std::ranges::all_of(protocol, IsLetterOrDigit)) return nullptr;

  const std::string_view rest = std::string_view(text).substr(protocol_end + kAfterProtocol.size());
  // The query and the fragment belong to no part of the path; they are kept as written, with
  // only the bytes that no URL may hold escaped, so that the complete URL parses back to itself.
  const size_t path_end = std::min(rest.find_first_of("?#"), rest.size());
  const std::string suffix = Escape(rest.substr(path_end), kPlainInSuffix);
  const std::string_view address = rest.substr(0, path_end);
  const size_t host_end = std::min(address.find('/'), address.size());
  std::string host = LowercaseASCII(std::string(address.substr(0, host_end)));
  // Both spellings of a local file URL thus lead to the same object.
  if (protocol == kFileProtocol && host == "localhost") host.clear();
  const std::string_view path = address.substr(host_end);
  return Intern(protocol, host, path.empty() ? "/" : Unescape(path), suffix);
}

// Takes a plain path, so a "%" in it is an ordinary character and nothing is unescaped. A relative
// path gives null.
URL* URL::ForFilePath(std::u16string_view wide_path) {
  std::string path = PathFromText(wide_path);
  if (!path.starts_with('/')) return nullptr;
  std::error_code ignored;
  // Looks at the disk to mark a folder by its final slash. If the item is missing or cannot be
  // examined, the error is swallowed and the path stays without one.
  if (!path.ends_with('/') && std::filesystem::is_directory(path, ignored)) path += '/';
  return Intern(std::string(kFileProtocol), "", path);
}

// Relies on the caller to know whether it is a folder, and does not touch the disk.
URL* URL::ForLocalPath(const std::string& path, bool is_folder) {
  if (!path.starts_with('/')) return nullptr;
  return Intern(std::string(kFileProtocol), "",
                is_folder && !path.ends_with('/') ? path + '/' : path);
}

// The name is plain text, not an escaped one. The parent's query and fragment are not carried
// over.
URL* URL::Child(std::u16string_view name, bool is_folder) const {
  std::string path = path_;
  if (!path.ends_with('/')) path += '/';
  path += PathFromText(name);
  if (is_folder) path += '/';
  return Intern(protocol_, host_, path);
}

std::pair<std::u16string, std::u16string> URL::SplitFirst() const {
  // Starts behind the leading slash: "/vol/a/b" gives "vol" and "a/b", and "/vol" gives "vol" and
  // an empty rest.
  const size_t end = path_.find('/', 1);
  if (end == std::string::npos) return {TextFromPath(path_.substr(1)), u""};
  return {TextFromPath(path_.substr(1, end - 1)), TextFromPath(path_.substr(end + 1))};
}

std::u16string URL::GetRoot() const {
  return TextFromPath(protocol_ + std::string(kAfterProtocol) + host_ + "/");
}

URL* URL::Intrinsic(const std::string& host, const std::string& path) {
  return Intern("intrinsic", host, path);
}

URL* URL::Intern(const std::string& protocol, const std::string& host, const std::string& path,
                 const std::string& suffix) {
  // The key is built from the unescaped path, so different spellings of one path, such as "%41"
  // and "A", meet in the same entry.
  const std::string text = protocol + std::string(kAfterProtocol) + host + Escape(path) + suffix;
  // A reference to the table's own entry, null if the text is new, so the assignment below also
  // registers the object. The table holds a bare pointer and does not keep the URL alive.
  URL*& url = platform::Global<InternedURLs, platform::kKeptForEver>()[text];
  if (url) return url;
  url = new URL;
  url->text_ = text;
  url->protocol_ = protocol;
  url->host_ = host;
  url->path_ = path;
  return url;
}

// Without this, Intern would hand out a pointer to the deleted object the next time the same text
// is asked for.
URL::~URL() { platform::Global<InternedURLs, platform::kKeptForEver>().erase(text_); }

int CountURLsForTests() {
  return static_cast<int>(platform::Global<InternedURLs, platform::kKeptForEver>().size());
}

std::u16string URL::GetCompleteURL() const { return TextFromPath(text_); }

std::u16string URL::GetProtocol() const { return TextFromPath(protocol_); }

std::u16string URL::GetFullPath() const { return TextFromPath(path_); }

std::u16string URL::GetProjectName() const {
  const size_t end = path_.find('/', 1);
  // The first part counts only if a slash follows it: "/proj/a" gives "proj", "/proj" gives
  // nothing.
  return IsRemote() && end != std::string::npos ? TextFromPath(path_.substr(1, end - 1)) : u"";
}

std::u16string URL::GetFileName() const {
  const std::string_view path = WithoutFinalSlash(path_);
  // "/a/b/" gives "b", and the root gives an empty name. Without any slash, npos + 1 wraps to 0
  // and the whole path is taken.
  return TextFromPath(path.substr(path.rfind('/') + 1));
}

std::u16string URL::GetFileExtension() const {
  const std::u16string name = GetFileName();
  const size_t dot = name.rfind(u'.');
  // A dot at the start makes no extension: ".profile" has none, "a.tar.gz" has "gz".
  return IsFile() && dot != 0 && dot != std::u16string::npos ? name.substr(dot + 1) : u"";
}

bool URL::GetFilePath(QCString* path, bool) const {
  // `path` is filled only for a file URL without a host; otherwise it is left untouched.
  return protocol_ == kFileProtocol && host_.empty() && Fill(path, GetFullPath());
}

URL* URL::GetParent() const {
  // "/a/b/" is cut to "/a/b" and then to "/a/". For the root no slash is left, and the null result
  // ends the walk in ExploreCanonicalPathURLs.
  const size_t slash = WithoutFinalSlash(path_).rfind('/');
  return slash == std::string::npos ? nullptr
                                    : Intern(protocol_, host_, path_.substr(0, slash + 1));
}

bool URL::GetParentURL(QCURL** parent) const {
  *parent = HandOver(GetParent());
  return *parent != nullptr;
}

bool URL::ExploreCanonicalPathURLs(QCContainer* urls) {
  std::vector<Ref<URL>> trail;
  // Each parent goes in front, so the trail runs from the root down to this URL: "/", "/a/",
  // "/a/b".
  for (URL* url = this; url; url = url->GetParent()) trail.emplace(trail.begin(), url);
  return Fill(urls, trail);
}

QCFileSpec* NewFileSpec(std::u16string_view path) {
  auto* spec = new FileSpec;
  spec->path = path;
  return HandleOf(spec);
}

std::u16string PathOfFileSpec(QCFileSpec* spec) {
  const FileSpec* file = As<FileSpec>(spec);
  return file ? file->path : u"";
}

void OfferLocations() {
  Offer(URLProcs());
  Offer(FileSpecProcs());
}

}  // namespace standins

// The address may come from a server, so anything but a web page is refused: the desktop would just
// as well start a program.
int32_t WebAccessUtilsGoToURL(const char* url) {
  using namespace standins;
  const Ref<URL> address(URL::Parse(Widen(url)));
  // A text that Parse cannot read gives null and is refused with the same error as a local
  // address.
  return address && address->IsRemote() ? platform::LSOpenURL(url) : platform::kParamErr;
}
