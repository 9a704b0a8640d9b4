/*
 * Takes the body and error text by value and moves them in, so a caller that moves them too copies
 * no bytes.
 */
#include "engine/net/HttpResponse.h"

#include <utility>

namespace engine {

HttpResponse::HttpResponse(HttpRequest* request, bool succeeded, long responseCode, std::vector<char> data,
                           std::string errorText)
    : m_request(request), m_succeeded(succeeded), m_responseCode(responseCode), m_data(std::move(data)),
      m_errorText(std::move(errorText)) {}

} // namespace engine
