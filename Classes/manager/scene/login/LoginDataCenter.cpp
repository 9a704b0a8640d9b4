#include "manager/scene/login/LoginDataCenter.h"

std::string accounts;
std::string password;
std::string token;
int userId = 0;
int playerId = 0;
int g_NET_ERROR_CODE = 0;

LoginDataCenter* LoginDataCenter::shareInstance() {
    static LoginDataCenter* instance = new LoginDataCenter();
    return instance;
}

std::string LoginDataCenter::getLogin_accounts() const {
    return accounts;
}

void LoginDataCenter::setLogin_accounts(const std::string& value) {
    accounts = value;
}

int LoginDataCenter::getLogin_UserID() const {
    return userId;
}

void LoginDataCenter::setLogin_UserID(int value) {
    userId = value;
}

int LoginDataCenter::getLogin_PlayerID() const {
    return playerId;
}

void LoginDataCenter::setLogin_PlayerId(int value) {
    playerId = value;
}

std::string LoginDataCenter::getLogin_token() const {
    return token;
}

void LoginDataCenter::setLogin_Token(const std::string& value) {
    token = value;
}
