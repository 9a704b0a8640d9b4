#pragma once
// What the platform's login and payment screens report back through the host.
// The host calls the exported functions on a thread of its own; they copy the
// report and hand it to these functions on the GL thread.
#include <string>
#include <vector>

namespace PlatformLoginCallback {

// One login result, "code;field 1;field 2;...": stores the login fields of
// the channel's group and raises the code's callback event.
void onLoginResult(const std::string& result);
// The payment screen closed.
void onRechargeClosed();

// Fields at every ";", empty ones kept: the platforms give each field a fixed
// position. An empty text has no field.
std::vector<std::string> splitFields(const std::string& text);

} // namespace PlatformLoginCallback
