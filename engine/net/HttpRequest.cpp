#include "engine/net/HttpRequest.h"

namespace engine {

HttpRequest::~HttpRequest() {
    releaseIf(m_target);
}

void HttpRequest::setRequestData(const char* data, std::size_t size) {
    if (data && size)
        m_data.assign(data, data + size);
    else
        m_data.clear();
}

void HttpRequest::setResponseCallback(Ref* target, Callback callback) {
    assignRetained(m_target, target);
    m_callback = std::move(callback);
}

void HttpRequest::clearResponseCallback() {
    m_callback = nullptr;
    Ref* old = m_target;
    m_target = nullptr;
    releaseIf(old);
}

} // namespace engine
