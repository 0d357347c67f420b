/*
 * Turns command-line arguments into an Options value and holds the help text. parseOptions walks
 * the arguments once, stops at the first mistake, and fetches values through a local lambda that
 * serves both "--port=80" and "--port 80". Defaults come from the Options struct, and a repeated
 * option overwrites the earlier one. File paths are just stored, not opened.
 */
#include "Options.h"

#include "Clock.h"

#include <charconv>

namespace zv {
namespace {

bool toInt(const std::string &text, int lo, int hi, int &out)
{
    int value = 0;
    const auto res = std::from_chars(text.data(), text.data() + text.size(), value);
    // The pointer check refuses trailing text such as "80x", which from_chars alone would take as
    // 80. Empty text and overflow show up in res.ec. out is written only after these checks, so a
    // bad value leaves it unchanged.
    if (res.ec != std::errc() || res.ptr != text.data() + text.size() || value < lo || value > hi)
        return false;
    out = value;
    return true;
}

} // namespace

std::optional<Options> parseOptions(const std::vector<std::string> &args, std::string &error)
{
    Options opt;
    for (std::size_t i = 0; i < args.size(); ++i) {
        std::string name = args[i];
        std::optional<std::string> inlineValue;
        // Only names starting with "--" are split, and at the first '=', so the value may itself
        // contain '='.
        if (const auto eq = name.find('='); name.rfind("--", 0) == 0 && eq != std::string::npos) {
            inlineValue = name.substr(eq + 1);
            name = name.substr(0, eq);
        }
        auto value = [&]() -> std::optional<std::string> {
            if (inlineValue)
                return inlineValue;
            if (i + 1 >= args.size()) {
                error = name + " needs a value";
                return std::nullopt;
            }
            // Moves the loop index past the value, so the value is not read as an option next.
            // Calling this twice for one option could swallow a further argument.
            return args[++i];
        };

        if (name == "--help" || name == "-h") {
            // Parsing goes on, so a mistake later on the line still gives an error.
            opt.help = true;
        } else if (name == "--quiet") {
            opt.quiet = true;
        } else if (name == "--port") {
            auto v = value();
            if (!v)
                return std::nullopt;
            if (!toInt(*v, 0, 65535, opt.port)) {
                error = "--port must be a number from 0 to 65535";
                return std::nullopt;
            }
        } else if (name == "--latency") {
            auto v = value();
            if (!v)
                return std::nullopt;
            if (!toInt(*v, 0, 600000, opt.latencyMs)) {
                error = "--latency must be milliseconds from 0 to 600000";
                return std::nullopt;
            }
        } else if (name == "--config") {
            auto v = value();
            if (!v)
                return std::nullopt;
            opt.configFile = *v;
        } else if (name == "--data") {
            auto v = value();
            if (!v)
                return std::nullopt;
            opt.dataFile = *v;
        } else if (name == "--now") {
            auto v = value();
            if (!v)
                return std::nullopt;
            opt.now = parseIsoTime(*v);
            if (!opt.now) {
                error = "--now must be an ISO 8601 time such as 2026-12-16T09:30:00+05:00";
                return std::nullopt;
            }
        } else {
            error = "unknown option " + name;
            return std::nullopt;
        }
    }
    return opt;
}

// The default port is written out here and has to be kept equal to Options::port.
std::string usageText()
{
    return "Usage: zelvaro-demo-server [options]\n"
           "  --port N         port on 127.0.0.1 (default 8787; 0 picks a free one)\n"
           "  --latency MS     delay every answer by MS milliseconds\n"
           "  --config FILE    JSON file that replaces the remote configuration\n"
           "  --data FILE      JSON seed to use instead of the built-in one\n"
           "  --now ISO-TIME   freeze the clock, e.g. 2026-12-16T09:30:00+05:00\n"
           "  --quiet          do not log requests\n"
           "  --help           show this text\n";
}

} // namespace zv
