// The client's first look at any answer: the error reader for a failed status
// and the success reader for a 2xx one. The first two bytes choose the status
// and whether the body is labelled JSON.
#include "FuzzAnswer.h"

#include "data/api/ApiException.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 2)
        return 0;
    ApiAnswer answer;
    const int status = 100 + (int(data[0]) << 1 | (data[1] >> 7)) % 500;
    answer.status = (data[1] & 0x40) ? std::optional<int>() : std::optional<int>(status);
    answer.json = data[1] & 1;
    answer.body = fuzz::bytes(data + 2, size - 2);

    const ApiException error = apiErrorFrom(answer);
    // What is shown stays short, however large the answer (loose bounds: the
    // exact ones belong to the reader).
    fuzz::require(error.message().size() <= 2000, "message bounded");
    fuzz::require(error.fieldErrors().size() <= 100, "field count bounded");
    for (const auto &[field, messages] : error.fieldErrors()) {
        fuzz::require(field.size() <= 2000, "field name bounded");
        fuzz::require(messages.size() <= 100, "messages per field bounded");
        for (const auto &m : messages)
            fuzz::require(m.size() <= 2000, "field message bounded");
    }

    try {
        (void)apiSuccessObject(answer);
    } catch (const ReadError &) {
        fuzz::require(answer.json, "only a JSON-labelled answer is unreadable");
    }
    return 0;
}
