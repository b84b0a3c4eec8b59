#pragma once

#include <cstdint>
#include <cstdio>
#include <string>

namespace marivo {

// Every file the programs look for, open, create, replace, resize or remove is reached through
// here. A name is system-code-page text: on Windows read in that code page and given whole to the
// wide calls, so that the folder's length never makes one call miss a file that another finds;
// natively it goes to the C library as it is. (A std::filesystem::path made from such a name on
// Windows reads its bytes in the C library's code page and names another file.)

// As std::fopen: nullptr with errno set on failure.
std::FILE* OpenFile(const std::string& fileName, const char* mode);
// Anything by that name, folders included.
bool FileExists(const std::string& fileName);
bool DirectoryExists(const std::string& fileName);
// A file (not a folder) that may be read and not written.
bool FileIsReadOnly(const std::string& fileName);
// Sets the size of an open file whose buffer is flushed; false on failure.
bool ResizeFile(std::FILE* file, std::int64_t size);
// Puts text in the file's place through "<file>.<process id>.tmp" (two programs saving in one
// folder at once keep out of each other's way), forced to disk before it replaces the old
// file, so that a power loss leaves the old text or the new one, never a part. On failure the old
// file stays and EFCreateError or EWriteError names the file.
void ReplaceFileText(const std::string& fileName, const std::string& text);

} // namespace marivo
