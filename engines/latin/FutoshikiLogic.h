#pragma once
// The Futoshiki techniques: logical reasoning over candidate masks that
// strikes a digit only when no filling meeting the Latin rule and every sign
// can hold it. Which techniques a run may use is a set, chosen by the grade
// table (FutoshikiGrades.h); the run tries them level by level, cheapest
// first, and a level's own techniques only while every lower level is stuck.
#include <array>
#include <cstdint>
#include <vector>

namespace FutoshikiCreate {

using Mask = std::uint16_t;  // bit d set: digit d is a candidate (bits 1..9)

enum class Technique : std::uint8_t {
  NakedSingles,   // a square with one digit left strikes it from its row and column
  HiddenSingles,  // a digit with one place left in a row or column goes there
  SignBounds,     // the greater square of a sign lies above the smaller's lowest
                  // digit, the smaller below the greater's highest (repeated, this
                  // carries along chains of signs)
  Pairs,          // naked and hidden pairs of a row or column
  Triples,        // naked and hidden triples
  Quads,          // naked and hidden quads
  ChainBounds,    // the squares below (above) a square through chains of signs
                  // that share a row or column all differ, so the square lies
                  // above (below) as many different digits as they are
  XWing,          // a digit confined to the same two columns in two rows
                  // (or rows in columns) leaves those columns elsewhere
  Swordfish,      // the same with three lines
  Contradiction,  // a digit whose placing makes the lower levels' techniques
                  // meet a contradiction is struck (one step, never nested)
  Count
};

using TechniqueSet = std::uint32_t;
constexpr TechniqueSet Bit(Technique t) { return TechniqueSet{1} << static_cast<unsigned>(t); }

// The techniques of one level of a grade, in the order they are tried.
struct TLevel {
  TechniqueSet own = 0;
};

class Logic {
 public:
  // A board of size n (5, 7 or 9) with every digit open everywhere and no sign.
  explicit Logic(int n);

  int Size() const { return n_; }
  void SetCandidates(int r, int c, Mask m) { cand_[r * 9 + c] = m; }
  Mask Candidates(int r, int c) const { return cand_[r * 9 + c]; }
  // A sign between (r, c) and (r2, c2): code 1 makes (r, c) the greater,
  // code 2 the smaller; any other code adds nothing.
  void AddSign(int r, int c, int r2, int c2, int code);

  // Runs levels 0..levels-1 of the given table to their end. Returns false on
  // a contradiction (a square or a digit of a line without a place, a sign
  // that cannot hold).
  bool Run(const TLevel* levels, int count);
  // The highest level whose own techniques struck a digit in the last run
  // (0 when the first level's alone did).
  int UsedLevel() const { return used_; }
  // Every square of the board has exactly one digit left.
  bool Solved() const;

 private:
  struct Relation {
    std::uint8_t greater, less;
  };
  struct Group {  // squares of one line below (side 0) or above (side 1) a square
    std::uint8_t cell, side, count;
    std::array<std::uint8_t, 9> members;
  };

  bool Strike(int cell, Mask m, bool& changed);
  bool Basic(TechniqueSet t, bool& changed);
  void Queue(int cell);
  bool NakedSingles(bool& changed);
  bool HiddenSingles(bool& changed);
  bool SignBounds(bool& changed);
  bool Subsets(int k, bool& changed);
  bool ChainBounds(bool& changed);
  bool Fish(int k, bool& changed);
  bool Contradiction(const TLevel* levels, int count, bool& changed);
  bool Level(const TLevel* levels, int count, int level, bool& changed);
  void BuildChains();
  int LineCell(int l, int i) const { return l < n_ ? l * 9 + i : i * 9 + (l - n_); }

  int n_;
  Mask full_;
  std::array<Mask, 81> cand_{};
  std::array<bool, 81> placed_{};  // a single already queued
  std::array<std::uint8_t, 81> queue_{};
  int head_ = 0, tail_ = 0;
  std::array<Relation, 2 * 9 * 8> rel_{};
  int nRel_ = 0;
  std::vector<Group> groups_;
  bool chainsBuilt_ = false;
  int used_ = 0;
};

}  // namespace FutoshikiCreate
