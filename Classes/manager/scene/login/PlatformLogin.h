#pragma once
// What the platform's login leaves for the game-server login: texts of the
// platform account, empty until the platform reports a login.
#include <string>

extern std::string pf_wexo_session_id;
extern std::string pf_wexo_user;
extern std::string pf_wexo_pf;
extern std::string pf_wexo_pfkey;
extern std::string pf_wexo_payTokan;
extern std::string pf_wexo_MID;
// The chosen game server's id in decimal.
extern std::string platform_serverid;
extern std::string platform_username;
extern std::string platform_sgin;
