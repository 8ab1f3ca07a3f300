/*
 * Holds the texts that PlatformCore compares with a status event's code and level, together with
 * the alarm ids. A code such as LOGOUT_EVENT selects the kind of event, and a level such as
 * LOGOUT_OK has a meaning only within that kind.
 */
#pragma once
// Status codes of the platform kit's events, event codes of the native boards and alarm ids of local notifications.
#include <string_view>

class PlatformEvent {
  public:
    // Levels are compared as whole texts, so "00", "01" and "0" are three different answers;
    // turned into numbers, "00" and "0" would become one. PlatformCore starts the game on "00" or
    // "01" only.
    static constexpr std::string_view INITSDK_SUCCESS_DELAY = "00";
    static constexpr std::string_view INITSDK_SUCCESS_NODELAY = "01";
    static constexpr std::string_view INITSDK_SUCCESS = "0";
    static constexpr std::string_view INITSDK_FAIL = "1";
    // The same text recurs between groups: "1" is LOGIN_CANCEL here, INITSDK_FAIL above and
    // LOGOUT_FAILED below. Check the event's code before the level.
    static constexpr std::string_view LOGIN_SUCCESS = "0";
    static constexpr std::string_view LOGIN_CANCEL = "1";
    static constexpr std::string_view LOGIN_USERORPASS_ERROR = "2";
    static constexpr std::string_view LOGIN_NET_NOTUSE = "3";
    static constexpr std::string_view LOGIN_SDK_ERROR = "4";
    static constexpr std::string_view LOGIN_NET_TIMEOUT = "5";
    static constexpr std::string_view LOGIN_SDK_NOT_INIT = "6";
    static constexpr std::string_view LOGIN_NOTKNOW_ERROR = "10";
    static constexpr std::string_view LOGIN_NEED_GS_TWOIDENT = "11";
    static constexpr std::string_view LOGIN_NEED_RELOGIN = "12";
    static constexpr std::string_view DEFAULT = "defaultEvent";
    // Begins with the text of NP_UPDATE, so the two are told apart only by full equality; a prefix
    // test would mix them up.
    static constexpr std::string_view NP_UPDATERES = "np_updateRes";
    static constexpr std::string_view NP_UPDATE = "np_update";
    static constexpr std::string_view NP_RECONNECET = "np_reconnect";
    // The board after a failed fetch of the update road: "L" exits, "R" tries again.
    static constexpr std::string_view NP_RETRY = "np_retry";
    static constexpr std::string_view PUSH_ENERGYFULL = "ENERGYFULL";
    static constexpr std::string_view PUSH_ENERGYSEND_12 = "ENERGYSEND_12";
    static constexpr std::string_view PUSH_ENERGYSEND_18 = "ENERGYSEND_18";
    static constexpr std::string_view PUSH_ENERGYSEND_21 = "ENERGYSEND_21";
    static constexpr std::string_view PUSH_SEARCH_GORGE = "SEARCH_GORGE";
    static constexpr std::string_view PUSH_SEARCH_CAVERN = "SEARCH_CAVERN";
    static constexpr std::string_view PUSH_SEARCH_VIP = "SEARCH_VIP";
    // An event code, while the four values after it are levels.
    static constexpr std::string_view LOGOUT_EVENT = "LOGOUT_EVENT";
    static constexpr std::string_view LOGOUT_OK = "0";
    static constexpr std::string_view LOGOUT_FAILED = "1";
    static constexpr std::string_view LOGOUT_NOLOGIN = "2";
    static constexpr std::string_view LOGOUT_NEED_RELOGIN = "3";
    static constexpr std::string_view ORDERCHECK_EVENT = "ORDERCHECK_EVENT";
};
