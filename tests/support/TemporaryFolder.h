#pragma once

#include <cstdio>
#include <filesystem>
#include <random>
#include <stdexcept>
#include <string>
#include <system_error>
#ifdef _WIN32
#include <direct.h>
#else
#include <sys/stat.h>
#endif

namespace marivo::test {

// A fresh folder of its own, gone with the object.
class TTemporaryFolder {
public:
  explicit TTemporaryFolder(const std::string& prefix)
      : Path_(std::filesystem::temp_directory_path() /
              (prefix + std::to_string(std::random_device()()))) {
    std::filesystem::create_directories(Path_);
  }
  ~TTemporaryFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(Path_, ignored);
  }
  TTemporaryFolder(const TTemporaryFolder&) = delete;
  TTemporaryFolder& operator=(const TTemporaryFolder&) = delete;

  const std::filesystem::path& Path() const { return Path_; }
  std::string PathOf(const std::string& name) const { return (Path_ / name).string(); }
  // A subfolder named as the programs name files, in system-code-page text, which a
  // std::filesystem::path would read in another code page on Windows; gives its whole name.
  std::string MakeFolder(const std::string& name) const {
    const std::string folder = (Path_ / "").string() + name;
#ifdef _WIN32
    const int result = _mkdir(folder.c_str());
#else
    const int result = mkdir(folder.c_str(), 0777);
#endif
    if (result != 0)
      throw std::runtime_error("Cannot make " + folder);
    return folder;
  }
  // As MakeFolder, the name filled out with '-' up to a whole folder name of length characters:
  // a console kept deep down a venue's folders.
  std::string MakeFolder(const std::string& name, std::size_t length) const {
    return MakeFolder(name + std::string(length - (Path_ / "").string().size() - name.size(), '-'));
  }

private:
  std::filesystem::path Path_;
};

// A file that opens and buffers writes but refuses them all on the disk, as a full disk does:
// Linux's /dev/full, for Windows programs on the drive that maps the root folder; empty where
// there is none.
inline std::string FullDiskFile() {
#ifdef _WIN32
  const std::string name = "Z:\\dev\\full";
#else
  const std::string name = "/dev/full";
#endif
  // Opened rather than looked up: Wine gives no attributes for a device.
  std::FILE* file = std::fopen(name.c_str(), "rb");
  if (file == nullptr)
    return std::string();
  std::fclose(file);
  return name;
}

// A fresh folder of its own made the current one, as the console's start folder; the previous
// current folder comes back and the folder goes away with the object.
class TTemporaryCurrentFolder {
public:
  explicit TTemporaryCurrentFolder(const std::string& prefix);
  ~TTemporaryCurrentFolder();
  TTemporaryCurrentFolder(const TTemporaryCurrentFolder&) = delete;
  TTemporaryCurrentFolder& operator=(const TTemporaryCurrentFolder&) = delete;

  const std::filesystem::path& Path() const { return Folder_.Path(); }
  std::string MakeFolder(const std::string& name, std::size_t length) const {
    return Folder_.MakeFolder(name, length);
  }

private:
  TTemporaryFolder Folder_;
  std::filesystem::path Previous_;
};

} // namespace marivo::test
