#pragma once
// The login globals and the small singleton through which the login code
// reads and writes them. The account texts stay in memory only; nothing here
// writes them to a log or a file.
#include <string>

#include "engine/base/Ref.h"

// The game account name.
extern std::string accounts;
// The game account's password while the account login runs.
extern std::string password;
// The login token of the login answer.
extern std::string token;
// The logged-in user id of the login answer.
extern int userId;
// The role the player enters with.
extern int playerId;
// The text id of the last login refusal.
extern int g_NET_ERROR_CODE;

class LoginDataCenter : public engine::Ref {
public:
    // Created on first use and kept for the program.
    static LoginDataCenter* shareInstance();

    std::string getLogin_accounts() const;
    void setLogin_accounts(const std::string& value);
    int getLogin_UserID() const;
    void setLogin_UserID(int value);
    int getLogin_PlayerID() const;
    void setLogin_PlayerId(int value);
    std::string getLogin_token() const;
    void setLogin_Token(const std::string& value);

private:
    LoginDataCenter() = default;

    // Nothing reads or writes it.
    std::string m_strUnused;
};
