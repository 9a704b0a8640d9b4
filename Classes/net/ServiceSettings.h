#pragma once
// "config/services.plist" in the application package: where the web services
// live and the key that update files must be signed with. Read once, on first
// use, from the package alone: never from the writable folder or a pack, so
// that nothing a download or a settings write leaves behind can point the
// client at another service or make it accept another signer.
//
// Keys: "update-service", "web-service", "payment" ("host[:port]"),
// "update-public-key" (the Ed25519 public key, 64 hexadecimal digits),
// "openId" and "openKey" (the update service's caller identity), and the
// optional "duel-hosts" (the game servers a cross-server hand-over may name:
// an array of host texts, or one text of hosts separated by commas or spaces).
#include <string>
#include <vector>

namespace engine {
class Ref;
}

class ServiceSettings {
public:
    static const ServiceSettings& get();
    // Forgets what was read, so that the next get() reads the file again.
    static void reset();

    std::string updateServiceHost;
    std::string webServiceHost;
    std::string paymentHost;
    // 32 bytes, or empty when the setting is missing or not 64 hex digits.
    std::string updatePublicKey;
    std::string openId = "http";
    std::string openKey = "kjwd";
    // Set when the file has the "duel-hosts" key; only then is a hand-over
    // held to duelHosts (an empty list then accepts no host).
    bool duelHostsListed = false;
    std::vector<std::string> duelHosts;

private:
    void load();
    void readDuelHosts(engine::Ref* value);
};
