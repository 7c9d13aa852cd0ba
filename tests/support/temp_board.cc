/*
 * Creates and removes scratch directories, reads and writes whole files as bytes, and builds a
 * board by writing a user list into such a directory. The directory lasts as long as its TempDir,
 * so that object must outlive any use of its paths.
 */
#include "temp_board.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

TempDir::TempDir() {
  std::string pattern = (std::filesystem::temp_directory_path() / "fenwix-test-XXXXXX").string();
  if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
  path_ = pattern;
}

TempDir::~TempDir() {
  std::error_code ignored;
  // Gives the owner access to the directory again in case a test took it away. Errors are ignored
  // because a destructor must not throw.
  std::filesystem::permissions(path_, std::filesystem::perms::owner_all,
                               std::filesystem::perm_options::add, ignored);
  std::filesystem::remove_all(path_, ignored);
}

void WriteFile(const std::string& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  if (!out) throw std::runtime_error("cannot write " + path);
}

// A file that cannot be opened gives an empty string, the same as an empty file.
std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

bool FileExists(const std::string& path) {
  struct stat info {};
  return stat(path.c_str(), &info) == 0;
}

std::string MakeBoard(const TempDir& dir, const std::vector<UserListEntry>& users,
                      const std::string& fileName) {
  UserList list;
  for (std::size_t i = 0; i < list.colourTable.size(); ++i)
    list.colourTable[i] = static_cast<std::uint8_t>(0x10 + i);
  list.users = users;
  WriteFile(dir / fileName, BuildUserList(list));
  return dir.path();
}
