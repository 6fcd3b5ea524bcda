/*
 * Reads configuration values from a text file in the registry-export format, one file per root,
 * and answers lookups through one current key. Each lookup reparses the root's file: Sections_Of
 * splits it into the sections of the chosen root with their parsed values, Key_In finds a key's
 * spelling, and Current_Value picks a value of the current key. The only state is the chosen root
 * (Machine) and the current key (Current), set by Initialize, Set_Root, Open_Key and Close_Key.
 * Names cross the wide interface through a UTF-8/UTF-16 conversion that lets any byte string
 * round-trip.
 */
#include "platform/windows-registry.hpp"

#include <cstdlib>
#include <optional>
#include <vector>

#include "platform/text.hpp"
#include "platform/windows-files.hpp"

namespace Windows::Registry {

namespace {

// Other covers every right-hand side not parsed as one of the first three, including a dword whose
// digits are not exactly eight hex digits.
enum class Value_Type { String, Dword, Expand_String, Other };

struct Value {
  std::string Name;
  Value_Type Type = Value_Type::Other;
  std::string Text;        // String
  std::uint32_t Word = 0;  // Dword
  // A string "abc" gives 4, a dword 4, hex(2) the count of its comma-separated bytes, Other 0.
  std::size_t Size = 0;    // bytes the value needs, a string's NUL included
};

struct Section {
  std::string Key;  // relative to the root, as spelled; "" for the root
  std::vector<Value> Values;
};

// The first line of an export: the present format's, or the older one's
// (REGEDIT4), whose sections and string and double-word values are written
// alike.
constexpr std::string_view Header = "Windows Registry Editor Version 5.00";
// Sections_Of accepts either header as the first non-empty line.
constexpr std::string_view Old_Header = "REGEDIT4";
constexpr std::string_view User_Root = "HKEY_CURRENT_USER";
constexpr std::string_view Machine_Root = "HKEY_LOCAL_MACHINE";

// Which file Sections_Of reads: true for the local machine's, false for the current user's.
bool Machine = false;
std::optional<std::string> Current;  // nothing: the root is current

// An unset variable reads as empty, the same as one set to the empty string.
std::string Environment(const char* name) {
  const char* value = std::getenv(name);
  return value == nullptr ? std::string() : std::string(value);
}

std::string_view Without_Trailing_Blanks(std::string_view line) {
  while (!line.empty() && (line.back() == ' ' || line.back() == '\t')) line.remove_suffix(1);
  return line;
}

// Prefix test under the same case folding as key and value names, so "DWORD:" matches "dword:".
bool Starts_With_Folded(std::string_view text, std::string_view prefix) {
  return text.size() >= prefix.size() && Text::Equal_Ignoring_Case(text.substr(0, prefix.size()), prefix);
}

// A quoted text at the start of Line, with \\ and \" unescaped; Line moves
// past the closing quote. Nothing when there is no closing quote.
std::optional<std::string> Quoted(std::string_view& line) {
  if (line.empty() || line.front() != '"') return std::nullopt;
  std::string text;
  std::size_t i = 1;
  for (; i < line.size(); ++i) {
    const char c = line[i];
    if (c == '"') break;
    if (c == '\\' && i + 1 < line.size() && (line[i + 1] == '\\' || line[i + 1] == '"')) {
      text += line[++i];
    } else {
      text += c;
    }
  }
  // The end was reached without a closing quote: Line is left as it was and the caller gets no
  // text.
  if (i >= line.size()) return std::nullopt;
  // The closing quote goes too, so Line then starts just after it.
  line.remove_prefix(i + 1);
  return text;
}

// The digit's value 0 to 15, or -1 for any other character.
int Hex_Value(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Parses one value line of a section: @ or a quoted name, "=", then the data. It gives nothing
// when the name part or the "=" is missing, or when a quoted string has text after its closing
// quote; data of any other form still yields a value, of type Other.
std::optional<Value> Value_Of_Line(std::string_view line) {
  Value value;
  if (!line.empty() && line.front() == '@') {
    line.remove_prefix(1);
  } else if (auto name = Quoted(line)) {
    value.Name = std::move(*name);
  } else {
    return std::nullopt;
  }
  // The "=" must follow the name directly: "Name" = "x" does not parse.
  if (line.empty() || line.front() != '=') return std::nullopt;
  line.remove_prefix(1);
  line = Without_Trailing_Blanks(line);
  if (!line.empty() && line.front() == '"') {
    auto text = Quoted(line);
    if (!text || !line.empty()) return std::nullopt;
    value.Type = Value_Type::String;
    value.Size = text->size() + 1;
    value.Text = std::move(*text);
  } else if (Starts_With_Folded(line, "dword:")) {
    const std::string_view digits = line.substr(6);
    std::uint32_t word = 0;
    // Exactly eight hex digits: dword:0000000a gives 10; dword:a or dword:0000000g give type
    // Other.
    bool ok = digits.size() == 8;
    for (char c : digits) {
      const int v = Hex_Value(c);
      ok = ok && v >= 0;
      // A bad digit still shifts in a nibble; Dword_Value rejects such a value by its type, so
      // that word is not returned.
      word = (word << 4) | static_cast<std::uint32_t>(v & 15);
    }
    value.Type = ok ? Value_Type::Dword : Value_Type::Other;
    value.Word = word;
    value.Size = 4;
  } else if (Starts_With_Folded(line, "hex(2):")) {
    value.Type = Value_Type::Expand_String;
    std::size_t bytes = 0;
    // The byte count is the number of commas plus one: hex(2):41,00,42,00 has three commas, so
    // Size is 4; nothing after the colon gives 0.
    for (char c : line.substr(7)) bytes += c == ',' ? 1 : 0;
    value.Size = line.size() > 7 ? bytes + 1 : 0;
  }
  return value;
}

// The sections of a root's file; none when the file is absent or not in the
// export format.
std::vector<Section> Sections_Of(bool machine) {
  std::string content;
  try {
    // Any failure other than a missing file reaches the caller.
    content = Windows::Files::Read_All(Root_File(machine));
  } catch (const Windows::Files::File_Not_Found&) {
    return {};
  }
  std::string_view rest = content;
  if (rest.substr(0, 3) == "\xEF\xBB\xBF") rest.remove_prefix(3);
  const std::string_view root = machine ? Machine_Root : User_Root;
  std::vector<Section> sections;
  bool header_seen = false;
  Section* section = nullptr;
  while (!rest.empty()) {
    std::size_t end = rest.find('\n');
    std::string_view line = rest.substr(0, end);
    // Takes the line and its newline off Rest; a last line without a newline empties Rest.
    rest.remove_prefix(end == std::string_view::npos ? rest.size() : end + 1);
    // A file with CRLF line ends loses the carriage return before trailing blanks are trimmed.
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    line = Without_Trailing_Blanks(line);
    if (!header_seen) {
      if (line.empty()) continue;
      // Text before any header, or a wrong first line, makes the whole root empty.
      if (line != Header && line != Old_Header) return {};
      header_seen = true;
      continue;
    }
    if (!line.empty() && line.front() == '[') {
      // Any bracket line ends the previous section, even a malformed one or one of the other root,
      // so the lines under it are dropped rather than added to the earlier section.
      section = nullptr;
      if (line.back() != ']') continue;
      const std::string_view path = line.substr(1, line.size() - 2);
      // The root must match ignoring case, and after it only the end of the path or a backslash
      // may come, so [HKEY_CURRENT_USERX] is skipped.
      if (!Starts_With_Folded(path, root)) continue;
      const std::string_view key = path.substr(root.size());
      if (!key.empty() && key.front() != '\\') continue;
      // [HKEY_CURRENT_USER\Software\Quill] gives the Key "Software\Quill", and [HKEY_CURRENT_USER]
      // the root's section with Key "".
      sections.push_back({std::string(key.empty() ? key : key.substr(1)), {}});
      // Points into the vector; it is reset at each bracket line before the next push_back, so it
      // is not used after the vector grows.
      section = &sections.back();
    } else if (section != nullptr) {
      if (auto value = Value_Of_Line(line)) section->Values.push_back(std::move(*value));
    }
  }
  return sections;
}

// The spelling of the key Name in Sections, when it is there (as a section
// of its own or as the parent of one).
std::optional<std::string> Key_In(const std::vector<Section>& sections, std::string_view name) {
  // An exact section wins over a parent match, even one found later; among parents the first in
  // file order wins.
  std::optional<std::string> parent;
  for (const Section& section : sections) {
    const std::string_view key = section.Key;
    if (Text::Equal_Ignoring_Case(key, name)) return section.Key;
    // Name "software" matches the section "Software\Quill" through its first eight characters and
    // the backslash after them, giving "Software"; "Soft" does not, because no backslash follows
    // it.
    if (!parent && key.size() > name.size() && key[name.size()] == '\\' && Starts_With_Folded(key, name)) {
      parent = std::string(key.substr(0, name.size()));
    }
  }
  return parent;
}

// The value Name of the current key; the last one given wins.
Value Current_Value(std::string_view name) {
  const std::vector<Section> sections = Sections_Of(Machine);
  const std::string key = Current.value_or(std::string());
  // Scans every section of the same key in file order, so a key repeated in the file adds all its
  // values and the last match wins.
  const Value* found = nullptr;
  for (const Section& section : sections) {
    if (!Text::Equal_Ignoring_Case(section.Key, key)) continue;
    for (const Value& value : section.Values) {
      if (Text::Equal_Ignoring_Case(value.Name, name)) found = &value;
    }
  }
  // Also raised when the file is missing or has no header, since Sections_Of then returns nothing.
  if (found == nullptr) throw Entry_Not_Found(std::string(name));
  return *found;
}

// UTF-8 to UTF-16 and back; a byte that is not part of a valid UTF-8
// sequence travels as the lone surrogate U+DC00 + byte, so every byte string
// round-trips.
std::u16string To_UTF_16(std::string_view text) {
  std::u16string result;
  std::size_t i = 0;
  while (i < text.size()) {
    const auto b = static_cast<unsigned char>(text[i]);
    // Sequence length from the lead byte: 0xxxxxxx gives 1, 110xxxxx 2, 1110xxxx 3, 11110xxx 4; a
    // continuation byte or any other byte gives 0.
    std::size_t length = b < 0x80 ? 1 : (b >> 5) == 6 ? 2 : (b >> 4) == 14 ? 3 : (b >> 3) == 30 ? 4 : 0;
    char32_t code = length == 1 ? b : length == 2 ? (b & 0x1F) : length == 3 ? (b & 0x0F) : (b & 0x07);
    bool ok = length > 0 && i + length <= text.size();
    for (std::size_t k = 1; ok && k < length; ++k) {
      const auto c = static_cast<unsigned char>(text[i + k]);
      ok = (c >> 6) == 2;
      code = (code << 6) | (c & 0x3F);
    }
    static constexpr char32_t Least[] = {0, 0, 0x80, 0x800, 0x10000};
    // Rejects overlong forms (C0 80 decodes to 0, below Least[2] = 0x80), values above U+10FFFF
    // and encoded surrogates.
    ok = ok && code >= Least[length] && code <= 0x10FFFF && !(code >= 0xD800 && code <= 0xDFFF);
    if (!ok) {
      // Only the lead byte is escaped; the next turn starts again at the byte after it. ASCII is
      // always valid, so escapes lie in U+DC80..U+DCFF: byte 0xFF becomes U+DCFF.
      result += static_cast<char16_t>(0xDC00 + b);
      ++i;
      continue;
    }
    // Characters above the BMP become a surrogate pair: U+1F600 gives D83D DE00.
    if (code >= 0x10000) {
      code -= 0x10000;
      result += static_cast<char16_t>(0xD800 + (code >> 10));
      result += static_cast<char16_t>(0xDC00 + (code & 0x3FF));
    } else {
      result += static_cast<char16_t>(code);
    }
    i += length;
  }
  return result;
}

std::string To_UTF_8(std::u16string_view text) {
  std::string result;
  for (std::size_t i = 0; i < text.size(); ++i) {
    char32_t code = text[i];
    // The escape range of To_UTF_16 goes back to its byte; other lone surrogates are written below
    // as three-byte sequences.
    if (code >= 0xDC80 && code <= 0xDCFF) {
      result += static_cast<char>(code - 0xDC00);
      continue;
    }
    // A high surrogate followed by a low one is joined: D83D DE00 gives U+1F600, written as four
    // bytes.
    if (code >= 0xD800 && code <= 0xDBFF && i + 1 < text.size() && text[i + 1] >= 0xDC00 && text[i + 1] <= 0xDFFF) {
      code = 0x10000 + ((code - 0xD800) << 10) + (text[++i] - 0xDC00);
    }
    if (code < 0x80) {
      result += static_cast<char>(code);
    } else if (code < 0x800) {
      result += static_cast<char>(0xC0 | (code >> 6));
      result += static_cast<char>(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
      result += static_cast<char>(0xE0 | (code >> 12));
      result += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
      result += static_cast<char>(0x80 | (code & 0x3F));
    } else {
      result += static_cast<char>(0xF0 | (code >> 18));
      result += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
      result += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
      result += static_cast<char>(0x80 | (code & 0x3F));
    }
  }
  return result;
}

}  // namespace

// QUILLMOOR_REGISTRY_DIR holds both files. Otherwise the machine file has a fixed path and the
// user file lies under XDG_CONFIG_HOME, or HOME/.config when that is unset or empty; with neither
// variable set, the path is empty.
std::string Root_File(bool Machine_Root_File) {
  const std::string file = Machine_Root_File ? "system.reg" : "user.reg";
  const std::string directory = Environment("QUILLMOOR_REGISTRY_DIR");
  if (!directory.empty()) return directory + "/" + file;
  if (Machine_Root_File) return "/etc/quillmoor/" + file;
  std::string config = Environment("XDG_CONFIG_HOME");
  if (config.empty()) {
    const std::string home = Environment("HOME");
    if (home.empty()) return {};
    config = home + "/.config";
  }
  return config + "/quillmoor/" + file;
}

void Initialize() {
  Machine = false;
  Current.reset();
}

void Set_Root(bool Machine_Root_Wanted) {
  // The key is closed first, so a key opened under one root is not read under the other.
  Close_Key();
  Machine = Machine_Root_Wanted;
}

bool Root_Is_Machine() { return Machine; }

void Open_Key(std::string_view Name) {
  if (Name.empty()) {
    Close_Key();
    return;
  }
  // Rereads the root file on each call; Current changes only once the key is found and keeps the
  // file's own spelling.
  auto key = Key_In(Sections_Of(Machine), Name);
  if (!key) throw Key_Not_Found(std::string(Name));
  Current = std::move(*key);
}

// Converted with To_UTF_8, so a name from Key_Name, escaped bytes included, opens the same key
// again.
void Open_Key(std::u16string_view Name) { Open_Key(To_UTF_8(Name)); }

void Close_Key() { Current.reset(); }

std::u16string Key_Name() { return To_UTF_16(Current.value_or(std::string())); }

std::uint32_t Dword_Value(std::string_view Name) {
  const Value value = Current_Value(Name);
  if (value.Type != Value_Type::Dword) throw Wrong_Type(std::string(Name));
  return value.Word;
}

std::string String_Value(std::string_view Name) {
  const Value value = Current_Value(Name);
  // Size counts the NUL: a 249-byte string (Size 250) is returned, a 250-byte one raises Overflow.
  if (value.Size > 250) throw Overflow(std::string(Name));
  if (value.Type != Value_Type::String) throw Wrong_Type(std::string(Name));
  return value.Text;
}

}  // namespace Windows::Registry
