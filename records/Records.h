#pragma once
// The program's record vocabulary: the building blocks of every board
// record and module array, the board codes every kind shares, and the two
// undo snapshot records that each puzzle kind keeps its history in.
//
// The record layer sits above platform/core and below everything else; it
// holds records and constants only. The engines, the play modules and the
// settings module all use these records, and none of them needs to link the
// others for it.
//
// records::Array is a fixed-size array whose every index is tested: an index
// outside 0..N-1 raises records::OutOfBoundsException and touches nothing.
// A two-dimensional board is an Array of Arrays, indexed [row][column]; the
// record fields that are arrays (pencil marks `Small`, ...) are Arrays too
// and are reached with Get(i) / Set(i, v) (or [i]).
// records::SlotArray is an Array whose elements are made on first use (the
// undo rings, whose slots cost nothing until a step is recorded into them).
// records::FixedText is the fixed 10-byte text field of a square.
#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

namespace records {

// Raised by every indexed access outside an array's bounds.
class OutOfBoundsException : public std::out_of_range {
 public:
  OutOfBoundsException() : std::out_of_range("index out of bounds") {}
};

// Codes shared by the boards of every kind.
inline constexpr std::int8_t ValueEmpty = -1;  // an empty square
inline constexpr std::int8_t MarkOn = 1;       // pencil mark shown
inline constexpr std::int8_t MarkOff = 0;
inline constexpr std::int32_t SelectNone = -1;  // SelectedRow when nothing is selected
inline constexpr std::int8_t DiffEasy = 0;
inline constexpr std::int8_t DiffMedium = 1;
inline constexpr std::int8_t DiffHard = 2;
// "Easy", "Medium" or "Hard" for DiffEasy .. DiffHard; nullptr for any other.
constexpr const char* DifficultyName(int difficulty) {
  switch (difficulty) {
    case DiffEasy: return "Easy";
    case DiffMedium: return "Medium";
    case DiffHard: return "Hard";
    default: return nullptr;
  }
}
// Where a difficulty must be one of the three (a dialog's buttons, a
// generator's settings, a printed header), any other value reads as Hard.
constexpr std::int8_t NormalDifficulty(int difficulty) {
  return (difficulty == DiffEasy || difficulty == DiffMedium) ? static_cast<std::int8_t>(difficulty) : DiffHard;
}
inline constexpr std::int8_t StatePlaying = 2;   // the clock counts
inline constexpr std::int8_t StateRevealed = 1;  // solved with "Solve puzzle"
// The longest time of play, in seconds, that the puzzle files and the
// settings keep (16 bits, read back as 0..65535): the clock stops there.
inline constexpr std::int32_t ElapsedMost = 65535;

// Fixed-size array with tested indexes. Value-initialised (all zero / false /
// empty) unless given values.
template <typename T, std::size_t N>
struct Array {
  std::array<T, N> v{};

  static constexpr int Count() { return static_cast<int>(N); }
  static constexpr int Last() { return static_cast<int>(N) - 1; }

  static constexpr std::size_t Check(long i) {
    if (i < 0 || i >= static_cast<long>(N)) throw OutOfBoundsException();
    return static_cast<std::size_t>(i);
  }

  constexpr T& operator[](long i) { return v[Check(i)]; }
  constexpr const T& operator[](long i) const { return v[Check(i)]; }
  constexpr T Get(long i) const { return v[Check(i)]; }
  constexpr void Set(long i, T value) { v[Check(i)] = value; }

  // Sets every element (for plain element types).
  constexpr void Fill(const T& value) { v.fill(value); }

  constexpr auto begin() { return v.begin(); }
  constexpr auto end() { return v.end(); }
  constexpr auto begin() const { return v.begin(); }
  constexpr auto end() const { return v.end(); }

  bool operator==(const Array&) const = default;
};

// A fixed-size array of N elements that are made on first use, for large
// records of which only a few are ever needed at once (the undo steps): an
// element not yet made costs one pointer and reads as the array's blank
// element; a write access (the non-const [] or Set) makes it, as a copy of
// the blank. Indexes are tested as Array's are. Reset forgets every element
// made, giving its memory back, and names the blank from then on; it costs
// time for the elements made, not for N.
template <typename T, std::size_t N>
class SlotArray {
 public:
  constexpr SlotArray() = default;
  SlotArray(const SlotArray&) = delete;
  SlotArray& operator=(const SlotArray&) = delete;

  static constexpr int Count() { return static_cast<int>(N); }
  static constexpr int Last() { return static_cast<int>(N) - 1; }

  T& operator[](long i) {
    const std::size_t k = Array<T, N>::Check(i);
    if (!slots_[k]) {
      slots_[k] = std::make_unique<T>(Blank());
      ++made_;
      end_ = std::max(end_, k + 1);
    }
    return *slots_[k];
  }
  const T& operator[](long i) const {
    const std::size_t k = Array<T, N>::Check(i);
    return slots_[k] ? *slots_[k] : Blank();
  }
  T Get(long i) const { return (*this)[i]; }
  void Set(long i, T value) { (*this)[i] = std::move(value); }

  // Whether element i has been made since the last Reset.
  bool Made(long i) const { return slots_[Array<T, N>::Check(i)] != nullptr; }
  // How many elements have been made since the last Reset.
  int MadeCount() const { return static_cast<int>(made_); }

  // Forgets every element; each reads as `blank` until it is written.
  void Reset(const T& blank) {
    for (std::size_t k = 0; k < end_; ++k) slots_[k].reset();
    end_ = 0;
    made_ = 0;
    blank_ = std::make_unique<T>(blank);
  }

 private:
  const T& Blank() const {
    if (blank_) return *blank_;
    static const T kValueInitialised{};
    return kValueInitialised;
  }

  std::array<std::unique_ptr<T>, N> slots_{};
  std::unique_ptr<T> blank_;
  std::size_t end_ = 0;   // no element at or beyond this index is made
  std::size_t made_ = 0;
};

// A board of R rows and C columns, indexed [row][column].
template <typename T, std::size_t R, std::size_t C>
using Grid = Array<Array<T, C>, R>;

// A text of at most Capacity bytes held inside the record, so that copying a
// record copies its text. Set keeps the first Capacity bytes of a longer
// text; Get returns exactly what was kept (the empty text for a new field).
template <std::size_t Capacity>
struct FixedText {
  std::array<char, Capacity> bytes{};
  std::uint8_t length = 0;

  std::string Get() const { return std::string(bytes.data(), length); }
  void Set(std::string_view text) {
    std::size_t n = std::min(text.size(), Capacity);
    bytes.fill(0);
    std::copy_n(text.data(), n, bytes.data());
    length = static_cast<std::uint8_t>(n);
  }
  void Clear() { Set(std::string_view()); }
  int Length() const { return length; }
  bool Empty() const { return length == 0; }

  bool operator==(const FixedText&) const = default;
};

using TText = FixedText<10>;

}  // namespace records

namespace Preferences {

// One square of one undo step: its entry, marks and keyboard text.
struct TSaveSquare {
  std::int8_t Value = 0;                   // ValueEmpty or a digit
  records::Array<std::int8_t, 10> Small;   // index = digit; 0 unused
  records::TText ThisText;

  bool operator==(const TSaveSquare&) const = default;
};

// The input mode and selection of one undo step.
struct TSaveInfo {
  bool KeyboardMode = false;
  std::int32_t SelectedRow = 0;
  std::int32_t SelectedCol = 0;
  bool SelectedAcross = false;  // Kakuro only

  bool operator==(const TSaveInfo&) const = default;
};

// Undo rings hold at most 1000 steps in slots 1..1000; slot 0 is only cleared.
// A kind's ring is a SlotArray of this many boards (and one of infos): a slot
// is made when a step is first recorded into it.
inline constexpr int SaveSlots = 1001;

}  // namespace Preferences
