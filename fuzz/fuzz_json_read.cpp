// The reading rules every record is made of, over each member of any object.
#include "FuzzAnswer.h"

namespace {

// Swallows only ReadError, the lawful refusal; another exception escapes and counts as a finding.
template <typename F>
void tolerate(F f)
{
    try {
        f();
    } catch (const ReadError &) {
    }
}

// Tries each typed reader on each member, whatever the member's real type, so mismatches are
// covered as well as matches.
void readMembers(const Json::Object &o, int depth)
{
    for (const auto &entry : o) {
        const std::string_view key(entry.key().data(), entry.key().size());
        const Json::Value *v = &entry.value();
        (void)Json::toInt(v);
        (void)Json::toDouble(v);
        (void)Json::toBool(v);
        (void)Json::textForm(*v);
        // Each call has its own tolerate, so a refusal by one reader does not skip those after it.
        tolerate([&] { (void)Json::text(o, key); });
        tolerate([&] { (void)Json::textView(o, key); });
        tolerate([&] { Json::expectText(o, key); });
        tolerate([&] { (void)Json::integer(o, key); });
        tolerate([&] { (void)Json::requiredInteger(o, key); });
        tolerate([&] { (void)Json::number(o, key); });
        tolerate([&] { (void)Json::flag(o, key); });
        tolerate([&] { (void)Json::textList(o, key); });
        tolerate([&] { (void)Json::array(o, key); });
        tolerate([&] {
            // The depth limit bounds the recursion: the outermost object is depth 0 and the last
            // one read is depth 8, nine levels in all. Objects inside arrays are not entered here.
            if (const Json::Object *inner = Json::object(o, key); inner && depth < 8)
                readMembers(*inner, depth + 1);
        });
        if (v->is_string()) {
            // Texts decode to Qt and back unchanged.
            const auto &s = v->get_string();
            fuzz::require(Json::fromQString(Json::toQString(s)) == s, "text round trip");
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const auto value = Json::parse(std::string_view(reinterpret_cast<const char *>(data), size));
    if (!value)
        return 0;
    (void)Json::textForm(*value);
    if (value->is_object())
        readMembers(value->get_object(), 0);
    // Wrapping the value under a key lets the list reader meet whatever was parsed, including
    // scalars and null, which readMembers does not take at the top level.
    const Json::Object wrapped{{"v", *value}};
    fuzz::readWith(wrapped, [](const Json::Object &o) { return Json::list(o, "v", [](const Json::Object &e) {
                                                            return Json::textForm(Json::Value(e));
                                                        }); });
    return 0;
}
