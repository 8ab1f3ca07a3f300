/*
 * Compares the built-in Chinese and English text and style tables with literal expectations.
 * AppConfig picks the table by a global language index, and the tests that need English switch it
 * through a guard object that restores it. The other tests reach the Chinese tables through
 * AppConfig, so they depend on that restore. Tables hand out pointers, null for an unknown key,
 * and the style entries are shared and can be changed by a caller.
 */
#include <gtest/gtest.h>

#include "framework/config/app_config.h"
#include "framework/config/format_config.h"
#include "framework/config/string_config.h"
#include "platform/utf8_text.h"

namespace {

// The language index is fixed for the run; these tests switch it and put it back.
struct LanguageIndex {
    // The member initializer runs before the body, so saved holds the old index by the time the
    // new one is written.
    explicit LanguageIndex(int code) : saved(AppConfig::AppLanguageCode) { AppConfig::AppLanguageCode = code; }
    // Runs also when a failed ASSERT leaves the test early, so the English index cannot leak into
    // a later test.
    ~LanguageIndex() { AppConfig::AppLanguageCode = saved; }
    // The index to go back to. Guards may nest, since they are destroyed in reverse order.
    int saved;
};

// One key with its expected text in both languages. Blanks at the end of a text are part of the
// expectation, because screens join values directly onto it.
struct StringCase {
    const char* key;
    const char* chinese;
    const char* english;  // null where the English table lacks the key
};

// Every key that screens read, with both texts.
const StringCase READ_STRINGS[] = {
    {"STR0", "充值", "Pay"},
    {"STR1", "VIP特权", "VIP privilege "},
    {"STR7", "查看", "View"},
    {"STR10", "购买", "Purchase"},
    {"STR12", "关闭", "Close"},
    {"STR26", "输入姓名或者等级搜索", "Enter name or level search"},
    {"STR31", "留言", "Message"},
    {"STR41", "删除", "Delete"},
    {"STR50", "请输入内容", "Enter content"},
    {"STR53", "回复", "Reply"},
    {"STR68", "禁言名单", "Banned list"},
    {"STR73", "钻石 ", "Gem "},
    {"STR171", "玩家根据排名获得相应的战功，用战功领取丰厚奖励。", nullptr},
    {"STR1010", "确认", "Confirm"},
    {"STR1014", "取消", "Cancel"},
    {"STR1019", "确定", "Confirm"},
    {"STR1034", "扫荡", "Sweep"},
    {"STR1041", "关闭", "Close"},
    {"STR1064", "使用", "Use"},
    {"STR1095", "正在载入中...", "Loading"},
    {"STR1096", "正在连接网络，请稍后...", "Connecting, please wait…"},
    {"STR1097", "您的当前网络状态不佳，请退出游戏重新登录", "Network not ideal , log out and re-login "},
    {"STR1098", "网络通信中，请耐心等待", "Connecting, please wait "},
    {"STR1112", "请输入角色名称", "Enter role's name"},
    {"STR1116", "请输入有效名称", "Enter valid name"},
    {"STR1117", "请输入账号", "Account"},
    {"STR1118", "使用缺省密码", "Password"},
    {"STR1123", "进入游戏", "Play"},
    {"STR1125", "请稍后。。正在等待更新", "Please wait… waiting for update"},
    {"STR1126", "正在更新资源", "Downloading "},
    {"STR1130", "确定要退出游戏?", "Confirm to quit?"},
    {"STR1135", "网络已经重新连接，请继续游戏", "Reconnected, please continue "},
    {"STR1141", "玩家反馈", "Your feedback"},
    {"STR1142", "提交", "Submit"},
    {"STR1143", "问题类型：", "Question Type："},
    {"STR1144", "Bug类", "Bug"},
    {"STR1145", "充值类", "Pay"},
    {"STR1146", "其他类", "Others"},
    {"STR1147", "投诉类", "Complaints"},
    {"STR1148", "请输入内容......", "Please enter…"},
    {"STR1149", "问题描述：还可输入", "Description: available"},
    {"STR1150", "字", "Characters"},
    {"STR1151", "礼品兑换", "Exchange CODE"},
    {"STR1152", "请输入礼品码", "Enter gift code"},
    {"STR1153", "领取", "Receive"},
    {"STR1154", "暂未开放", "Not open yet"},
    {"STR1158", "绑定账号", "Binding account"},
    {"STR1161", "版本号:", "Version:"},
    {"STR1164", "网络连接已断开\n点击将重新联网", "The network is disconnected.\nClick on the network again."},
    {"STR1171", "全职业", "Whole career"},
    {"STR1173", "发言", "Say"},
    {"STR1187", "当前 VIP", nullptr},
    {"STR1189", "再充值 ", nullptr},
    {"STR1190", "可升为 VIP", nullptr},
    {"STR1195", "公告內容", nullptr},
    {"STR1196", "公 告", nullptr},
    {"STR1205", "枪手", nullptr},
    {"STR1206", "战士", nullptr},
    {"STR1207", "守护", nullptr},
    {"STR1208", "法师", nullptr},
    {"STR1221", "扫荡可以快速提高英雄等级", nullptr},
    {"STR2002", "个", "Piece"},
    {"STR2008", "体质 ", "VIT "},
    {"STR2009", "力量 ", "STR "},
    {"STR2010", "智力 ", "INT "},
    {"STR2023", "不能移动至该位置", "Cannot move to this position"},
    {"STR2024", "LV ", "LV "},
    {"STR2028", "战力 ", "Power "},
    {"STR2070", "级开启", " level open"},
    {"STR2317", "账号", "Account"},
    {"STR2318", "密码", "Password"},
    {"STR2362", "战功", "积分"},
};

// Chinese is read through AppConfig and so relies on the language index being the Chinese one
// here; English is read straight from its own table. A null english turns the check round: the key
// must be missing there, so adding a translation means filling in this column too.
TEST(StringTables, EveryReadKeyGivesItsText) {
    for (const StringCase& c : READ_STRINGS) {
        // Points into the table rather than at a copy, and is null for an unknown key. The ASSERT
        // has to come before the dereference.
        const std::string* zh = AppConfig::getAppLanString().get(c.key);
        ASSERT_NE(zh, nullptr) << c.key;
        EXPECT_EQ(*zh, c.chinese) << c.key;
        const std::string* en = StringConfigEN::table().get(c.key);
        if (c.english) {
            ASSERT_NE(en, nullptr) << c.key;
            EXPECT_EQ(*en, c.english) << c.key;
        } else {
            EXPECT_EQ(en, nullptr) << c.key;
        }
    }
}

// The exact sizes catch a key added or dropped outside the list above. They have to be changed
// together with the tables.
TEST(StringTables, SizesAndGaps) {
    EXPECT_EQ(StringConfig::table().size(), 655u);
    EXPECT_EQ(StringConfigEN::table().size(), 469u);
    // The gaps differ by language: STR1114 and STR2049 are missing here but have English texts,
    // while STR1184 is missing from both tables.
    for (const char* key : {"STR1114", "STR1120", "STR1121", "STR1124", "STR1184", "STR2049", "STR196", "STR2373"})
        EXPECT_EQ(StringConfig::table().get(key), nullptr) << key;
    EXPECT_EQ(StringConfigEN::table().get("STR1184"), nullptr);
    EXPECT_EQ(*StringConfigEN::table().get("STR1114"), "Blank is not allowed");
    EXPECT_EQ(*StringConfigEN::table().get("STR2049"), "Strategy profile......");
    for (const char* key : {"STR151", "STR1009", "STR1099", "STR1176", "STR1500", "STR2078", "STR2372"})
        EXPECT_EQ(StringConfigEN::table().get(key), nullptr) << key;
}

// An empty text is not a missing key: the lookup gives a valid pointer to "", so a null check
// alone does not tell a caller that there is something to show. STR2356 is empty in the Chinese
// table while the English table holds a Chinese word under it.
TEST(StringTables, EmptyTextsArePresent) {
    ASSERT_NE(StringConfig::table().get("STR2048"), nullptr);
    EXPECT_EQ(*StringConfig::table().get("STR2048"), "");
    EXPECT_EQ(*StringConfig::table().get("STR2356"), "");
    EXPECT_EQ(*StringConfigEN::table().get("STR2356"), "经验");
}

TEST(StringTables, EnglishIndexAnswersFromTheEnglishTableAlone) {
    // Lives to the end of the test, so the lookups below go to the English tables. Declared
    // without a name it would be destroyed at once and change nothing.
    LanguageIndex english(AppConfig::EN);
    EXPECT_EQ(AppConfig::getAppLanString().get("STR1205"), nullptr) << "no fall-back to Chinese";
    EXPECT_EQ(*AppConfig::getAppLanString().get("STR1161"), "Version:");
    // The blank that separates number and words belongs to the table text, which starts with "
    // level open". The Chinese text has no such blank.
    EXPECT_EQ(std::to_string(15) + *AppConfig::getAppLanString().get("STR2070"), "15 level open");
    EXPECT_EQ(AppConfig::getAppLanRes(), "uien");
}

// Shows how texts are joined with values: the number goes before STR2070 and after STR2009, whose
// trailing blank gives "力量 12". Trimming the table texts would run the words and numbers together.
TEST(StringTables, JoinedMessages) {
    const StringTable& zh = AppConfig::getAppLanString();
    EXPECT_EQ(std::to_string(15) + *zh.get("STR2070"), "15级开启");
    EXPECT_EQ(*zh.get("STR2009") + std::to_string(12), "力量 12");
    const std::string& reconnect = *zh.get("STR1164");
    // Takes the part before the line feed, the first of the two lines of the message.
    EXPECT_EQ(reconnect.substr(0, reconnect.find('\n')), "网络连接已断开");
    // The third character is the traditional form U+5167, not the simplified U+5185. They look
    // nearly alike, so the code point is checked instead of the glyph; a font has to contain this
    // form to draw the title.
    EXPECT_EQ(toCodepoints(*zh.get("STR1195"))[2], U'\u5167');
}

// Some texts carry their own layout as runs of blanks or as font markup. The runs are built by
// count, 23 and 48 for the Chinese STR5, because a wrong number of blanks would be hard to see in
// a literal.
TEST(StringTables, LayoutBlanksAndMarkupRows) {
    const std::string& gold = *StringConfig::table().get("STR5");
    std::string expected(23, ' ');
    expected += "金币不足";
    expected.append(48, ' ');
    expected += "您的金币不足,充值可获额外金币奖励！\n";
    EXPECT_EQ(gold, expected);
    const std::string& goldEN = *StringConfigEN::table().get("STR5");
    std::string opening = "<font color=\"#6a3906\" size=\"30\">";
    opening.append(19, ' ');
    opening += "Gold lack";
    // Position 0 means that the text starts with the opening tag, the 19 blanks and the words. A
    // match further in would fail.
    EXPECT_EQ(goldEN.find(opening), 0u);
    // The closing tag has seven characters and the line feed is the eighth.
    EXPECT_EQ(goldEN.substr(goldEN.size() - 8), "</font>\n");
    const std::string& deleteFriend = *StringConfigEN::table().get("STR40");
    EXPECT_EQ(deleteFriend, "<font color=\"#fff8af\" size=\"34\">Delete friend ?") << "the element is left open";
    EXPECT_EQ(*StringConfig::table().get("STR8"), "商城,礼包,兑换");
    EXPECT_EQ(*StringConfig::table().get("STR121"),
              "成功挑战" + std::string(5, ' ') + "困难关卡可提升当前战线技能等级");
}

// One style key with its expected size and its colour as 0xRRGGBB. The font is left out because
// the rows that use this type share one.
struct FormatCase {
    const char* key;
    int size;
    uint32_t color;
};

// Every key that screens read, with its Chinese style.
const FormatCase READ_FORMATS[] = {
    {"F1", 48, 0xFFC600},   {"F2", 18, 0x000001},   {"F3", 24, 0xFFF8AF},   {"F4", 24, 0x000001},
    {"F8", 30, 0x000001},   {"F10", 20, 0x000001},  {"F11", 24, 0xFFFABE},  {"F12", 30, 0xFFFFFE},
    {"F16", 24, 0xFFEBCF},  {"F18", 22, 0xFCFF00},  {"F19", 24, 0xFFEDAF},  {"F20", 24, 0x00EAFF},
    {"F32", 30, 0xFCFF00},  {"F34", 24, 0xFCFF00},  {"F35", 24, 0xFFFFFE},  {"F42", 22, 0xFFFFFE},
    {"F44", 30, 0xFFF8AF},  {"F48", 22, 0x000001},  {"F50", 24, 0xFFFC00},  {"F59", 22, 0xFFF8AF},
    {"F61", 26, 0x3A322D},  {"F68", 30, 0xFFF4AE},  {"F70", 22, 0xFFED9F},  {"F75", 30, 0x00EAFF},
    {"F78", 30, 0xFFE400},  {"F99", 24, 0xFFE400},  {"F106", 28, 0x000001}, {"F108", 22, 0xFFF8D1},
    {"F113", 18, 0xFFF8AF}, {"F117", 18, 0xFFFFFE}, {"F118", 20, 0x564738}, {"F119", 24, 0x564738},
    {"F120", 20, 0xBA5401}, {"F121", 24, 0x670C0C}, {"F122", 24, 0xFFC000}, {"F123", 18, 0x8C661B},
    {"F124", 18, 0xBA5401}, {"F125", 18, 0x2CAA00}, {"F126", 18, 0xC70909}, {"F127", 18, 0x564738},
    {"F128", 24, 0x8C661B}, {"F129", 24, 0xC70909}, {"F130", 22, 0xFFFEE6}, {"F131", 20, 0x8C661B},
    {"F132", 24, 0xDCCCA2}, {"F133", 24, 0xFEFFD3}, {"F134", 20, 0x342B22}, {"F135", 24, 0x440706},
    {"F136", 20, 0xDCCCA2}, {"F137", 24, 0xBA5401}, {"F138", 24, 0x4870D9}, {"F139", 22, 0xDCCCA2},
    {"F140", 18, 0xDCCCA2}, {"F141", 14, 0x564738}, {"F142", 20, 0x2CAA00}, {"F200", 22, 0x682F0C},
    {"F201", 22, 0xBB1212}, {"F202", 22, 0x342C23}, {"F203", 20, 0xBB1212}, {"F204", 24, 0x682F0C},
    {"F205", 24, 0x342C23}, {"F206", 18, 0x342C23}, {"F207", 18, 0xBB1212}, {"F208", 20, 0x12860C},
    {"F209", 20, 0x342C23}, {"F210", 24, 0x111448}, {"F211", 18, 0xFF932D}, {"F212", 20, 0xFF932D},
    {"F213", 20, 0xC1C1C1}, {"F214", 30, 0xFFFEE6}, {"F215", 20, 0x4870D9}, {"F216", 20, 0x682F0C},
    {"F217", 18, 0x4870D9}, {"F218", 20, 0xEA00FF}, {"F219", 18, 0x564637}, {"F220", 24, 0xFEE1BC},
    {"F609", 24, 0x15B000}, {"F610", 20, 0x7B119E}, {"F611", 26, 0x8C661B}, {"F612", 20, 0x15B000},
    {"F613", 22, 0xFF1818}, {"F614", 26, 0x342C23}, {"F615", 26, 0xFF1818}, {"F616", 20, 0xA52903},
    {"F617", 20, 0x564738}, {"F622", 20, 0xDBCCA1}, {"F623", 18, 0xFCFF00}, {"F624", 24, 0x241F1C},
    {"F627", 24, 0xC4B48A}, {"F629", 20, 0xC70909}, {"F630", 20, 0xFF8F3C}, {"F634", 20, 0xFFE050},
    {"F635", 24, 0xFECB8B}, {"F637", 20, 0xBA5401}, {"F638", 24, 0xA52903}, {"F639", 20, 0xFFEDAF},
    {"F640", 22, 0xFFEDAF}, {"F642", 26, 0xFF8F3C}, {"F643", 22, 0xFF8F3C}, {"F644", 24, 0xFFE050},
    {"F647", 24, 0xFF1818}, {"F651", 26, 0xFFFFFE}, {"F653", 20, 0xFFFFFE}, {"F655", 24, 0xFFF0AE},
    {"F660", 26, 0xFCFF00}, {"F661", 24, 0xFFED9F}, {"F662", 24, 0xFFF4BB}, {"F669", 24, 0xFFF600},
    {"F670", 30, 0x18FF28}, {"F671", 30, 0xFF1818}, {"F673", 24, 0x85684B}, {"F674", 20, 0xFFF0AE},
    {"F675", 18, 0xFFF6DE}, {"F676", 22, 0x5A5A59}, {"F677", 18, 0x5A5A59}, {"F678", 24, 0x342C23},
    {"F679", 20, 0x342C23}, {"F680", 24, 0x660D0D}, {"F681", 24, 0xCACACA}, {"F682", 24, 0xBB1212},
    {"F683", 20, 0x00D2FF}, {"F684", 24, 0x00D2FF}, {"F685", 24, 0xFF8400}, {"F686", 20, 0xFF8400},
};

// Besides size and colour, this expects the one common font and no line spacing. Spacing is
// optional, and unset differs from a spacing of 0. Since entries are shared objects, a test that
// sets a spacing must take it back or this one can fail.
TEST(FormatTables, EveryReadKeyGivesItsChineseStyle) {
    for (const FormatCase& c : READ_FORMATS) {
        const TextFormat* f = AppConfig::getAppLanFormat().get(c.key);
        ASSERT_NE(f, nullptr) << c.key;
        EXPECT_EQ(f->font, "ChinaGBK") << c.key;
        EXPECT_EQ(f->size, c.size) << c.key;
        EXPECT_EQ(f->color, c.color) << c.key;
        EXPECT_FALSE(f->leading) << c.key;
    }
}

// The two style tables do not cover the same keys: F79 and F13 are missing from the Chinese table
// but exist in the English one. Neither can therefore be used to check the key names of the other.
TEST(FormatTables, SizesFontsAndOwnKeys) {
    EXPECT_EQ(FormatConfig::table().size(), 235u);
    EXPECT_EQ(FormatConfigEN::table().size(), 83u);
    for (const char* key : {"F13", "F51", "F79", "F33", "F45", "F63", "F98", "F143", "F658", "F668", "F688"})
        EXPECT_EQ(FormatConfig::table().get(key), nullptr) << key;
    EXPECT_EQ(FormatConfig::table().get("FG0")->font, "GblankFont");
    EXPECT_EQ(FormatConfig::table().get("FG1")->size, 34);
    const TextFormat* f79 = FormatConfigEN::table().get("F79");
    ASSERT_NE(f79, nullptr);
    EXPECT_EQ(f79->font, "HanBold");
    EXPECT_EQ(f79->size, 22);
    EXPECT_EQ(f79->color, 0xFFF8AFu);
}

// The same key can look different in English. F8 is size 30 with colour 0x000001 in Chinese but 24
// with 0x000000 here, and F1 drops from 48 to 36. Near values such as 0xFFFFFE and 0xFFFFFF are
// distinct expectations and should not be merged.
TEST(FormatTables, EnglishStyles) {
    LanguageIndex english(AppConfig::EN);
    // Has to follow the guard. The table is chosen when this call is made, so a reference taken
    // earlier would stay on the Chinese one.
    FormatTable& en = AppConfig::getAppLanFormat();
    struct Case {
        const char* key;
        int size;
        uint32_t color;
    } cases[] = {
        {"F8", 24, 0x000000},  {"F35", 24, 0xFFFFFF}, {"F2", 18, 0x000000},   {"F1", 36, 0xFFC600},
        {"F74", 24, 0x1E0002}, {"F3", 24, 0xFFF8AF},  {"F660", 24, 0xFFE050}, {"F13", 24, 0x000000},
    };
    for (const Case& c : cases) {
        const TextFormat* f = en.get(c.key);
        ASSERT_NE(f, nullptr) << c.key;
        EXPECT_EQ(f->size, c.size) << c.key;
        EXPECT_EQ(f->color, c.color) << c.key;
    }
    // These keys exist in the Chinese table, so a null here shows that a missing English style is
    // not filled from it.
    for (const char* key : {"F118", "F32", "F61", "F686", "FG0"}) EXPECT_EQ(en.get(key), nullptr) << key;
}

// The lookup returns a pointer to the entry itself. A change made through it is seen by later
// lookups of the key, so a screen that wants a private spacing has to work on a copy.
TEST(FormatTables, AnEntryIsOneSharedObject) {
    TextFormat* first = AppConfig::getAppLanFormat().get("F653");
    first->leading = 8;
    EXPECT_EQ(AppConfig::getAppLanFormat().get("F653"), first);
    EXPECT_EQ(AppConfig::getAppLanFormat().get("F653")->leading, 8);
    // Puts the entry back to no spacing. F653 is in READ_FORMATS, whose test expects that and
    // would fail if it ran after this one, as with shuffled or repeated runs.
    first->leading.reset();
}

}  // namespace
