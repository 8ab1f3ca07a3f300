#include "framework/config/string_config.h"

#include <initializer_list>
#include <utility>

namespace {

struct KeyRange {
    int first;
    int last;
};

using Texts = std::initializer_list<std::pair<int, std::string>>;

// Every key of the ranges exists; the keys no screen reads keep an empty text until their wording is written.
std::unordered_map<std::string, std::string> build(std::initializer_list<KeyRange> ranges, Texts texts) {
    std::unordered_map<std::string, std::string> entries;
    for (KeyRange r : ranges) {
        for (int n = r.first; n <= r.last; ++n) entries.emplace("STR" + std::to_string(n), std::string());
    }
    for (const auto& [n, text] : texts) entries["STR" + std::to_string(n)] = text;
    return entries;
}

std::string blanks(int n) {
    return std::string(static_cast<size_t>(n), ' ');
}

// Built inside the calls, since the settings record reads a table while statics are still being made.
std::string shortOfGold() {
    return blanks(23) + "金币不足" + blanks(48) + "您的金币不足,充值可获额外金币奖励！\n";
}

std::string shortOfGoldEN() {
    return "<font color=\"#6a3906\" size=\"30\">" + blanks(19) + "Gold lack" + blanks(48) +
           "Your coin shortage, recharging for extra gold</font>\n";
}

}  // namespace

const std::string* StringTable::get(std::string_view key) const {
    auto it = entries_.find(std::string(key));
    return it == entries_.end() ? nullptr : &it->second;
}

const StringTable& StringConfig::table() {
    static const StringTable table(build({{0, 195},
                                          {1000, 1113},
                                          {1115, 1119},
                                          {1122, 1123},
                                          {1125, 1183},
                                          {1185, 1242},
                                          {1500, 1521},
                                          {2000, 2048},
                                          {2050, 2126},
                                          {2300, 2372}},
                                         {
                                             {0, "充值"},
                                             {1, "VIP特权"},
                                             {5, shortOfGold()},
                                             {7, "查看"},
                                             {8, "商城,礼包,兑换"},
                                             {10, "购买"},
                                             {12, "关闭"},
                                             {26, "输入姓名或者等级搜索"},
                                             {31, "留言"},
                                             {40, "是否删除好友"},
                                             {41, "删除"},
                                             {50, "请输入内容"},
                                             {53, "回复"},
                                             {68, "禁言名单"},
                                             {73, "钻石 "},
                                             {121, "成功挑战     困难关卡可提升当前战线技能等级"},
                                             {171, "玩家根据排名获得相应的战功，用战功领取丰厚奖励。"},
                                             {1003, "继承"},
                                             {1010, "确认"},
                                             {1014, "取消"},
                                             {1019, "确定"},
                                             {1028, "装备,技能,宝石,培养,训练"},
                                             {1034, "扫荡"},
                                             {1041, "关闭"},
                                             {1064, "使用"},
                                             {1093, "继承"},
                                             {1095, "正在载入中..."},
                                             {1096, "正在连接网络，请稍后..."},
                                             {1097, "您的当前网络状态不佳，请退出游戏重新登录"},
                                             {1098, "网络通信中，请耐心等待"},
                                             {1112, "请输入角色名称"},
                                             {1116, "请输入有效名称"},
                                             {1117, "请输入账号"},
                                             {1118, "使用缺省密码"},
                                             {1123, "进入游戏"},
                                             {1125, "请稍后。。正在等待更新"},
                                             {1126, "正在更新资源"},
                                             {1130, "确定要退出游戏?"},
                                             {1135, "网络已经重新连接，请继续游戏"},
                                             {1141, "玩家反馈"},
                                             {1142, "提交"},
                                             {1143, "问题类型："},
                                             {1144, "Bug类"},
                                             {1145, "充值类"},
                                             {1146, "其他类"},
                                             {1147, "投诉类"},
                                             {1148, "请输入内容......"},
                                             {1149, "问题描述：还可输入"},
                                             {1150, "字"},
                                             {1151, "礼品兑换"},
                                             {1152, "请输入礼品码"},
                                             {1153, "领取"},
                                             {1154, "暂未开放"},
                                             {1158, "绑定账号"},
                                             {1161, "版本号:"},
                                             {1164, "网络连接已断开\n点击将重新联网"},
                                             {1171, "全职业"},
                                             {1173, "发言"},
                                             {1187, "当前 VIP"},
                                             {1189, "再充值 "},
                                             {1190, "可升为 VIP"},
                                             {1195, "公告內容"},
                                             {1196, "公 告"},
                                             {1205, "枪手"},
                                             {1206, "战士"},
                                             {1207, "守护"},
                                             {1208, "法师"},
                                             {1221, "扫荡可以快速提高英雄等级"},
                                             {2002, "个"},
                                             {2008, "体质 "},
                                             {2009, "力量 "},
                                             {2010, "智力 "},
                                             {2023, "不能移动至该位置"},
                                             {2024, "LV "},
                                             {2028, "战力 "},
                                             {2070, "级开启"},
                                             {2100, "继承"},
                                             {2102, "继承"},
                                             {2317, "账号"},
                                             {2318, "密码"},
                                             {2362, "战功"},
                                         }));
    return table;
}

const StringTable& StringConfigEN::table() {
    static const StringTable table(
        build({{0, 150}, {1000, 1008}, {1010, 1098}, {1106, 1175}, {2000, 2077}, {2300, 2371}},
              {
                  {0, "Pay"},
                  {1, "VIP privilege "},
                  {5, shortOfGoldEN()},
                  {6, "<font color=\"#6a3906\" size=\"60\">Success purchase</font>\n"},
                  {7, "View"},
                  {10, "Purchase"},
                  {12, "Close"},
                  {20, "<font color=\"#6a3906\" size=\"24\"> whether purchase</font>\n"},
                  {26, "Enter name or level search"},
                  {30, "<font color=\"#fff8af\" size=\"30\">Number is full, can not continue to tick</font>\n"},
                  {31, "Message"},
                  {40, "<font color=\"#fff8af\" size=\"34\">Delete friend ?"},
                  {41, "Delete"},
                  {50, "Enter content"},
                  {53, "Reply"},
                  {68, "Banned list"},
                  {73, "Gem "},
                  {1010, "Confirm"},
                  {1014, "Cancel"},
                  {1019, "Confirm"},
                  {1034, "Sweep"},
                  {1041, "Close"},
                  {1064, "Use"},
                  {1095, "Loading"},
                  {1096, "Connecting, please wait…"},
                  {1097, "Network not ideal , log out and re-login "},
                  {1098, "Connecting, please wait "},
                  {1112, "Enter role's name"},
                  {1114, "Blank is not allowed"},
                  {1116, "Enter valid name"},
                  {1117, "Account"},
                  {1118, "Password"},
                  {1120, "Enter account"},
                  {1121, "Use password"},
                  {1123, "Play"},
                  {1124, "Downloading 0% "},
                  {1125, "Please wait… waiting for update"},
                  {1126, "Downloading "},
                  {1130, "Confirm to quit?"},
                  {1135, "Reconnected, please continue "},
                  {1141, "Your feedback"},
                  {1142, "Submit"},
                  {1143, "Question Type："},
                  {1144, "Bug"},
                  {1145, "Pay"},
                  {1146, "Others"},
                  {1147, "Complaints"},
                  {1148, "Please enter…"},
                  {1149, "Description: available"},
                  {1150, "Characters"},
                  {1151, "Exchange CODE"},
                  {1152, "Enter gift code"},
                  {1153, "Receive"},
                  {1154, "Not open yet"},
                  {1158, "Binding account"},
                  {1161, "Version:"},
                  {1164, "The network is disconnected.\nClick on the network again."},
                  {1171, "Whole career"},
                  {1173, "Say"},
                  {2002, "Piece"},
                  {2008, "VIT "},
                  {2009, "STR "},
                  {2010, "INT "},
                  {2023, "Cannot move to this position"},
                  {2024, "LV "},
                  {2028, "Power "},
                  {2049, "Strategy profile......"},
                  {2070, " level open"},
                  {2317, "Account"},
                  {2318, "Password"},
                  {2356, "经验"},
                  {2362, "积分"},
              }));
    return table;
}
