#include "platform/windows-files-io.hpp"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "platform/windows-files.hpp"

namespace Windows::Files::IO {

struct File_Data {
  int Fd = -1;
  std::int64_t Start = 0;     // file offset of the buffer's first byte
  std::int32_t Position = 0;  // buffer bytes consumed (reading) or filled (writing)
  std::int32_t Valid = 0;     // meaningful bytes in the buffer
  std::unique_ptr<char[]> Buffer;  // none once closed
  bool Writable = false;
  bool Dirty = false;

  File_Data() = default;
  File_Data(const File_Data&) = delete;
  File_Data& operator=(const File_Data&) = delete;
  ~File_Data();
};

File_Data& Data_Of(const Handle& File);
Handle Make_Handle(int fd, bool writable);

namespace {

void Write_Buffer(File_Data& data) {
  if (!data.Writable) throw End_Error("the file is not open for writing");
  std::int32_t done = 0;
  while (done < data.Valid) {
    const ssize_t n = ::write(data.Fd, data.Buffer.get() + done, static_cast<std::size_t>(data.Valid - done));
    if (n > 0) {
      done += static_cast<std::int32_t>(n);
    } else if (n < 0 && errno == EINTR) {
      continue;
    } else {
      throw End_Error(n < 0 ? std::strerror(errno) : "short write");
    }
  }
  data.Dirty = false;
  data.Start += data.Valid;
  data.Position = 0;
  data.Valid = 0;
}

// Reads the next buffer, which starts at file offset Offset.
void Fill_At(File_Data& data, std::int64_t offset) {
  if (data.Dirty) Write_Buffer(data);
  ssize_t n;
  do {
    n = ::read(data.Fd, data.Buffer.get(), Buffer_Size);
  } while (n < 0 && errno == EINTR);
  if (n < 0) throw End_Error(std::strerror(errno));
  data.Start = offset;
  data.Valid = static_cast<std::int32_t>(n);
  data.Position = 0;
}

void Fill(File_Data& data) { Fill_At(data, data.Start + data.Valid); }

File_Data& Usable(const Handle& File) {
  File_Data& data = Data_Of(File);
  if (!data.Buffer) throw Bad_Handle("the file is closed");
  return data;
}

File_Data& Readable(const Handle& File) {
  File_Data& data = Usable(File);
  if (data.Writable) throw End_Error("the file is open for writing");
  return data;
}

// The next byte, or nothing at the end of the file; the buffer is filled
// anew as soon as its last valid byte is taken.
int Next_Byte(File_Data& data) {
  if (data.Position >= data.Valid) return -1;
  const auto byte = static_cast<unsigned char>(data.Buffer[static_cast<std::size_t>(data.Position)]);
  if (data.Position + 1 == data.Valid) {
    Fill(data);
  } else {
    ++data.Position;
  }
  return byte;
}

int Peek_Byte(const File_Data& data) {
  if (data.Position >= data.Valid) return -1;
  return static_cast<unsigned char>(data.Buffer[static_cast<std::size_t>(data.Position)]);
}

// Files are opened without blocking, so that a FIFO never hangs the caller;
// clears O_NONBLOCK once the file is known to be what was asked for.
bool Make_Blocking(int fd) {
  const int flags = ::fcntl(fd, F_GETFL);
  return flags >= 0 && ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) == 0;
}

}  // namespace

File_Data::~File_Data() {
  if (Buffer) {
    try {
      if (Writable && Valid > 0) Write_Buffer(*this);
    } catch (...) {
    }
  }
  if (Fd >= 0) ::close(Fd);
}

bool Handle::Is_Open() const noexcept { return data_ && data_->Buffer; }

File_Data& Data_Of(const Handle& File) {
  if (!File.data_) throw Bad_Handle("the handle refers to no file");
  return *File.data_;
}

Handle Make_Handle(int fd, bool writable) {
  Handle handle;
  auto data = std::make_shared<File_Data>();
  data->Fd = fd;
  data->Writable = writable;
  data->Buffer = std::make_unique<char[]>(Buffer_Size);
  handle.data_ = data;
  if (writable) {
    const off_t end = ::lseek(fd, 0, SEEK_END);
    data->Start = end > 0 ? end : 0;
  } else {
    Fill_At(*data, 0);
  }
  return handle;
}

Handle Create(std::string_view Name, bool New_Only, bool /*Share_Read*/, bool Owner_Only) {
  std::string name(Name);
  for (char& c : name) {
    if (c == '\\') c = '/';
  }
  if (name.empty() || name.find('\0') != std::string::npos) throw Creation_Failure(name);
  int flags = O_WRONLY | O_CREAT | O_CLOEXEC | O_NONBLOCK | (New_Only ? O_EXCL : O_TRUNC);
  if (Owner_Only) flags |= O_NOFOLLOW;
  const int fd = ::open(name.c_str(), flags, Owner_Only ? 0600 : 0666);
  if (fd < 0) throw Creation_Failure(name + ": " + std::strerror(errno));
  struct stat st {};
  const bool private_file = !Owner_Only || (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && ::fchmod(fd, 0600) == 0);
  if (!private_file || !Make_Blocking(fd)) {
    ::close(fd);
    throw Creation_Failure(name);
  }
  return Make_Handle(fd, true);
}

namespace {

std::string Slashed(std::string_view Name) {
  std::string name(Name);
  std::replace(name.begin(), name.end(), '\\', '/');
  return name;
}

// Takes the lock of the open file fd without waiting: flock locks belong to
// the open file, so a second open of the same file, in this process too,
// does not get it.
bool Lock_Taken(int fd) {
  int result;
  do {
    result = ::flock(fd, LOCK_EX | LOCK_NB);
  } while (result != 0 && errno == EINTR);
  return result == 0;
}

// Whether Name still denotes the file that fd has open (not renamed away,
// deleted or replaced since it was opened).
bool Names_Open_File(const std::string& name, int fd) {
  struct stat by_name {};
  struct stat open_file {};
  return ::lstat(name.c_str(), &by_name) == 0 && ::fstat(fd, &open_file) == 0 &&
         by_name.st_dev == open_file.st_dev && by_name.st_ino == open_file.st_ino;
}

}  // namespace

Handle Create_Held(std::string_view Name) {
  const std::string name = Slashed(Name);
  if (name.empty() || name.find('\0') != std::string::npos) throw Creation_Failure(name);
  const int fd = ::open(name.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC | O_NONBLOCK | O_NOFOLLOW, 0600);
  if (fd < 0) throw Creation_Failure(name + ": " + std::strerror(errno));
  struct stat st {};
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || !Make_Blocking(fd)) {
    ::close(fd);
    throw Creation_Failure(name);
  }
  if (!Lock_Taken(fd)) {
    const bool held = errno == EWOULDBLOCK;
    const int error = errno;
    ::close(fd);
    if (held) return Handle();
    throw Creation_Failure(name + ": " + std::strerror(error));
  }
  // The lock taken may be that of a file renamed away from Name after the
  // open (another process's log moved to its overflow file): that file is
  // the other's, and Name meanwhile denotes a file that it holds.
  if (!Names_Open_File(name, fd)) {
    ::close(fd);
    return Handle();
  }
  // Another user's file is refused before anything in it changes.
  if (st.st_uid != ::geteuid()) errno = EPERM;
  if (st.st_uid != ::geteuid() || ::fchmod(fd, 0600) != 0 || ::ftruncate(fd, 0) != 0) {
    const int error = errno;
    ::close(fd);
    throw Creation_Failure(name + ": " + std::strerror(error));
  }
  return Make_Handle(fd, true);
}

bool Denotes(std::string_view Name, const Handle& File) noexcept {
  try {
    if (!File.Is_Open()) return false;
    const std::string name = Slashed(Name);
    return !name.empty() && name.find('\0') == std::string::npos && Names_Open_File(name, Data_Of(File).Fd);
  } catch (...) {
    return false;
  }
}

bool Delete_Unless_Held(std::string_view Name) noexcept {
  try {
    const std::string name = Slashed(Name);
    if (name.empty() || name.find('\0') != std::string::npos) return false;
    // Only a regular file is ours to delete: a FIFO, a device or a folder
    // is neither opened nor removed.
    struct stat st {};
    if (::lstat(name.c_str(), &st) != 0) return errno == ENOENT;
    if (S_ISLNK(st.st_mode)) return ::unlink(name.c_str()) == 0 || errno == ENOENT;
    if (!S_ISREG(st.st_mode)) return false;
    const int fd = ::open(name.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOFOLLOW);
    if (fd < 0) {
      if (errno == ENOENT) return true;
      // Not to be opened (a symbolic link put there since, no permission):
      // deleted as before.
      return ::unlink(name.c_str()) == 0 || errno == ENOENT;
    }
    // The name is unlinked only while it denotes the file whose lock is
    // taken: a file renamed onto it meanwhile may be another's, held.
    const bool gone = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && Lock_Taken(fd) &&
                      Names_Open_File(name, fd) && (::unlink(name.c_str()) == 0 || errno == ENOENT);
    ::close(fd);
    return gone;
  } catch (...) {
    return false;
  }
}

Handle Open(std::string_view Name, bool Writable) {
  const auto path = Windows::Files::Resolve(Name);
  if (!path) throw File_Not_Found(std::string(Name));
  const int fd = ::open(path->c_str(), (Writable ? O_RDWR : O_RDONLY) | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) throw File_Not_Found(std::string(Name));
  struct stat st {};
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || !Make_Blocking(fd)) {
    ::close(fd);
    throw File_Not_Found(std::string(Name));
  }
  try {
    return Make_Handle(fd, Writable);
  } catch (const End_Error&) {
    throw File_Not_Found(std::string(Name));
  }
}

void Put(const Handle& File, std::string_view Text) {
  File_Data& data = Usable(File);
  if (Text.empty()) return;
  data.Dirty = true;
  while (!Text.empty()) {
    const auto space = static_cast<std::size_t>(Buffer_Size - data.Position);
    char* into = data.Buffer.get() + data.Position;
    if (Text.size() < space) {
      std::memcpy(into, Text.data(), Text.size());
      data.Position += static_cast<std::int32_t>(Text.size());
      if (data.Position > data.Valid) data.Valid = data.Position;
      return;
    }
    std::memcpy(into, Text.data(), space);
    Text.remove_prefix(space);
    data.Position = Buffer_Size;
    data.Valid = Buffer_Size;
    Write_Buffer(data);
  }
}

void Put(const Handle& File, std::u16string_view Text) {
  std::string bytes;
  bytes.reserve(Text.size() * 2);
  for (char16_t unit : Text) {
    bytes += static_cast<char>(unit & 0xFF);
    bytes += static_cast<char>(unit >> 8);
  }
  Put(File, bytes);
}

void Put_Line(const Handle& File, std::string_view Text) {
  Put(File, Text);
  Put(File, std::string_view("\r\n"));
}

void Put_Line(const Handle& File, std::u16string_view Text) {
  Put(File, Text);
  Put(File, std::u16string_view(u"\r\n"));
}

std::string Get_Line(const Handle& File) {
  File_Data& data = Readable(File);
  std::string line;
  while (true) {
    const int byte = Next_Byte(data);
    if (byte < 0) break;
    if (byte >= 10 && byte <= 13) {
      if (byte == 13 && Peek_Byte(data) == 10) Next_Byte(data);
      break;
    }
    line += static_cast<char>(byte);
  }
  return line;
}

std::u16string Get_Wide_Line(const Handle& File) {
  File_Data& data = Readable(File);
  std::u16string line;
  while (true) {
    const int low = Next_Byte(data);
    if (low < 0) break;
    const int high = Next_Byte(data);
    if (high < 0) throw End_Error("odd number of bytes in a wide line");
    const auto unit = static_cast<char16_t>(low | (high << 8));
    if ((unit >= 0x0A && unit <= 0x0D) || unit == 0x85 || unit == 0x2028 || unit == 0x2029) break;
    line += unit;
  }
  return line;
}

std::string Read(const Handle& File, std::size_t Count) {
  File_Data& data = Readable(File);
  std::string bytes;
  while (bytes.size() < Count && data.Position < data.Valid) {
    const auto take = std::min(Count - bytes.size(), static_cast<std::size_t>(data.Valid - data.Position));
    bytes.append(data.Buffer.get() + data.Position, take);
    data.Position += static_cast<std::int32_t>(take);
    if (data.Position == data.Valid) Fill(data);
  }
  return bytes;
}

bool End_Of_File(const Handle& File) {
  const File_Data& data = Usable(File);
  return data.Position == data.Valid;
}

void Set_Index(const Handle& File, std::int64_t Index) {
  File_Data& data = Usable(File);
  if (data.Writable) throw Wrong_Mode("the file is open for writing");
  if (Index < 1) throw Constraint_Error("file index below 1");
  const std::int64_t offset = Index - 1;
  auto inside = [&] { return offset >= data.Start && offset < data.Start + data.Valid; };
  if (!inside() && data.Dirty) Write_Buffer(data);
  if (inside()) {
    data.Position = static_cast<std::int32_t>(offset - data.Start);
    return;
  }
  if (::lseek(data.Fd, static_cast<off_t>(offset), SEEK_SET) < 0) throw Unexpected_Error(std::strerror(errno));
  Fill_At(data, offset);
}

void Reset(const Handle& File) { Set_Index(File, 1); }

std::int64_t Index(const Handle& File) {
  const File_Data& data = Usable(File);
  return data.Start + data.Position + 1;
}

void Flush(const Handle& File) {
  File_Data& data = Usable(File);
  if (data.Writable) Write_Buffer(data);
  (void)::fsync(data.Fd);
}

void Close(const Handle& File) {
  File_Data& data = Usable(File);
  struct Release {
    File_Data& data;
    ~Release() {
      data.Buffer.reset();
      ::close(data.Fd);
      data.Fd = -1;
    }
  } release{data};
  if (data.Writable) Write_Buffer(data);
}

}  // namespace Windows::Files::IO
