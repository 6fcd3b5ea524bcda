#include "platform/windows-pipe.hpp"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <mutex>
#include <system_error>

#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/uio.h>
#include <sys/un.h>
#include <unistd.h>

#include "platform/log.hpp"
#include "platform/termination.hpp"
#include "platform/text.hpp"

namespace Windows::Pipe {

namespace {

// Reads go through a small staging area so that a short message and its
// length usually arrive in one system call.
constexpr std::size_t Staging_Size = 4096;
constexpr std::size_t Header_Size = 4;
constexpr std::size_t Address_Capacity = sizeof(sockaddr_un{}.sun_path);
constexpr const char* Lock_Suffix = ".LOCK";

}  // namespace

struct Object {
  std::string Name;  // folded to lower case
  bool Is_Server = false;
  Direction Mode = Direction::Duplex;
  std::size_t Buffer_Size = 0;
  std::uint32_t Timeout_Ms = Infinite;
  int Socket = -1;     // the connection
  int Listener = -1;   // server ends, while waiting for the client
  int Folder = -1;     // the socket directory, held open
  int Lock = -1;       // server ends: the lock file, locked
  bool File_Made = false;
  int End_Slot = -1;
  bool Out_Of_Step = false;  // a read ended in the middle of a message
  bool Write_Cut = false;    // a write failed in the middle of a message
  std::unique_ptr<unsigned char[]> Staging;
  std::size_t Staged_First = 0;
  std::size_t Staged_Last = 0;
  Object* Previous_Live = nullptr;
  Object* Next_Live = nullptr;
};

namespace {

// ---- Every end that is open, so that the program's end closes them.

std::mutex Live_Lock;
Object* Live_First = nullptr;
std::once_flag At_Exit_Registered;

void Close_All() {
  for (;;) {
    Handle pipe;
    {
      std::lock_guard<std::mutex> guard(Live_Lock);
      pipe = Live_First;
    }
    if (pipe == nullptr) return;
    Close(pipe);
  }
}

void Enter_Live(Object* pipe) {
  std::call_once(At_Exit_Registered, [] { std::atexit(Close_All); });
  std::lock_guard<std::mutex> guard(Live_Lock);
  pipe->Next_Live = Live_First;
  if (Live_First != nullptr) Live_First->Previous_Live = pipe;
  Live_First = pipe;
}

void Leave_Live(Object* pipe) {
  std::lock_guard<std::mutex> guard(Live_Lock);
  if (pipe->Previous_Live != nullptr) {
    pipe->Previous_Live->Next_Live = pipe->Next_Live;
  } else if (Live_First == pipe) {
    Live_First = pipe->Next_Live;
  }
  if (pipe->Next_Live != nullptr) pipe->Next_Live->Previous_Live = pipe->Previous_Live;
}

// ---- Errors.

constexpr const char* Empty_Name = "an empty name names no pipe";
// What to do about a pipe folder that cannot serve.
constexpr const char* Own_Folder = "set QUILLMOOR_PIPE_DIR to a directory of your own that nobody else may enter";

// The system's words for an error code ("No such file or directory").
std::string Words_Of_Code(int code) { return std::system_category().message(code); }

// Raises the exception of an error code, with Message as its text.
[[noreturn]] void Raise_Error(int code, const std::string& name, const std::string& message) {
  switch (code) {
    case 0:
      Log::Write("Windows.Pipe - No Error");
      throw Broken(name);
    case EACCES:
    case EPERM:
      throw Access_Denied(message);
    default:
      Log::Write("Windows.Pipe - Unknown_Error: " + std::to_string(static_cast<unsigned>(code)));
      throw Unknown_Error(message);
  }
}

[[noreturn]] void Raise_Error(int code, const std::string& name) {
  Raise_Error(code, name, "pipe " + name + ": " + Words_Of_Code(code));
}

// ---- Time.

class Deadline {
 public:
  explicit Deadline(std::uint32_t milliseconds)
      : forever_(milliseconds == Infinite),
        end_(std::chrono::steady_clock::now() + std::chrono::milliseconds(milliseconds)) {}

  // What remains for poll: -1 for forever, else whole milliseconds rounded
  // up so that a wait never ends before its time.
  int Remaining() const {
    if (forever_) return -1;
    const auto left = end_ - std::chrono::steady_clock::now();
    if (left <= left.zero()) return 0;
    const auto ms = std::chrono::ceil<std::chrono::milliseconds>(left).count();
    return static_cast<int>(std::min<long long>(ms, INT_MAX));
  }

 private:
  bool forever_;
  std::chrono::steady_clock::time_point end_;
};

enum class Wait_Result { Ready, Timed_Out, Terminated };

// Waits for Events on Descriptor, for a termination request, or for the
// deadline; interruptions restart the wait with the time that remains.
Wait_Result Wait_For(int descriptor, short events, const Deadline& until, const std::string& name) {
  for (;;) {
    if (Termination::Requested()) return Wait_Result::Terminated;
    pollfd watch[2] = {{descriptor, events, 0}, {Termination::Wake_Up_Descriptor(), POLLIN, 0}};
    const int count = ::poll(watch, 2, until.Remaining());
    if (count < 0) {
      if (errno == EINTR) continue;
      Raise_Error(errno, name);
    }
    if (count == 0) return Wait_Result::Timed_Out;
    if (watch[1].revents != 0 && Termination::Requested()) return Wait_Result::Terminated;
    if (watch[0].revents != 0) return Wait_Result::Ready;
  }
}

// ---- Names and the socket directory.

void Fill_Address(sockaddr_un& address, const std::string& path) {
  std::memset(&address, 0, sizeof address);
  address.sun_family = AF_UNIX;
  std::memcpy(address.sun_path, path.data(), path.size());
}

// Opens the socket directory and checks that it is a directory of the
// effective user that nobody else may enter. A server makes it when missing.
// Each refusal says what is wrong with the folder and what to do.
int Open_Folder(const std::string& folder, bool make, const std::string& name) {
  const std::string the_folder = "the pipe folder " + folder;
  if (make && ::mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST) {
    const int code = errno;
    Raise_Error(code, name,
                the_folder + " cannot be made (" + Words_Of_Code(code) + "): make its parent, or " + Own_Folder);
  }
  const int descriptor = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
  if (descriptor < 0) {
    switch (errno) {
      case ENOENT:
        throw No_Server(name);
      case ELOOP:
      case ENOTDIR: {
        struct stat link {};
        if (::lstat(folder.c_str(), &link) == 0 && S_ISLNK(link.st_mode)) {
          throw Access_Denied(the_folder + " is a symbolic link: remove the link (the server makes the folder), or " +
                              Own_Folder);
        }
        throw Access_Denied(the_folder + " is not a directory: remove that file (the server makes the folder), or " +
                            Own_Folder);
      }
      case EACCES:
      case EPERM:
        throw Access_Denied(the_folder + " may not be entered by this user: " + Own_Folder);
      default:
        Raise_Error(errno, name);
    }
  }
  struct stat status {};
  if (::fstat(descriptor, &status) != 0) {
    const int code = errno;
    ::close(descriptor);
    Raise_Error(code, name);
  }
  if (status.st_uid != ::geteuid()) {
    ::close(descriptor);
    throw Access_Denied(the_folder + " belongs to another user: " + Own_Folder);
  }
  if ((status.st_mode & (S_IRWXG | S_IRWXO)) != 0) {
    ::close(descriptor);
    char mode[8];
    std::snprintf(mode, sizeof mode, "%04o", static_cast<unsigned>(status.st_mode & 07777));
    throw Access_Denied(the_folder + " is open to other users (mode " + mode + "): chmod 700 " + folder + ", or " +
                        Own_Folder);
  }
  return descriptor;
}

// Whether a live process holds the lock of the pipe's name.
bool Lock_Held(const Object& pipe) {
  const std::string lock_name = pipe.Name + Lock_Suffix;
  const int descriptor = ::openat(pipe.Folder, lock_name.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
  if (descriptor < 0) return false;
  struct flock query {};
  query.l_type = F_WRLCK;
  query.l_whence = SEEK_SET;
  const bool held = ::fcntl(descriptor, F_OFD_GETLK, &query) == 0 && query.l_type != F_UNLCK;
  ::close(descriptor);
  return held;
}

// The peer's user; -1 when the system cannot tell.
long Peer_User(int socket) {
  ucred credentials {};
  socklen_t length = sizeof credentials;
  if (::getsockopt(socket, SOL_SOCKET, SO_PEERCRED, &credentials, &length) != 0) return -1;
  return static_cast<long>(credentials.uid);
}

// ---- Opening.

// Binds a new listening socket under a name no pipe can have, then renames
// it to the pipe's name (replacing the server's previous listener, if any),
// so that the file never exists without a listener behind it. The backlog
// of 0 lets one connection wait for accept; a further connect fails at once.
void Listen(Object& pipe, const std::string& folder) {
  static std::atomic<unsigned> serial{0};
  const std::string temporary =
      "~Bind." + std::to_string(::getpid()) + "." + std::to_string(serial.fetch_add(1));
  std::string bind_path = folder + "/" + temporary;
  if (bind_path.size() >= Address_Capacity) {
    bind_path = "/proc/self/fd/" + std::to_string(pipe.Folder) + "/" + temporary;
  }
  const int listener = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
  if (listener < 0) Raise_Error(errno, pipe.Name);
  sockaddr_un address;
  Fill_Address(address, bind_path);
  if (::bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
    const int code = errno;
    ::close(listener);
    Raise_Error(code, pipe.Name);
  }
  if (::listen(listener, 0) != 0 ||
      ::renameat(pipe.Folder, temporary.c_str(), pipe.Folder, pipe.Name.c_str()) != 0) {
    const int code = errno;
    ::unlinkat(pipe.Folder, temporary.c_str(), 0);
    ::close(listener);
    Raise_Error(code, pipe.Name);
  }
  if (pipe.Listener >= 0) ::close(pipe.Listener);
  pipe.Listener = listener;
  pipe.File_Made = true;
}

void Open_Server(Object& pipe, const std::string& folder) {
  pipe.Folder = Open_Folder(folder, true, pipe.Name);

  // (1) One server per name: the lock, held until Close.
  const std::string lock_name = pipe.Name + Lock_Suffix;
  pipe.Lock = ::openat(pipe.Folder, lock_name.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
  if (pipe.Lock < 0) Raise_Error(errno, pipe.Name);
  struct flock lock {};
  lock.l_type = F_WRLCK;
  lock.l_whence = SEEK_SET;
  if (::fcntl(pipe.Lock, F_OFD_SETLK, &lock) != 0) {
    if (errno == EAGAIN || errno == EACCES) throw Name_In_Use(pipe.Name);
    Raise_Error(errno, pipe.Name);
  }

  // (2) A socket file still there was left by a server that died.
  if (::unlinkat(pipe.Folder, pipe.Name.c_str(), 0) != 0 && errno != ENOENT) Raise_Error(errno, pipe.Name);

  // (3) and (4): listen under the pipe's name, then take one client of our
  // own user within the time-out.
  Listen(pipe, folder);
  pipe.End_Slot = Termination::Remove_At_End(folder + "/" + pipe.Name);
  const Deadline until(pipe.Timeout_Ms);
  if (Termination::Requested()) throw Timeout(pipe.Name);
  for (;;) {
    if (Wait_For(pipe.Listener, POLLIN, until, pipe.Name) != Wait_Result::Ready) throw Timeout(pipe.Name);
    // A connection is pending, and with a backlog of 0 no other can join it.
    // Stop listening before taking it: from now on a connect is refused, so
    // no client is ever left connected to an instance that serves another.
    if (::shutdown(pipe.Listener, SHUT_RD) != 0) Raise_Error(errno, pipe.Name);
    int client;
    do {
      client = ::accept4(pipe.Listener, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
    } while (client < 0 && errno == EINTR);
    if (client >= 0) {
      const long user = Peer_User(client);
      if (user == static_cast<long>(::geteuid())) {
        pipe.Socket = client;
        break;
      }
      Log::Write("Windows.Pipe - Client refused: uid " + std::to_string(user));
    } else if (errno != ECONNABORTED && errno != EAGAIN && errno != EWOULDBLOCK) {
      Raise_Error(errno, pipe.Name);
    }
    // A listener once shut cannot listen again: put a fresh one in its place
    // before the refused client sees its connection end.
    try {
      Listen(pipe, folder);
    } catch (...) {
      if (client >= 0) ::close(client);
      throw;
    }
    if (client >= 0) ::close(client);
  }
  ::close(pipe.Listener);
  pipe.Listener = -1;
}

void Open_Client(Object& pipe, const std::string& folder) {
  pipe.Folder = Open_Folder(folder, false, pipe.Name);
  pipe.Socket = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
  if (pipe.Socket < 0) Raise_Error(errno, pipe.Name);
  sockaddr_un address;
  Fill_Address(address, folder + "/" + pipe.Name);
  if (::connect(pipe.Socket, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
    switch (errno) {
      case ENOENT:
        throw No_Server(pipe.Name);
      case ECONNREFUSED:
        if (Lock_Held(pipe)) throw Name_In_Use(pipe.Name);
        throw No_Server(pipe.Name);
      case EAGAIN:
        throw Name_In_Use(pipe.Name);
      default:
        Raise_Error(errno, pipe.Name);
    }
  }
  if (Peer_User(pipe.Socket) != static_cast<long>(::geteuid())) {
    throw Access_Denied("pipe " + pipe.Name + " in " + folder +
                        " is served by a program of another user: choose another pipe name, or " + Own_Folder);
  }
}

// ---- Moving bytes.

// Takes Count bytes of the stream into Target (nullptr: drop them) before
// Until. Consumed tells whether any byte of the stream was taken.
void Receive(Object& pipe, unsigned char* target, std::size_t count, const Deadline& until, bool& consumed) {
  while (count > 0) {
    if (pipe.Staged_First < pipe.Staged_Last) {
      const std::size_t taken = std::min(count, pipe.Staged_Last - pipe.Staged_First);
      if (target != nullptr) {
        std::memcpy(target, pipe.Staging.get() + pipe.Staged_First, taken);
        target += taken;
      }
      pipe.Staged_First += taken;
      count -= taken;
      consumed = true;
      continue;
    }
    const bool direct = target != nullptr && count >= Staging_Size;
    const ssize_t got = ::recv(pipe.Socket, direct ? target : pipe.Staging.get(),
                               direct ? count : Staging_Size, 0);
    if (got > 0) {
      consumed = true;
      if (direct) {
        target += got;
        count -= static_cast<std::size_t>(got);
      } else {
        pipe.Staged_First = 0;
        pipe.Staged_Last = static_cast<std::size_t>(got);
      }
      continue;
    }
    if (got == 0) throw Broken(pipe.Name);
    switch (errno) {
      case EINTR:
        continue;
      case EAGAIN:
#if EWOULDBLOCK != EAGAIN
      case EWOULDBLOCK:
#endif
        switch (Wait_For(pipe.Socket, POLLIN, until, pipe.Name)) {
          case Wait_Result::Ready:
            continue;
          case Wait_Result::Timed_Out:
            throw Timeout(pipe.Name);
          case Wait_Result::Terminated:
            if (pipe.Is_Server) throw Timeout(pipe.Name);
            throw Broken(pipe.Name);
        }
        continue;
      case ECONNRESET:
      case EPIPE:
        throw Broken(pipe.Name);
      default:
        Raise_Error(errno, pipe.Name);
    }
  }
}

void Check_Direction(const Object& pipe, bool reading) {
  const Direction forbidden = (pipe.Is_Server == reading) ? Direction::Outbound : Direction::Inbound;
  if (pipe.Mode == forbidden) throw Access_Denied(pipe.Name + ": against the pipe's direction");
}

}  // namespace

std::uint32_t Milliseconds_Of(Duration Timeout) {
  if (Timeout.Count() == 0) return Infinite;
  if (Timeout.Count() < 0) throw Constraint_Error("negative pipe time-out");
  const double milliseconds = static_cast<double>(Timeout.Count()) * (1.0 / 16384.0) * 1000.0 + 0.5;
  if (!(milliseconds > 0.0 && milliseconds < 4294967296.0)) throw Constraint_Error("pipe time-out out of range");
  return static_cast<std::uint32_t>(std::trunc(milliseconds));
}

std::string Words_Of(const std::exception& Failure) {
  const auto* own = dynamic_cast<const Standard::Exception*>(&Failure);
  if (own != nullptr && !own->Message().empty() &&
      (dynamic_cast<const Access_Denied*>(own) != nullptr || dynamic_cast<const Invalid_Name*>(own) != nullptr ||
       dynamic_cast<const Unknown_Error*>(own) != nullptr ||
       (dynamic_cast<const Constraint_Error*>(own) != nullptr && own->Message() == Empty_Name))) {
    return own->Message();
  }
  return Standard::Information_Of(Failure);
}

std::string Directory() {
  std::string folder;
  if (const char* chosen = std::getenv("QUILLMOOR_PIPE_DIR"); chosen != nullptr && *chosen != '\0') {
    folder = chosen;
  } else if (const char* runtime = std::getenv("XDG_RUNTIME_DIR"); runtime != nullptr && *runtime != '\0') {
    folder = std::string(runtime) + "/quillmoor-pipe";
  } else {
    folder = "/tmp/quillmoor-pipe-" + std::to_string(::geteuid());
  }
  while (folder.size() > 1 && folder.back() == '/') folder.pop_back();
  return folder;
}

void Open(Handle& Pipe, std::string_view Name, bool Is_Server, Direction Mode, std::size_t Buffer_Size,
          Duration Timeout, Callback Call_Back) {
  if (!Is_Server && (!Timeout.Is_Forever() || Call_Back != nullptr)) {
    throw Not_Server(std::string(Name) + ": time-out or callback given for a client end");
  }
  Close(Pipe);
  if (Name.empty()) throw Constraint_Error(Empty_Name);

  auto pipe = std::make_unique<Object>();
  pipe->Name = Text::To_Lower(Name);
  pipe->Is_Server = Is_Server;
  pipe->Mode = Mode;
  pipe->Buffer_Size = Buffer_Size;
  pipe->Staging = std::make_unique<unsigned char[]>(Staging_Size);
  Enter_Live(pipe.get());
  Pipe = pipe.release();
  try {
    const std::string& name = Pipe->Name;
    const std::string folder = Directory();
    if (name.find('/') != name.npos || name.find('\0') != name.npos || name == "." || name == "..") {
      throw Invalid_Name("\"" + std::string(Name) + "\" names no pipe: a pipe name has no \"/\" and no NUL, and is not \".\" or \"..\"");
    }
    if (folder.size() + 1 + name.size() >= Address_Capacity) {
      throw Invalid_Name("pipe " + name + " in " + folder + ": the path of its socket would be longer than " +
                         std::to_string(Address_Capacity - 1) + " bytes: choose a shorter name, or set QUILLMOOR_PIPE_DIR to a shorter folder");
    }
    if (Is_Server) {
      Pipe->Timeout_Ms = Milliseconds_Of(Timeout);
      Open_Server(*Pipe, folder);
    } else {
      Open_Client(*Pipe, folder);
    }
  } catch (...) {
    Close(Pipe);
    throw;
  }
}

void Read(Handle Pipe, void* Buffer, std::size_t& Last, Duration Timeout) {
  if (Pipe == nullptr) throw No_Handle();
  // A server end keeps its time-out for the waits of Open's next client; a
  // client end's time-out bounds this read only.
  const std::uint32_t timeout_ms = Milliseconds_Of(Timeout);
  if (Pipe->Is_Server) Pipe->Timeout_Ms = timeout_ms;
  Check_Direction(*Pipe, true);
  if (Pipe->Out_Of_Step) throw Broken(Pipe->Name + ": a message was cut");
  if (Pipe->Is_Server && Termination::Requested()) throw Windows::Pipe::Timeout(Pipe->Name);

  const Deadline until(timeout_ms);
  bool consumed = false;
  try {
    unsigned char header[Header_Size];
    Receive(*Pipe, header, Header_Size, until, consumed);
    const std::size_t length = static_cast<std::size_t>(header[0]) | static_cast<std::size_t>(header[1]) << 8 |
                               static_cast<std::size_t>(header[2]) << 16 |
                               static_cast<std::size_t>(header[3]) << 24;
    const std::size_t kept = std::min(length, Pipe->Buffer_Size);
    Receive(*Pipe, static_cast<unsigned char*>(Buffer), kept, until, consumed);
    if (length > kept) {
      Receive(*Pipe, nullptr, length - kept, until, consumed);
      Last = kept;
      throw More_Data(Pipe->Name + ": a message of " + std::to_string(length) + " bytes");
    }
    Last = length;
  } catch (const Windows::Pipe::Timeout&) {
    if (consumed) Pipe->Out_Of_Step = true;
    throw;
  } catch (const Broken&) {
    // A termination request can end a client end's read in mid-message too.
    if (consumed) Pipe->Out_Of_Step = true;
    throw;
  }
}

namespace {

// Writes the length Declared and the first Count bytes of Buffer (Count <=
// Declared): the whole message, or a message broken off.
void Write_Message(Handle Pipe, const void* Buffer, std::size_t Declared, std::size_t Count, Duration Timeout) {
  if (Pipe == nullptr) throw No_Handle();
  Check_Direction(*Pipe, false);
  if (Declared > 0xFFFFFFFFu) throw Constraint_Error("pipe message too long");
  // After a cut message the reader would take the next length for bytes of it.
  if (Pipe->Write_Cut) throw No_Data(Pipe->Name + ": a message was cut");
  unsigned char header[Header_Size] = {
      static_cast<unsigned char>(Declared), static_cast<unsigned char>(Declared >> 8),
      static_cast<unsigned char>(Declared >> 16), static_cast<unsigned char>(Declared >> 24)};
  iovec parts[2] = {{header, Header_Size}, {const_cast<void*>(Buffer), Count}};
  msghdr message{};
  message.msg_iov = parts;
  message.msg_iovlen = Count > 0 ? 2 : 1;
  const Deadline until(Milliseconds_Of(Timeout));
  bool started = false;
  auto cut = [&](const std::string& why) {
    if (started) Pipe->Write_Cut = true;
    return No_Data(Pipe->Name + why);
  };
  while (message.msg_iovlen > 0) {
    const ssize_t sent = ::sendmsg(Pipe->Socket, &message, MSG_NOSIGNAL);
    if (sent >= 0) {
      started = started || sent > 0;
      auto left = static_cast<std::size_t>(sent);
      while (message.msg_iovlen > 0 && left >= message.msg_iov[0].iov_len) {
        left -= message.msg_iov[0].iov_len;
        ++message.msg_iov;
        --message.msg_iovlen;
      }
      if (message.msg_iovlen > 0) {
        message.msg_iov[0].iov_base = static_cast<unsigned char*>(message.msg_iov[0].iov_base) + left;
        message.msg_iov[0].iov_len -= left;
      }
      continue;
    }
    switch (errno) {
      case EINTR:
        continue;
      case EAGAIN:
#if EWOULDBLOCK != EAGAIN
      case EWOULDBLOCK:
#endif
        switch (Wait_For(Pipe->Socket, POLLOUT, until, Pipe->Name)) {
          case Wait_Result::Ready:
            continue;
          case Wait_Result::Timed_Out:
            // The reader took too little in time: what was sent of the
            // message cannot be completed later.
            if (started) Pipe->Write_Cut = true;
            throw Windows::Pipe::Timeout(Pipe->Name + ": the reader took no more within the time-out");
          case Wait_Result::Terminated:
            throw cut(": ended while writing");
        }
        continue;
      case EPIPE:
      case ECONNRESET:
        throw cut("");
      default:
        Raise_Error(errno, Pipe->Name);
    }
  }
}

}  // namespace

void Write(Handle Pipe, const void* Buffer, std::size_t Count, Duration Timeout) {
  Write_Message(Pipe, Buffer, Count, Count, Timeout);
}

void Write_Cut(Handle Pipe, const void* Buffer, std::size_t Count, std::size_t Sent) {
  if (Sent >= Count) throw Constraint_Error("Write_Cut: nothing to leave out");
  Write_Message(Pipe, Buffer, Count, Sent, Duration());
  if (Pipe != nullptr) Pipe->Write_Cut = true;
}

void Close(Handle& Pipe) noexcept {
  if (Pipe == nullptr) return;
  Object* pipe = Pipe;
  Pipe = nullptr;
  Leave_Live(pipe);
  // The file first, so that no client finds it; then the connection; then
  // the lock, so that the next server may start.
  if (pipe->File_Made) ::unlinkat(pipe->Folder, pipe->Name.c_str(), 0);
  Termination::Release(pipe->End_Slot);
  if (pipe->Socket >= 0) ::close(pipe->Socket);
  if (pipe->Listener >= 0) ::close(pipe->Listener);
  if (pipe->Folder >= 0) ::close(pipe->Folder);
  if (pipe->Lock >= 0) ::close(pipe->Lock);
  delete pipe;
}

}  // namespace Windows::Pipe
