#include "platform/windows-files-index.hpp"

#include <dirent.h>
#include <fcntl.h>
#include <limits.h>
#include <linux/magic.h>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <sys/vfs.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cerrno>
#include <mutex>
#include <string>
#include <unordered_map>
#include <unordered_set>

#include "platform/log.hpp"
#include "platform/standard.hpp"
#include "platform/text.hpp"
#include "platform/windows-files-paths.hpp"
#include "platform/windows-files.hpp"

namespace Windows::Files {

namespace {

// What a folder's watch reports: its entries created, deleted, renamed,
// written or changed in their attributes, and the folder itself moved or
// deleted.
constexpr std::uint32_t Watch_Mask = IN_CREATE | IN_DELETE | IN_MOVED_FROM | IN_MOVED_TO | IN_ATTRIB | IN_MODIFY |
                                     IN_CLOSE_WRITE | IN_DELETE_SELF | IN_MOVE_SELF | IN_ONLYDIR | IN_DONT_FOLLOW;

// The files named by notices that are kept for Take_Changes at most; past
// it the changes count as lost.
constexpr std::size_t Most_Changed_Files = 4096;

// How a folder of the list is answered for.
enum class Folder_State : std::uint8_t {
  Missing,    // its path resolves to no directory: holds nothing until a notice says otherwise
  Watched,    // its entries are in the index
  Probed,     // every question probes it with Exists
};

// An entry of a watched folder under one folded name.
struct Slot {
  std::uint32_t Folder;
  bool Probe;  // a symbolic link: Exists decides at each question
};

// One watched directory: the folded components that paths look up in it
// (a notice naming one may change how they resolve) and the folders of the
// list that it is.
struct Watch {
  std::unordered_set<std::string> Looked_Up;
  std::vector<std::uint32_t> Listed;
};

struct Folder_Entry {
  Folder_State State = Folder_State::Probed;
  std::string Resolved;            // the on-disk path, while Watched
  std::vector<std::string> Keys;   // its folded names in the index, while Watched
};

// A directory on the way to a folder, one node per component of the paths as
// written (the folders of a list share the nodes of their common start), so
// a path costs in proportion to its length however deep it goes. A watched
// node keeps only its own component as spelt on disk: its path is its
// parent's and that.
struct Node {
  Folder_State State = Folder_State::Probed;
  std::string Spelling;  // while Watched
  int Descriptor = -1;   // the watch, while Watched
};

// A node's place in the tree: its parent's position (or one of the two
// starts) and its component as written, a view into the folder list.
struct Node_Key {
  std::uint32_t Parent;
  std::string_view Component;
  bool operator==(const Node_Key&) const = default;
};

struct Node_Key_Hash {
  std::size_t operator()(const Node_Key& Key) const {
    return std::hash<std::string_view>()(Key.Component) ^ (std::size_t{Key.Parent} * 0x9E3779B97F4A7C15ULL);
  }
};

// The parents of the two starts: "/" and "." (the current directory).
constexpr std::uint32_t Absolute_Start = UINT32_MAX;
constexpr std::uint32_t Relative_Start = UINT32_MAX - 1;

using Paths::Is_Dot;
using Paths::Append_Component;

// The types (statfs) of the file systems whose folders may change with no
// notice to this machine: written by other hosts (network and cluster file
// systems) or by a process of their own (user-space file systems, virtiofs
// among them). A local overlay is not among them.
constexpr std::array<std::uint32_t, 16> Types_Without_Notices = {
    NFS_SUPER_MAGIC, SMB_SUPER_MAGIC, CIFS_SUPER_MAGIC, SMB2_SUPER_MAGIC, V9FS_MAGIC, FUSE_SUPER_MAGIC,
    CEPH_SUPER_MAGIC, AFS_SUPER_MAGIC, AFS_FS_MAGIC, CODA_SUPER_MAGIC, NCP_SUPER_MAGIC, OCFS2_SUPER_MAGIC,
    0x01161970,  // GFS2
    0x0BD00BD0,  // Lustre
    0x786F4256,  // VirtualBox shared folders
    0x6A656A63,  // VMware shared folders
};

// A further type counted so, set by a test (0: none).
std::atomic<std::uint32_t> Counted_Type{0};

// The type of the file system that holds Path ("" is the current directory):
// a 32-bit magic number, whatever the width of statfs's field.
std::optional<std::uint32_t> File_System_Type(const std::string& Path) {
  struct statfs Status {};
  if (::statfs(Path.empty() ? "." : Path.c_str(), &Status) != 0) return std::nullopt;
  return static_cast<std::uint32_t>(Status.f_type);
}

// A name the index can answer for: one component, spelt in its folded form
// (the folded entry of a folder is what the resolver finds for it).
bool Is_Indexable(const std::string& Name) {
  return !Name.empty() && !Is_Dot(Name) && Name.find_first_of(std::string_view("/\\\0", 3)) == std::string::npos &&
         Text::To_Lower(Name) == Name;
}

// Whether every file of the folder Folder (ending in "/"), spelt as it is,
// is past the longest path the system opens, as the resolver walks it (its
// empty components left out).
bool Is_Unopenable(std::string_view Folder) {
  std::size_t Length = 0;
  for (std::size_t At = 0; At < Folder.size(); ++At) {
    if (Folder[At] != '/' || At == 0 || Folder[At - 1] != '/') ++Length;
  }
  return Length + 1 >= PATH_MAX;
}

}  // namespace

struct Folder_Index::State {
  std::vector<std::string> Folders;
  std::vector<Folder_Entry> Entries;
  std::unordered_map<std::string, std::vector<Slot>> By_Key;  // slots in folder order
  std::vector<std::uint32_t> Probed;                           // in folder order
  std::unordered_map<int, Watch> Watches;
  std::vector<std::uint32_t> Dirty;
  // The files of listed folders that notices named since the last
  // Take_Changes, and whether notices were lost meanwhile.
  std::unordered_set<std::string> Changed;
  bool Changes_Lost = false;
  int Notices = -1;  // the inotify descriptor; -1 without one
  bool Stale = true;
  std::uint64_t Builds = 0;
  std::mutex Lock;

  ~State() { Close_Notices(); }

  void Close_Notices() {
    if (Notices >= 0) ::close(Notices);
    Notices = -1;
  }

  // A watch on the directory Path; -1 when it cannot be had, or when the
  // directory's file system sends no notices of what other hosts write.
  int Watch_Of(const std::string& Path) {
    if (Notices < 0) return -1;
    if (Sends_No_Notices(Path)) {
      Log::Write("--- folder without change notices, probed - " + (Path.empty() ? std::string(".") : Path));
      return -1;
    }
    const int Descriptor = ::inotify_add_watch(Notices, Path.empty() ? "." : Path.c_str(), Watch_Mask);
    if (Descriptor >= 0) Watches[Descriptor];
    return Descriptor;
  }

  // The directory Component of Parent, watched, as the resolver finds it;
  // Path is the parent's path on disk, and is left so. Component is a name
  // or ".." (the directory above a start or above another ".."; Build takes
  // every other ".." and every "." itself).
  Node Child_Of(const Node& Parent, std::string& Path, std::string_view Component) {
    if (Parent.State != Folder_State::Watched) return {Parent.State, {}, -1};
    Watches[Parent.Descriptor].Looked_Up.insert(Text::To_Lower(Component));
    if (Component == ".") return {};
    const std::size_t Parent_Length = Path.size();
    struct Restore {
      std::string& Path;
      std::size_t Length;
      ~Restore() { Path.resize(Length); }
    } Restored{Path, Parent_Length};
    std::string Spelling(Component);
    Append_Component(Path, Spelling);
    struct stat Status {};
    if (::fstatat(AT_FDCWD, Path.c_str(), &Status, AT_SYMLINK_NOFOLLOW) != 0) {
      if (errno != ENOENT) return {};
      Path.resize(Parent_Length);
      std::optional<std::string> On_Disk = Spelling_In(Path, Component);
      if (!On_Disk) return {Folder_State::Missing, {}, -1};
      Spelling = std::move(*On_Disk);
      Append_Component(Path, Spelling);
      if (::fstatat(AT_FDCWD, Path.c_str(), &Status, AT_SYMLINK_NOFOLLOW) != 0) return {};
    }
    if (S_ISLNK(Status.st_mode)) return {};
    if (!S_ISDIR(Status.st_mode)) return {Folder_State::Missing, {}, -1};
    if (Path.size() + NAME_MAX + 2 >= PATH_MAX) return {};
    const int Descriptor = Watch_Of(Path);
    if (Descriptor < 0) return {};
    return {Folder_State::Watched, std::move(Spelling), Descriptor};
  }

  // Every folder resolved, watched and read afresh.
  void Build() {
    Close_Notices();
    Watches.clear();
    By_Key.clear();
    Probed.clear();
    Dirty.clear();
    Entries.assign(Folders.size(), Folder_Entry{});
    Notices = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    // A reading after the first one follows notices that were lost or
    // could not be read: what changed meanwhile is not known.
    if (Builds > 0) Lose_Changes();
    ++Builds;
    Stale = false;
    // The nodes of the paths as written, each component once; the keys view
    // Folders, which stay as they are while this runs.
    std::vector<Node> Nodes;
    std::unordered_map<Node_Key, std::uint32_t, Node_Key_Hash> Places;
    for (std::uint32_t Index = 0; Index < Folders.size(); ++Index) {
      const std::string& Folder = Folders[Index];
      // From "/" or from "." (the current directory, "" to the resolver).
      const bool Absolute = Folder.starts_with('/');
      auto [Start, Added] = Places.try_emplace(Node_Key{Absolute ? Absolute_Start : Relative_Start, {}},
                                               static_cast<std::uint32_t>(Nodes.size()));
      std::string Path = Absolute ? "/" : "";
      if (Added) {
        const int Descriptor = Watch_Of(Path);
        Nodes.push_back(Descriptor < 0 ? Node{} : Node{Folder_State::Watched, {}, Descriptor});
      }
      // The folder's path on disk is built as its nodes are passed; below a
      // node that is not watched every node is as it is. "." stays at the
      // node reached, and ".." after a name goes back to the node before
      // it: the nodes passed are watched directories, none a symbolic link,
      // so the file system would find the same directory there. So an entry
      // spelt with them shares the nodes and watches of its plain spelling.
      struct Passed {
        std::uint32_t Node;
        std::size_t Path_Length;  // of Path before the node's component
        bool By_Name;             // reached by a name, not by ".." or as a start
      };
      std::vector<Passed> Way{{Start->second, Path.size(), false}};
      std::uint32_t Current = Start->second;
      std::size_t First = 0;
      while (First < Folder.size() && Nodes[Current].State == Folder_State::Watched) {
        std::size_t Last = Folder.find('/', First);
        if (Last == std::string::npos) Last = Folder.size();
        const std::string_view Component = std::string_view(Folder).substr(First, Last - First);
        First = Last + 1;
        if (Component.empty() || Component == ".") continue;
        if (Component == ".." && Way.back().By_Name) {
          Path.resize(Way.back().Path_Length);
          Way.pop_back();
          Current = Way.back().Node;
          continue;
        }
        if (Component == ".." && Absolute && Way.size() == 1) continue;  // "/.." is "/"
        auto [Step, New] = Places.try_emplace(Node_Key{Current, Component}, static_cast<std::uint32_t>(Nodes.size()));
        if (New) Nodes.push_back(Child_Of(Nodes[Current], Path, Component));
        Current = Step->second;
        Way.push_back({Current, Path.size(), Component != ".."});
        if (Nodes[Current].State == Folder_State::Watched) Append_Component(Path, Nodes[Current].Spelling);
      }
      Folder_Entry& Entry = Entries[Index];
      const Node& Reached = Nodes[Current];
      Entry.State = Reached.State;
      if (Entry.State == Folder_State::Watched) {
        Entry.Resolved = std::move(Path);
        Watches[Reached.Descriptor].Listed.push_back(Index);
        Read_Folder(Index);
      } else if (Entry.State == Folder_State::Probed && Is_Unopenable(Folder)) {
        // Not resolved to a shorter path (it passes through a symbolic
        // link): no probe could open a file of it, so it holds nothing
        // until a notice has everything resolved again.
        Entry.State = Folder_State::Missing;
      } else if (Entry.State == Folder_State::Probed) {
        Probed.push_back(Index);
      }
    }
  }

  // The watched folder Index read into the index; a folder that cannot be
  // read is probed from now on.
  void Read_Folder(std::uint32_t Index) {
    Folder_Entry& Entry = Entries[Index];
    DIR* Directory = ::opendir(Entry.Resolved.empty() ? "." : Entry.Resolved.c_str());
    if (Directory == nullptr) {
      Entry.State = Folder_State::Probed;
      Probed.insert(std::lower_bound(Probed.begin(), Probed.end(), Index), Index);
      return;
    }
    // Per folded name the entry the resolver finds: the one spelt so, else
    // the first in byte order.
    struct Choice {
      std::string Name;
      unsigned char Type;
    };
    std::unordered_map<std::string, Choice> Chosen;
    while (const dirent* Item = ::readdir(Directory)) {
      const std::string_view Name = Item->d_name;
      if (Is_Dot(Name)) continue;
      std::string Key = Text::To_Lower(Name);
      auto [Place, Added] = Chosen.try_emplace(std::move(Key), Choice{std::string(Name), Item->d_type});
      if (!Added && Place->second.Name != Place->first && (Name == Place->first || Name < Place->second.Name)) {
        Place->second = {std::string(Name), Item->d_type};
      }
    }
    for (auto& [Key, Choice] : Chosen) {
      unsigned char Type = Choice.Type;
      if (Type == DT_UNKNOWN) {
        struct stat Status {};
        if (::fstatat(::dirfd(Directory), Choice.Name.c_str(), &Status, AT_SYMLINK_NOFOLLOW) != 0) {
          Type = DT_LNK;  // gone meanwhile: probed until its notice comes
        } else if (S_ISDIR(Status.st_mode)) {
          Type = DT_DIR;
        } else if (S_ISLNK(Status.st_mode)) {
          Type = DT_LNK;
        } else {
          Type = DT_REG;
        }
      }
      if (Type == DT_DIR) continue;
      std::vector<Slot>& Slots = By_Key[Key];
      const Slot New{Index, Type == DT_LNK};
      Slots.insert(std::lower_bound(Slots.begin(), Slots.end(), New,
                                    [](const Slot& A, const Slot& B) { return A.Folder < B.Folder; }),
                   New);
      Entry.Keys.push_back(Key);
    }
    ::closedir(Directory);
  }

  // The folder Index's names out of the index, and read again.
  void Read_Again(std::uint32_t Index) {
    Folder_Entry& Entry = Entries[Index];
    if (Entry.State != Folder_State::Watched) return;
    for (const std::string& Key : Entry.Keys) {
      auto Found = By_Key.find(Key);
      if (Found == By_Key.end()) continue;
      std::erase_if(Found->second, [Index](const Slot& S) { return S.Folder == Index; });
      if (Found->second.empty()) By_Key.erase(Found);
    }
    Entry.Keys.clear();
    Read_Folder(Index);
  }

  // The pending notices: folders to read again, or everything stale.
  void Read_Notices() {
    if (Notices < 0) return;
    alignas(inotify_event) char Buffer[16 * 1024];
    while (!Stale) {
      const ssize_t Length = ::read(Notices, Buffer, sizeof Buffer);
      if (Length < 0 && errno == EINTR) continue;
      if (Length < 0 && errno == EAGAIN) return;
      if (Length <= 0) {
        Stale = true;
        return;
      }
      for (ssize_t At = 0; At < Length && !Stale;) {
        inotify_event Event;
        std::copy_n(Buffer + At, sizeof Event, reinterpret_cast<char*>(&Event));
        const char* Name = Buffer + At + sizeof Event;
        At += static_cast<ssize_t>(sizeof Event + Event.len);
        Take(Event, Event.len == 0 ? std::string_view() : std::string_view(Name));
      }
    }
  }

  void Take(const inotify_event& Event, std::string_view Name) {
    if ((Event.mask & IN_Q_OVERFLOW) != 0) {
      Stale = true;
      return;
    }
    auto Found = Watches.find(Event.wd);
    if (Found == Watches.end()) return;
    if ((Event.mask & (IN_DELETE_SELF | IN_MOVE_SELF | IN_UNMOUNT | IN_IGNORED)) != 0 || Name.empty()) {
      // The folder itself moved, went, or changed its attributes (who may
      // search it).
      Stale = true;
      return;
    }
    if (Found->second.Looked_Up.contains(Text::To_Lower(Name))) {
      Stale = true;
      return;
    }
    for (const std::uint32_t Index : Found->second.Listed) Note_Change(Index, Name);
    // Writes and attributes do not make an entry more or less a file.
    if ((Event.mask & (IN_ATTRIB | IN_MODIFY | IN_CLOSE_WRITE)) != 0) return;
    for (const std::uint32_t Index : Found->second.Listed) Dirty.push_back(Index);
  }

  void Note_Change(std::uint32_t Index, std::string_view Name) {
    if (Changes_Lost) return;
    if (Changed.size() >= Most_Changed_Files) {
      Lose_Changes();
      return;
    }
    Changed.insert(File_Name(Index, Text::To_Lower(Name)));
  }

  // The folder as listed and Name; when the system opens no path that long
  // (a spelling with many "x/.." in it) and the folder resolved, its path on
  // disk and Name.
  std::string File_Name(std::uint32_t Index, std::string_view Name) const {
    std::string Listed = Folders[Index];
    Listed += Name;
    if (Listed.size() < PATH_MAX || Index >= Entries.size() || Entries[Index].State != Folder_State::Watched) {
      return Listed;
    }
    std::string Short = Entries[Index].Resolved.empty() ? std::string(".") : Entries[Index].Resolved;
    Append_Component(Short, Name);
    return Short;
  }

  void Lose_Changes() {
    Changes_Lost = true;
    Changed.clear();
  }

  // Index up to date with the file system.
  void Refresh() {
    if (!Stale) Read_Notices();
    if (Stale) Build();
    if (Dirty.empty()) return;
    std::sort(Dirty.begin(), Dirty.end());
    Dirty.erase(std::unique(Dirty.begin(), Dirty.end()), Dirty.end());
    std::vector<std::uint32_t> Pending;
    Pending.swap(Dirty);
    for (const std::uint32_t Index : Pending) Read_Again(Index);
  }

  bool Exists_In(std::uint32_t Folder, const std::string& Name) const { return Exists(File_Name(Folder, Name)); }
};

bool Sends_No_Notices(const std::string& Path) noexcept {
  const std::optional<std::uint32_t> Type = File_System_Type(Path);
  if (!Type) return false;
  return std::find(Types_Without_Notices.begin(), Types_Without_Notices.end(), *Type) != Types_Without_Notices.end() ||
         *Type == Counted_Type.load();
}

void Count_As_Sending_No_Notices(const std::string& Path) {
  if (Path.empty()) {
    Counted_Type = 0;
    return;
  }
  const std::optional<std::uint32_t> Type = File_System_Type(Path);
  if (!Type) throw File_Not_Found(Path);
  Counted_Type = *Type;
}

Folder_Index::Folder_Index(std::vector<std::string> Folders) : state_(std::make_unique<State>()) {
  state_->Folders = std::move(Folders);
}

Folder_Index::~Folder_Index() = default;

std::optional<Folder_Index::Hit> Folder_Index::First_Of(std::span<const std::string> Names) {
  State& S = *state_;
  const std::lock_guard<std::mutex> Guard(S.Lock);
  if (!std::all_of(Names.begin(), Names.end(), Is_Indexable)) {
    for (std::uint32_t Folder = 0; Folder < S.Folders.size(); ++Folder) {
      for (std::size_t Name = 0; Name < Names.size(); ++Name) {
        if (S.Exists_In(Folder, Names[Name])) return Hit{Folder, Name};
      }
    }
    return std::nullopt;
  }
  S.Refresh();
  // The folders that may hold one of the names, merged in folder order: the
  // slots of each name and the probed folders.
  static const std::vector<Slot> None;
  std::vector<std::pair<const std::vector<Slot>*, std::size_t>> Cursors;
  Cursors.reserve(Names.size());
  for (const std::string& Name : Names) {
    auto Found = S.By_Key.find(Name);
    Cursors.emplace_back(Found == S.By_Key.end() ? &None : &Found->second, 0);
  }
  std::size_t Next_Probed = 0;
  constexpr std::uint32_t End = UINT32_MAX;
  for (;;) {
    std::uint32_t Folder = Next_Probed < S.Probed.size() ? S.Probed[Next_Probed] : End;
    for (const auto& [Slots, At] : Cursors) {
      if (At < Slots->size()) Folder = std::min(Folder, (*Slots)[At].Folder);
    }
    if (Folder == End) return std::nullopt;
    const bool Probed = Next_Probed < S.Probed.size() && S.Probed[Next_Probed] == Folder;
    for (std::size_t Name = 0; Name < Names.size(); ++Name) {
      auto& [Slots, At] = Cursors[Name];
      if (Probed) {
        if (S.Exists_In(Folder, Names[Name])) return Hit{Folder, Name};
      } else if (At < Slots->size() && (*Slots)[At].Folder == Folder) {
        if (!(*Slots)[At].Probe || S.Exists_In(Folder, Names[Name])) return Hit{Folder, Name};
      }
    }
    if (Probed) ++Next_Probed;
    for (auto& [Slots, At] : Cursors) {
      if (At < Slots->size() && (*Slots)[At].Folder == Folder) ++At;
    }
  }
}

Folder_Index::Changes Folder_Index::Take_Changes() {
  State& S = *state_;
  const std::lock_guard<std::mutex> Guard(S.Lock);
  S.Refresh();
  Changes Result{S.Changes_Lost, {S.Changed.begin(), S.Changed.end()}};
  S.Changed.clear();
  S.Changes_Lost = false;
  return Result;
}

void Folder_Index::Prepare() {
  const std::lock_guard<std::mutex> Guard(state_->Lock);
  state_->Refresh();
}

std::string Folder_Index::File_Name(std::size_t Folder, std::string_view Name) {
  const std::lock_guard<std::mutex> Guard(state_->Lock);
  if (Folder >= state_->Folders.size()) throw Constraint_Error("Folder_Index.File_Name: no folder " + std::to_string(Folder));
  return state_->File_Name(static_cast<std::uint32_t>(Folder), Name);
}

std::vector<std::size_t> Folder_Index::Missing_Folders() {
  State& S = *state_;
  const std::lock_guard<std::mutex> Guard(S.Lock);
  S.Refresh();
  std::vector<std::size_t> Missing;
  for (std::size_t Folder = 0; Folder < S.Entries.size(); ++Folder) {
    if (S.Entries[Folder].State == Folder_State::Missing) Missing.push_back(Folder);
  }
  return Missing;
}

std::uint64_t Folder_Index::Builds() const { return state_->Builds; }

std::size_t Folder_Index::Probed_Folders() const { return state_->Probed.size(); }

}  // namespace Windows::Files
