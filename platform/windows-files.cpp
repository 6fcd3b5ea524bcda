#include "platform/windows-files.hpp"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <ctime>
#include <memory>
#include <mutex>
#include <unordered_map>

#include "platform/text.hpp"
#include "platform/windows-files-paths.hpp"

namespace Windows::Files {

namespace {

std::string Normalized(std::string_view name) {
  std::string text(name);
  std::replace(text.begin(), text.end(), '\\', '/');
  return text;
}

// The components of a normalised path, without empty ones.
std::vector<std::string_view> Components_Of(std::string_view path) {
  std::vector<std::string_view> parts;
  std::size_t first = 0;
  while (first <= path.size()) {
    std::size_t last = path.find('/', first);
    if (last == std::string_view::npos) last = path.size();
    if (last > first) parts.push_back(path.substr(first, last - first));
    first = last + 1;
  }
  return parts;
}

using Paths::Append_Component;
using Paths::Is_Dot;
using Paths::Joined;

struct Directory_Closer {
  void operator()(DIR* d) const { ::closedir(d); }
};
using Directory = std::unique_ptr<DIR, Directory_Closer>;

Directory Open_Directory(const std::string& path) {
  return Directory(::opendir(path.empty() ? "." : path.c_str()));
}

// Folded listings of directories, so that a name that is not spelled
// exactly costs a lookup and not a scan. A listing is used only while its
// directory has the same device, inode, modification and change times as
// when it was read, and is kept only when the modification time lay at least
// two seconds back then (a change within the same clock tick would not move
// it; any later change of an entry sets it to a later time).
struct Listing {
  dev_t Device = 0;
  ino_t Inode = 0;
  std::int64_t Modified = 0;  // ns since 1970
  std::int64_t Changed = 0;
  std::unordered_map<std::string, std::string> By_Folded;  // first spelling in byte order
};

constexpr std::size_t Most_Listings = 1024;
constexpr std::int64_t Settled_Ns = 2'000'000'000;

std::mutex Listings_Lock;
std::unordered_map<std::string, Listing>& Listings() {
  static std::unordered_map<std::string, Listing> listings;
  return listings;
}

std::int64_t Ns_Of(const timespec& t) { return std::int64_t(t.tv_sec) * 1'000'000'000 + t.tv_nsec; }

// The on-disk spelling of Component in the directory Directory ("" is the
// current directory): the exact name when it exists, else the first in byte
// order of the entries that fold to the same text.
std::optional<std::string> Entry_In(const std::string& directory, std::string_view component) {
  struct stat st {};
  const std::string exact = Joined(directory, component);
  if (::fstatat(AT_FDCWD, exact.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0) return std::string(component);
  if (errno != ENOENT) return std::nullopt;
  struct stat dir_status {};
  if (::stat(directory.empty() ? "." : directory.c_str(), &dir_status) != 0 || !S_ISDIR(dir_status.st_mode)) {
    return std::nullopt;
  }
  const std::string folded = Text::To_Lower(component);
  const std::int64_t modified = Ns_Of(dir_status.st_mtim);
  const std::int64_t changed = Ns_Of(dir_status.st_ctim);
  const std::lock_guard<std::mutex> lock(Listings_Lock);
  auto& listings = Listings();
  auto cached = listings.find(directory);
  if (cached == listings.end() || cached->second.Device != dir_status.st_dev ||
      cached->second.Inode != dir_status.st_ino || cached->second.Modified != modified ||
      cached->second.Changed != changed) {
    Directory dir = Open_Directory(directory);
    if (!dir) return std::nullopt;
    Listing listing{dir_status.st_dev, dir_status.st_ino, modified, changed, {}};
    while (const dirent* entry = ::readdir(dir.get())) {
      const std::string_view name = entry->d_name;
      if (Is_Dot(name)) continue;
      auto [slot, added] = listing.By_Folded.try_emplace(Text::To_Lower(name), name);
      if (!added && name < std::string_view(slot->second)) slot->second = std::string(name);
    }
    timespec now {};
    ::clock_gettime(CLOCK_REALTIME, &now);
    if (Ns_Of(now) - modified < Settled_Ns) {
      if (cached != listings.end()) listings.erase(cached);
      auto found = listing.By_Folded.find(folded);
      if (found == listing.By_Folded.end()) return std::nullopt;
      return found->second;
    }
    if (listings.size() >= Most_Listings) listings.clear();
    cached = listings.insert_or_assign(directory, std::move(listing)).first;
  }
  auto found = cached->second.By_Folded.find(folded);
  if (found == cached->second.By_Folded.end()) return std::nullopt;
  return found->second;
}

// Walks Name component by component. Missing components are "?" in the
// result (and so is every later one but "." and ".."); Found tells whether
// every component was there.
struct Walk_Result {
  std::string Path;
  std::string Last;  // on-disk spelling of the last component, "" when none
  bool Found = true;
};

Walk_Result Walk(std::string_view name) {
  Walk_Result result;
  if (name.find('\0') != std::string_view::npos) {
    result.Found = false;
    return result;
  }
  const std::string path = Normalized(name);
  if (!path.empty() && path.front() == '/') result.Path.push_back('/');  // not = "/": GCC 12 -O3 warns falsely (-Wrestrict)
  const std::vector<std::string_view> components = Components_Of(path);
  // A path that resolves as written passed every component as written, so
  // the walk would find each of them spelt so: the whole path (or, for a
  // name not spelt as on disk, its directory) is taken in one lookup, and
  // only what is left is walked component by component.
  std::size_t taken = 0;
  for (const std::size_t count : {components.size(), components.size() - 1}) {
    if (count == 0 || count > components.size()) continue;
    std::string prefix = result.Path;
    for (std::size_t i = 0; i < count; ++i) Append_Component(prefix, components[i]);
    struct stat st {};
    if (::fstatat(AT_FDCWD, prefix.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0) {
      result.Path = std::move(prefix);
      result.Last = std::string(components[count - 1]);
      taken = count;
      break;
    }
  }
  for (std::size_t i = taken; i < components.size(); ++i) {
    const std::string_view component = components[i];
    std::string spelling;
    if (Is_Dot(component)) {
      spelling = std::string(component);
    } else if (result.Found) {
      if (auto entry = Entry_In(result.Path, component)) {
        spelling = std::move(*entry);
      } else {
        result.Found = false;
        spelling.assign(1, '?');
      }
    } else {
      spelling = "?";
    }
    Append_Component(result.Path, spelling);
    result.Last = std::move(spelling);
  }
  if (result.Path.empty()) result.Found = false;  // an empty name names nothing
  return result;
}

File_Time To_File_Time(std::int64_t seconds, std::int64_t nanoseconds) {
  constexpr std::int64_t Seconds_1601_To_1970 = 11644473600;
  const std::int64_t since_1601 = seconds + Seconds_1601_To_1970;
  if (since_1601 < 0) return 0;
  return static_cast<File_Time>(since_1601) * 10000000u + static_cast<File_Time>(nanoseconds / 100);
}

File_Time To_File_Time(const statx_timestamp& t) { return To_File_Time(t.tv_sec, t.tv_nsec); }

}  // namespace

std::optional<std::string> Spelling_In(const std::string& Directory, std::string_view Component) {
  return Entry_In(Directory, Component);
}

std::optional<std::string> Resolve(std::string_view Name) {
  Walk_Result walk = Walk(Name);
  if (!walk.Found) return std::nullopt;
  return std::move(walk.Path);
}

bool Exists(std::string_view Name, bool Exact_Case) noexcept {
  try {
    const Walk_Result walk = Walk(Name);
    if (!walk.Found) return false;
    struct stat st {};
    if (::stat(walk.Path.c_str(), &st) != 0 || S_ISDIR(st.st_mode)) return false;
    if (Exact_Case) {
      const std::string name = Normalized(Name);
      const auto written = Components_Of(name);
      return !written.empty() && written.back() == walk.Last;
    }
    return true;
  } catch (...) {
    return false;
  }
}

void Rename(std::string_view From, std::string_view To) {
  const std::string from = Normalized(From);
  const std::string to = Normalized(To);
  if (from.find('\0') != std::string::npos || to.find('\0') != std::string::npos ||
      ::rename(from.c_str(), to.c_str()) != 0) {
    throw File_Not_Found(from + " -> " + to);
  }
}

void Delete(std::string_view Name) {
  const std::string name = Normalized(Name);
  if (name.find('\0') != std::string::npos) throw Access_Denied(name);
  if (::unlink(name.c_str()) != 0 && errno != ENOENT) throw Access_Denied(name);
}

File_Information Information(std::string_view Name) {
  const Walk_Result walk = Walk(Name);
  struct statx st {};
  if (!walk.Found ||
      ::statx(AT_FDCWD, walk.Path.c_str(), 0, STATX_BASIC_STATS | STATX_BTIME, &st) != 0) {
    throw File_Not_Found(std::string(Name));
  }
  File_Information info;
  if (S_ISDIR(st.stx_mode)) info.Attributes |= Directory_Attribute;
  if ((st.stx_mode & S_IWUSR) == 0) info.Attributes |= Read_Only_Attribute;
  if (walk.Last.size() > 1 && walk.Last.front() == '.' && !Is_Dot(walk.Last)) info.Attributes |= Hidden_Attribute;
  if (info.Attributes == 0) info.Attributes = Normal_Attribute;
  info.Last_Write_Time = To_File_Time(st.stx_mtime);
  info.Last_Access_Time = To_File_Time(st.stx_atime);
  info.Change_Time = To_File_Time(st.stx_ctime);
  info.Index = st.stx_ino;
  info.Creation_Time = (st.stx_mask & STATX_BTIME) != 0 ? To_File_Time(st.stx_btime) : info.Last_Write_Time;
  info.Size = st.stx_size;
  return info;
}

bool Is_Directory(std::string_view Name) { return Has_Directory_Attribute(Information(Name).Attributes); }

File_Time Current_Time() {
  timespec now {};
  ::clock_gettime(CLOCK_REALTIME, &now);
  return To_File_Time(now.tv_sec, now.tv_nsec);
}

std::string Real_Name(std::string_view Path) {
  const Walk_Result walk = Walk(Path);
  if (!walk.Found || walk.Last.empty()) return "?";
  return walk.Last;
}

std::string Real_Path(std::string_view Path) { return Walk(Path).Path; }

std::vector<Directory_Entry> Directory_Entries(std::string_view Path) {
  const Walk_Result walk = Walk(Path);
  Directory dir;
  if (walk.Found) dir = Open_Directory(walk.Path);
  if (!dir) throw File_Not_Found(std::string(Path));
  std::vector<Directory_Entry> entries;
  while (const dirent* entry = ::readdir(dir.get())) {
    const std::string_view name = entry->d_name;
    if (Is_Dot(name)) continue;
    bool is_directory = entry->d_type == DT_DIR;
    if (entry->d_type == DT_UNKNOWN || entry->d_type == DT_LNK) {
      struct stat st {};
      is_directory = ::fstatat(::dirfd(dir.get()), entry->d_name, &st, 0) == 0 && S_ISDIR(st.st_mode);
    }
    entries.push_back({std::string(name), is_directory});
  }
  std::sort(entries.begin(), entries.end(),
            [](const Directory_Entry& a, const Directory_Entry& b) { return a.Name < b.Name; });
  return entries;
}

namespace {

// Opens the regular file Name (found by the resolver) for reading; -1 when
// it cannot be opened or is no regular file. A name spelt exactly as on disk
// needs no walk: when it opens as written, the walk would find every
// component as written too. Non-blocking open: a FIFO named here must not
// hang the caller (and is refused, being no regular file).
int Open_Regular(std::string_view Name, std::uint64_t& Size) {
  const std::string exact = Normalized(Name);
  int fd = exact.find('\0') == std::string::npos ? ::open(exact.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK) : -1;
  if (fd < 0) {
    const Walk_Result walk = Walk(Name);
    fd = walk.Found ? ::open(walk.Path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK) : -1;
  }
  if (fd < 0) return -1;
  struct stat st {};
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    ::close(fd);
    return -1;
  }
  Size = static_cast<std::uint64_t>(st.st_size);
  return fd;
}

// Up to Count bytes at Into; 0 at the end, -1 when the read fails.
ssize_t Read_Some(int fd, char* Into, std::size_t Count) {
  for (;;) {
    const ssize_t n = ::read(fd, Into, Count);
    if (n >= 0 || errno != EINTR) return n;
  }
}

}  // namespace

std::string Read_All(std::string_view Name) {
  Sequential_Reader File(Name);
  // Read in place, into room for the size the file had when opened.
  std::string content(static_cast<std::size_t>(File.Size()), '\0');
  std::size_t length = 0;
  while (length < content.size()) {
    const std::size_t n = File.Read(content.data() + length, content.size() - length);
    if (n == 0) break;  // shrunk meanwhile
    length += n;
  }
  content.resize(length);
  return content;
}

Sequential_Reader::Sequential_Reader(std::string_view Name) : name_(Name) {
  fd_ = Open_Regular(Name, size_);
  if (fd_ < 0) throw File_Not_Found(name_);
  left_ = size_;
}

Sequential_Reader::~Sequential_Reader() { ::close(fd_); }

std::size_t Sequential_Reader::Read(char* Into, std::size_t Count) {
  if (left_ < Count) Count = static_cast<std::size_t>(left_);
  if (Count == 0) return 0;
  const ssize_t n = Read_Some(fd_, Into, Count);
  if (n < 0) throw File_Not_Found(name_);
  left_ -= static_cast<std::uint64_t>(n);
  return static_cast<std::size_t>(n);
}

}  // namespace Windows::Files
