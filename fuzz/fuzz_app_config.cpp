// The remote configuration, and what start-up decides from it.
#include "FuzzAnswer.h"

#include "app/UpdateGate.h"
#include "data/models/AppConfigData.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    return fuzz::readAnswer(data, size, [](const Json::Object &a) {
        const auto config = AppConfigData::fromJson(a);
        (void)updateStatus(config, QStringLiteral("1.0.0"));
        (void)openableLink(platformDownloadUrl(config));
        return config;
    });
}
