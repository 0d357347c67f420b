// Contests, test sessions and their questions, results and their analysis.
#include "FuzzAnswer.h"

#include "data/models/ContestRecords.h"
#include "data/models/SessionSummary.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    // The same object goes to each reader in turn, whichever answer it resembles. A ReadError from
    // one, say for a missing session, does not stop the next, so one input can exercise several
    // readers.
    return fuzz::readAnswer(
        data, size, [](const Json::Object &a) { return Json::list(a, "contests", &Contest::fromJson); },
        [](const Json::Object &a) { return TestSession::fromJson(Json::requiredObject(a, "session")); },
        [](const Json::Object &a) { return SessionQuestions::fromJson(a); },
        [](const Json::Object &a) { return Json::list(a, "data", &SessionSummary::fromJson); },
        [](const Json::Object &a) { return ResultDetail::fromJson(a); },
        [](const Json::Object &a) { return AiAnalysis::fromJson(a); });
}
