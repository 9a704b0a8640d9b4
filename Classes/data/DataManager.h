#pragma once
// The client state: what the client knows about the logged-in player between
// messages.
#include <string>

#include "engine/base/Ref.h"

class DataManager : public engine::Ref {
public:
    // Created on first use and kept.
    static DataManager* getInstance();

    // The order id of the last accepted purchase deal; the publisher's
    // payment call hands it to the host.
    std::string payOrderId;

private:
    DataManager() = default;
};
