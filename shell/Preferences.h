#pragma once
// The settings module: window geometry, options, each kind's puzzle in
// progress, and the settings file that keeps them between runs.
//
// The file "com.numbers.velmor.preferences" lives in the user's
// configuration folder. It is read once while the main window opens and
// written when the run ends (see Startup.h) and whenever a library puzzle is
// given out. It is always written whole into memory first and then put in
// place of the old file, so a failed write leaves the old file as it was. A
// missing or unreadable file silently gives the defaults, and so does a file
// larger than any the program writes, which is not read; so does a file cut
// short or damaged, for each part it lacks or holds damaged: the window (with
// the text size) and each kind's puzzle are kept or put back on their own.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "platform/core/BinaryStream.h"
#include "platform/core/Files.h"
#include "platform/core/Random.h"
#include "records/Records.h"

namespace Preferences {

// Main text size of the frame and the dialogs, in pixels; 0 is the system's
// size.
extern std::int32_t MainFont;
// The largest main text size the window can use: a text no taller than the
// buttons of the right-hand column. A stored size outside 0..MainFontMax is
// damaged.
inline constexpr std::int32_t MainFontMax = 20;
// Hexagon constants, set when the page panel opens.
extern double Sin60;
extern double Tan60;
// The program's one random generator, created at start-up.
extern platform::Random* RndNum;

// Main window geometry in screen pixels. The window keeps these up to date
// on every move and resize.
extern std::int32_t FormHeight;
extern std::int32_t FormWidth;
extern std::int32_t FormTop;
extern std::int32_t FormLeft;
// Print options.
extern std::int32_t nPrintPages;  // print multiple: 1..4 pages (anything else counts as 1)
extern bool PrintAnswers;
extern bool PrintPartial;

// The main window's size limits; stored geometry outside them is refused.
inline constexpr std::int32_t WindowMinHeight = 560;
inline constexpr std::int32_t WindowMaxHeight = 2000;
inline constexpr std::int32_t WindowMinWidth = 700;
inline constexpr std::int32_t WindowMaxWidth = 2000;

inline constexpr const char* SettingsFileName = "com.numbers.velmor.preferences";

// The part of the main screen that the system's own bars leave free.
struct ScreenArea {
  std::int32_t Left = 0;
  std::int32_t Top = 0;
  std::int32_t Width = 0;
  std::int32_t Height = 0;
};
// The available area of the first screen, from the platform.
ScreenArea MainScreenArea();

// Called by WritePreferences before writing, so that the window can copy its
// present top, left, width and height into the Form* properties.
void SetWindowGeometrySource(std::function<void()> capture);

// The default window size and centred position for a screen area.
struct Geometry {
  std::int32_t Height, Width, Top, Left;
};
Geometry DefaultGeometry(const ScreenArea& area);

// Default settings: window geometry for the main screen, text size 14, and
// each kind's starter puzzle at Easy with a fresh clock, unpaused, nothing
// selected, no check showing. Print options, file numbers, input modes, the
// Kakuro symmetry flag and the library usage flags are left as they are.
void Initialize();

// Whether the values just read may be used. Raises a negative FormTop or
// FormLeft to 0; false at the first field out of its range (the window's
// geometry and text size, each kind's puzzle).
bool CheckPreferences();

// Reads the settings file; falls back to the defaults silently, part by part.
void ReadPreferences();
// Whether the last read (or Initialize) gave the puzzle of kind index 0..3
// its defaults: no settings file, or its part missing or damaged.
bool PuzzleFromDefaults(int kindIndex);
// Writes the settings file (replacing it only when complete). Never reports.
void WritePreferences();
// Writes the settings file as WritePreferences does; false when it could not
// be written, with the reason (the system's words) in `why`.
bool TryWritePreferences(std::string& why);

// The settings file's place (in the configuration folder).
platform::FolderItem SettingsFile();
// The bytes of a settings file for the present values.
platform::Bytes EncodePreferences();
// Reads settings from the contents of a file (nullopt: no file), exactly as
// ReadPreferences does with the file on disk.
void ReadPreferencesFrom(const std::optional<platform::Bytes>& data);

}  // namespace Preferences
