#pragma once
// The process's platform record: the host's channel number and the JNI path of
// the host's channel platform class. Both are written once at launch and only
// read afterwards.
#include <cstdint>
#include <string>

class SDK_Tlatform {
public:
    // Created empty on first use; lives for the whole process.
    static SDK_Tlatform* getTlatform();

    int32_t m_nChannelId = 0;
    // Slash form, e.g. "com/vkrm/platform/ChannelPlatform"; empty until launch.
    std::string m_strPlatformClass;
};
