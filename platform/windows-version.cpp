/*
 * Finds the version record of a program file and looks up its entries. Initialize keeps the path
 * of the file holding this code, and Value_Of builds the sub-block path of a key and calls
 * Read_Info. Read_Info opens the file, lets Version_Section walk the ELF section headers to the
 * record's section, and scans that section's lines for the sub-block. Program_File starts empty,
 * so Initialize must run before Value_Of is used without a file.
 */
#include "platform/windows-version.hpp"

#include <cstdint>
#include <optional>

#include "platform/text.hpp"
#include "platform/unsigned.hpp"
#include "platform/windows-files-io.hpp"
#include "platform/windows.hpp"

namespace Windows::Version {

namespace {

namespace IO = Windows::Files::IO;

constexpr std::uint32_t Translation = 0x040904E4;  // language 0409, code page 04E4
constexpr std::string_view Record_Header = "VS_VERSION_INFO";
// Caps on the section-name table (1 MiB) and the record (64 KiB); a larger section is refused
// rather than read.
constexpr std::uint64_t Largest_Table = 1u << 20;
constexpr std::uint64_t Largest_Record = 1u << 16;

std::string Program_File;

// Size bytes from At, least significant first: bytes 34 12 with size 2 give 0x1234. Callers keep
// At + Size inside Bytes.
std::uint64_t Little_Endian(std::string_view bytes, std::size_t at, std::size_t size) {
  std::uint64_t value = 0;
  for (std::size_t i = size; i-- > 0;) value = (value << 8) | static_cast<unsigned char>(bytes[at + i]);
  return value;
}

// Count bytes at Offset of the file, or nothing when the file is shorter.
std::optional<std::string> Bytes_At(const IO::Handle& file, std::uint64_t offset, std::uint64_t count) {
  // Keeps offset + 1 inside the signed 64-bit index.
  if (offset >= (std::uint64_t(1) << 62)) return std::nullopt;
  // The index given is offset + 1, so byte 0 of the file is index 1.
  IO::Set_Index(file, static_cast<std::int64_t>(offset) + 1);
  std::string bytes = IO::Read(file, count);
  // A short read, such as a table offset past the end of the file, gives nothing rather than
  // partial bytes.
  if (bytes.size() != count) return std::nullopt;
  return bytes;
}

// The content of the version section of an ELF64 little-endian file.
std::optional<std::string> Version_Section(const IO::Handle& file) {
  const auto header = Bytes_At(file, 0, 64);
  // Checks the ELF magic, the 64-bit class and the little-endian encoding.
  if (!header || header->substr(0, 4) != "\x7F" "ELF" || (*header)[4] != 2 || (*header)[5] != 1) return std::nullopt;
  // Section header table offset, entry size, entry count and the index of the section-name table,
  // at their ELF64 header offsets.
  const std::uint64_t table_offset = Little_Endian(*header, 0x28, 8);
  const std::uint64_t entry_size = Little_Endian(*header, 0x3A, 2);
  const std::uint64_t count = Little_Endian(*header, 0x3C, 2);
  const std::uint64_t names_index = Little_Endian(*header, 0x3E, 2);
  // Entries must be 64 bytes, the ELF64 size that field assumes.
  if (entry_size != 64 || count == 0 || names_index >= count) return std::nullopt;
  const auto table = Bytes_At(file, table_offset, count * 64);
  if (!table) return std::nullopt;
  auto field = [&](std::uint64_t index, std::size_t at, std::size_t size) {
    return Little_Endian(*table, static_cast<std::size_t>(index * 64 + at), size);
  };
  const std::uint64_t names_size = field(names_index, 0x20, 8);
  if (names_size > Largest_Table) return std::nullopt;
  const auto names = Bytes_At(file, field(names_index, 0x18, 8), names_size);
  if (!names) return std::nullopt;
  for (std::uint64_t index = 0; index < count; ++index) {
    // Offset of the section's name in the name table; an entry whose offset lies outside it is
    // skipped.
    const std::uint64_t name_at = field(index, 0, 4);
    if (name_at >= names->size()) continue;
    const std::string_view rest = std::string_view(*names).substr(static_cast<std::size_t>(name_at));
    // The name runs to its NUL, or to the table's end, and must equal Section_Name exactly.
    if (rest.substr(0, rest.find('\0')) != Section_Name) continue;
    const std::uint64_t size = field(index, 0x20, 8);
    // The first matching section decides: one over the limit ends the search with nothing.
    if (size > Largest_Record) return std::nullopt;
    return Bytes_At(file, field(index, 0x18, 8), size);
  }
  return std::nullopt;
}

}  // namespace

void Initialize() {
  static const char own_code_marker = 0;
  try {
    // The module holding this static is the file whose code runs here, which may be a shared
    // library rather than the executable; when no module holds it, the executable's path is kept
    // instead.
    Program_File = Windows::Module_Path(Windows::Module_Of(&own_code_marker));
  } catch (const Windows::No_Module_Information&) {
    Program_File = Windows::Program_File();
  }
}

void Initialize(std::string_view Program) { Program_File = std::string(Program); }

std::string Product_Name() { return Value_Of("ProductName"); }

std::string Product_Version() { return Value_Of("ProductVersion"); }

std::string Value_Of(std::string_view Key, std::string_view File) {
  const std::string sub_block =
      "\\StringFileInfo\\" + Unsigned::Hex_Image(Translation) + "\\" + std::string(Key);
  const std::string entry = Read_Info(sub_block, File.empty() ? std::string_view(Program_File) : File);
  // Drops the NUL that Read_Info appends; 1000 characters pass, 1001 raise Constraint_Error.
  const std::size_t length = entry.empty() ? 0 : entry.size() - 1;
  if (length > 1000) throw Constraint_Error("version value longer than 1000 characters");
  return entry.substr(0, length);
}

std::string Read_Info(std::string_view Sub_Block, std::string_view File) {
  std::optional<std::string> record;
  try {
    const IO::Handle file = IO::Open(File);
    record = Version_Section(file);
    IO::Close(file);
  } catch (const Standard::Exception&) {
    record.reset();
  }
  if (!record) throw No_Version_Info(std::string(File));
  std::string_view rest = *record;
  bool first = true;
  while (!rest.empty()) {
    const std::size_t end = rest.find('\n');
    const std::string_view line = rest.substr(0, end);
    rest.remove_prefix(end == std::string_view::npos ? rest.size() : end + 1);
    if (first) {
      // A record whose first line is not exactly VS_VERSION_INFO holds no entries.
      if (line != Record_Header) break;
      first = false;
      continue;
    }
    const std::size_t equals = line.find('=');
    // Splits at the first "=", so a value may itself hold "="; the first matching line wins.
    if (equals != std::string_view::npos && Text::Equal_Ignoring_Case(line.substr(0, equals), Sub_Block)) {
      std::string value(line.substr(equals + 1));
      value += '\0';
      return value;
    }
  }
  throw No_Version_Info(std::string(Sub_Block));
}

}  // namespace Windows::Version
