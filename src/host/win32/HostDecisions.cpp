/*
 * Computes window places, the title bar's dark flag and the command line's meaning from plain
 * values, with no system calls. The caller gathers screen areas, DPI, registry value or UTF-16
 * arguments, passes them in and acts on the result. An empty optional means that there is no
 * usable answer and the caller takes its own fallback. No state is kept between calls, so the
 * functions can be called in any order.
 */
#include "HostDecisions.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace HostDecisions {

Rect toPhysical(Rect logical, unsigned dpi)
{
    const double scale = double(dpi) / double(baseDpi);
    // Truncation goes toward zero: at 120 DPI the scale is 1.25, so 10 becomes 12, not 13.
    const auto scaled = [scale](int v) { return int(std::trunc(double(v) * scale)); };
    return {scaled(logical.x), scaled(logical.y), scaled(logical.width), scaled(logical.height)};
}

namespace {

// How much of the kept title bar must lie on a screen to be grabbed again.
constexpr int reachableWidth = 120;
constexpr int reachableHeight = 40;
// Beyond any real display; larger kept sizes are garbage.
constexpr int largestSide = 100000;

// Length shared by two half-open ranges, 0 when they are apart. The sums are made in long long
// because start + length can exceed int. For example, start -100 with length 500 against 0 to 1920
// shares 400.
int overlap(int start, int length, int areaStart, int areaLength)
{
    const long long from = std::max<long long>(start, areaStart);
    const long long to = std::min<long long>(static_cast<long long>(start) + length,
                                             static_cast<long long>(areaStart) + areaLength);
    return int(std::max<long long>(0, to - from));
}

// Moves [start, start + length) into [areaStart, areaStart + areaLength).
int clampedStart(int start, int length, int areaStart, int areaLength)
{
    // The outer max wins when the length exceeds the area, so the window then starts at the area's
    // near edge and runs over the far one.
    return std::max(areaStart, std::min(start, areaStart + std::max(0, areaLength - length)));
}

} // namespace

// On a work area of 1366x728 at 0,0 the size stays 1280x720. x stays 10, but y becomes 8, the last
// start at which 720 still fits into 728.
Rect firstPlace(Rect workArea)
{
    const int width = std::max(minimumWidth, std::min(windowLogical.width, workArea.width));
    const int height = std::max(minimumHeight, std::min(windowLogical.height, workArea.height));
    return {clampedStart(workArea.x + windowLogical.x, width, workArea.x, workArea.width),
            clampedStart(workArea.y + windowLogical.y, height, workArea.y, workArea.height),
            width, height};
}

std::optional<Rect> restoredPlace(Rect kept, const std::vector<Rect> &workAreas)
{
    // The minimum check also turns away zero and negative sizes before any overlap is computed.
    if (kept.width < minimumWidth || kept.height < minimumHeight || kept.width > largestSide
        || kept.height > largestSide || std::abs(kept.x) > largestSide
        || std::abs(kept.y) > largestSide)
        return std::nullopt;
    // The first area that shows enough of the title bar decides, so the order of workAreas matters
    // when a window spans two screens. On an area 1920 wide starting at 0, a 1280 wide window
    // passes at x 1800, where 120 pixels show, and fails at 1801.
    for (const Rect &area : workAreas) {
        const bool titleBarShows =
            kept.y >= area.y && kept.y < area.y + area.height
            && overlap(kept.x, kept.width, area.x, area.width) >= reachableWidth
            && overlap(kept.y, kept.height, area.y, area.height) >= reachableHeight;
        if (!titleBarShows)
            continue;
        // Only the size is adapted, and the minimum wins over a smaller area: a kept height of 800
        // on an area of 728 becomes 728, while an area of 400 gives 560.
        const int width = std::max(minimumWidth, std::min(kept.width, area.width));
        const int height = std::max(minimumHeight, std::min(kept.height, area.height));
        return Rect{kept.x, kept.y, width, height};
    }
    return std::nullopt;
}

std::optional<bool> darkTitleBar(std::optional<std::uint32_t> appsUseLightTheme)
{
    if (!appsUseLightTheme)
        return std::nullopt;
    return *appsUseLightTheme == 0;
}

std::string argumentUtf8(std::u16string_view argument)
{
    argument = argument.substr(0, std::min(argument.size(), maxArgumentUnits));
    std::string out;
    out.reserve(argument.size());
    for (std::size_t i = 0; i < argument.size(); ++i) {
        std::uint32_t c = argument[i];
        // A high half needs a low half right after it; together they carry 20 bits above 0x10000.
        // D83D DE00 gives 0x10000 + 0xF400 + 0x200 = 0x1F600, and the extra ++i keeps the low half
        // from being read again as a lone one.
        if (c >= 0xD800 && c <= 0xDBFF) {
            if (i + 1 >= argument.size())
                return {};
            const std::uint32_t low = argument[i + 1];
            if (low < 0xDC00 || low > 0xDFFF)
                return {};
            c = 0x10000 + ((c - 0xD800) << 10) + (low - 0xDC00);
            ++i;
        } else if (c >= 0xDC00 && c <= 0xDFFF) {
            return {};
        }
        // The shortest form that fits is chosen. 0xE9 takes two bytes: 0xC0 | 3 = C3, then 0x80 |
        // 0x29 = A9.
        if (c < 0x80) {
            out.push_back(char(c));
        } else if (c < 0x800) {
            out.push_back(char(0xC0 | (c >> 6)));
            out.push_back(char(0x80 | (c & 0x3F)));
        } else if (c < 0x10000) {
            out.push_back(char(0xE0 | (c >> 12)));
            out.push_back(char(0x80 | ((c >> 6) & 0x3F)));
            out.push_back(char(0x80 | (c & 0x3F)));
        } else {
            out.push_back(char(0xF0 | (c >> 18)));
            out.push_back(char(0x80 | ((c >> 12) & 0x3F)));
            out.push_back(char(0x80 | ((c >> 6) & 0x3F)));
            out.push_back(char(0x80 | (c & 0x3F)));
        }
    }
    return out;
}

std::vector<std::string> argumentsUtf8(const std::vector<std::u16string_view> &argv)
{
    std::vector<std::string> out;
    // An argument that cannot be converted stays in the list as an empty text, so later ones keep
    // their positions.
    for (std::size_t i = 1; i < argv.size(); ++i)
        out.push_back(argumentUtf8(argv[i]));
    return out;
}

CommandLineAnswer answerCommandLine(const std::vector<std::string> &arguments,
                                    std::string_view version)
{
    // The first exact match wins: "--version --help" prints the version.
    for (const std::string &argument : arguments) {
        if (argument == "--version")
            return {CommandLineAnswer::Kind::PrintVersion, "zelvaro " + std::string(version) + "\n"};
        if (argument == "--help" || argument == "-h") {
            return {CommandLineAnswer::Kind::PrintHelp,
                    "Usage: zelvaro [--help] [--version]\n"
                    "Zelvaro, the personnel service's desktop client.\n"
                    "\n"
                    "  -h, --help   print this help and exit\n"
                    "  --version    print the version and exit\n"};
        }
    }
    return {};
}

} // namespace HostDecisions
