// The JSON answers of the web services: arbitrary bodies as the server-list
// answer and as the payment-order answer (the first byte picks which). The
// server list holds exactly the entries of the answer's list, or none when
// the answer is refused, and its event is raised once; the payment order
// raises its event once with the order id and time stamp of an answer, never
// for a refused one; no answer reaches the handlers' error report.
#include <algorithm>
#include <json/json.h>

#include <memory>
#include <string>
#include <vector>

#include "common/Event/EventInterface.h"
#include "common/utils/LogSystem.h"
#include "engine/base/Array.h"
#include "engine/base/Value.h"
#include "engine/net/HttpRequest.h"
#include "engine/net/HttpResponse.h"
#include "fuzz/FuzzTarget.h"
#include "fuzz/harness/FuzzEnvironment.h"
#include "net/NetManager.h"

namespace {

constexpr Events::CallbackEventID kServerListAnswered = 347;
constexpr Events::CallbackEventID kPaymentOrderAnswered = 473;

class Raises : public engine::Ref {
public:
    int onRaise(Events::EventInfo& info) {
        Raise raise;
        raise.id = info.eventID;
        if (info.executeParam) {
            raise.first = info.executeParam->nParam1[0];
            raise.second = info.executeParam->nParam1[1];
            // The payment order's id is a text object; the other events carry characters.
            void* pointer = info.executeParam->pParam[2];
            if (pointer && info.eventID == kPaymentOrderAnswered) {
                if (auto* text = dynamic_cast<engine::String*>(static_cast<engine::Ref*>(pointer)))
                    raise.text = text->getString();
            } else if (pointer) {
                raise.text = static_cast<const char*>(pointer);
            }
        }
        seen.push_back(raise);
        return 1;
    }
    struct Raise {
        int id = 0, first = 0, second = 0;
        std::string text;
    };
    std::vector<Raise> seen;
};

// The answer as the services' reader takes it: one JSON object, or nothing.
bool answerOf(const std::string& body, Json::Value* root) {
    Json::CharReaderBuilder builder;
    builder["collectComments"] = false;
    std::unique_ptr<Json::CharReader> reader(builder.newCharReader());
    std::string errors;
    return reader->parse(body.data(), body.data() + body.size(), root, &errors) && root->isObject();
}

int intOf(const Json::Value& root, const char* key) {
    const Json::Value& value = root[key];
    return value.isInt() ? value.asInt() : value.isBool() ? (value.asBool() ? 1 : 0) : 0;
}

engine::HttpResponse* answer(const std::string& tag, const std::string& body) {
    auto* request = new engine::HttpRequest();
    request->setTag(tag);
    auto* response =
        new engine::HttpResponse(request, true, 200, std::vector<char>(body.begin(), body.end()), "");
    request->release();
    response->autorelease();
    return response;
}

bool serverList(NetManager* net, const std::string& body, const Raises& raises) {
    net->onHttpRequestCompleted(nullptr, answer("serverlist", body));
    Json::Value root;
    std::size_t expected = 0;
    // Only an object with a numeric id, and an address text when it has one, is listed; a "ret" that is
    // not a number refuses the answer.
    const bool accepted =
        answerOf(body, &root) && (!root.isMember("ret") || root["ret"].isInt()) && intOf(root, "ret") == 0;
    if (accepted && root.isMember("list") && root["list"].isArray())
        for (const Json::Value& entry : root["list"])
            expected += entry.isObject() && entry.isMember("serverId") && entry["serverId"].isInt() &&
                        (!entry.isMember("serverIp") || entry["serverIp"].isString());
    if (net->getServerList()->count() != expected)
        return fuzz::failed("the server list holds %zu servers, the answer %zu",
                            net->getServerList()->count(), expected);
    if (raises.seen.size() != 1 || raises.seen[0].id != kServerListAnswered || raises.seen[0].first != 1 ||
        raises.seen[0].second != 200)
        return fuzz::failed("a server-list answer raised %zu events", raises.seen.size());
    return true;
}

bool paymentOrder(NetManager* net, const std::string& body, const Raises& raises) {
    net->onHttpRequestCompletedForMYRegisterOrLogin(nullptr, answer("YeepayOrderId", body));
    // Every answer is handled once: a refusal (int 0 = 0) unless it places an
    // order outright, with "ret" an integer 0 and a usable order id.
    if (raises.seen.size() != 1 || raises.seen[0].id != kPaymentOrderAnswered)
        return fuzz::failed("a payment answer raised %zu events", raises.seen.size());
    const Raises::Raise& raise = raises.seen[0];
    Json::Value root;
    const bool read = answerOf(body, &root);
    const bool retZero = read && root.isMember("ret") && root["ret"].isInt() && root["ret"].asInt() == 0;
    const std::string orderId = read && root.isMember("orderID") && root["orderID"].isString()
                                    ? root["orderID"].asString()
                                    : std::string();
    const bool usable =
        !orderId.empty() && orderId.size() <= 64 && std::none_of(orderId.begin(), orderId.end(), [](char c) {
            const auto byte = static_cast<unsigned char>(c);
            return byte < 0x20 || byte == 0x7F;
        });
    if (!retZero || !usable)
        return raise.first == 0 || fuzz::failed("a refused order was raised as placed");
    if (raise.first != 1 || raise.second != intOf(root, "timestamp") || raise.text != orderId)
        return fuzz::failed("a placed order was raised with other values");
    return true;
}

} // namespace

FUZZ_TARGET(webanswers) {
    harness::FuzzEnvironment& environment = harness::FuzzEnvironment::get();
    if (size < 1)
        return true;
    const std::string body(reinterpret_cast<const char*>(data + 1), size - 1);
    NetManager* net = NetManager::getInstance();
    // One listener for the whole run.
    static Raises* raises = [] {
        auto* listening = new Raises();
        const auto handler = static_cast<Events::EVENT_EXE>(&Raises::onRaise);
        Events::EventInterface::PushCallbackEvent(kServerListAnswered, listening, handler);
        Events::EventInterface::PushCallbackEvent(kPaymentOrderAnswered, listening, handler);
        return listening;
    }();
    raises->seen.clear();
    const std::size_t reports = LogSystem::GetMe()->GetRecords(LOGTYPE_ASSERT).size();

    bool ok = (data[0] & 1) ? paymentOrder(net, body, *raises) : serverList(net, body, *raises);
    if (ok && LogSystem::GetMe()->GetRecords(LOGTYPE_ASSERT).size() != reports)
        ok = fuzz::failed("an answer reached the handler's error report");

    environment.reset();
    return ok;
}
