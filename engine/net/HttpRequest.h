#pragma once
// One HTTP request: what to send, a tag for the caller, and who handles the answer.
#include <cstddef>
#include <functional>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/base/RefPtr.h"

namespace engine {

class HttpClient;
class HttpResponse;

class HttpRequest : public Ref {
public:
    enum class Type { Get, Post };
    using Callback = std::function<void(HttpClient*, HttpResponse*)>;

    HttpRequest() = default;
    ~HttpRequest() override;

    void setUrl(const std::string& url) { m_url = url; }
    const std::string& getUrl() const { return m_url; }
    void setRequestType(Type type) { m_type = type; }
    Type getRequestType() const { return m_type; }
    // The body is copied; a POST without data sends an empty body.
    void setRequestData(const char* data, std::size_t size);
    const std::vector<char>& getRequestData() const { return m_data; }
    // The largest answer body taken, checked as it arrives: a longer answer is
    // refused (the transfer stops) and the response fails with the reason.
    static constexpr std::size_t DEFAULT_MAX_RESPONSE_SIZE = 4 * 1024 * 1024;
    void setMaxResponseSize(std::size_t bytes) { m_maxResponseSize = bytes; }
    std::size_t getMaxResponseSize() const { return m_maxResponseSize; }
    void setTag(const std::string& tag) { m_tag = tag; }
    const std::string& getTag() const { return m_tag; }

    // The target is retained until the response has been handled, so a handler
    // never runs on an object that died while the request was on the wire.
    template <class T> void setResponseCallback(T* target, void (T::*handler)(HttpClient*, HttpResponse*)) {
        static_assert(std::is_base_of<Ref, T>::value, "the target of a response handler is a Ref");
        if (!target || !handler) {
            setResponseCallback(target, Callback());
            return;
        }
        setResponseCallback(target, [target, handler](HttpClient* client, HttpResponse* response) {
            (target->*handler)(client, response);
        });
    }
    void setResponseCallback(Ref* target, Callback callback);
    Ref* getTarget() const { return m_target.get(); }
    const Callback& getCallback() const { return m_callback; }
    // Forgets the handler and gives up the target.
    void clearResponseCallback();

private:
    std::string m_url;
    Type m_type = Type::Get;
    std::vector<char> m_data;
    std::string m_tag;
    std::size_t m_maxResponseSize = DEFAULT_MAX_RESPONSE_SIZE;
    RefPtr<Ref> m_target;
    Callback m_callback;
};

} // namespace engine
