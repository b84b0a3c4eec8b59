// The native half; the Windows build takes win32/FileAccess.cpp instead.
#ifndef _WIN32

#include "platform/rtl/FileAccess.h"

#include "platform/rtl/Exceptions.h"
#include <cerrno>
#include <cstring>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace marivo {

std::FILE* OpenFile(const std::string& fileName, const char* mode) {
  return std::fopen(fileName.c_str(), mode);
}

bool FileExists(const std::string& fileName) {
  struct stat status;
  // Any entry stat can reach counts. A name stat cannot reach, whether missing or behind a folder
  // without permission, reads as absent.
  return stat(fileName.c_str(), &status) == 0;
}

bool DirectoryExists(const std::string& fileName) {
  struct stat status;
  return stat(fileName.c_str(), &status) == 0 && S_ISDIR(status.st_mode);
}

bool FileIsReadOnly(const std::string& fileName) {
  struct stat status;
  // Only regular files qualify. Read-only means no write bit for owner, group or others, judged
  // from the mode bits and not from whether this process could write.
  return stat(fileName.c_str(), &status) == 0 && S_ISREG(status.st_mode) &&
         (status.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0;
}

bool ResizeFile(std::FILE* file, std::int64_t size) {
  return ftruncate(fileno(file), static_cast<off_t>(size)) == 0;
}

void ReplaceFileText(const std::string& fileName, const std::string& text) {
  // The process id keeps two programs writing the same file from sharing one temporary.
  const std::string temporary = fileName + "." + std::to_string(getpid()) + ".tmp";
  std::FILE* file = std::fopen(temporary.c_str(), "wb");
  if (file == nullptr)
    throw EFCreateError("Cannot create file \"" + fileName + "\". " + std::strerror(errno));
  // fflush hands the C library's buffer to the system and fsync forces it to disk. Both must
  // succeed before the rename.
  const bool written = std::fwrite(text.data(), 1, text.size(), file) == text.size() &&
                       std::fflush(file) == 0 && fsync(fileno(file)) == 0;
  if (std::fclose(file) != 0 || !written || std::rename(temporary.c_str(), fileName.c_str()) != 0) {
    // errno is saved before remove, which can overwrite it.
    const int error = errno;
    std::remove(temporary.c_str());
    throw EWriteError("Cannot write file \"" + fileName + "\". " + std::strerror(error));
  }
}

} // namespace marivo

#endif
