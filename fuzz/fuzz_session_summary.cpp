// One result's summary and its grade, as lists and the dashboard show them.
#include "FuzzAnswer.h"

#include "data/models/Grade.h"
#include "data/models/SessionSummary.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    return fuzz::readAnswer(
        data, size, [](const Json::Object &a) { return SessionSummary::fromJson(a); },
        [](const Json::Object &a) {
            const auto grade = gradeFrom(Json::text(a, "grade"));
            (void)gradeColor(grade);
            return gradeLetter(grade);
        });
}
