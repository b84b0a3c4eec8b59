/*
 * Gives the library one way to open, test, resize and replace files by name on Windows. Each
 * name-based call turns the name into wide characters from the system code page, then into a full
 * path with the "\\?\" prefix, and calls the wide API with it. ReplaceFileText writes the whole
 * text to a temporary file beside the target and renames it over the target, so readers see either
 * the old text or the new.
 */
#include "platform/rtl/FileAccess.h"

#include "platform/rtl/Exceptions.h"
#include "platform/rtl/win32/SystemError.h"

#include <windows.h>

#include <io.h>

namespace marivo {

namespace {

// Converts with the system code page in two passes: the first call only measures, the second fills
// the sized buffer.
std::wstring Wide(const std::string& text) {
  const int size = static_cast<int>(text.size());
  std::wstring wide(
      static_cast<std::size_t>(MultiByteToWideChar(CP_ACP, 0, text.data(), size, nullptr, 0)),
      L'\0');
  MultiByteToWideChar(CP_ACP, 0, text.data(), size, wide.data(), static_cast<int>(wide.size()));
  return wide;
}

// Every call names a file alike: its full name after "\\?\", read from the system code page as
// the ANSI calls read it. The ANSI calls stop at MAX_PATH while the C library's fopen goes on,
// so without this one call would miss a file that another finds.
std::wstring SystemName(const std::string& fileName) {
  const std::wstring name = Wide(fileName);
  // With a zero-sized buffer the call returns the length including the terminator; zero means
  // failure, and the converted name is used unchanged.
  const DWORD size = GetFullPathNameW(name.c_str(), 0, nullptr, nullptr);
  if (size == 0)
    return name;
  std::wstring full(size, L'\0');
  // The second call returns the length without the terminator, so the resize drops the trailing
  // null.
  full.resize(GetFullPathNameW(name.c_str(), size, full.data(), nullptr));
  // Already literal, or a device.
  if (full.starts_with(L"\\\\?\\") || full.starts_with(L"\\\\.\\"))
    return full;
  // A network path keeps its server and share after "UNC": "\\srv\share\f" becomes
  // "\\?\UNC\srv\share\f".
  if (full.starts_with(L"\\\\"))
    return L"\\\\?\\UNC\\" + full.substr(2);
  // A drive path gets the prefix only: "C:\a" becomes "\\?\C:\a".
  return L"\\\\?\\" + full;
}

DWORD Attributes(const std::string& fileName) {
  return GetFileAttributesW(SystemName(fileName).c_str());
}

} // namespace

std::FILE* OpenFile(const std::string& fileName, const char* mode) {
  return _wfopen(SystemName(fileName).c_str(), Wide(mode).c_str());
}

bool FileExists(const std::string& fileName) {
  return Attributes(fileName) != INVALID_FILE_ATTRIBUTES;
}

bool DirectoryExists(const std::string& fileName) {
  const DWORD attributes = Attributes(fileName);
  // Both tests are needed, as the invalid value has every bit set, the directory bit included.
  return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY);
}

bool FileIsReadOnly(const std::string& fileName) {
  const DWORD attributes = Attributes(fileName);
  // A directory with the read-only bit still answers false.
  return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_READONLY) &&
         !(attributes & FILE_ATTRIBUTE_DIRECTORY);
}

bool ResizeFile(std::FILE* file, std::int64_t size) {
  // Moves the stream's system handle to the given size and ends the file there, which shortens or
  // lengthens it; false if either call fails.
  const auto handle = reinterpret_cast<HANDLE>(_get_osfhandle(_fileno(file)));
  LARGE_INTEGER end;
  end.QuadPart = size;
  return handle != INVALID_HANDLE_VALUE && SetFilePointerEx(handle, end, nullptr, FILE_BEGIN) &&
         SetEndOfFile(handle);
}

void ReplaceFileText(const std::string& fileName, const std::string& text) {
  const std::wstring target = SystemName(fileName);
  // The temporary file sits in the target's folder, so the rename stays on one volume, and the
  // process id keeps two processes from sharing it.
  const std::wstring temporary = target + L"." + std::to_wstring(GetCurrentProcessId()) + L".tmp";
  const HANDLE file = CreateFileW(temporary.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                                  FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE)
    throw EFCreateError("Cannot create file \"" + fileName + "\". " +
                        SysErrorMessage(GetLastError()));
  DWORD done = 0;
  const bool written =
      WriteFile(file, text.data(), static_cast<DWORD>(text.size()), &done, nullptr) &&
      done == text.size() && FlushFileBuffers(file);
  // The handle is closed first in every case, since the file cannot be renamed or deleted while
  // open.
  if (!CloseHandle(file) || !written ||
      !MoveFileExW(temporary.c_str(), target.c_str(),
                   MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
    // The error is read before DeleteFileW, which could overwrite it.
    const DWORD error = GetLastError();
    DeleteFileW(temporary.c_str());
    throw EWriteError("Cannot write file \"" + fileName + "\". " + SysErrorMessage(error));
  }
}

} // namespace marivo
