#pragma once
// A scratch directory for one test, removed afterwards.
#include <string>

#include "user_list_builder.h"

class TempDir {
 public:
  TempDir();
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;
  const std::string& path() const { return path_; }
  std::string operator/(const std::string& name) const { return path_ + "/" + name; }

 private:
  std::string path_;
};

void WriteFile(const std::string& path, const std::string& bytes);
std::string ReadFile(const std::string& path);
bool FileExists(const std::string& path);
// A board with the sample's colour table and the given users.
std::string MakeBoard(const TempDir& dir, const std::vector<UserListEntry>& users,
                      const std::string& fileName = "USER.LST");
