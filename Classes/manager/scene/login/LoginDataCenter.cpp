/*
 * Defines the global login results and makes their accessor object, which stays null if its one
 * allocation fails.
 */
#include "manager/scene/login/LoginDataCenter.h"

#include <new>

std::string accounts;
std::string password;
std::string token;
int userId = 0;
int playerId = 0;
int g_NET_ERROR_CODE = 0;

LoginDataCenter* LoginDataCenter::shareInstance() {
    static LoginDataCenter* s_pInstance = new (std::nothrow) LoginDataCenter;
    return s_pInstance;
}
