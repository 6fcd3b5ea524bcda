#include "platform/log.hpp"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <mutex>
#include <utility>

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

void Create_File(Guard& guard) {
  try {
    guard.File = IO::Create(guard.File_Name, false, true, true);
    guard.Opened = true;
  } catch (...) {
    guard.Opened = false;
  }
}

std::uint32_t Read_Limit() {
  try {
    return Registry::Dword_Value("Log Limit");
  } catch (...) {
    return Default_Limit;
  }
}

// Opens the log under the lock; true when this call opened the file.
bool Open_Guarded(const std::string& name, bool flush) {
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
      guard.File_Name = Registry::String_Value("Log");
      // Paths are shown with "/" (the file services read "\\" as "/").
      std::replace(guard.File_Name.begin(), guard.File_Name.end(), '\\', '/');
      named = true;
      break;
    } catch (...) {
    }
  }
  if (named) {
    Create_File(guard);
    guard.Count = 0;
    guard.Limit = Read_Limit();
    if (guard.Limit != 0) {
      try {
        guard.Overflow_Name = Overflow_Name_Of(guard.File_Name);
        Windows::Files::Delete(guard.Overflow_Name);
      } catch (...) {
      }
    }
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
      IO::Close(guard.File);
      Windows::Files::Rename(guard.File_Name, guard.Overflow_Name);
      guard.File = IO::Create(guard.File_Name, false, true, true);
      Put_Line(guard, "The log file reached it's maximum size of " + std::to_string(guard.Limit) + " records");
      Put_Line(guard, "These records are now stored in the file " + guard.Overflow_Name);
      guard.Count = 2;
    }
    const auto thread = static_cast<std::uint16_t>(Windows::Thread_Id() & 0xFFFF);
    Put_Line(guard, Seconds_Image() + " (" + Unsigned::Hex_Image(thread) + ") => " + std::string(text));
    if (guard.Flush) IO::Flush(guard.File);
    ++guard.Count;
  } catch (...) {
    guard.Opened = false;
  }
}

}  // namespace

std::string Overflow_Name_Of(std::string_view File_Name) {
  const std::size_t separator = File_Name.find_last_of("/\\");
  const std::size_t base = separator == std::string_view::npos ? 0 : separator + 1;
  const std::size_t dot = File_Name.rfind('.');
  std::string name(File_Name);
  if (dot == std::string_view::npos || dot <= base) return name + "_2";
  return name.insert(dot, "_2");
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

void Open(bool Flush) noexcept {
  try {
    std::string name;
    try {
      name = Windows::Version::Product_Name();
    } catch (const Windows::Version::No_Version_Info&) {
      name = Windows::Module_Name(Windows::Module_Of(&Own_Module_Marker));
    }
    if (!Open_Guarded(name, Flush)) return;
    try {
      Write_Guarded(name + " version " + Windows::Version::Product_Version());
    } catch (...) {
    }
    Write_Guarded("Log created " + Windows::Image(Windows::Local_Time()));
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
