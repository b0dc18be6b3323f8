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

// A sign between two squares (r * 9 + c): greater holds the greater digit.
struct SignPair {
  std::uint8_t greater, less;
};

// The first level's techniques on their own (naked singles, hidden singles,
// sign bounds) run to their end on cand (square (r, c) at r * 9 + c, size n
// 5, 7 or 9; any other size reads as unfinished) and the signs; true when
// they leave one digit in every square. Each of them only strikes digits no
// filling can hold and strikes at least as much on a board with fewer
// candidates, so where they end does not depend on the order they run in:
// this is what a Logic run of the first level reaches, without its
// bookkeeping. Meant for boards that have a solution; a contradiction it
// meets reads as unfinished.
bool EasyFinishes(int n, Mask* cand, const SignPair* signs, int nSigns);

// The clues of a board as bit sets, square (r, c) at bit r * (n + 1) + c:
// the squares given each digit, and the squares on either side of a sign by
// where its other square lies.
struct EasyClues {
  using Set = unsigned __int128;
  enum Way { kRight, kLeft, kBelow, kAbove };
  static int BitOf(int n, int r, int c) { return r * (n + 1) + c; }

  Set given[10] = {};
  Set greater[4] = {};  // the greater squares, by where the smaller one lies
  Set less[4] = {};     // the smaller squares, by where the greater one lies
};

// EasyFinishes on a board whose squares are given or open: the same run from
// the clues, with cand (square (r, c) at r * 9 + c) written only when the
// run leaves the board unfinished, with the candidates it ends with.
bool EasyFinishes(int n, const EasyClues& clues, Mask* cand);

class Logic {
 public:
  // A board of size n (5, 7 or 9) with every digit open everywhere and no sign.
  explicit Logic(int n);
  // Back to every digit open everywhere and no sign, at size n; what the
  // object has allocated is kept for the next board.
  void Reset(int n);

  int Size() const { return n_; }
  void SetCandidates(int r, int c, Mask m) {
    const Mask was = cand_[r * 9 + c];
    cand_[r * 9 + c] = m;
    Changed(r * 9 + c, static_cast<Mask>(was | m));
  }
  Mask Candidates(int r, int c) const { return cand_[r * 9 + c]; }
  // Takes over cand (square (r, c) at r * 9 + c) as a board on which the
  // first level's techniques have run to their end without a contradiction,
  // as EasyFinishes leaves one: the next Run goes on from there as a run
  // from the clues would once its first level had struck all it could.
  void SetFirstLevelEnd(const Mask* cand);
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
  static constexpr int kMaxRel = 2 * 9 * 8;
  // What a technique has looked at and found nothing to do in, as long as
  // the candidates it reads stay as they are: lines (bit l, see LineCell)
  // for hidden singles, pairs, triples and quads, digits (bit d) for the
  // fish of two and three lines. Every change of a square's candidates
  // clears what reads that square, so a technique passes over only what
  // would again find nothing. It is part of the board's state and goes back
  // with it.
  static constexpr int kPairsShift = 20, kTriplesShift = 40, kSwordfishShift = 16;
  struct Clean {
    std::uint64_t lines = 0;  // hidden singles; pairs and triples shifted
    std::uint32_t quads = 0;
    std::uint32_t fish = 0;  // X-wing; swordfish shifted
  };

  // The candidates of cell have changed; `digits` holds at least those it
  // lost or gained.
  void Changed(int cell, Mask digits) {
    const std::uint32_t lines = lineBits_[cell];
    static constexpr std::uint64_t kCopies =
        1 | (std::uint64_t{1} << kPairsShift) | (std::uint64_t{1} << kTriplesShift);
    clean_.lines &= ~(lines * kCopies);
    clean_.quads &= ~lines;
    clean_.fish &= ~(std::uint32_t{digits} * ((std::uint32_t{1} << kSwordfishShift) | 1));
  }
  // Strikes the digits m from cell; false when it is left without one.
  bool Strike(int cell, Mask m, bool& changed) { return (cand_[cell] & m) == 0 || StrikeSome(cell, m, changed); }
  bool StrikeSome(int cell, Mask m, bool& changed);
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

  int n_ = 0;
  Mask full_;
  std::array<std::uint32_t, 81> lineBits_{};  // each square's row and column (see LineCell)
  std::array<Mask, 81> cand_{};
  std::array<bool, 81> placed_{};  // a single already queued
  int nPlaced_ = 0;                 // squares with placed_ set
  std::array<std::uint8_t, 81> queue_{};
  int head_ = 0, tail_ = 0;
  std::array<Relation, kMaxRel> rel_{};
  int nRel_ = 0;
  Clean clean_;
  std::vector<Group> groups_;
  bool chainsBuilt_ = false;
  // The signs groups_ was built from (at size builtN_): a board with the
  // same signs in the same order takes its groups over instead of building
  // them again.
  std::array<Relation, kMaxRel> builtRel_{};
  int nBuiltRel_ = 0;
  int builtN_ = 0;
  int used_ = 0;
};

}  // namespace FutoshikiCreate
