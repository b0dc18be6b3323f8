#include "shell/Preferences.h"

#include <cmath>
#include <exception>

#include "engines/latin/LibraryUsage.h"
#include "platform/core/Threads.h"
#include "play/shared/SettingsSection.h"
#include "play/shared/Validation.h"
#include "shell/FrameLayout.h"
#include "shell/Kinds.h"

namespace Preferences {

static_assert(MainFontMax == shell::kButtonHeight, "the main text fits the height of a right-hand button");

std::int32_t MainFont = 14;
double Sin60 = 0;
double Tan60 = 0;
platform::Random* RndNum = nullptr;

std::int32_t FormHeight = 0;
std::int32_t FormWidth = 0;
std::int32_t FormTop = 0;
std::int32_t FormLeft = 0;
std::int32_t nPrintPages = 0;
bool PrintAnswers = false;
bool PrintPartial = false;

namespace {

std::function<void()> g_captureGeometry;

// ---- the file's layout -----------------------------------------------------
//
// The sections below describe the file once, field by field; a reader fills
// each field from the stream and a writer puts each field on it. Each kind's
// section is its own (its registry entry names it), in the order of the kinds.

using play::SettingsReader;
using play::SettingsWriter;

template <typename IO>
void CommonSection(IO& io) {
  io.I16(FormHeight);
  io.I16(FormWidth);
  io.I16(FormTop);
  io.I16(FormLeft);
  io.I16(MainFont);
  io.I16(nPrintPages);
  io.Bool(PrintAnswers);
  io.Bool(PrintPartial);
}

template <typename IO>
void FlagsSection(IO& io) {
  auto& used = LatinCommon::LibraryUsage;
  for (int i = 1; i < records::LibraryFlagCount; ++i) {
    io.Bool(used.SudEasyUsed[i]);
    io.Bool(used.SudHardUsed[i]);
    io.Bool(used.FutEasyUsed[0][i]);
    io.Bool(used.FutEasyUsed[1][i]);
    io.Bool(used.FutHardUsed[0][i]);
    io.Bool(used.FutHardUsed[1][i]);
    io.Bool(used.FutHardUsed[2][i]);
    platform::Yield();
  }
}

// ---- validation helpers --------------------------------------------------

bool Outside(std::int32_t v, std::int32_t lo, std::int32_t hi) { return v < lo || hi < v; }

}  // namespace

void SetWindowGeometrySource(std::function<void()> capture) { g_captureGeometry = std::move(capture); }

Geometry DefaultGeometry(const ScreenArea& a) {
  Geometry g{};
  if (a.Height >= 700 && a.Width >= 1000) {
    g.Width = 1000;
    g.Height = 678;
  } else if (a.Height >= 650 && a.Width >= 900) {
    g.Width = 900;
    g.Height = 628;
  } else if (a.Height >= 600 && a.Width >= 800) {
    g.Width = 800;
    g.Height = 578;
  } else {
    g.Width = 800;
    g.Height = 558;
  }
  g.Top = static_cast<std::int32_t>(std::trunc(a.Top + (a.Height - g.Height) / 2.0));
  g.Left = static_cast<std::int32_t>(std::trunc(a.Left + (a.Width - g.Width) / 2.0));
  return g;
}

namespace {

// ---- the parts of the settings ----------------------------------------------
//
// The window (with the text size) and each kind's puzzle are kept or put back
// to their defaults on their own: a file that is cut short or damaged in one
// part loses only that part.

void InitializeWindow() {
  Geometry g = DefaultGeometry(MainScreenArea());
  FormWidth = g.Width;
  FormHeight = g.Height;
  FormTop = g.Top;
  FormLeft = g.Left;
  MainFont = 14;
}

bool CheckWindow() {
  if (Outside(FormHeight, WindowMinHeight, WindowMaxHeight)) return false;
  if (Outside(FormWidth, WindowMinWidth, WindowMaxWidth)) return false;
  if (FormTop < 0) FormTop = 0;
  if (WindowMaxHeight < FormTop) return false;
  if (FormLeft < 0) FormLeft = 0;
  if (WindowMaxWidth < FormLeft) return false;
  // Every layout fits its texts by trying sizes from this one down, so a
  // size far beyond the window would hold up each layout for long.
  if (Outside(MainFont, 0, MainFontMax)) return false;
  return true;
}

// The window's part; each kind's part is in its registry entry. Each kind's
// part validates its header and squares with the kind's validator, the one
// its puzzle-file reader uses too: a puzzle kept here is one the player can
// save to a file and load back.
constexpr play::SettingsPart kWindowPart{&CommonSection<SettingsReader>,
                                         &CommonSection<SettingsWriter>,
                                         &CheckWindow,
                                         &InitializeWindow,
                                         nullptr,
                                         nullptr};

// The parts in the file's order: the window, then each kind in the order of
// the kinds; the library usage flags follow the last part.
constexpr std::size_t kPartCount = 1 + shell::kKindCount;

const play::SettingsPart& PartAt(std::size_t i) {
  return i == 0 ? kWindowPart : *shell::AllKinds()[i - 1]->settings;
}

// Which parts the last read gave their defaults.
bool g_fromDefaults[kPartCount] = {};

void Defaults(std::size_t i) {
  PartAt(i).defaults();
  g_fromDefaults[i] = true;
}

}  // namespace

void Initialize() {
  for (std::size_t i = 0; i < kPartCount; ++i) Defaults(i);
}

bool PuzzleFromDefaults(int kindIndex) {
  return kindIndex >= 0 && kindIndex < shell::kKindCount && g_fromDefaults[static_cast<std::size_t>(kindIndex) + 1];
}

bool CheckPreferences() {
  for (std::size_t i = 0; i < kPartCount; ++i)
    if (!PartAt(i).check()) return false;
  return true;
}

platform::FolderItem SettingsFile() {
  platform::FolderItem folder = platform::ConfigFolder();
  if (!folder.IsValid()) return platform::FolderItem();
  return folder.Child(SettingsFileName);
}

platform::Bytes EncodePreferences() {
  // The whole file: the parts in their order, then the library usage flags.
  SettingsWriter w;
  for (std::size_t i = 0; i < kPartCount; ++i) PartAt(i).write(w);
  FlagsSection(w);
  return w.Take();
}

void ReadPreferencesFrom(const std::optional<platform::Bytes>& data) {
  if (!data) {
    Initialize();
    return;
  }
  // Read part by part; a part counts only when it was read whole. A file
  // that ends early, or whose grid size would leave a board, ends the
  // reading: what follows is missing.
  constexpr std::size_t kCount = kPartCount;
  bool whole[kCount] = {};
  try {
    SettingsReader r(*data);
    for (std::size_t i = 0; i < kCount; ++i) {
      PartAt(i).read(r);
      whole[i] = true;
    }
    FlagsSection(r);
  } catch (const platform::EndOfStream&) {
  } catch (const play::SizeOutOfBoard&) {
  }
  // Each part read whole that passes its validation is kept (and finished
  // off as its kind needs); each other part takes its defaults. A part that
  // holds just what its defaults give (a starter no run has shown) counts
  // as from the defaults again, in this run and in every later one.
  for (std::size_t i = 0; i < kCount; ++i) {
    const play::SettingsPart& part = PartAt(i);
    if (whole[i] && part.check() && !(part.asDefaults && part.asDefaults())) {
      g_fromDefaults[i] = false;
      if (part.kept) part.kept();
    } else {
      Defaults(i);
    }
  }
}

void ReadPreferences() {
  platform::FolderItem file = SettingsFile();
  if (!file.IsValid()) {
    Initialize();
    return;
  }
  // A file beyond the bound on reads is refused from its size, unread. Any
  // other is judged part by part: bytes after the last part are ignored, so
  // a file that a later version made longer keeps what this one knows.
  ReadPreferencesFrom(file.ReadAll(platform::kMostReadBytes));
}

bool TryWritePreferences(std::string& why) {
  platform::FolderItem file = SettingsFile();
  if (!file.IsValid()) {
    why = "there is no configuration folder";
    return false;
  }
  if (g_captureGeometry) g_captureGeometry();
  // Written whole, then put in place of the old file; a failure leaves the
  // old file untouched. Nothing here may keep the program from quitting.
  platform::Bytes bytes;
  try {
    bytes = EncodePreferences();
  } catch (const std::exception& e) {
    why = e.what();
    return false;
  }
  return file.WriteReplacing(bytes, &why);
}

void WritePreferences() {
  std::string why;
  TryWritePreferences(why);
}

}  // namespace Preferences
