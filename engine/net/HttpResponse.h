#pragma once
// The answer to one request, handed to its handler on the GL thread.
#include <string>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/base/RefPtr.h"
#include "engine/net/HttpRequest.h"

namespace engine {

class HttpResponse : public Ref {
public:
    HttpResponse(HttpRequest* request, bool succeeded, long responseCode, std::vector<char> data,
                 std::string errorText);

    HttpRequest* getRequest() const { return m_request.get(); }
    // True only when the transfer completed and the server answered 200.
    bool isSucceeded() const { return m_succeeded; }
    // The HTTP status, 0 when no answer came.
    long getResponseCode() const { return m_responseCode; }
    // The body exactly as received: binary-safe and not terminated.
    const std::vector<char>& getResponseData() const { return m_data; }
    // Why the transfer failed; empty when it completed.
    const std::string& getErrorText() const { return m_errorText; }

private:
    RefPtr<HttpRequest> m_request;
    bool m_succeeded;
    long m_responseCode;
    std::vector<char> m_data;
    std::string m_errorText;
};

} // namespace engine
