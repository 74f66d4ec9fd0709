/*
 * Reads the version strings that the build puts in a named section of an ELF binary and picks the
 * string block by the user's message language. ReadVersionSection checks the ELF header, finds the
 * section through the section-name table and returns its bytes. SplitFields and ReadRecords cut
 * those bytes into block, name and value triples. Each public function reads the file again and
 * filters the records by block, and the string readers also filter by the eight known names.
 */
#include "lumo/foundation/VersionStrings.h"

#include <elf.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <optional>
#include <vector>

namespace lumo::os {
namespace {

// Bounds that keep a damaged file from asking for huge reads.
constexpr std::uint64_t kMaxNameTableSize = 1 << 20;
constexpr std::uint64_t kMaxVersionSectionSize = 1 << 16;

// Only these names reach a VersionStrings map; records with other names are skipped.
const std::array<const char*, 8> kVersionNames = {
    "FileDescription", "FileVersion", "ProductName",  "ProductVersion",
    "LegalCopyright",  "CompanyName", "InternalName", "OriginalFilename",
};

std::string EnvironmentValue(const char* name) {
  const char* value = std::getenv(name);
  return value == nullptr ? std::string() : std::string(value);
}

// The locale name that messages are shown in.
std::string MessagesLocale() {
  std::string locale;
  // The first non-empty variable wins: LC_ALL=ja_JP.UTF-8 together with LANG=en_US.UTF-8 gives
  // "ja_JP.UTF-8".
  for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    locale = EnvironmentValue(name);
    if (!locale.empty()) {
      break;
    }
  }
  // LANGUAGE takes precedence, but not over the C locale.
  const std::string languages = EnvironmentValue("LANGUAGE");
  if (!locale.empty() && locale != "C" && locale != "POSIX" && !languages.empty()) {
    // Only the first entry of the colon list counts, so LANGUAGE=ja:en gives "ja".
    return languages.substr(0, languages.find(':'));
  }
  return locale;
}

bool ReadAt(std::ifstream& file, std::uint64_t offset, void* target, std::uint64_t size) {
  // A short read earlier leaves eof or fail set, and seekg would then do nothing, so the flags are
  // cleared first.
  file.clear();
  file.seekg(static_cast<std::streamoff>(offset));
  file.read(static_cast<char*>(target), static_cast<std::streamsize>(size));
  // The count test catches a read that stopped at the end of the file after fewer bytes than
  // asked.
  return file.good() && static_cast<std::uint64_t>(file.gcount()) == size;
}

std::optional<std::string> ReadBytes(std::ifstream& file, std::uint64_t offset, std::uint64_t size) {
  std::string bytes(size, '\0');
  if (!ReadAt(file, offset, bytes.data(), size)) {
    return std::nullopt;
  }
  return bytes;
}

// The content of the version section of a 64-bit native ELF file.
std::optional<std::string> ReadVersionSection(const std::string& fileName) {
  std::ifstream file(fileName, std::ios::binary);
  Elf64_Ehdr header{};
  if (!file || !ReadAt(file, 0, &header, sizeof header)) {
    return std::nullopt;
  }
  // The headers are read raw into the native structs, so only files in the host's byte order are
  // accepted.
  const unsigned char nativeData = std::endian::native == std::endian::little ? ELFDATA2LSB : ELFDATA2MSB;
  // e_shentsize must equal the struct size because the table is read directly into an array of
  // Elf64_Shdr.
  if (std::memcmp(header.e_ident, ELFMAG, SELFMAG) != 0 || header.e_ident[EI_CLASS] != ELFCLASS64 ||
      header.e_ident[EI_DATA] != nativeData || header.e_shentsize != sizeof(Elf64_Shdr) ||
      header.e_shnum == 0 || header.e_shstrndx == SHN_UNDEF || header.e_shstrndx >= header.e_shnum) {
    return std::nullopt;
  }
  std::vector<Elf64_Shdr> sections(header.e_shnum);
  if (!ReadAt(file, header.e_shoff, sections.data(), sections.size() * sizeof(Elf64_Shdr))) {
    return std::nullopt;
  }
  const Elf64_Shdr& nameTable = sections[header.e_shstrndx];
  if (nameTable.sh_size > kMaxNameTableSize) {
    return std::nullopt;
  }
  const std::optional<std::string> names = ReadBytes(file, nameTable.sh_offset, nameTable.sh_size);
  if (!names) {
    return std::nullopt;
  }
  for (const Elf64_Shdr& section : sections) {
    // sh_name is an offset into the name table. The bound keeps c_str() + sh_name inside the
    // string, whose final NUL ends strcmp.
    if (section.sh_name >= names->size() || section.sh_type != SHT_PROGBITS ||
        std::strcmp(names->c_str() + section.sh_name, VersionSectionName) != 0) {
      continue;
    }
    // The first section with the name decides: an oversized one gives no result, and no later
    // section is tried.
    if (section.sh_size > kMaxVersionSectionSize) {
      return std::nullopt;
    }
    return ReadBytes(file, section.sh_offset, section.sh_size);
  }
  return std::nullopt;
}

// The NUL-terminated fields of the section; a last field without its NUL is
// dropped, like the padding after the records.
std::vector<std::string> SplitFields(const std::string& content) {
  std::vector<std::string> fields;
  std::size_t start = 0;
  // For example, "a\0b\0c" gives "a" and "b", because "c" has no NUL after it.
  for (std::size_t end = content.find('\0'); end != std::string::npos; end = content.find('\0', start)) {
    fields.push_back(content.substr(start, end - start));
    start = end + 1;
  }
  return fields;
}

// One "block\0name\0value\0" record of the section.
struct Record {
  std::string block;
  std::string name;
  std::string value;
};

// The records of the file's version section, in file order.
std::vector<Record> ReadRecords(const lumo::filesystem::Path& path) {
  std::vector<Record> records;
  const std::optional<std::string> content = ReadVersionSection(path.Text());
  if (!content) {
    return records;
  }
  const std::vector<std::string> fields = SplitFields(*content);
  for (std::size_t i = 0; i + 2 < fields.size(); i += 3) {
    // Padding between records reads as empty fields.
    while (i + 2 < fields.size() && fields[i].empty()) {
      ++i;
    }
    // Fewer than three fields remain after the padding, so the rest is dropped.
    if (i + 2 >= fields.size()) {
      break;
    }
    records.push_back({fields[i], fields[i + 1], fields[i + 2]});
  }
  return records;
}

}  // namespace

bool IsJapaneseUserInterface() {
  const std::string locale = MessagesLocale();
  // Matches "ja", "ja_JP.UTF-8", "ja.UTF-8" and "ja@x", but not a longer code such as "jav".
  return locale.compare(0, 2, "ja") == 0 &&
         (locale.size() == 2 || locale[2] == '_' || locale[2] == '.' || locale[2] == '@');
}

std::string UserInterfaceVersionBlock() {
  return IsJapaneseUserInterface() ? JapaneseVersionBlock : EnglishVersionBlock;
}

VersionStrings ReadVersionStrings(const lumo::filesystem::Path& path) {
  return ReadVersionStrings(path, UserInterfaceVersionBlock());
}

std::vector<std::string> ReadVersionBlocks(const lumo::filesystem::Path& path) {
  std::vector<std::string> blocks;
  for (const Record& record : ReadRecords(path)) {
    // A linear search over a vector keeps the order in which blocks are first seen.
    if (std::find(blocks.begin(), blocks.end(), record.block) == blocks.end()) {
      blocks.push_back(record.block);
    }
  }
  return blocks;
}

VersionStrings ReadVersionStrings(const lumo::filesystem::Path& path, const std::string& block) {
  VersionStrings strings;
  for (const Record& record : ReadRecords(path)) {
    if (record.block == block &&
        std::find(kVersionNames.begin(), kVersionNames.end(), record.name) != kVersionNames.end()) {
      // A later record with the same block and name overwrites an earlier one.
      strings[record.name] = record.value;
    }
  }
  return strings;
}

}  // namespace lumo::os
