/*
 * Works out directions, angles and distances between points, converts angle units, finds a value's
 * place in a sorted list, draws random integers and breaks text into lines.
 */
#include <numbers>

#include "framework/widgets/util.h"
#include "platform/clock.h"

int Util::getDirect(int32_t a, int32_t b) {
    if (a == b) return DEFAULT;
    return a < b ? R : L;
}

double Util::getDirectAngle(double x1, double y1, double x2, double y2) {
    return std::atan2(y2 - y1, x2 - x1);
}

// Gives degrees. The differences are taken in double, because subtracting two far-apart int32
// values could overflow.
int32_t Util::getDirectAngle2(int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
    const double radians = std::atan2(double(y2) - y1, double(x2) - x1);
    return toInt32(radians * 180 / std::numbers::pi);
}

double Util::getDirectToPoint(double x1, double y1, double x2, double y2) {
    return std::sqrt(getDirectToPointNoSq(x1, y1, x2, y2));
}

// The squared distance, enough for comparing distances without a root: (0,0) to (3,4) gives 25,
// where getDirectToPoint gives 5.
double Util::getDirectToPointNoSq(double x1, double y1, double x2, double y2) {
    const double dx = x2 - x1;
    const double dy = y2 - y1;
    return dx * dx + dy * dy;
}

// Takes degrees and returns radians: 180 becomes pi.
double Util::getDegreesByRadians(double degrees) {
    return degrees * std::numbers::pi / 180;
}

// Takes radians and returns degrees: pi becomes 180.
double Util::getRadiansByDegrees(double radians) {
    return radians * 180 / std::numbers::pi;
}

// Needs an ascending list and returns the index of the last entry not above the value. With 10,
// 20, 30 the value 25 gives 1 and 35 gives 2. A value below the first entry gives 0, and so does
// an empty list, so check for emptiness before indexing.
int Util::getNearValueInVec(const std::vector<int32_t>& list, int32_t value) {
    if (list.empty()) return 0;
    if (value > list.back()) return static_cast<int>(list.size()) - 1;
    for (size_t i = 0; i < list.size(); ++i) {
        if (list[i] == value) return static_cast<int>(i);
        if (i + 1 < list.size() && list[i] < value && value < list[i + 1]) return static_cast<int>(i);
    }
    return 0;
}

int32_t Util::getRandomValue(int32_t n) {
    return toInt32(platform::randomSource().unit() * n);
}

// Each '$' becomes a line break and one more break ends the text: "a$b" gives two ended lines, and
// an empty text gives a single break.
std::string Util::parseStr(const std::string& text) {
    std::string out;
    size_t start = 0;
    while (true) {
        const size_t cut = text.find('$', start);
        out.append(text, start, cut == std::string::npos ? std::string::npos : cut - start);
        out += '\n';
        if (cut == std::string::npos) break;
        start = cut + 1;
    }
    return out;
}
