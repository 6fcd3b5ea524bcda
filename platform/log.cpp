#include "platform/log.hpp"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <mutex>
#include <utility>
#include <vector>

#include "platform/standard.hpp"
#include "platform/unsigned.hpp"
#include "platform/windows-files-io.hpp"
#include "platform/windows-files.hpp"
#include "platform/windows-registry.hpp"
#include "platform/windows-version.hpp"
#include "platform/windows.hpp"

namespace Log {

namespace {

namespace IO = Windows::Files::IO;
namespace Registry = Windows::Registry;

constexpr std::uint32_t Default_Limit = 100000;

// The guarded writer and the log's state; everything below is used under
// Lock only.
struct Guard {
  std::mutex Lock;
  IO::Handle File;
  // The files the log may write, the configured one first and those beside
  // it after, with their overflow files; Current is the one written.
  std::vector<std::string> Names;
  std::vector<std::string> Overflows;
  std::size_t Current = 0;
  std::string File_Name;
  std::string Overflow_Name;
  std::uint32_t Count = 0;
  std::uint32_t Limit = Default_Limit;
  bool Flush = false;
  bool Opened = false;
  Echo_Procedure Echo = nullptr;
};

Guard& The_Guard() {
  static Guard guard;
  return guard;
}

// An address inside the program's own code, to find its module.
const char Own_Module_Marker = 0;

void Put_Line(Guard& guard, std::string_view text) { IO::Put_Line(guard.File, Escaped(text)); }

// The seconds since local midnight, as the clock's fixed-point count of
// 1/16384 s, with a blank before and 4 decimals.
std::string Seconds_Image() {
  const Windows::Time now = Windows::Local_Time();
  const double seconds = now.Hour * 3600.0 + now.Minute * 60.0 + now.Second + now.Milliseconds / 1000.0;
  const double fixed = Duration::From_Seconds(seconds).Seconds();
  char image[32];
  std::snprintf(image, sizeof image, " %.4f", fixed);
  return image;
}

// The line of a record of Text: its time, its thread and the text.
std::string Record_Line(std::string_view text) {
  const auto thread = static_cast<std::uint16_t>(Windows::Thread_Id() & 0xFFFF);
  return Seconds_Image() + " (" + Unsigned::Hex_Image(thread) + ") => " + std::string(text);
}

// The configured file Name, then the files beside it for a log that another
// live process writes: the instance's, then the instance's and this
// process's (two servers of one pipe name in two pipe folders).
void Set_Names(Guard& guard, const std::string& name, std::string_view instance) {
  const std::string process = std::to_string(Windows::Process_Id());
  const std::string own = instance.empty() ? process : std::string(instance) + "-" + process;
  const std::string tags[] = {"", std::string(instance), own};
  const std::string overflow = Overflow_Name_Of(name);
  guard.Names.clear();
  guard.Overflows.clear();
  for (const std::string& tag : tags) {
    if (!guard.Names.empty() && tag.empty()) continue;
    guard.Names.push_back(tag.empty() ? name : Beside_Name_Of(name, tag));
    guard.Overflows.push_back(tag.empty() ? overflow : Beside_Name_Of(overflow, tag));
  }
}

// Takes the first of the names from First on that no other live process
// holds, emptied; false when there is none.
bool Claim(Guard& guard, std::size_t first) {
  for (std::size_t i = first; i < guard.Names.size(); ++i) {
    try {
      IO::Handle file = IO::Create_Held(guard.Names[i]);
      if (!file.Is_Open()) continue;
      guard.File = file;
      guard.Current = i;
      guard.File_Name = guard.Names[i];
      guard.Overflow_Name = guard.Overflows[i];
      return true;
    } catch (...) {
    }
  }
  return false;
}

std::uint32_t Read_Limit() {
  try {
    return Registry::Dword_Value("Log Limit");
  } catch (...) {
    return Default_Limit;
  }
}

// Opens the log under the lock; true when this call opened the file.
bool Open_Guarded(const std::string& name, bool flush, std::string_view instance) {
  Guard& guard = The_Guard();
  const std::lock_guard<std::mutex> lock(guard.Lock);
  const std::string key = "Software\\Quillmoor\\" + name;
  if (flush) guard.Flush = true;
  if (guard.Opened) {
    if (flush) {
      try {
        IO::Flush(guard.File);
      } catch (...) {
      }
    }
    return false;
  }
  bool machine = false;
  std::u16string saved_key;
  try {
    machine = Registry::Root_Is_Machine();
    saved_key = Registry::Key_Name();
  } catch (...) {
  }
  bool named = false;
  for (bool root_is_machine : {false, true}) {
    try {
      Registry::Set_Root(root_is_machine);
      Registry::Open_Key(key);
      std::string file = Registry::String_Value("Log");
      // Paths are shown with "/" (the file services read "\\" as "/").
      std::replace(file.begin(), file.end(), '\\', '/');
      Set_Names(guard, file, instance);
      named = true;
      break;
    } catch (...) {
    }
  }
  if (named && Claim(guard, 0)) {
    guard.Opened = true;
    guard.Count = 0;
    guard.Limit = Read_Limit();
    // The overflow file of a live process's log is its own (the overflow of
    // a log is held while the log moves on).
    if (guard.Limit != 0) IO::Delete_Unless_Held(guard.Overflow_Name);
  }
  try {
    Registry::Set_Root(machine);
    Registry::Open_Key(saved_key);
  } catch (...) {
  }
  return guard.Opened;
}

void Write_Guarded(std::string_view text) {
  Guard& guard = The_Guard();
  const std::lock_guard<std::mutex> lock(guard.Lock);
  if (guard.Echo != nullptr) guard.Echo(text);
  if (!guard.Opened) return;
  try {
    if (guard.Limit != 0 && guard.Count >= guard.Limit) {
      // The full file stays held until the new one is: a process that
      // starts meanwhile neither deletes it nor writes it, and one that takes
      // the name first leaves this log to the next name beside it.
      const IO::Handle full = guard.File;
      const std::string overflow = guard.Overflow_Name;
      IO::Flush(full);
      if (IO::Denotes(guard.File_Name, full)) {
        Windows::Files::Rename(guard.File_Name, overflow);
        if (!Claim(guard, guard.Current)) throw IO::Creation_Failure(guard.File_Name);
        IO::Close(full);
        Put_Line(guard, "The log file reached it's maximum size of " + std::to_string(guard.Limit) + " records");
        Put_Line(guard, "These records are now stored in the file " + overflow);
        guard.Count = 2;
      } else {
        // The name no longer denotes the file this log holds (deleted or
        // replaced under it; another process may write a log there now):
        // nothing is moved, and the log goes on in a file of its own, the
        // first of its names that no live process holds, as at the start.
        if (!Claim(guard, 0)) throw IO::Creation_Failure(guard.File_Name);
        IO::Close(full);
        guard.Count = 0;
        if (guard.Current != 0) {
          Put_Line(guard, Record_Line("The log file " + guard.Names.front() +
                                      " is written by another process: this one writes here"));
          guard.Count = 1;
        }
      }
    }
    Put_Line(guard, Record_Line(text));
    if (guard.Flush) IO::Flush(guard.File);
    ++guard.Count;
  } catch (...) {
    guard.Opened = false;
  }
}

}  // namespace

namespace {

// File_Name with Text before the last "." of its last component, unless
// that "." is the component's first character; otherwise after it.
std::string Inserted(std::string_view File_Name, std::string_view Text) {
  const std::size_t separator = File_Name.find_last_of("/\\");
  const std::size_t base = separator == std::string_view::npos ? 0 : separator + 1;
  const std::size_t dot = File_Name.rfind('.');
  std::string name(File_Name);
  if (dot == std::string_view::npos || dot <= base) return name.append(Text);
  return name.insert(dot, Text);
}

}  // namespace

std::string Overflow_Name_Of(std::string_view File_Name) { return Inserted(File_Name, "_2"); }

std::string Beside_Name_Of(std::string_view File_Name, std::string_view Tag) {
  std::string text = "-";
  for (char c : Tag) text += c == '/' || c == '\\' || c == '\0' ? '_' : c;
  return Inserted(File_Name, text);
}

std::string Escaped(std::string_view Text) {
  std::string result;
  result.reserve(Text.size());
  for (char c : Text) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte < 0x20 || byte == 0x7F) {
      result += "\\x";
      result += Unsigned::Hex_Image(static_cast<std::uint8_t>(byte));
    } else {
      result += c;
    }
  }
  return result;
}

void Open(bool Flush, std::string_view Instance) noexcept {
  try {
    std::string name;
    try {
      name = Windows::Version::Product_Name();
    } catch (const Windows::Version::No_Version_Info&) {
      name = Windows::Module_Name(Windows::Module_Of(&Own_Module_Marker));
    }
    if (!Open_Guarded(name, Flush, Instance)) return;
    try {
      Write_Guarded(name + " version " + Windows::Version::Product_Version());
    } catch (...) {
    }
    Write_Guarded("Log created " + Windows::Image(Windows::Local_Time()));
    std::string configured;
    {
      Guard& guard = The_Guard();
      const std::lock_guard<std::mutex> lock(guard.Lock);
      if (guard.Current != 0) configured = guard.Names.front();
    }
    if (!configured.empty()) {
      Write_Guarded("The log file " + configured + " is written by another process: this one writes here");
    }
  } catch (...) {
  }
}

void Write(std::string_view Text) noexcept {
  try {
    Write_Guarded(Text);
  } catch (...) {
  }
}

void Write_Exception(std::string_view Where, const std::exception& X) noexcept {
  try {
    std::string record(Where);
    record += ": Exception = ";
    try {
      record += Standard::Information_Of(X);
    } catch (...) {
      try {
        const auto* own = dynamic_cast<const Standard::Exception*>(&X);
        record += own != nullptr ? own->Name() : X.what();
      } catch (...) {
        record = std::string(Where) + ": Unknown Exception";
      }
    }
    Write_Guarded(record);
  } catch (...) {
  }
}

Echo_Procedure Set_Echo(Echo_Procedure Echo) noexcept {
  Guard& guard = The_Guard();
  const std::lock_guard<std::mutex> lock(guard.Lock);
  return std::exchange(guard.Echo, Echo);
}

void Close() noexcept {
  try {
    Guard& guard = The_Guard();
    const std::lock_guard<std::mutex> lock(guard.Lock);
    guard.Opened = false;
    guard.Flush = false;
    try {
      if (guard.File.Is_Open()) IO::Close(guard.File);
    } catch (...) {
    }
    guard.File = IO::Handle();
  } catch (...) {
  }
}

}  // namespace Log
