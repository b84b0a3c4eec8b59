#include "platform/rtl/FileAccess.h"

#include "platform/rtl/Exceptions.h"

#include <windows.h>

#include <io.h>

namespace marivo {

// The C library's narrow file calls already take ANSI names.
std::FILE* OpenFile(const std::string& fileName, const char* mode) {
  return std::fopen(fileName.c_str(), mode);
}

bool FileExists(const std::string& fileName) {
  return GetFileAttributesA(fileName.c_str()) != INVALID_FILE_ATTRIBUTES;
}

bool ResizeFile(std::FILE* file, std::int64_t size) {
  const auto handle = reinterpret_cast<HANDLE>(_get_osfhandle(_fileno(file)));
  LARGE_INTEGER end;
  end.QuadPart = size;
  return handle != INVALID_HANDLE_VALUE && SetFilePointerEx(handle, end, nullptr, FILE_BEGIN) &&
         SetEndOfFile(handle);
}

void ReplaceFileText(const std::string& fileName, const std::string& text) {
  const std::string temporary = fileName + ".tmp";
  const HANDLE file = CreateFileA(temporary.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                                  FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE)
    throw EFCreateError("Cannot create file \"" + fileName + "\"");
  DWORD done = 0;
  const bool written =
      WriteFile(file, text.data(), static_cast<DWORD>(text.size()), &done, nullptr) &&
      done == text.size() && FlushFileBuffers(file);
  if (!CloseHandle(file) || !written ||
      !MoveFileExA(temporary.c_str(), fileName.c_str(),
                   MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
    DeleteFileA(temporary.c_str());
    throw EWriteError("Cannot write file \"" + fileName + "\"");
  }
}

} // namespace marivo
