/*
 * Builds the Chinese and English text style tables, each on the first call of its table() and then
 * kept for the life of the program. Key ranges decide which keys exist, and the style lists supply
 * size and colour, with a plain default for keys that have no style. English looks in its own
 * differences first, then in the Chinese styles, and finally makes near-black and near-white pure.
 * Callers get pointers to the shared entries, so a change made through one is seen by every later
 * reader of that key.
 */
#include "framework/config/format_config.h"

#include <initializer_list>

namespace {

// Both ends are included, so {35, 35} stands for one key.
struct KeyRange {
    int first;
    int last;
};

// The key is the number after "F"; the font is not held here because each table applies its own to
// all numbered keys.
struct Style {
    int key;
    int size;
    uint32_t color;
};

// Styles of the keys that screens read, and of the few others whose values are fixed elsewhere.
constexpr Style CHINESE[] = {
    {1, 48, 0xFFC600},   {2, 18, 0x000001},   {3, 24, 0xFFF8AF},   {4, 24, 0x000001},   {5, 26, 0xFFD800},
    {8, 30, 0x000001},   {10, 20, 0x000001},  {11, 24, 0xFFFABE},  {12, 30, 0xFFFFFE},  {15, 32, 0x6A3906},
    {16, 24, 0xFFEBCF},  {18, 22, 0xFCFF00},  {19, 24, 0xFFEDAF},  {20, 24, 0x00EAFF},  {21, 36, 0xFFF8AF},
    {25, 34, 0xFFFCCB},  {32, 30, 0xFCFF00},  {34, 24, 0xFCFF00},  {35, 24, 0xFFFFFE},  {39, 30, 0xFFEFE2},
    {42, 22, 0xFFFFFE},  {44, 30, 0xFFF8AF},  {48, 22, 0x000001},  {50, 24, 0xFFFC00},  {59, 22, 0xFFF8AF},
    {61, 26, 0x3A322D},  {64, 24, 0xFFF600},  {68, 30, 0xFFF4AE},  {70, 22, 0xFFED9F},  {74, 24, 0x01B4FF},
    {75, 30, 0x00EAFF},  {78, 30, 0xFFE400},  {99, 24, 0xFFE400},  {106, 28, 0x000001}, {108, 22, 0xFFF8D1},
    {113, 18, 0xFFF8AF}, {117, 18, 0xFFFFFE}, {118, 20, 0x564738}, {119, 24, 0x564738}, {120, 20, 0xBA5401},
    {121, 24, 0x670C0C}, {122, 24, 0xFFC000}, {123, 18, 0x8C661B}, {124, 18, 0xBA5401}, {125, 18, 0x2CAA00},
    {126, 18, 0xC70909}, {127, 18, 0x564738}, {128, 24, 0x8C661B}, {129, 24, 0xC70909}, {130, 22, 0xFFFEE6},
    {131, 20, 0x8C661B}, {132, 24, 0xDCCCA2}, {133, 24, 0xFEFFD3}, {134, 20, 0x342B22}, {135, 24, 0x440706},
    {136, 20, 0xDCCCA2}, {137, 24, 0xBA5401}, {138, 24, 0x4870D9}, {139, 22, 0xDCCCA2}, {140, 18, 0xDCCCA2},
    {141, 14, 0x564738}, {142, 20, 0x2CAA00}, {200, 22, 0x682F0C}, {201, 22, 0xBB1212}, {202, 22, 0x342C23},
    {203, 20, 0xBB1212}, {204, 24, 0x682F0C}, {205, 24, 0x342C23}, {206, 18, 0x342C23}, {207, 18, 0xBB1212},
    {208, 20, 0x12860C}, {209, 20, 0x342C23}, {210, 24, 0x111448}, {211, 18, 0xFF932D}, {212, 20, 0xFF932D},
    {213, 20, 0xC1C1C1}, {214, 30, 0xFFFEE6}, {215, 20, 0x4870D9}, {216, 20, 0x682F0C}, {217, 18, 0x4870D9},
    {218, 20, 0xEA00FF}, {219, 18, 0x564637}, {220, 24, 0xFEE1BC}, {609, 24, 0x15B000}, {610, 20, 0x7B119E},
    {611, 26, 0x8C661B}, {612, 20, 0x15B000}, {613, 22, 0xFF1818}, {614, 26, 0x342C23}, {615, 26, 0xFF1818},
    {616, 20, 0xA52903}, {617, 20, 0x564738}, {622, 20, 0xDBCCA1}, {623, 18, 0xFCFF00}, {624, 24, 0x241F1C},
    {627, 24, 0xC4B48A}, {629, 20, 0xC70909}, {630, 20, 0xFF8F3C}, {634, 20, 0xFFE050}, {635, 24, 0xFECB8B},
    {637, 20, 0xBA5401}, {638, 24, 0xA52903}, {639, 20, 0xFFEDAF}, {640, 22, 0xFFEDAF}, {642, 26, 0xFF8F3C},
    {643, 22, 0xFF8F3C}, {644, 24, 0xFFE050}, {647, 24, 0xFF1818}, {651, 26, 0xFFFFFE}, {653, 20, 0xFFFFFE},
    {655, 24, 0xFFF0AE}, {659, 22, 0xFFF4AE}, {660, 26, 0xFCFF00}, {661, 24, 0xFFED9F}, {662, 24, 0xFFF4BB},
    {667, 24, 0xFFF4B4}, {669, 24, 0xFFF600}, {670, 30, 0x18FF28}, {671, 30, 0xFF1818}, {673, 24, 0x85684B},
    {674, 20, 0xFFF0AE}, {675, 18, 0xFFF6DE}, {676, 22, 0x5A5A59}, {677, 18, 0x5A5A59}, {678, 24, 0x342C23},
    {679, 20, 0x342C23}, {680, 24, 0x660D0D}, {681, 24, 0xCACACA}, {682, 24, 0xBB1212}, {683, 20, 0x00D2FF},
    {684, 24, 0x00D2FF}, {685, 24, 0xFF8400}, {686, 20, 0xFF8400},
};

// Where the English table differs from the Chinese one beyond its font and its pure black and white.
constexpr Style ENGLISH_DIFFERENCES[] = {
    {1, 36, 0xFFC600},   {5, 30, 0xFFD800},  {8, 24, 0x000000},  {11, 22, 0xFFFABE},  {12, 24, 0xFFFFFF},
    {15, 24, 0x6A3906},  {20, 22, 0x00EAFF}, {21, 24, 0xFFF8AF}, {25, 24, 0xFFFCCB},  {39, 26, 0xFFEFE2},
    {64, 22, 0xFFF600},  {74, 24, 0x1E0002}, {78, 24, 0xFFE400}, {659, 24, 0xFF8F3C}, {660, 24, 0xFFE050},
    {667, 22, 0xFFF4B4}, {13, 24, 0x000000}, {51, 24, 0xFFFFFF}, {79, 22, 0xFFF8AF},
};

// These ranges alone create the numbered entries: a style whose key lies outside them is never
// read for this table. The gaps matter too, since get returns null for F13, F33 or F658.
constexpr KeyRange CHINESE_KEYS[] = {{1, 12},  {14, 32},  {34, 44},   {46, 50},   {52, 62},   {64, 78},
                                     {80, 97}, {99, 142}, {200, 220}, {609, 657}, {659, 667}, {669, 687}};
// Not a pure subset of the Chinese keys: 13, 51 and 79 exist only here, which is why
// ENGLISH_DIFFERENCES has to carry their full styles.
constexpr KeyRange ENGLISH_KEYS[] = {{1, 30},  {35, 35}, {37, 39}, {41, 41}, {44, 44}, {46, 48},  {51, 51},
                                     {53, 53}, {55, 55}, {64, 64}, {66, 83}, {85, 97}, {659, 667}};

// Keys that no screen reads keep the table's font at a plain size until their style is chosen.
constexpr int UNSET_SIZE = 24;
// In the English table this becomes 0xFFFFFF through pureBlackAndWhite.
constexpr uint32_t UNSET_COLOR = 0xFFFFFE;

std::string key(int n) {
    return "F" + std::to_string(n);
}

// A linear search, so the lists need no sorting (the English one ends with 13, 51, 79). If a key
// stood twice, the first row would win.
const Style* find(const Style* first, const Style* last, int n) {
    for (const Style* s = first; s != last; ++s) {
        if (s->key == n) return s;
    }
    return nullptr;
}

const Style* chinese(int n) {
    return find(std::begin(CHINESE), std::end(CHINESE), n);
}

// Only these two exact values change; a dark colour such as 0x1E0002 passes through as it is.
uint32_t pureBlackAndWhite(uint32_t color) {
    if (color == 0x000001) return 0x000000;
    if (color == 0xFFFFFE) return 0xFFFFFF;
    return color;
}

}  // namespace

TextFormat* FormatTable::get(std::string_view name) {
    // The map is keyed by std::string, hence the copy of the name. The returned pointer stays
    // valid as long as the table, because no entry is added or removed after construction.
    auto it = entries_.find(std::string(name));
    return it == entries_.end() ? nullptr : &it->second;
}

FormatTable& FormatConfig::table() {
    // The lambda runs once, when the static is first initialized; later calls return the same
    // object with any edits made to its entries.
    static FormatTable table([] {
        std::unordered_map<std::string, TextFormat> entries;
        for (KeyRange r : CHINESE_KEYS) {
            for (int n = r.first; n <= r.last; ++n) {
                const Style* s = chinese(n);
                // F1 becomes size 48 in 0xFFC600, while F6 is in range without a style and gets
                // size 24 in 0xFFFFFE. The empty braces leave leading unset.
                entries[key(n)] = {std::string(FONT), s ? s->size : UNSET_SIZE, s ? s->color : UNSET_COLOR, {}};
            }
        }
        // The two entries in the second font lie outside the numbered scheme and exist only in
        // this table.
        entries["FG0"] = {std::string(SECOND_FONT), 30, 0xFFE400, {}};
        entries["FG1"] = {std::string(SECOND_FONT), 34, 0x000001, {}};
        return entries;
    }());
    return table;
}

FormatTable& FormatConfigEN::table() {
    static FormatTable table([] {
        std::unordered_map<std::string, TextFormat> entries;
        for (KeyRange r : ENGLISH_KEYS) {
            for (int n = r.first; n <= r.last; ++n) {
                // The order of the two lookups matters, as most keys in the differences also have
                // a Chinese style. F1 takes 36 from here instead of 48; F2 has no row here and
                // falls back to the Chinese 18.
                const Style* s = find(std::begin(ENGLISH_DIFFERENCES), std::end(ENGLISH_DIFFERENCES), n);
                if (!s) s = chinese(n);
                // The colour is converted after the fallback, so inherited and default colours are
                // covered too: F2 turns from 0x000001 into 0x000000.
                entries[key(n)] = {
                    std::string(FONT), s ? s->size : UNSET_SIZE, pureBlackAndWhite(s ? s->color : UNSET_COLOR), {}};
            }
        }
        return entries;
    }());
    return table;
}
