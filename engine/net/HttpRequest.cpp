/*
 * Replaces or drops what a request holds: its copied body, and its handler together with the
 * target it runs on.
 */
#include "engine/net/HttpRequest.h"

namespace engine {

HttpRequest::~HttpRequest() = default;

void HttpRequest::setRequestData(const char* data, std::size_t size) {
    if (data && size)
        m_data.assign(data, data + size);
    else
        m_data.clear();
}

void HttpRequest::setResponseCallback(Ref* target, Callback callback) {
    m_target.reset(target);
    m_callback = std::move(callback);
}

void HttpRequest::clearResponseCallback() {
    // The handler goes first, since it may hold a plain pointer to the target.
    m_callback = nullptr;
    m_target.reset();
}

} // namespace engine
