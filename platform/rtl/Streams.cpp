/*
 * TStream builds ReadBuffer, WriteBuffer, Position, Size and CopyFrom on three virtual primitives:
 * Read, Write and Seek. TMemoryStream keeps its bytes in a vector with its own position, which may
 * lie past the end; a write there grows the vector. TFileStream wraps a C FILE opened by OpenFile
 * and tracks the last access, so a seek is put in when reading and writing alternate. It reports
 * failures as exceptions naming the file.
 */
#include "platform/rtl/Streams.h"

#include "platform/rtl/Exceptions.h"
#include "platform/rtl/FileAccess.h"
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <limits>
#include <utility>

namespace marivo {

namespace {

// Upper bound for the overflow checks done before adding positions and counts.
constexpr std::int64_t MaxInt64 = std::numeric_limits<std::int64_t>::max();

[[noreturn]] void RaiseInvalidPosition() {
  throw EStreamError("Invalid stream position");
}

// std::fseek and std::ftell take a 32-bit long on Windows.
int SeekFile(std::FILE* file, std::int64_t offset, int whence) {
#ifdef _WIN32
  return _fseeki64(file, offset, whence);
#else
  return std::fseek(file, static_cast<long>(offset), whence);
#endif
}

std::int64_t TellFile(std::FILE* file) {
#ifdef _WIN32
  return _ftelli64(file);
#else
  return std::ftell(file);
#endif
}

} // namespace

void TStream::ReadBuffer(void* buffer, std::int64_t count) {
  // A count of 0 never calls Read. A short read, such as reaching the end of the data, raises.
  if (count != 0 && Read(buffer, count) != count)
    throw EReadError("Stream read error");
}

void TStream::WriteBuffer(const void* buffer, std::int64_t count) {
  if (count != 0 && Write(buffer, count) != count)
    throw EWriteError("Stream write error");
}

std::int64_t TStream::Position() {
  // A zero seek from the current position only asks where the stream is; TFileStream answers it
  // without a real seek.
  return Seek(0, TSeekOrigin::soCurrent);
}

void TStream::SetPosition(std::int64_t position) {
  Seek(position, TSeekOrigin::soBeginning);
}

std::int64_t TStream::Size() {
  // Saves the position, seeks to the end and goes back. On a file stream the seek to the end also
  // clears the access tracking.
  const std::int64_t position = Position();
  const std::int64_t size = Seek(0, TSeekOrigin::soEnd);
  SetPosition(position);
  return size;
}

std::int64_t TStream::CopyFrom(TStream& source, std::int64_t count) {
  // Count 0 rewinds the source and copies all of it. With a 100-byte source at position 40, count
  // 0 copies 100 bytes from 0, while count 30 copies bytes 40 to 69.
  if (count == 0) {
    source.SetPosition(0);
    count = source.Size();
  }
  if (count < 0)
    throw EReadError("Stream read error");
  constexpr std::int64_t chunkSize = 64 * 1024;
  // The buffer is no larger than the copy: min(count, 64 KiB).
  std::vector<std::uint8_t> chunk(static_cast<std::size_t>(std::min(count, chunkSize)));
  for (std::int64_t remaining = count; remaining > 0;) {
    const std::int64_t part = std::min(remaining, chunkSize);
    source.ReadBuffer(chunk.data(), part);
    WriteBuffer(chunk.data(), part);
    remaining -= part;
  }
  return count;
}

std::int64_t TMemoryStream::Read(void* buffer, std::int64_t count) {
  const std::int64_t size = Size();
  // Seek may leave the position past the end, and reading there returns 0.
  if (count <= 0 || Position_ >= size)
    return 0;
  const std::int64_t part = std::min(count, size - Position_);
  std::memcpy(buffer, Data_.data() + Position_, static_cast<std::size_t>(part));
  Position_ += part;
  return part;
}

std::int64_t TMemoryStream::Write(const void* buffer, std::int64_t count) {
  if (count <= 0)
    return 0;
  // position + count must neither overflow int64 nor exceed what the vector can hold.
  if (count > MaxInt64 - Position_ ||
      static_cast<std::uint64_t>(Position_ + count) > Data_.max_size())
    throw EWriteError("Stream write error");
  const std::int64_t end = Position_ + count;
  if (end > Size())
    Data_.resize(static_cast<std::size_t>(end));
  std::memcpy(Data_.data() + Position_, buffer, static_cast<std::size_t>(count));
  Position_ = end;
  return count;
}

std::int64_t TMemoryStream::Seek(std::int64_t offset, TSeekOrigin origin) {
  std::int64_t base = 0;
  if (origin == TSeekOrigin::soCurrent)
    base = Position_;
  else if (origin == TSeekOrigin::soEnd)
    base = Size();
  // Only a positive offset can overflow. There is no upper limit at the end, so with 10 bytes
  // Seek(5, soEnd) gives 15. A 1-byte write there then makes the size 16, with bytes 10 to 14
  // zero.
  if (offset > 0 && base > MaxInt64 - offset)
    RaiseInvalidPosition();
  if (base + offset < 0)
    RaiseInvalidPosition();
  Position_ = base + offset;
  return Position_;
}

void TMemoryStream::SetSize(std::int64_t size) {
  if (size < 0 || static_cast<std::uint64_t>(size) > Data_.max_size())
    throw EStreamError("Invalid stream size");
  Data_.resize(static_cast<std::size_t>(size));
  // Shrinking pulls the position back to the new end.
  Position_ = std::min(Position_, size);
}

void TMemoryStream::Clear() {
  Data_.clear();
  Position_ = 0;
}

void TMemoryStream::LoadFromStream(TStream& source) {
  // Rewinds the source, then reads exactly its size. A short read raises, and the data starts at
  // position 0.
  source.SetPosition(0);
  const std::int64_t size = source.Size();
  SetSize(size);
  source.ReadBuffer(Data_.data(), size);
  Position_ = 0;
}

void TMemoryStream::SaveToStream(TStream& target) {
  // Writes the whole buffer, whatever the current position.
  target.WriteBuffer(Data_.data(), Size());
}

void TMemoryStream::LoadFromFile(const std::string& fileName) {
  TFileStream file(fileName, TFileMode::fmOpenRead);
  LoadFromStream(file);
}

void TMemoryStream::SaveToFile(const std::string& fileName) {
  TFileStream file(fileName, TFileMode::fmCreate);
  SaveToStream(file);
  // An explicit Close, so that a failing final flush raises instead of being lost in the
  // destructor.
  file.Close();
}

TFileStream::TFileStream(const std::string& fileName, TFileMode mode)
    : FileName_(fileName), Mode_(mode) {
  // fmCreate creates or truncates and also allows reading. fmOpenReadWrite needs an existing file.
  const char* access = mode == TFileMode::fmCreate     ? "wb+"
                       : mode == TFileMode::fmOpenRead ? "rb"
                                                       : "rb+";
  File_ = OpenFile(fileName, access);
  if (File_)
    return;
  // errno is read at once, before building strings can change it.
  const std::string reason = std::strerror(errno);
  if (mode == TFileMode::fmCreate)
    throw EFCreateError("Cannot create file \"" + fileName + "\". " + reason);
  throw EFOpenError("Cannot open file \"" + fileName + "\". " + reason);
}

TFileStream::~TFileStream() {
  if (File_)
    std::fclose(File_);
}

void TFileStream::Close() {
  if (!File_)
    return;
  // File_ is cleared first, so after a throw the stream counts as closed and the destructor does
  // not close it again.
  std::FILE* file = std::exchange(File_, nullptr);
  // The C runtime the programs link reports no failure of fclose's own last flush (a full disk):
  // flushed and checked first.
  const bool flushed = std::fflush(file) == 0 && !std::ferror(file);
  // Saved because fclose may overwrite errno. The message takes the error of whichever step
  // failed.
  const int flushError = errno;
  if (std::fclose(file) != 0 || !flushed)
    throw EWriteError("Cannot write file \"" + FileName_ + "\". " +
                      std::strerror(flushed ? errno : flushError));
}

void TFileStream::CheckOpen() const {
  if (!File_)
    throw EStreamError("File \"" + FileName_ + "\" is closed");
}

void TFileStream::SwitchTo(TAccess access) {
  CheckOpen();
  // A zero seek from the current position is enough to switch direction, and it is needed only
  // when the direction changes. After an explicit seek, or right after opening, either direction
  // may follow.
  if (LastAccess_ != TAccess::None && LastAccess_ != access && SeekFile(File_, 0, SEEK_CUR) != 0)
    RaiseInvalidPosition();
  LastAccess_ = access;
}

std::int64_t TFileStream::Read(void* buffer, std::int64_t count) {
  if (count <= 0)
    return 0;
  SwitchTo(TAccess::Read);
  const std::size_t done = std::fread(buffer, 1, static_cast<std::size_t>(count), File_);
  // Clears the end-of-file or error flag left by a short transfer, so it does not carry over; the
  // count returned reports the shortfall.
  if (done < static_cast<std::size_t>(count))
    std::clearerr(File_);
  return static_cast<std::int64_t>(done);
}

std::int64_t TFileStream::Write(const void* buffer, std::int64_t count) {
  if (count <= 0)
    return 0;
  SwitchTo(TAccess::Write);
  const std::size_t done = std::fwrite(buffer, 1, static_cast<std::size_t>(count), File_);
  if (done < static_cast<std::size_t>(count))
    std::clearerr(File_);
  return static_cast<std::int64_t>(done);
}

std::int64_t TFileStream::Seek(std::int64_t offset, TSeekOrigin origin) {
  CheckOpen();
  // A plain query must not drop the read buffer.
  if (origin != TSeekOrigin::soCurrent || offset != 0) {
    const int whence = origin == TSeekOrigin::soBeginning ? SEEK_SET
                       : origin == TSeekOrigin::soCurrent ? SEEK_CUR
                                                          : SEEK_END;
    if (SeekFile(File_, offset, whence) != 0)
      RaiseInvalidPosition();
    // A real seek already meets the C library's rule, so the next access needs no extra seek.
    LastAccess_ = TAccess::None;
  }
  const std::int64_t position = TellFile(File_);
  if (position < 0)
    RaiseInvalidPosition();
  return position;
}

void TFileStream::SetSize(std::int64_t size) {
  if (size < 0)
    throw EStreamError("Invalid stream size");
  // A read-only stream is rejected before the file is touched.
  if (Mode_ == TFileMode::fmOpenRead)
    throw EStreamError("Cannot resize file \"" + FileName_ + "\". It is open for reading only");
  const std::int64_t position = Position();
  // ResizeFile needs the buffer flushed, or bytes still buffered could land after the resize. For
  // example, at position 100, SetSize(40) leaves the position at 40, while SetSize(200) keeps it
  // at 100.
  if (std::fflush(File_) != 0)
    throw EWriteError("Stream write error");
  if (!ResizeFile(File_, size))
    throw EStreamError("Cannot resize file \"" + FileName_ + "\"");
  // The seek also makes the C library forget what it buffered before the resize.
  SetPosition(std::min(position, size));
}

} // namespace marivo
