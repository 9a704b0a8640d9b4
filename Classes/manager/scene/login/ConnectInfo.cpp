/*
 * Defines the single shared address, starting with port 0.
 */
#include "manager/scene/login/ConnectInfo.h"

ConnectInfo g_ConnectInfo;
