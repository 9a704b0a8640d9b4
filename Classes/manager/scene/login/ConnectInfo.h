#pragma once
// The login's default connect address.
#include <string>

struct ConnectInfo {
    std::string m_strHost;
    int m_nPort = 0;
};

extern ConnectInfo g_ConnectInfo;
