/*
 * Checks the version-information reader on small ELF64 files written to a fresh temporary folder,
 * and on the built server. Elf_File lays out a header, a section-name table, an optional version
 * section of key=value lines and the section headers; Version_Files makes the folder before each
 * test and removes it after. Only the 040904E4 string table answers, and a stored value ends in a
 * NUL that Value_Of drops.
 */
#include <gtest/gtest.h>

#include <stdlib.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "platform/windows-version.hpp"

namespace fs = std::filesystem;
namespace Version = Windows::Version;

namespace {

// Writes the low Size bytes of Value at At, least significant first, as ELF64 little-endian fields
// need.
void Put_Little_Endian(std::string& bytes, std::size_t at, std::uint64_t value, std::size_t size) {
  for (std::size_t i = 0; i < size; ++i) bytes[at + i] = static_cast<char>((value >> (8 * i)) & 0xFF);
}

// A minimal ELF64 file: its header, the section-name table, the version
// section when Record is given, then the section headers.
std::string Elf_File(const std::optional<std::string>& record) {
  // The leading NUL puts .shstrtab at name offset 1 and the version section's name at 11.
  const std::string names = std::string("\0.shstrtab\0", 11) + std::string(Version::Section_Name) + '\0';
  std::string file(64, '\0');
  file.replace(0, 6, "\x7F" "ELF\x02\x01");
  const std::size_t names_at = file.size();
  file += names;
  const std::size_t record_at = file.size();
  if (record) file += *record;
  const std::size_t table_at = file.size();
  const std::size_t count = record ? 3 : 2;
  file.append(count * 64, '\0');
  // ELF64 header fields: section-header offset at 0x28, entry size at 0x3A, count at 0x3C,
  // name-table index 1 at 0x3E; entry 0 stays zero as the null section.
  Put_Little_Endian(file, 0x28, table_at, 8);
  Put_Little_Endian(file, 0x3A, 64, 2);
  Put_Little_Endian(file, 0x3C, count, 2);
  Put_Little_Endian(file, 0x3E, 1, 2);
  auto section = [&](std::size_t index, std::size_t name, std::size_t at, std::size_t size) {
    const std::size_t header = table_at + index * 64;
    Put_Little_Endian(file, header, name, 4);
    Put_Little_Endian(file, header + 0x18, at, 8);
    Put_Little_Endian(file, header + 0x20, size, 8);
  };
  section(1, 1, names_at, names.size());
  if (record) section(2, 11, record_at, record->size());
  return file;
}

class Version_Files : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (fs::temp_directory_path() / "ada95-version-XXXXXX").string();
    // mkdtemp rewrites the XXXXXX in place, so the pattern becomes the folder's path.
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    dir_ = pattern;
  }
  void TearDown() override { fs::remove_all(dir_); }
  std::string Write(const std::string& name, const std::string& content) {
    const std::string path = dir_ + "/" + name;
    std::ofstream(path, std::ios::binary) << content;
    return path;
  }
  std::string dir_;
};

}  // namespace

TEST_F(Version_Files, ValuesComeFromTheUsEnglishStringTable) {
  const std::string file = Write("app", Elf_File(
      "VS_VERSION_INFO\n"
      "\\StringFileInfo\\040704B0\\ProductName=Deutsch\n"
      "\\StringFileInfo\\040904E4\\ProductName=Tool\n"
      "\\StringFileInfo\\040904E4\\Long=" + std::string(1000, 'v') + "\n"
      "\\StringFileInfo\\040904E4\\Longer=" + std::string(1001, 'v') + "\n"));
  EXPECT_EQ(Version::Value_Of("ProductName", file), "Tool");
  EXPECT_EQ(Version::Value_Of("productname", file), "Tool");
  // Read_Info takes the full key path and keeps the NUL; a 1000-character value is read, but 1001
  // raises Constraint_Error.
  EXPECT_EQ(Version::Read_Info("\\StringFileInfo\\040904E4\\ProductName", file), std::string("Tool\0", 5));
  EXPECT_EQ(Version::Value_Of("Long", file), std::string(1000, 'v'));
  EXPECT_THROW(Version::Value_Of("Longer", file), Constraint_Error);
  EXPECT_THROW(Version::Value_Of("ProductVersion", file), Version::No_Version_Info);
}

TEST_F(Version_Files, FilesWithoutAVersionRecordHaveNoVersionInfo) {
  const std::string elf = Elf_File("VS_VERSION_INFO\n\\StringFileInfo\\040904E4\\ProductName=Tool\n");
  // Each lacks something: the 040904E4 table, the version section, its header line, the file's
  // end, ELF form, any bytes, existence, or being a file.
  const std::string files[] = {
      Write("other-table", Elf_File("VS_VERSION_INFO\n\\StringFileInfo\\040704B0\\ProductName=Deutsch\n")),
      Write("stripped", Elf_File(std::nullopt)),
      Write("no-record-header", Elf_File("\\StringFileInfo\\040904E4\\ProductName=Tool\n")),
      Write("truncated", elf.substr(0, elf.size() - 10)),
      Write("text", "just text"),
      Write("empty", ""),
      dir_ + "/missing",
      dir_,
  };
  for (const std::string& file : files) {
    EXPECT_THROW(Version::Value_Of("ProductName", file), Version::No_Version_Info) << file;
  }
}

TEST(Version_Of_The_Server, TheBuildAddsProductNameAndVersion) {
  Version::Initialize(ADA95_BINARY_DIR "/ada95-server");
  EXPECT_EQ(Version::Product_Name(), "Ada95 Server");
  EXPECT_EQ(Version::Product_Version(), "0.1.0");
  // A path with no program behind it leaves no version info.
  Version::Initialize(ADA95_BINARY_DIR "/no-such-program");
  EXPECT_THROW(Version::Product_Name(), Version::No_Version_Info);
}
