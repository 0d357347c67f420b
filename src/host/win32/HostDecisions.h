#pragma once

// The host's decisions, as plain C++ so that they are tested on every
// platform; the Win32 layer only carries them out.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace HostDecisions {

struct Rect
{
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    bool operator==(const Rect &) const = default;
};

// The window's place in logical pixels.
inline constexpr Rect windowLogical{10, 10, 1280, 720};
// The smallest window in which every screen still works.
inline constexpr int minimumWidth = 360;
inline constexpr int minimumHeight = 560;
inline constexpr unsigned baseDpi = 96;
// DWMWA_USE_IMMERSIVE_DARK_MODE, a 4-byte boolean.
inline constexpr unsigned long immersiveDarkModeAttribute = 20;
// Each argument is read up to this many UTF-16 units.
inline constexpr std::size_t maxArgumentUnits = 32767;

// Position and size scaled by dpi / 96, each truncated to whole pixels.
Rect toPhysical(Rect logical, unsigned dpi);

// The first start's place: windowLogical, offset into the work area and
// shrunk to it (never below the minimum size).
Rect firstPlace(Rect workArea);

// A place kept from the last run, when it can be used again: a sane size
// and its top edge (the title bar) reachable on one of the screens' work
// areas, shrunk to that area. Nothing for garbage, so the start falls back
// to firstPlace.
std::optional<Rect> restoredPlace(Rect kept, const std::vector<Rect> &workAreas);

// "AppsUseLightTheme" to the title bar's dark flag: dark when it is 0,
// light for any other value, unchanged when it could not be read.
std::optional<bool> darkTitleBar(std::optional<std::uint32_t> appsUseLightTheme);

// One argument: at most maxArgumentUnits units, UTF-16 to UTF-8; text that
// is not valid UTF-16 (a lone surrogate) becomes an empty text.
std::string argumentUtf8(std::u16string_view argument);

// Every argument after the program name, converted.
std::vector<std::string> argumentsUtf8(const std::vector<std::u16string_view> &argv);

// What the command line asks before any window opens. Only "--version" and
// "--help" (or "-h") are the host's; every other argument goes on to the
// application, which ignores it.
struct CommandLineAnswer
{
    enum class Kind { Start, PrintVersion, PrintHelp };
    Kind kind = Kind::Start;
    // What to print for the two print kinds.
    std::string text;
};
CommandLineAnswer answerCommandLine(const std::vector<std::string> &arguments,
                                    std::string_view version);

} // namespace HostDecisions
