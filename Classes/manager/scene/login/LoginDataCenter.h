#pragma once
// The login results the game-server login leaves for the rest of the road,
// as plain globals, and the small singleton the login code reads and writes
// them through. The password and the token are never logged.
#include <string>

#include "engine/base/Ref.h"

extern std::string accounts;
extern std::string password;
extern std::string token;
extern int userId;
extern int playerId;
// The text id of the last login refusal.
extern int g_NET_ERROR_CODE;

class LoginDataCenter : public engine::Ref {
public:
    // Created on first use and kept for the program.
    static LoginDataCenter* shareInstance();

    std::string getLogin_accounts() const { return accounts; }
    void setLogin_accounts(const std::string& value) { accounts = value; }
    int getLogin_UserID() const { return userId; }
    void setLogin_UserID(int value) { userId = value; }
    int getLogin_PlayerID() const { return playerId; }
    void setLogin_PlayerId(int value) { playerId = value; }
    std::string getLogin_token() const { return token; }
    void setLogin_Token(const std::string& value) { token = value; }

private:
    LoginDataCenter() = default;
    std::string m_strUnused;
};
