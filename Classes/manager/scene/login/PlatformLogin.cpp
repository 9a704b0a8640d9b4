/*
 * Defines the shared login texts that the platform callback, server page and role login use.
 */
#include "manager/scene/login/PlatformLogin.h"

std::string pf_wexo_session_id;
std::string pf_wexo_user;
std::string pf_wexo_pf;
std::string pf_wexo_pfkey;
std::string pf_wexo_payTokan;
std::string pf_wexo_MID;
std::string platform_serverid;
std::string platform_username;
std::string platform_sgin;
