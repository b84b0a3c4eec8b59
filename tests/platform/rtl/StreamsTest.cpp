/*
 * Tests the memory and file streams: reading, writing and seeking with positions that may run past
 * the end, resizing with zero fill, copying whole or in part between streams, and the exception
 * raised for each bad position, short read and file failure. The file tests work inside a
 * temporary folder held by the fixture. Two helpers, one building byte vectors and one rereading a
 * stream from the start, let each test compare whole contents. The last test skips itself when no
 * device is found that takes an open but refuses every write.
 */
#include "platform/rtl/Streams.h"

#include "platform/rtl/Exceptions.h"
#include "tests/support/TemporaryFolder.h"
#include <cstdint>
#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace marivo {
namespace {

// Data() is compared against this byte vector. Each char converts to uint8_t, so bytes above 0x7F
// keep their bit pattern.
std::vector<std::uint8_t> Bytes(const std::string& text) {
  return {text.begin(), text.end()};
}

// Rewinds, sizes a string to Size(), and fills it with ReadBuffer, which throws on a short read
// instead of returning fewer bytes. The position is left at the end.
std::string ReadAll(TStream& stream) {
  stream.SetPosition(0);
  std::string text(static_cast<std::size_t>(stream.Size()), '\0');
  stream.ReadBuffer(text.data(), static_cast<std::int64_t>(text.size()));
  return text;
}

TEST(MemoryStreamTest, ReadWriteSeekAndSize) {
  TMemoryStream stream;
  EXPECT_EQ(stream.Size(), 0);
  stream.WriteBuffer("hello world", 11);
  EXPECT_EQ(stream.Position(), 11);
  EXPECT_EQ(stream.Size(), 11);

  // In an 11-byte stream, -5 from the end lands at 6, the start of "world".
  EXPECT_EQ(stream.Seek(-5, TSeekOrigin::soEnd), 6);
  char buffer[16] = {};
  EXPECT_EQ(stream.Read(buffer, 16), 5); // past the end gives what there is
  EXPECT_EQ(std::string(buffer, 5), "world");
  EXPECT_EQ(stream.Read(buffer, 4), 0);

  stream.SetPosition(0);
  // Overwrites the 'h' in place and leaves the position at 1; 3 more from there gives 4.
  stream.WriteBuffer("J", 1);
  EXPECT_EQ(stream.Seek(3, TSeekOrigin::soCurrent), 4);
  EXPECT_EQ(stream.Data(), Bytes("Jello world"));
}

TEST(MemoryStreamTest, WritingBeyondTheEndFillsTheGapWithZeros) {
  TMemoryStream stream;
  stream.WriteBuffer("ab", 2);
  EXPECT_EQ(stream.Seek(5, TSeekOrigin::soBeginning), 5);
  EXPECT_EQ(stream.Size(), 2); // seeking alone does not grow the stream
  char buffer[1];
  EXPECT_EQ(stream.Read(buffer, 1), 0);
  stream.WriteBuffer("z", 1);
  // The write at 5 into a 2-byte stream zero-fills positions 2 to 4 before the 'z'.
  EXPECT_EQ(stream.Data(), Bytes(std::string("ab\0\0\0z", 6)));
}

TEST(MemoryStreamTest, NegativePositionsRaise) {
  TMemoryStream stream;
  stream.WriteBuffer("abc", 3);
  EXPECT_THROW(stream.Seek(-1, TSeekOrigin::soBeginning), EStreamError);
  EXPECT_THROW(stream.Seek(-4, TSeekOrigin::soEnd), EStreamError);
  // From position 3, -4 would give -1. None of the failed seeks moves the position.
  EXPECT_THROW(stream.Seek(-4, TSeekOrigin::soCurrent), EStreamError);
  EXPECT_EQ(stream.Position(), 3);
  EXPECT_THROW(stream.SetSize(-1), EStreamError);
}

TEST(MemoryStreamTest, SetSizeTruncatesOrZeroExtendsAndClampsThePosition) {
  TMemoryStream stream;
  stream.WriteBuffer("abcdef", 6);
  stream.SetSize(3);
  // Truncating below the position clamps the position to the new size. Extending leaves a position
  // that is still in range unchanged.
  EXPECT_EQ(stream.Position(), 3);
  EXPECT_EQ(stream.Data(), Bytes("abc"));
  stream.SetPosition(1);
  stream.SetSize(5);
  EXPECT_EQ(stream.Position(), 1);
  EXPECT_EQ(stream.Data(), Bytes(std::string("abc\0\0", 5)));
  stream.Clear();
  EXPECT_EQ(stream.Size(), 0);
  EXPECT_EQ(stream.Position(), 0);
}

TEST(MemoryStreamTest, ShortReadBufferRaisesReadError) {
  TMemoryStream stream;
  stream.WriteBuffer("abc", 3);
  stream.SetPosition(1);
  char buffer[4];
  try {
    // From position 1 only 2 bytes remain, so asking for 3 must raise. A negative count raises
    // too, while a count of 0 reads nothing and succeeds.
    stream.ReadBuffer(buffer, 3);
    FAIL() << "no exception";
  } catch (const EReadError& e) {
    EXPECT_EQ(e.Message(), "Stream read error");
  }
  EXPECT_THROW(stream.ReadBuffer(buffer, -1), EReadError);
  stream.ReadBuffer(buffer, 0);
}

TEST(MemoryStreamTest, CopyFromCopiesPartOrWhole) {
  TMemoryStream source;
  // The pattern repeats every 251 bytes, so a block copied to the wrong place or copied twice
  // would not match.
  std::string big(200000, '\0');
  for (std::size_t i = 0; i < big.size(); ++i)
    big[i] = static_cast<char>(i * 7 % 251);
  source.WriteBuffer(big.data(), static_cast<std::int64_t>(big.size()));

  TMemoryStream whole;
  // A count of 0 copies the whole source from its start, even though the source position is at its
  // end after the write.
  EXPECT_EQ(whole.CopyFrom(source, 0), static_cast<std::int64_t>(big.size()));
  EXPECT_EQ(whole.Data(), Bytes(big));

  source.SetPosition(100000);
  TMemoryStream part;
  part.WriteBuffer(">", 1);
  // A nonzero count copies from the source's current position and appends after the target's ">",
  // leaving the source at 100000 + 70000.
  EXPECT_EQ(part.CopyFrom(source, 70000), 70000);
  EXPECT_EQ(part.Data(), Bytes(">" + big.substr(100000, 70000)));
  EXPECT_EQ(source.Position(), 170000);

  // Only 30000 bytes remain after 170000, so asking for 40000 raises.
  EXPECT_THROW(part.CopyFrom(source, 40000), EReadError);
}

TEST(MemoryStreamTest, LoadAndSaveThroughStreams) {
  TMemoryStream source;
  source.WriteBuffer("payload", 7);
  TMemoryStream copy;
  copy.WriteBuffer("old contents", 12);
  // Loading drops the old 12 bytes completely and rewinds to 0.
  copy.LoadFromStream(source);
  EXPECT_EQ(copy.Data(), Bytes("payload"));
  EXPECT_EQ(copy.Position(), 0);

  TMemoryStream target;
  target.WriteBuffer("<", 1);
  copy.SetPosition(3);
  // Saving writes the whole contents whatever copy's position is (here 3), placing them at the
  // target's position after "<".
  copy.SaveToStream(target);
  EXPECT_EQ(target.Data(), Bytes("<payload"));
}

class FileStreamTest : public testing::Test {
protected:
  std::string PathOf(const std::string& name) const { return Folder_.PathOf(name); }

  test::TTemporaryFolder Folder_{"marivo-streams-"};
};

TEST_F(FileStreamTest, CreateWriteReopenAndRead) {
  const std::string name = PathOf("round trip.bin");
  // The 22 bytes hold CRLF, a lone LF, NUL, 0x1A and 0xFF, any of which a text-mode file would
  // alter or stop at.
  const std::string data("line one\r\nline two\n\0\x1a\xff", 22);
  {
    TFileStream file(name, TFileMode::fmCreate);
    EXPECT_EQ(file.FileName(), name);
    file.WriteBuffer(data.data(), static_cast<std::int64_t>(data.size()));
    EXPECT_EQ(file.Size(), static_cast<std::int64_t>(data.size()));
    EXPECT_EQ(ReadAll(file), data); // the same handle reads back what it wrote
  }
  EXPECT_EQ(std::filesystem::file_size(name), data.size()); // binary: no newline translation
  // The first stream's scope has closed, so the file is reopened for reading only.
  TFileStream file(name, TFileMode::fmOpenRead);
  EXPECT_EQ(ReadAll(file), data);
  char buffer[4];
  // On a read-only handle: a read at the end returns 0, ReadBuffer raises EReadError, a write
  // raises EWriteError and a resize raises EStreamError.
  EXPECT_EQ(file.Read(buffer, 4), 0);
  EXPECT_THROW(file.ReadBuffer(buffer, 1), EReadError);
  EXPECT_THROW(file.WriteBuffer("x", 1), EWriteError);
  EXPECT_THROW(file.SetSize(1), EStreamError);
}

TEST_F(FileStreamTest, ReadWriteModeMixesReadsWritesAndSeeks) {
  const std::string name = PathOf("mixed.bin");
  {
    TFileStream file(name, TFileMode::fmCreate);
    file.WriteBuffer("0123456789", 10);
  }
  TFileStream file(name, TFileMode::fmOpenReadWrite);
  char buffer[3];
  file.ReadBuffer(buffer, 3);
  EXPECT_EQ(std::string(buffer, 3), "012");
  // The write goes in at position 3 and overwrites "34", so the next read returns '5' and ends at
  // 6.
  file.WriteBuffer("ab", 2);
  file.ReadBuffer(buffer, 1);
  EXPECT_EQ(buffer[0], '5');
  EXPECT_EQ(file.Position(), 6);
  // Seeking 2 past the 10-byte end gives 12. Writing there zero-fills bytes 10 and 11, as the
  // expected 13-byte text shows.
  EXPECT_EQ(file.Seek(2, TSeekOrigin::soEnd), 12);
  file.WriteBuffer("!", 1);
  EXPECT_THROW(file.Seek(-1, TSeekOrigin::soBeginning), EStreamError);
  EXPECT_EQ(ReadAll(file), std::string("012ab56789\0\0!", 13));
}

// The second folder is named in the local language: cp1252 "\x8A" and "\xE1" (S with caron,
// a with acute).
TEST_F(FileStreamTest, SetSizeTruncatesAndExtends) {
  for (const std::string& name :
       {PathOf("sized.bin"), Folder_.MakeFolder("\x8A\xE1rka") + "/sized.bin"}) {
    SCOPED_TRACE(name);
    const std::string sized("abcXY\0\0", 7);
    TFileStream file(name, TFileMode::fmCreate);
    file.WriteBuffer("abcdefgh", 8);
    // Truncating to 3 and then writing "XY" gives "abcXY". SetSize(7) then adds two zeros and
    // keeps the position at 1.
    file.SetSize(3);
    EXPECT_EQ(file.Size(), 3);
    EXPECT_EQ(file.Position(), 3);
    file.WriteBuffer("XY", 2);
    file.SetPosition(1);
    file.SetSize(7);
    EXPECT_EQ(file.Position(), 1);
    EXPECT_EQ(ReadAll(file), sized);
    file.Close();
    // After Close, even reading the position raises.
    EXPECT_THROW(file.Position(), EStreamError) << "closed";
    TFileStream saved(name, TFileMode::fmOpenRead);
    EXPECT_EQ(ReadAll(saved), sized);
  }
}

TEST_F(FileStreamTest, MemoryStreamLoadsAndSavesFiles) {
  const std::string name = PathOf("memory.bin");
  TMemoryStream out;
  out.WriteBuffer("saved\0bytes", 11);
  out.SaveToFile(name);
  TMemoryStream in;
  in.LoadFromFile(name);
  EXPECT_EQ(in.Data(), out.Data());
  TFileStream file(name, TFileMode::fmOpenRead);
  TMemoryStream copy;
  // Copying from a file with count 0 takes all 11 bytes, the embedded NUL included.
  EXPECT_EQ(copy.CopyFrom(file, 0), 11);
  EXPECT_EQ(copy.Data(), out.Data());
}

TEST_F(FileStreamTest, FailuresNameTheFile) {
  const std::string missing = PathOf("missing.bin");
  try {
    TFileStream file(missing, TFileMode::fmOpenRead);
    FAIL() << "no exception";
  } catch (const EFOpenError& e) {
    // The message must name the file in quotes, so a failure can be traced to its path.
    EXPECT_NE(e.Message().find("Cannot open file \"" + missing + "\""), std::string::npos)
        << e.Message();
  }
  EXPECT_THROW(TFileStream(missing, TFileMode::fmOpenReadWrite), EFOpenError);
  TMemoryStream memory;
  EXPECT_THROW(memory.LoadFromFile(missing), EFOpenError);

  // Creating a file in a folder that does not exist raises EFCreateError, not EFOpenError.
  const std::string inMissingFolder = PathOf("no such folder/new.bin");
  try {
    TFileStream file(inMissingFolder, TFileMode::fmCreate);
    FAIL() << "no exception";
  } catch (const EFCreateError& e) {
    EXPECT_NE(e.Message().find("Cannot create file \"" + inMissingFolder + "\""), std::string::npos)
        << e.Message();
  }
  // None of the failed opens above may leave the missing file behind.
  EXPECT_FALSE(std::filesystem::exists(missing));
}

TEST_F(FileStreamTest, ASaveWhoseLastBytesCannotBeWrittenRaises) {
  const std::string full = test::FullDiskFile();
  if (full.empty())
    GTEST_SKIP() << "needs /dev/full, which takes a file open and refuses every write";
  TMemoryStream memory;
  memory.WriteBuffer("lost", 4);
  // The open succeeds and the write fails, so the error must come from the write inside
  // SaveToFile.
  EXPECT_THROW(memory.SaveToFile(full), EWriteError);
}

} // namespace
} // namespace marivo
