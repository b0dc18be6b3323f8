#pragma once
// Big-endian binary streams of Int8, Int16, Boolean and raw bytes, over a
// buffer in memory. Files are read whole into a reader and written whole from
// a writer (see Files.h), so a reader can never block and a writer never
// leaves a half-written file.
#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

namespace platform {

using Bytes = std::vector<std::uint8_t>;

// Raised when a read goes past the end of the data.
class EndOfStream : public std::runtime_error {
 public:
  EndOfStream() : std::runtime_error("read past the end of the stream") {}
};

class BinaryReader {
 public:
  BinaryReader() = default;
  explicit BinaryReader(Bytes data) : data_(std::move(data)) {}

  std::int8_t ReadInt8();
  std::int16_t ReadInt16();
  std::uint16_t ReadUInt16();
  bool ReadBoolean();  // one byte, anything but 0 is true
  std::string Read(std::size_t n);  // n raw bytes
  void Skip(std::size_t n);

  bool EOF_() const { return pos_ >= data_.size(); }
  std::size_t Position() const { return pos_; }
  std::size_t Length() const { return data_.size(); }
  std::size_t Remaining() const { return data_.size() - pos_; }

 private:
  void Need(std::size_t n) const;
  Bytes data_;
  std::size_t pos_ = 0;
};

class BinaryWriter {
 public:
  void WriteInt8(std::int8_t v);
  void WriteInt16(std::int16_t v);
  void WriteBoolean(bool v);
  void Write(const std::string& raw);
  void WriteBytes(const std::uint8_t* p, std::size_t n);

  const Bytes& Data() const { return data_; }
  std::size_t Length() const { return data_.size(); }

 private:
  Bytes data_;
};

}  // namespace platform
