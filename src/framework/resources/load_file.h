#pragma once
// LoadFile: one pooled load request and its answer. The loader fills `fileType` and `name`, puts the result in
// `data[0]` (nothing when the answer carries no result) and calls `loadCompHandler` once.
#include <cstdint>
#include <functional>
#include <string>
#include <variant>
#include <vector>

#include "platform/bitmap.h"
#include "platform/lifetime.h"

class GTexture;
class GAtlass;
class SkeletonExtendFactory;
class GBitmapTextfieldConfig;

// What a file becomes. The objects belong to the loader's cache: holders keep references and release them by url.
// A text is the file's text, or the url of a ".cconfig" sheet. monostate marks the slot of a request that failed.
using LoadResult = std::variant<std::monostate, Ref<GTexture>, Ref<GAtlass>, Ref<platform::Bitmap>, std::string,
                                Ref<SkeletonExtendFactory>, Ref<GBitmapTextfieldConfig>>;

class LoadFile;
using LoadHandler = std::function<void(const Ref<LoadFile>&)>;

class LoadFile : public BaseObject {
  public:
    static inline const std::string FILE_JPG = ".jpg";
    static inline const std::string FILE_PNG = ".png";
    static inline const std::string FILE_ATLAS_PNG_JPG = ".apj";
    static inline const std::string FILE_ATLAS_PNG_JPG_UBYTES = ".aupj";
    static inline const std::string FILE_TXT = ".txt";
    static inline const std::string FILE_TXB = ".txb";
    static inline const std::string FILE_FCA = ".fca";
    static inline const std::string FILE_CCONFIG = ".cconfig";
    static inline const std::string FILE_TBM = ".tbm";

    std::string url;
    std::string parentUrl;
    std::string fileType;
    std::string name;
    std::vector<LoadResult> data;
    LoadHandler loadCompHandler;
    bool isForceBitmapData = false;
    bool forceBGenerateGTexture = false;
    std::string groupID;
    int32_t id = -1;
    // Set by the loader when it could not serve the request (unreadable file, empty url, unknown kind); the
    // answer then carries no result.
    bool failed = false;
    bool active = true;

    // Result i when it holds a T, else null.
    template <class T>
    Ref<T> result(size_t i = 0) const {
        if (i >= data.size()) return nullptr;
        const Ref<T>* value = std::get_if<Ref<T>>(&data[i]);
        return value ? *value : nullptr;
    }
    // Text result i, else null.
    const std::string* text(size_t i = 0) const {
        return i < data.size() ? std::get_if<std::string>(&data[i]) : nullptr;
    }
    bool hasResult() const { return !data.empty() && !std::holds_alternative<std::monostate>(data[0]); }

    // A handler bound to one use of its owner. An answer that arrives after the owner was disposed (and maybe taken
    // again from the pool) goes nowhere, and the request is still given back.
    template <class T, class F>
    static LoadHandler boundTo(const Handle<T>& owner, F fn) {
        return [owner, fn = std::move(fn)](const Ref<LoadFile>& request) {
            if (Ref<T> holder = owner.lock()) {
                fn(*holder, request);
            } else {
                request->dispose();
            }
        };
    }

  protected:
    void onDispose() override;
};
