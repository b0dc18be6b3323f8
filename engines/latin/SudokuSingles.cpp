#include "engines/latin/detail/SudokuSingles.h"

#include "platform/core/Bits.h"

namespace SudokuCreate::detail {

namespace {

constexpr std::uint32_t kBand = (1u << 27) - 1;

// Bit masks within a band: its three rows, the three blocks it crosses and
// the nine columns.
struct BandMasks {
  std::uint32_t row[3], block[3], column[9];
  // peer[s][b]: the peers of square s in band b.
  std::uint32_t peer[81][3];

  constexpr BandMasks() : row{}, block{}, column{}, peer{} {
    for (int i = 0; i < 3; ++i) row[i] = 0x1FFu << (9 * i);
    for (int j = 0; j < 3; ++j) block[j] = (0x7u << (3 * j)) | (0x7u << (9 + 3 * j)) | (0x7u << (18 + 3 * j));
    for (int c = 0; c < 9; ++c) column[c] = (1u << c) | (1u << (9 + c)) | (1u << (18 + c));
    for (int s = 0; s < 81; ++s) {
      const int b = s / 27, i = (s % 27) / 9, c = s % 9;
      for (int k = 0; k < 3; ++k) peer[s][k] = column[c];
      peer[s][b] |= row[i] | block[c / 3];
      peer[s][b] &= ~(1u << (s % 27));
    }
  }
};

constexpr BandMasks kMasks{};

void Split(Bits squares, std::uint32_t* band) {
  for (int b = 0; b < 3; ++b) band[b] = static_cast<std::uint32_t>(squares >> (27 * b)) & kBand;
}

// A solution of the board, whatever it is: depth-first over the open square
// with fewest candidates.
int AnySolution(const Singles& board, int& budget) {
  const int branch = board.FewestCandidates();
  if (branch < 0) return 1;
  for (unsigned digits = board.Mask(branch); digits; digits &= digits - 1) {
    if (--budget < 0) return -1;
    Singles next = board;
    if (!next.Place(branch, platform::LowestBit(digits)) || !next.Run()) continue;
    if (next.Solved()) return 1;
    if (const int found = AnySolution(next, budget)) return found;
  }
  return 0;
}

}  // namespace

bool Singles::Load(const int* sol, const bool* given) {
  // For every digit, the rows, columns and blocks that hold it as a given,
  // and its givens themselves.
  unsigned rows[9] = {}, columns[9] = {}, blocks[9] = {};
  std::uint32_t mine[9][3] = {}, givens[3] = {};
  for (int s = 0; s < 81; ++s) {
    if (!given[s]) continue;
    const int e = sol[s] - 1, r = s / 9, c = s % 9, bl = 3 * (r / 3) + c / 3;
    if (((rows[e] >> r) | (columns[e] >> c) | (blocks[e] >> bl)) & 1u) return false;  // the digit twice in a unit
    rows[e] |= 1u << r;
    columns[e] |= 1u << c;
    blocks[e] |= 1u << bl;
    mine[e][s / 27] |= 1u << (s % 27);
    givens[s / 27] |= 1u << (s % 27);
  }
  for (int b = 0; b < 3; ++b) open_[b] = kBand & ~givens[b];
  for (int e = 0; e < 9; ++e) {
    const std::uint32_t col = columns[e] | (columns[e] << 9) | (columns[e] << 18);
    for (int b = 0; b < 3; ++b) {
      std::uint32_t out = col;
      for (int i = 0; i < 3; ++i) {
        if ((rows[e] >> (3 * b + i)) & 1u) out |= kMasks.row[i];
        if ((blocks[e] >> (3 * b + i)) & 1u) out |= kMasks.block[i];
      }
      cand_[e][b] = (kBand & ~out & ~givens[b]) | mine[e][b];
    }
  }
  for (auto& seen : seen_) seen[0] = seen[1] = seen[2] = 0;
  return true;
}

bool Singles::Place(int s, int d) {
  const int b = s / 27;
  const std::uint32_t bit = 1u << (s % 27);
  std::uint32_t* mine = cand_[d - 1];
  if (!(open_[b] & bit) || !(mine[b] & bit)) return false;
  // No fixed peer holds d: fixing it struck d from s.
  const std::uint32_t* peer = kMasks.peer[s];
  for (int k = 0; k < 3; ++k) mine[k] &= ~peer[k];
  for (auto& digit : cand_) digit[b] &= ~bit;
  mine[b] |= bit;
  open_[b] &= ~bit;
  return true;
}

int Singles::FewestCandidates() const {
  // Open squares with exactly two and exactly three candidates, by band.
  std::uint32_t pairs[3], triples[3];
  for (int b = 0; b < 3; ++b) {
    std::uint32_t one = 0, two = 0, three = 0, four = 0;
    for (const auto& digit : cand_) {
      const std::uint32_t x = digit[b] & open_[b];
      four |= three & x;
      three |= two & x;
      two |= one & x;
      one |= x;
    }
    pairs[b] = two & ~three;
    if (pairs[b]) return 27 * b + platform::LowestBit(pairs[b]);
    triples[b] = three & ~four;
  }
  for (int b = 0; b < 3; ++b) {
    if (triples[b]) return 27 * b + platform::LowestBit(triples[b]);
  }
  for (int b = 0; b < 3; ++b) {
    if (open_[b]) return 27 * b + platform::LowestBit(open_[b]);
  }
  return -1;
}

unsigned Singles::Mask(int s) const {
  const int b = s / 27, pos = s % 27;
  unsigned m = 0;
  for (int e = 0; e < 9; ++e) m |= ((cand_[e][b] >> pos) & 1u) << (e + 1);
  return m;
}

bool Singles::AllFixed(Bits squares) const {
  std::uint32_t band[3];
  Split(squares, band);
  return ((band[0] & open_[0]) | (band[1] & open_[1]) | (band[2] & open_[2])) == 0;
}

// An open square with one candidate takes it; an open square with none
// means no solution.
bool Singles::NakedSingles(bool* progress) {
  for (int b = 0; b < 3; ++b) {
    if (!open_[b]) continue;
    std::uint32_t once = 0, twice = 0;
    for (const auto& digit : cand_) {
      twice |= once & digit[b];
      once |= digit[b];
    }
    if (open_[b] & ~once) return false;
    for (std::uint32_t single = open_[b] & ~twice; single; single &= single - 1) {
      const int pos = platform::LowestBit(single);
      if (!((open_[b] >> pos) & 1u)) continue;
      int e = 0;
      while (e < 9 && !((cand_[e][b] >> pos) & 1u)) ++e;
      if (e == 9 || !Place(27 * b + pos, e + 1)) return false;
      *progress = true;
    }
  }
  return true;
}

// A digit with one place left in a row, block or column goes there; a digit
// with none means no solution.
bool Singles::HiddenSingles(bool* progress) {
  for (int e = 0; e < 9; ++e) {
    std::uint32_t* c = cand_[e];
    std::uint32_t* seen = seen_[e];
    if (c[0] == seen[0] && c[1] == seen[1] && c[2] == seen[2]) continue;  // nothing new since the last look
    seen[0] = c[0];
    seen[1] = c[1];
    seen[2] = c[2];
    if (((c[0] & open_[0]) | (c[1] & open_[1]) | (c[2] & open_[2])) == 0) continue;  // placed everywhere
    const auto one = [&](int b, std::uint32_t places) {
      if (!places) return false;
      if ((places & (places - 1)) == 0 && (open_[b] & places)) {
        if (!Place(27 * b + platform::LowestBit(places), e + 1)) return false;
        *progress = true;
      }
      return true;
    };
    for (int b = 0; b < 3; ++b) {
      for (int i = 0; i < 3; ++i) {
        if (!one(b, c[b] & kMasks.row[i])) return false;
        if (!one(b, c[b] & kMasks.block[i])) return false;
      }
    }
    // Columns run across the bands: fold each band onto its nine columns.
    std::uint32_t some = 0, many = 0;
    for (int b = 0; b < 3; ++b) {
      const std::uint32_t r0 = c[b] & 0x1FF, r1 = (c[b] >> 9) & 0x1FF, r2 = c[b] >> 18;
      const std::uint32_t here = r0 | r1 | r2;
      many |= (r0 & r1) | (r0 & r2) | (r1 & r2) | (some & here);
      some |= here;
    }
    if (some != 0x1FF) return false;
    for (std::uint32_t lone = some & ~many; lone; lone &= lone - 1) {
      const std::uint32_t col = kMasks.column[platform::LowestBit(lone)];
      int b = 0;
      while (b < 3 && !(c[b] & col)) ++b;
      if (b == 3 || !one(b, c[b] & col)) return false;
    }
  }
  return true;
}

bool Singles::Run(Bits watch) {
  std::uint32_t band[3];
  Split(watch, band);
  const bool watching = watch != 0;
  for (;;) {
    if (watching && ((band[0] & open_[0]) | (band[1] & open_[1]) | (band[2] & open_[2])) == 0) return true;
    bool progress = false;
    if (!NakedSingles(&progress)) return false;
    if (progress) continue;
    if (!HiddenSingles(&progress)) return false;
    if (!progress) return true;
  }
}

int AnotherSolution(const Singles& board, const int* sol, Bits taken, int& budget) {
  int open = -1;
  for (Bits t = taken; t && open < 0; t &= t - 1) {
    if (board.Open(platform::LowestBit(t))) open = platform::LowestBit(t);
  }
  // Every taken square holds sol's digit: what is left is the board of the
  // fuller candidate, whose only solution is sol.
  if (open < 0) return 0;
  const unsigned digits = board.Mask(open);
  for (unsigned other = digits & ~Bit(sol[open]); other; other &= other - 1) {
    if (--budget < 0) return -1;
    Singles next = board;
    if (!next.Place(open, platform::LowestBit(other)) || !next.Run()) continue;
    if (next.Solved()) return 1;
    if (const int found = AnySolution(next, budget)) return found;
  }
  // With sol's digit there, another solution differs in another taken square.
  if (--budget < 0) return -1;
  Singles next = board;
  if (!next.Place(open, sol[open]) || !next.Run()) return 0;
  return AnotherSolution(next, sol, taken, budget);
}

}  // namespace SudokuCreate::detail
