/*
 * Loads the packaged service settings on the first get() and keeps that one copy for the process,
 * with a mutex around its creation and removal. load() turns the property list into fields,
 * passing the duel hosts through readDuelHosts() and splitHosts() and the key through
 * webquery::decodeHex(). When the file cannot be read, the fields keep their declared values,
 * which name no host.
 */
#include "net/ServiceSettings.h"

#include <memory>
#include <mutex>

#include "engine/base/Array.h"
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

void splitHosts(const std::string& list, std::vector<std::string>& out) {
    std::string host;
    // The appended space closes the last host: in "a, b" the comma stores "a", the space after it
    // finds nothing to store, and the appended one stores "b".
    for (char c : list + " ") {
        if (c == ',' || c == ' ' || c == '\t' || c == '\n' || c == '\r') {
            if (!host.empty())
                out.push_back(host);
            host.clear();
        } else {
            host += c;
        }
    }
}

} // namespace

void ServiceSettings::readDuelHosts(engine::Ref* value) {
    if (!value)
        return;
    // Set before the kind of value is known, so a value that is neither text nor array counts as
    // an empty list.
    duelHostsListed = true;
    if (const auto* one = dynamic_cast<engine::String*>(value)) {
        splitHosts(one->getString(), duelHosts);
    } else if (const auto* many = dynamic_cast<engine::Array*>(value)) {
        for (engine::Ref* item : many->data())
            if (const auto* host = dynamic_cast<engine::String*>(item))
                splitHosts(host->getString(), duelHosts);
    }
}

const ServiceSettings& ServiceSettings::get() {
    std::lock_guard<std::mutex> lock(g_mutex);
    if (!g_settings) {
        g_settings.reset(new ServiceSettings);
        g_settings->load();
    }
    return *g_settings;
}

// References that get() handed out end here, so none may still be in use.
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
    readDuelHosts(dictionary ? dictionary->objectForKey("duel-hosts") : nullptr);
    std::string hex;
    text("update-public-key", hex);
    // A malformed key is logged and the field stays empty, since decodeHex writes only on success.
    if (!hex.empty() && !webquery::decodeHex(hex, 32, &updatePublicKey))
        engine::errorLog("ServiceSettings: update-public-key is not 64 hexadecimal digits");
}
