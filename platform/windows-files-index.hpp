// Package Windows.Files.Index: which of an ordered set of folders first holds
// a file of a given name, answered as Windows::Files::Exists would answer for
// each folder in turn, without a probe per folder.
//
// The index keeps every folder's entries by folded name and learns of changes
// from the kernel's change notices (inotify): each folder on the list and each
// folder that its path passes through is watched. Before every answer the
// pending notices are read: an entry created, deleted or renamed in a listed
// folder has that folder read again; a change that can alter how a folder's
// path resolves (an entry of a folder on the way whose folded name is a
// component of the path, a watched folder moved, deleted or its attributes
// changed, a lost notice) has every folder resolved and read again. A notice
// is queued by the call that made the change, so a change made before a
// question is always seen by it. The files that notices name (written ones
// too) are kept for Take_Changes, so a user of the index learns which files
// changed without a look at any of them.
//
// A path's "." components stay where they are and a ".." after a name goes
// back to the folder before that name (the folders passed are no symbolic
// links, so the file system goes there too): a path spelt with them is
// watched as its plain spelling is. A ".." at the start of a relative path
// climbs above the current directory, and is watched as a folder.
//
// A folder whose spelling is longer than the system opens but resolves to a
// short path is known by that path: its files are named so (File_Name).
//
// A folder that is not resolved so (its path passes through a symbolic
// link) and is spelt longer than the system opens holds nothing, as a
// missing folder does: no probe could open a file of it.
//
// What the notices cannot vouch for is probed each time, as Exists does: an
// entry that is a symbolic link (its target may change anywhere), a folder
// whose path passes through a symbolic link (a ".." after it included), a
// folder that cannot be watched or read, a folder on a file system that
// sends no notices of what others write (Sends_No_Notices). Without inotify
// every folder is probed. A file system mounted on a watched folder
// meanwhile is not told apart.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Windows::Files {

// Whether the directory Path ("" is the current one) lies on a file system
// whose changes may come with no change notice to this machine, told by its
// type (statfs): network and cluster file systems (NFS, CIFS/SMB, 9p, Ceph,
// AFS, Coda, NCP, GFS2, OCFS2, Lustre), user-space ones (FUSE, virtiofs
// among them) and a virtual machine's shared folders. A local overlay is
// not one: a write through it brings notices (a write straight into its
// lower layer does not). False when Path cannot be looked at.
bool Sends_No_Notices(const std::string& Path) noexcept;

// For tests, in their own process: the type of the file system that holds
// Path counts as one that sends no notices, until the next call (the empty
// name: only the types above count). File_Not_Found when Path cannot be
// looked at.
void Count_As_Sending_No_Notices(const std::string& Path);

class Folder_Index {
 public:
  // Folders: directory names ending in "/", looked up as Exists looks up
  // their files (case-insensitive resolver). Nothing is read before the
  // first question or Prepare.
  explicit Folder_Index(std::vector<std::string> Folders);
  ~Folder_Index();
  Folder_Index(const Folder_Index&) = delete;
  Folder_Index& operator=(const Folder_Index&) = delete;

  struct Hit {
    std::size_t Folder;  // position in the folder list
    std::size_t Name;    // position in the names asked for
  };

  // The first pair (folder, name), folders in list order and the names in
  // their order within one folder, for which Exists (Folder & Name) is True;
  // nothing when there is none. Names are file names without "/".
  std::optional<Hit> First_Of(std::span<const std::string> Names);

  // Reads every folder now, so that the first question does not.
  void Prepare();

  // The name of the file Name of the folder at position Folder, as the
  // index knows it (First_Of's hits, Take_Changes): the folder as listed
  // followed by Name; but when that is a path longer than the system opens
  // (PATH_MAX: a folder spelt with "x/.." many times), the folder's path on
  // disk as the index resolved it followed by Name. A folder
  // spelt so that the index did not resolve (probed) keeps its spelling,
  // and a probe of it finds no file. Constraint_Error for no such folder.
  std::string File_Name(std::size_t Folder, std::string_view Name);

  // The files that change notices named since the last call (the first
  // reading of the folders starts the count): entries of listed, watched
  // folders created, written, deleted, renamed or changed in their
  // attributes, each named by its folder as listed and its name in lower
  // case. Lost: notices were lost or could not be read meanwhile (everything
  // was read again, or too many files changed to keep them), so any file may
  // have changed. Folders and entries that are probed (see the top) are
  // never named: whoever asks cannot learn their changes here. Reads the
  // pending notices first, as a question does.
  struct Changes {
    bool Lost = false;
    std::vector<std::string> Files;
  };
  Changes Take_Changes();

  // The positions of the folders that, as last read, name no folder: their
  // path resolves to no directory, or it is spelt longer than the system
  // opens and resolves to no shorter path (through a symbolic link). Such a
  // folder costs a question nothing until a notice has everything read
  // again. Reads the pending notices first, as a question does.
  std::vector<std::size_t> Missing_Folders();

  // How often every folder was resolved and read (the first time included);
  // how many folders are probed at each question.
  std::uint64_t Builds() const;
  std::size_t Probed_Folders() const;

 private:
  struct State;
  std::unique_ptr<State> state_;
};

}  // namespace Windows::Files
