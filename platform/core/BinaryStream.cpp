/*
 * Reads and writes big-endian Int8, Int16, Boolean and raw bytes over an in-memory byte vector;
 * each read calls Need first, which throws EndOfStream before the position moves.
 */
#include "platform/core/BinaryStream.h"

namespace platform {

void BinaryReader::Need(std::size_t n) const {
  // Compares with the bytes left rather than pos_ + n, so a huge n cannot wrap; pos_ never passes
  // the end, as it only advances after Need.
  if (n > data_.size() - pos_) throw EndOfStream();
}

std::int8_t BinaryReader::ReadInt8() {
  Need(1);
  return static_cast<std::int8_t>(data_[pos_++]);
}

std::uint16_t BinaryReader::ReadUInt16() {
  Need(2);
  // High byte first: bytes 0x01 0x02 give 258.
  std::uint16_t v = std::uint16_t(data_[pos_] << 8 | data_[pos_ + 1]);
  pos_ += 2;
  return v;
}

std::int16_t BinaryReader::ReadInt16() { return static_cast<std::int16_t>(ReadUInt16()); }

bool BinaryReader::ReadBoolean() {
  Need(1);
  return data_[pos_++] != 0;
}

std::string BinaryReader::Read(std::size_t n) {
  Need(n);
  std::string s(reinterpret_cast<const char*>(data_.data() + pos_), n);
  pos_ += n;
  return s;
}

void BinaryReader::Skip(std::size_t n) {
  Need(n);
  pos_ += n;
}

void BinaryWriter::WriteInt8(std::int8_t v) { data_.push_back(static_cast<std::uint8_t>(v)); }

void BinaryWriter::WriteInt16(std::int16_t v) {
  auto u = static_cast<std::uint16_t>(v);
  data_.push_back(static_cast<std::uint8_t>(u >> 8));
  data_.push_back(static_cast<std::uint8_t>(u & 0xFF));
}

void BinaryWriter::WriteBoolean(bool v) { data_.push_back(v ? 1 : 0); }

void BinaryWriter::Write(const std::string& raw) {
  data_.insert(data_.end(), raw.begin(), raw.end());
}

void BinaryWriter::WriteBytes(const std::uint8_t* p, std::size_t n) { data_.insert(data_.end(), p, p + n); }

}  // namespace platform
