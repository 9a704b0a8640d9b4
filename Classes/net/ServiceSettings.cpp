#include "net/ServiceSettings.h"

#include <memory>
#include <mutex>

#include "engine/base/Dictionary.h"
#include "engine/base/Log.h"
#include "engine/base/Value.h"
#include "engine/io/FileUtils.h"
#include "engine/io/PropertyList.h"
#include "net/WebQuery.h"

namespace {

constexpr const char* kPackagedFile = "assets/config/services.plist";

std::mutex g_mutex;
std::unique_ptr<ServiceSettings> g_settings;

} // namespace

const ServiceSettings& ServiceSettings::get() {
    std::lock_guard<std::mutex> lock(g_mutex);
    if (!g_settings) {
        g_settings.reset(new ServiceSettings);
        g_settings->load();
    }
    return *g_settings;
}

void ServiceSettings::reset() {
    std::lock_guard<std::mutex> lock(g_mutex);
    g_settings.reset();
}

void ServiceSettings::load() {
    unsigned long size = 0;
    unsigned char* data = engine::FileUtils::getInstance().getFileDataFromDisk(kPackagedFile, "rb", &size);
    if (!data) {
        engine::log("ServiceSettings: no %s, no service is reachable", kPackagedFile);
        return;
    }
    engine::Dictionary* dictionary =
        engine::PropertyList::dictionaryFromData(reinterpret_cast<const char*>(data), size, kPackagedFile);
    delete[] data;
    auto text = [dictionary](const char* key, std::string& out) {
        if (const auto* value = dictionary->objectForKeyAs<engine::String>(key))
            out = value->getString();
    };
    text("update-service", updateServiceHost);
    text("web-service", webServiceHost);
    text("payment", paymentHost);
    text("openId", openId);
    text("openKey", openKey);
    std::string hex;
    text("update-public-key", hex);
    if (!hex.empty() && !webquery::decodeHex(hex, 32, &updatePublicKey))
        engine::errorLog("ServiceSettings: update-public-key is not 64 hexadecimal digits");
}
