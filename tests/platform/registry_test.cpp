/*
 * Tests a registry emulation that reads registry-editor text files from a directory named by an
 * environment variable. The fixture gives each test a fresh temporary directory, points the
 * variable at it before calling Initialize, and tears both down afterwards. Each test writes
 * user.reg or system.reg, then opens keys and reads values through the same global current-key
 * state. The tests cover value types, length limits, case-insensitive names, switching roots,
 * UTF-16 key names, header checks and how root file paths follow the environment.
 */
#include <gtest/gtest.h>

#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "platform/windows-registry.hpp"

namespace fs = std::filesystem;
namespace Registry = Windows::Registry;

namespace {

class Registry_Files : public ::testing::Test {
 protected:
  void SetUp() override {
    // mkdtemp replaces the trailing XXXXXX in place, so the pattern must be a writable buffer;
    // std::string::data() is writable here.
    std::string pattern = (fs::temp_directory_path() / "ada95-registry-XXXXXX").string();
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    dir_ = pattern;
    ::setenv("QUILLMOOR_REGISTRY_DIR", dir_.c_str(), 1);
    Registry::Initialize();
  }
  void TearDown() override {
    ::unsetenv("QUILLMOOR_REGISTRY_DIR");
    fs::remove_all(dir_);
  }
  void Write(const std::string& file, const std::string& content) {
    // Binary mode writes the bytes as given, so CRLF and lone CR line ends reach the reader
    // unchanged.
    std::ofstream(fs::path(dir_) / file, std::ios::binary) << content;
  }

  std::string dir_;
};

// A file counts only if this line opens it, as the header test shows.
const std::string Header = "Windows Registry Editor Version 5.00";

// Mixes good entries with wrong types, lengths at the limit, malformed lines and a section of
// another root. The doubled escapes become C:\\logs\\a \"b\".log in the file, which the reader
// unescapes to C:\logs\a "b".log.
std::string User_File() {
  return "\xEF\xBB\xBF\r\n" + Header +
         "\r\n"
         "\r\n"
         "[HKEY_CURRENT_USER\\Software\\Quillmoor\\Ada95 Server]\r\n"
         "\"Log\"=\"C:\\\\logs\\\\a \\\"b\\\".log\"\r\n"
         "\"Log Limit\"=dword:0000000a\r\n"
         "\"Max\"=dword:FFFFFFFF\r\n"
         "\"Expand\"=hex(2):25,00,54,00,00,00\r\n"
         "\"Binary\"=hex:01,02\r\n"
         "\"Short\"=dword:123\r\n"
         "\"Text\"=\"ten\"\n"  // LF alone ends a line too
         "\"Len249\"=\"" + std::string(249, 'x') + "\"\n"
         "\"Len250\"=\"" + std::string(250, 'x') + "\"\n"
         "\"Unclosed\"=\"abc\n"
         "not a value line\n"
         "[HKEY_LOCAL_MACHINE\\Software\\Elsewhere]\n"
         "\"Hidden\"=\"machine value in the user's file\"\n"
         "[HKEY_CURRENT_USER\\Software\\Quillmoor\\Ada95 Server\\Sub]\n"
         "@=\"default\"\n";
}

}  // namespace

TEST_F(Registry_Files, ValuesAreReadWithTheirTypesAndLimits) {
  Write("user.reg", User_File());
  Registry::Open_Key("SOFTWARE\\quillmoor\\ada95 server");
  EXPECT_EQ(Registry::String_Value("log"), "C:\\logs\\a \"b\".log");
  // Names match without regard to case, and dword:0000000a reads as hexadecimal 10.
  EXPECT_EQ(Registry::Dword_Value("LOG LIMIT"), 10u);
  EXPECT_EQ(Registry::Dword_Value("Max"), 4294967295u);
  EXPECT_EQ(Registry::String_Value("Len249"), std::string(249, 'x'));
  // 249 characters is the longest string value accepted; 250 raises Overflow rather than
  // truncating.
  EXPECT_THROW(Registry::String_Value("Len250"), Registry::Overflow);

  // Each case pairs a value with a reader that must reject its type: expand strings and binary are
  // not strings, and a dword of only three digits is not a dword.
  struct Case {
    const char* name;
    bool as_string;
  } wrong_types[] = {{"Expand", true}, {"Binary", true}, {"Log Limit", true},
                     {"Log", false},   {"Short", false}, {"Binary", false}};
  for (const Case& c : wrong_types) {
    EXPECT_THROW(c.as_string ? (void)Registry::String_Value(c.name) : (void)Registry::Dword_Value(c.name),
                 Registry::Wrong_Type)
        << c.name;
  }
  // An unclosed quote, an absent name, a value under another root's section and a line that is not
  // a value all read as missing.
  for (const char* missing : {"Unclosed", "Missing", "Hidden", "not a value line"}) {
    EXPECT_THROW(Registry::String_Value(missing), Registry::Entry_Not_Found) << missing;
    EXPECT_THROW(Registry::Dword_Value(missing), Registry::Entry_Not_Found) << missing;
  }
  Registry::Open_Key("Software\\Quillmoor\\Ada95 Server\\SUB");
  // The @ entry is the key's default value, read with the empty name.
  EXPECT_EQ(Registry::String_Value(""), "default");
}

TEST_F(Registry_Files, KeysOpenUnderTheRootAndTheirNamesRoundTrip) {
  Write("user.reg", User_File());
  Write("system.reg", Header + "\n[HKEY_LOCAL_MACHINE\\Software\\Elsewhere]\n\"Hidden\"=\"found\"\n");
  EXPECT_FALSE(Registry::Root_Is_Machine());
  EXPECT_EQ(Registry::Key_Name(), u"");

  Registry::Open_Key("software\\quillmoor\\ada95 server");
  // Key_Name gives the section's own spelling, not the argument's case.
  EXPECT_EQ(Registry::Key_Name(), u"Software\\Quillmoor\\Ada95 Server") << "spelled as in the file";
  EXPECT_THROW(Registry::Open_Key("Software\\Elsewhere"), Registry::Key_Not_Found) << "another root's section";
  // A prefix that stops inside a path component is not a key.
  EXPECT_THROW(Registry::Open_Key("Software\\Quill"), Registry::Key_Not_Found);
  EXPECT_EQ(Registry::Key_Name(), u"Software\\Quillmoor\\Ada95 Server") << "a failed open keeps the key";
  Registry::Open_Key("software\\quillmoor");
  EXPECT_EQ(Registry::Key_Name(), u"Software\\Quillmoor") << "a parent of a section is a key";

  // Save, switch to the machine root, restore.
  const bool machine = Registry::Root_Is_Machine();
  const std::u16string key = Registry::Key_Name();
  // Switching root also makes that root the current key.
  Registry::Set_Root(true);
  EXPECT_TRUE(Registry::Root_Is_Machine());
  EXPECT_EQ(Registry::Key_Name(), u"");
  Registry::Open_Key("SOFTWARE\\ELSEWHERE");
  EXPECT_EQ(Registry::String_Value("Hidden"), "found");
  Registry::Close_Key();
  Registry::Close_Key();  // closing a root closes nothing
  EXPECT_EQ(Registry::Key_Name(), u"");
  Registry::Set_Root(machine);
  Registry::Open_Key(key);
  EXPECT_EQ(Registry::Key_Name(), key);
  // The UTF-16 overload of Open_Key is used here.
  Registry::Open_Key(std::u16string());
  EXPECT_EQ(Registry::Key_Name(), u"") << "the empty name makes the root current";
}

TEST_F(Registry_Files, NonAsciiKeyNamesRoundTripThroughUtf16) {
  const std::string name = "Software\\Caf\xC3\xA9\\bad\xFF";  // UTF-8, then a stray byte
  Write("user.reg", Header + "\n[HKEY_CURRENT_USER\\" + name + "]\n\"V\"=dword:00000001\n");
  Registry::Open_Key(name);
  const std::u16string wide = Registry::Key_Name();
  // Software\Caf is 12 code units and the accented letter one more, so 13 units cover the valid
  // UTF-8 part.
  EXPECT_EQ(wide.substr(0, 13), u"Software\\Caf\u00e9");
  Registry::Close_Key();
  // Reopening with the wide name finds the same section, so the stray byte survives the round
  // trip.
  Registry::Open_Key(wide);
  EXPECT_EQ(Registry::Dword_Value("v"), 1u);
}

TEST_F(Registry_Files, AFileWithoutTheHeaderHoldsNothing) {
  const std::string body = "\n[HKEY_CURRENT_USER\\Software\\Quillmoor\\Ada95 Server]\n\"Log\"=\"x\"\n";
  // The older format's header is read as the present one's.
  Write("user.reg", "REGEDIT4\r" + body + "\"Log Limit\"=dword:00000010\n");
  Registry::Open_Key("Software\\Quillmoor\\Ada95 Server");
  EXPECT_EQ(Registry::Dword_Value("Log Limit"), 16u);
  Registry::Close_Key();
  // A truncated header, a header not on the first line and a header with trailing text each make
  // the file hold no keys.
  for (const std::string& first : {std::string("REGEDIT"), std::string("garbage\n") + Header, Header + "x"}) {
    Write("user.reg", first + body);
    EXPECT_THROW(Registry::Open_Key("Software\\Quillmoor\\Ada95 Server"), Registry::Key_Not_Found) << first;
  }
  fs::remove(fs::path(dir_) / "user.reg");
  // No file means no keys; the machine root has none either, since system.reg is never written
  // here.
  EXPECT_THROW(Registry::Open_Key("Software"), Registry::Key_Not_Found);
  Registry::Set_Root(true);
  EXPECT_THROW(Registry::Open_Key("Software"), Registry::Key_Not_Found);
}

// Root_File is checked without the fixture, with the environment set by hand.
TEST(Registry_Roots, RootFilesFollowTheEnvironment) {
  ::unsetenv("QUILLMOOR_REGISTRY_DIR");
  ::setenv("HOME", "/home/u", 1);
  ::setenv("XDG_CONFIG_HOME", "/cfg", 1);
  EXPECT_EQ(Registry::Root_File(false), "/cfg/quillmoor/user.reg");
  // The machine root ignores HOME and XDG_CONFIG_HOME.
  EXPECT_EQ(Registry::Root_File(true), "/etc/quillmoor/system.reg");
  ::setenv("XDG_CONFIG_HOME", "", 1);  // set but empty counts as not set
  // An empty XDG_CONFIG_HOME falls back to HOME/.config.
  EXPECT_EQ(Registry::Root_File(false), "/home/u/.config/quillmoor/user.reg");
  ::setenv("QUILLMOOR_REGISTRY_DIR", "/reg", 1);
  // The directory variable overrides both roots.
  EXPECT_EQ(Registry::Root_File(false), "/reg/user.reg");
  EXPECT_EQ(Registry::Root_File(true), "/reg/system.reg");
  ::unsetenv("QUILLMOOR_REGISTRY_DIR");
}
