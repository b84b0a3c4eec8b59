/*
 * Holds a wave sound as an in-memory byte stream and moves it to and from files, plain streams,
 * compressed streams and a length-prefixed form. Every load path ends in LoadData. LoadData copies
 * the bytes, checks them for a RIFF/WAVE/fmt header with GetWaveData, and only then installs them
 * through SetWaveStream. SetWaveStream stops the old stream, rewinds the new one and signals
 * Change. Writes emit the whole buffer, with an optional 32-bit length before it.
 */
#include "widgets/foundation/portable/MVWCustomWave.h"

#include "platform/rtl/Streams.h"
#include "widgets/foundation/portable/MVWStreamUtils.h"

#include <cstring>

namespace marivo {

namespace {

bool ReadTag(TStream& stream, const char* tag) {
  char bytes[4];
  stream.ReadBuffer(bytes, 4);
  return std::memcmp(bytes, tag, 4) == 0;
}

std::uint16_t ReadWord(TStream& stream) {
  return static_cast<std::uint16_t>(ReadByte(stream) | (ReadByte(stream) << 8));
}

// Reads from position 0. It skips the fmt chunk size and the byte rate. Any channel count other
// than 1 or 2 is stored as 0, and PCM means format tag 1. Once the tags match the result is true,
// whatever the format values.
bool ReadWaveHeader(TStream& stream, TMVWWaveInfo& info) {
  stream.SetPosition(0);
  if (!ReadTag(stream, "RIFF"))
    return false;
  info.RiffSize = static_cast<std::uint32_t>(ReadInt32(stream));
  if (!ReadTag(stream, "WAVE") || !ReadTag(stream, "fmt "))
    return false;
  ReadInt32(stream);
  const std::uint16_t formatTag = ReadWord(stream);
  const std::uint16_t channels = ReadWord(stream);
  info.SamplesPerSecond = static_cast<std::uint32_t>(ReadInt32(stream));
  ReadInt32(stream);
  info.BlockAlign = ReadWord(stream);
  info.PCM = formatTag == 1;
  info.Channels = channels == 1 || channels == 2 ? static_cast<std::uint8_t>(channels) : 0;
  return true;
}

} // namespace

bool GetWaveData(TStream* stream, TMVWWaveInfo& info) {
  // A null or empty stream is rejected without being read or repositioned.
  if (!stream || stream->Size() == 0)
    return false;
  bool wave = false;
  try {
    wave = ReadWaveHeader(*stream, info);
  } catch (const EStreamError&) {
    // A stream error during the header read rewinds the stream and is rethrown as
    // EErrorCheckingWave. Otherwise the stream is also rewound to 0 before returning.
    stream->SetPosition(0);
    throw EErrorCheckingWave("GetWaveData: Cannot open file %s");
  }
  stream->SetPosition(0);
  return wave;
}

TMVWCustomWave::TMVWCustomWave() = default;

TMVWCustomWave::TMVWCustomWave(const std::string& fileName) {
  LoadFromFile(fileName);
}

TMVWCustomWave::~TMVWCustomWave() = default;

bool TMVWCustomWave::IsEmpty() const {
  return !Stream_ || Stream_->Size() == 0;
}

std::int64_t TMVWCustomWave::Size() const {
  return Stream_ ? Stream_->Size() : 0;
}

void TMVWCustomWave::SetWaveStream(std::unique_ptr<TMemoryStream> stream) {
  if (Stream_)
    Stop();
  Stream_ = std::move(stream);
  if (Stream_)
    Stream_->SetPosition(0);
  Change();
}

void TMVWCustomWave::LoadData(std::int64_t count, TStream& stream) {
  // A length of 0 is what an empty wave writes, so it must read back.
  if (count == 0 || stream.Size() == 0) {
    SetWaveStream(nullptr);
    return;
  }
  // The count must fit in what is left of the stream. For example, a 100-byte stream at position
  // 40 allows at most 60, so a count of 80 throws.
  if (count < 0 || count > stream.Size() - stream.Position())
    throw EReadError("Stream read error: the wave is longer than the bytes left");
  auto bytes = std::make_unique<TMemoryStream>();
  bytes->CopyFrom(stream, count);
  TMVWWaveInfo info;
  // The copy is checked before it replaces anything, so a bad wave leaves the current one in
  // place.
  if (!GetWaveData(bytes.get(), info))
    throw EInvalidWave(ClassName() + ": Cannot open file %s");
  SetWaveStream(std::move(bytes));
}

void TMVWCustomWave::WriteWaveData(TStream& stream, bool withLength) {
  // With no data yet, an empty buffer is created, so an empty wave writes a zero length and no
  // bytes.
  if (!Stream_)
    Stream_ = std::make_unique<TMemoryStream>();
  const std::vector<std::uint8_t>& bytes = Stream_->Data();
  if (withLength)
    WriteInt32(stream, static_cast<std::int32_t>(bytes.size()));
  stream.WriteBuffer(bytes.data(), static_cast<std::int64_t>(bytes.size()));
}

void TMVWCustomWave::ReadData(TStream& stream) {
  LoadWithLength(stream);
}

void TMVWCustomWave::WriteData(TStream& stream) {
  WriteWaveData(stream, true);
}

void TMVWCustomWave::LoadFromFile(const std::string& fileName) {
  TFileStream file(fileName, TFileMode::fmOpenRead);
  LoadFromStream(file);
}

void TMVWCustomWave::LoadFromStream(TStream& stream) {
  // Takes everything from the current position to the end of the stream.
  LoadData(stream.Size() - stream.Position(), stream);
}

void TMVWCustomWave::SaveToFile(const std::string& fileName) {
  TFileStream file(fileName, TFileMode::fmCreate);
  SaveToStream(file);
  file.Close();
}

void TMVWCustomWave::SaveToStream(TStream& stream) {
  WriteWaveData(stream, false);
}

void TMVWCustomWave::LoadCompressed(TStream& stream) {
  TMemoryStream bytes;
  // The decompressed bytes must be rewound before LoadFromStream, which reads from the current
  // position.
  DecompressStream(stream, bytes);
  bytes.SetPosition(0);
  LoadFromStream(bytes);
}

void TMVWCustomWave::SaveCompressed(TStream& stream) {
  TMemoryStream bytes;
  // Writes the plain bytes with no length prefix, then compresses the whole rewound buffer into
  // the target.
  SaveToStream(bytes);
  bytes.SetPosition(0);
  CompressStream(bytes, stream, bytes.Size());
}

void TMVWCustomWave::LoadWithLength(TStream& stream) {
  // Reads the 32-bit prefix that WriteWaveData writes when asked for a length.
  LoadData(ReadInt32(stream), stream);
}

void TMVWCustomWave::SaveWithLength(TStream& stream) {
  WriteWaveData(stream, true);
}

void TMVWCustomWave::Assign(const TPersistent& source) {
  const auto* wave = dynamic_cast<const TMVWCustomWave*>(&source);
  if (!wave) {
    TMVWObject::Assign(source);
    return;
  }
  // Assigning a wave to itself changes nothing.
  if (wave == this)
    return;
  auto copy = std::make_unique<TMemoryStream>();
  // A source with no stream leaves this wave with an empty buffer rather than none. The source's
  // position is reset to 0 after its bytes are copied.
  if (wave->Stream_) {
    const std::vector<std::uint8_t>& bytes = wave->Stream_->Data();
    copy->WriteBuffer(bytes.data(), static_cast<std::int64_t>(bytes.size()));
    wave->Stream_->SetPosition(0);
  }
  SetWaveStream(std::move(copy));
}

} // namespace marivo
