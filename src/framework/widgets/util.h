#pragma once
// Util: the static helpers every screen uses. Never instantiated.
//   util_maths.cpp    directions, angles, distances, random values, server line breaks, shared scratch values
//   util_format.cpp   time texts, the dialog shortcuts and the loading shortcuts
//   util_display.cpp  giving back objects, text makers, stretched panels, rows of images, digit strips, tints
#include <cmath>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "display/geometry.h"
#include "framework/resources/load_file.h"
#include "platform/lifetime.h"
#include "platform/numbers.h"

class LoadFilesGroup;
class TopUI;
struct CommonPopBoard;
class GBitmap;
class GSprite;
class GTexture;
class GTextField;
class GBitmapTextField;
struct TextFormat;
namespace display {
class Container;
class Node;
class TextField;
}  // namespace display
namespace platform {
struct Bitmap;
}

class Util {
  public:
    Util() = delete;

    // Directions.
    static constexpr int L = 0;
    static constexpr int R = 1;
    static constexpr int DEFAULT = -1;

    // Side of an item icon in points.
    static constexpr int ICON_W = 87;

    // Shared scratch values: fill one and use it within the same call, never across a call to other code.
    static inline display::Rect tempRect;
    static inline display::Point tempPoint;
    static inline std::vector<int32_t> tempInts;
    static inline double p0 = 0, p1 = 0, p2 = 0, p3 = 0;
    static inline display::Point tempP0, tempP1, tempP2, tempP3;

    // ---- giving back objects (util_display.cpp); the caller clears its own field afterwards
    template <class T>
    static void disposeObject(const Ref<T>& obj) {
        if (obj) obj->dispose();
    }
    static void disposeObject(BaseObject* obj) {
        if (obj) obj->dispose();
    }
    // Last slot to first, skipping empty ones; the list ends empty.
    template <class T>
    static void disposeVec(std::vector<Ref<T>>& list) {
        for (size_t i = list.size(); i-- > 0;) {
            disposeObject(list[i]);
            list[i] = nullptr;
        }
        list.clear();
    }
    // The image together with its texture.
    static void disposeGBitmap(GBitmap* image);
    static void disposeGBitmapVector(std::vector<Ref<GBitmap>>* list);
    // The images only: their textures stay.
    static void disposeVectorVector(std::vector<std::vector<Ref<GBitmap>>>* lists);
    // These two are kept though nothing calls them: the shared helpers offer them.
    static void disposeVectorVectorGBitmapTextField(std::vector<std::vector<Ref<GBitmapTextField>>>* lists);
    static void disposeGenerateGTextureBitmapData(platform::Bitmap* bitmap);
    static void removeEventListener(display::Node* dispatcher, uint64_t listener);

    // ---- text makers
    // Format records are shared: the leading of 8 written here is seen by every later user of the record.
    static Ref<GTextField> getGTextField(int32_t x, int32_t y, int32_t w, int32_t h, TextFormat* format,
                                         display::Container* parent = nullptr, const std::string& align = "left");
    static constexpr int SIMPLE_LINE = 1, MORE_LINE = 2;
    static Ref<GBitmapTextField> getGBitmapTextField(double x, double y, const TextFormat* format,
                                                     const Ref<display::Container>& parent, int kind = SIMPLE_LINE,
                                                     double width = 0, double lineGap = 2);
    // An input field of the native layer above the scene.
    static Ref<display::TextField> getTextField(double x, double y, double w, double h, const TextFormat* format,
                                                display::Container* parent = nullptr, bool embedFonts = true);

    // ---- stretched panels: new textures that the caller owns
    static Ref<GTexture> getTopBG(int w, int h);
    static Ref<GTexture> getActionTopBG(int w, int h);
    static Ref<GTexture> getActionWhiteTopBG(int w, int h);
    static Ref<GTexture> getTopBG1(int w, int h);
    static Ref<GTexture> getTopBG2(int w, int h);
    static Ref<GTexture> getTopBG3(int w, int h);
    static Ref<GTexture> getTopBG4(int w, int h);
    static Ref<GTexture> getGPanlBG(int w, int h);
    static Ref<GTexture> getGuideFrameBG(int w, int h);
    static Ref<GTexture> getProgressBarBG(int w);
    static Ref<GTexture> getChatBG(int w, int h);  // kept: the shared helpers offer it
    // Shared textures of the library: never disposed by callers. The first is kept: the shared helpers offer it.
    static Ref<GTexture> getItemIconBG();
    static Ref<GTexture> getItemCountBG();

    // ---- rows of images, filled into the caller's list from index 0
    static void getLineStarByGTexture(int n, std::vector<Ref<GBitmap>>& list, double x, double y,
                                      display::Container* parent, const Ref<GTexture>& texture, double gap = 4);
    static void getRowStarByGTexture(int n, std::vector<Ref<GBitmap>>& list, double x, double y,
                                     display::Container* parent, const Ref<GTexture>& texture);
    // At most five stars: above five, the first n - 5 are of A.
    static void getLineStarGTexture(int n, std::vector<Ref<GBitmap>>& list, double x, double y,
                                    display::Container* parent, const Ref<GTexture>& a, const Ref<GTexture>& b);
    // A text drawn with the cells of a strip: digits, then "/" 10 (and "元"), ":" 11, "%" 12, "-" 13; others 0.
    static Ref<display::Container> getImgNumbers(const Ref<GTexture>& strip, int cellWidth, const std::string& text,
                                                 const Ref<display::Container>& container,
                                                 std::vector<Ref<GBitmap>>& list, double scale = 1);

    // ---- tints and mirroring
    static void setBlank(GBitmap* image, bool on = true);
    static void setGBColor(GBitmap* image, uint32_t color);
    static void mirror(display::Node* node, bool horizontal);
    static void mirrorBack(display::Node* node, bool horizontal);
    static void setPartFightBG(GBitmap* image);

    // ---- maths, random, text (util_maths.cpp)
    static int getDirect(int32_t a, int32_t b);
    static double getDirectAngle(double x1, double y1, double x2, double y2);
    static int32_t getDirectAngle2(int32_t x1, int32_t y1, int32_t x2, int32_t y2);
    static double getDirectToPoint(double x1, double y1, double x2, double y2);
    static double getDirectToPointNoSq(double x1, double y1, double x2, double y2);
    // The names are crossed on purpose: this one turns degrees into radians.
    static double getDegreesByRadians(double degrees);
    // ... and this one radians into degrees.
    static double getRadiansByDegrees(double radians);
    static int getNearValueInVec(const std::vector<int32_t>& list, int32_t value);

    static int32_t getRandomValue(int32_t n);
    template <class P>
    static void getRandPointInRect(int32_t x, int32_t y, int32_t w, int32_t h, P& point) {
        point.x = x + getRandomValue(w);
        point.y = y + getRandomValue(h);
    }
    template <class T>
    static void randVect(std::vector<T>& list) {
        int32_t k = static_cast<int32_t>(list.size());
        const size_t n = list.size();
        for (size_t i = 0; i < n; ++i) {
            const int32_t j = getRandomValue(k);
            T moved = std::move(list[j]);
            list.erase(list.begin() + j);
            list.push_back(std::move(moved));
            --k;
        }
    }

    // "$" is the line break of server and table texts: every piece is followed by "\n".
    static std::string parseStr(const std::string& text);
    static void print(const std::string&) {}

    // ---- time texts (util_format.cpp); arguments are whole seconds, 0 or more
    static std::string formatDate(int64_t seconds);   // HH:MM:SS, hours not wrapped
    static std::string formatDate3(int64_t seconds);  // MM:SS, whole hours dropped
    static std::string formatDate4(int64_t seconds);  // D天HH:MM:SS
    static std::string getDate();                     // local y m d h m s, no separators, no padding
    static std::string getDateByFormat();             // local "YYYY-MM-DD HH:MM:SS"
    static std::string getDateByFormatScecond();      // seconds since 1970 UTC
    static double getMiliSeconde();                   // milliseconds since 1970 UTC

    // ---- dialog shortcuts (util_format.cpp): the common dialog board, unless one with the same id (not -1) is open
    static Ref<TopUI> showCommonPopBoard0(CommonPopBoard args);  // layout TYPE1
    static Ref<TopUI> showCommonPopBoard2(CommonPopBoard args);  // layout TYPE3

    // ---- loading shortcuts (util_format.cpp)
    // The handler receives the request with its result and disposes it. A cached file answers before this returns.
    static void loadOneResource(const std::string& url, LoadHandler handler, int32_t id = -1,
                                const std::string& parentUrl = "", bool isForceBitmapData = false,
                                bool forceBGenerateGTexture = false);
    // A started group over the urls; the caller keeps it and disposes it when it closes.
    static Ref<LoadFilesGroup> loadMoreResource(LoadHandler handler, const std::vector<std::string>& urls);
};
