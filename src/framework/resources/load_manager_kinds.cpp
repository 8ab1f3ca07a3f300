// What each file kind becomes, how it is found in the cache, when it must be read again after a lost context, and
// how it is released.
#include "framework/resources/g_atlass.h"
#include "framework/resources/g_bone_part_atlas_manager.h"
#include "framework/resources/g_sheet.h"
#include "framework/resources/load_manager.h"
#include "framework/resources/resource_container.h"
#include "framework/resources/skeleton_extend_factory.h"
#include "framework/widgets/g_bitmap_textfield_config.h"
#include "framework/widgets/g_texture.h"

namespace {

// Both picture kinds share one set of rules for lookup, loss and release; only these two kinds can
// sit in the cache either as a GTexture or as bare pixels.
bool isPicture(const std::string& kind) {
    return kind == LoadFile::FILE_JPG || kind == LoadFile::FILE_PNG;
}

bool isAtlas(const std::string& kind) {
    return kind == LoadFile::FILE_ATLAS_PNG_JPG || kind == LoadFile::FILE_ATLAS_PNG_JPG_UBYTES;
}

// Gives null unless the variant holds exactly a Ref<T>, so an empty value and a value of another
// kind look alike to the callers, which only test the pointer.
template <class T>
Ref<T> as(const LoadResult& value) {
    const Ref<T>* typed = std::get_if<Ref<T>>(&value);
    return typed ? *typed : nullptr;
}

// The pixels are moved, not copied, into a shared bitmap, so that a cache entry, a texture and an
// answer can all hold the same one.
std::optional<Ref<platform::Bitmap>> decoded(const std::vector<uint8_t>& bytes) {
    std::optional<platform::Bitmap> bitmap = platform::decodeImage(bytes);
    if (!bitmap) return std::nullopt;
    return std::make_shared<platform::Bitmap>(std::move(*bitmap));
}

}  // namespace

// With no slot filled in, the context counts as present.
bool LoadManager::checkContext() const {
    return !slots.contextAvailable || slots.contextAvailable();
}

// Answers the request from the cache by filling request.data; false means the file has to be read.
// It can also change the cache on the way: a pixels-only entry is turned into a texture, or
// released when a new read has to replace it. The data is cleared first so that results of an
// earlier pass do not pile up.
bool LoadManager::findAlreadyLoad(LoadFile& request) {
    request.data.clear();
    // A request with a parent is looked up by the atlas's url alone; its own url plays no part,
    // and its name plus file type select the piece.
    if (!request.parentUrl.empty()) {
        auto parent = loadFileInfo.find(request.parentUrl);
        if (parent == loadFileInfo.end()) return false;
        if (Ref<GAtlass> atlas = as<GAtlass>(parent->second)) {
            if (Ref<GTexture> sub = atlas->getSubTextureByName(request.name + request.fileType)) {
                request.data.push_back(sub);
            }
        }
        // A cached parent settles the request even when it has no piece of that name: the data
        // stays empty and the atlas is not read a second time for it.
        return true;
    }
    auto it = loadFileInfo.find(request.url);
    if (it == loadFileInfo.end()) return false;
    if (isPicture(request.fileType)) {
        Ref<platform::Bitmap> bitmap = as<platform::Bitmap>(it->second);
        Ref<GTexture> texture = as<GTexture>(it->second);
        // Bare pixels cannot serve a request that insists on a texture. The entry is released and
        // reported as a miss, and makePicture() then builds the texture; the iterator must not be
        // used after the release.
        if (request.forceBGenerateGTexture && bitmap) {
            disposeByUrl(request.url);
            return false;
        }
        if (request.isForceBitmapData) {
            if (texture) {
                // A texture that kept no pixels is a miss although it is cached. The new read lets
                // makePicture() attach pixels to that same texture, unless the request also forces
                // a texture.
                if (!texture->getBitmapData()) return false;
                request.data.push_back(request.forceBGenerateGTexture ? LoadResult(texture)
                                                                      : LoadResult(texture->getBitmapData()));
                return true;
            }
            if (bitmap) {
                request.data.push_back(bitmap);
                return true;
            }
        }
        // A plain request meets pixels loaded earlier: the texture is made from them without
        // reading the file and takes over the entry. It keeps the bitmap, so a later request for
        // pixels is still answered from the cache.
        if (bitmap && !request.forceBGenerateGTexture) {
            Ref<GTexture> made = GTexture::fromGTextrueByBitmapData(*bitmap);
            made->setBitmapData(bitmap);
            made->url = request.url;
            it->second = made;
            request.data.push_back(made);
            return true;
        }
    }
    request.data.push_back(it->second);
    return true;
}

// There are three outcomes: an empty optional for bytes that are no picture, a default Made
// (nothing cached, no result) when the graphics context is gone, and a filled Made. With
// isForceBitmapData alone the answer is the bitmap; with forceBGenerateGTexture as well it is a
// texture that carries its bitmap.
std::optional<LoadManager::Made> LoadManager::makePicture(const LoadFile& request, const std::vector<uint8_t>& bytes) {
    std::optional<std::vector<uint8_t>> picture = readPicture(bytes);
    if (!picture) return std::nullopt;
    std::optional<Ref<platform::Bitmap>> bitmap = decoded(*picture);
    if (!bitmap) return std::nullopt;
    if (request.isForceBitmapData && !request.forceBGenerateGTexture) {
        // Pixels only; a texture already cached under the url keeps the new pixels and stays the entry.
        if (Ref<GTexture> cached = as<GTexture>(getObjectByUrl(curUrl))) {
            cached->setBitmapData(*bitmap);
            return Made{.cache = true, .value = cached, .result = *bitmap};
        }
        return Made{.cache = true, .value = *bitmap, .result = *bitmap};
    }
    // Tested only here because the pixels-only path above creates no texture and can succeed
    // without a context.
    if (!checkContext()) return Made{};
    Ref<GTexture> texture = GTexture::fromGTextrueByBitmapData(**bitmap);
    if (request.isForceBitmapData) texture->setBitmapData(*bitmap);
    texture->url = request.url;
    return Made{.cache = true, .value = texture, .result = texture};
}

// The whole atlas goes into the cache, while the result is at most the one piece the request names
// through its parent. Without a parent, or with a name the atlas lacks, the result stays empty.
std::optional<LoadManager::Made> LoadManager::makeAtlas(const LoadFile& request, const std::vector<uint8_t>& bytes,
                                                        bool large) {
    std::optional<AtlasFile> file = readAtlas(bytes, large);
    if (!file) return std::nullopt;
    std::optional<Ref<platform::Bitmap>> bitmap = decoded(file->picture);
    // The frames are checked against the decoded size before any texture exists, so a single frame
    // outside the picture rejects the whole file.
    if (!bitmap || !framesInside(file->frames, (*bitmap)->width, (*bitmap)->height)) return std::nullopt;
    if (!checkContext()) return Made{};
    Ref<GAtlass> atlas = makeRef<GAtlass>();
    atlas->mainTexture = GTexture::fromGTextrueByBitmapData(**bitmap);
    for (const AtlasFrame& frame : file->frames) {
        display::Rect rect{double(frame.x), double(frame.y), double(frame.w), double(frame.h)};
        // Each piece is cut from the one main texture, and the pieces keep the order of the file's
        // frame list.
        Ref<GTexture> sub = GTexture::fromGTextrueByGTexture(atlas->mainTexture, rect);
        sub->name = frame.filename;
        if (request.isForceBitmapData) sub->frame = rect;
        atlas->subTextures.push_back(sub);
    }
    // The shared UI library cuts its pieces from the whole picture, which the first sub-texture keeps.
    if (request.isForceBitmapData && !atlas->subTextures.empty()) atlas->subTextures.front()->setBitmapData(*bitmap);
    LoadResult result;
    if (!request.parentUrl.empty()) {
        if (Ref<GTexture> sub = atlas->getSubTextureByName(request.name + request.fileType)) result = sub;
    }
    return Made{.cache = true, .value = atlas, .result = result};
}

// The sheet itself is handed to GSheetFactory; the cache entry and the answer are only the url.
// That is why isNeedRestore() and releaseValue() go to the factory with the url for this kind.
std::optional<LoadManager::Made> LoadManager::makeSheet(const std::vector<uint8_t>& bytes) {
    std::optional<SheetFile> file = readSpriteSheet(bytes);
    if (!file) return std::nullopt;
    std::optional<Ref<platform::Bitmap>> bitmap = decoded(file->picture);
    // Texture coordinates are the frames divided by the stated size, so it must be the picture's.
    if (!bitmap || file->description.w != (*bitmap)->width || file->description.h != (*bitmap)->height)
        return std::nullopt;
    if (!checkContext()) return Made{};
    GSheetConfig config{.description = std::move(file->description), .bitmapFrameIndex = {}, .res_url = curUrl};
    // The loop variable is a reference, so the doubled index lands both in the description and in
    // bitmapFrameIndex: 1, 2, 5 become 2, 4, 10. readSheetDescription() caps an index at 1 << 29,
    // which keeps the doubled value within int32_t.
    for (SheetFrame& frame : config.description.f) {
        frame.i *= 2;
        config.bitmapFrameIndex.push_back(frame.i);
    }
    Ref<GTexture> texture = GTexture::fromGTextrueByBitmapData(**bitmap);
    GSheetFactory::getInstance().addGSheet(makeRef<GSheet>(texture, std::move(config), false, nullptr));
    return Made{.cache = true, .value = curUrl, .result = curUrl};
}

std::optional<LoadManager::Made> LoadManager::makeGlyphTable(const std::vector<uint8_t>& bytes) {
    std::optional<GlyphTableFile> file = readGlyphTable(bytes);
    if (!file) return std::nullopt;
    std::optional<Ref<platform::Bitmap>> bitmap = decoded(file->picture);
    if (!bitmap) return std::nullopt;
    // Only the right and bottom edges need a test, since readGlyphs() has refused negative and
    // non-finite numbers. Touching the edge is allowed: x 60 with w 4 fits a picture 64 wide.
    for (const GlyphRecord& glyph : file->glyphs)
        if (glyph.x + glyph.w > (*bitmap)->width || glyph.y + glyph.h > (*bitmap)->height) return std::nullopt;
    if (!checkContext()) return Made{};
    Ref<GBitmapTextfieldConfig> record = makeRef<GBitmapTextfieldConfig>();
    record->config = std::move(file->glyphs);
    record->mainTexture = GTexture::fromGTextrueByBitmapData(**bitmap);
    return Made{.cache = true, .value = record, .result = record};
}

// True means the decoding was started and its callback will finish the request and move the queue
// on; false means nothing was started and the caller still has to deal with the request.
bool LoadManager::startSkeleton(const std::vector<uint8_t>& bytes) {
    std::optional<SkeletonFile> file = readSkeletonFile(bytes);
    if (!file) return false;
    factory->addAnimationConfig(getFileName(curUrl), file->config);
    // The serial and the location are captured by value because curUrl and serial_ may belong to
    // another load by the time the callback runs.
    const uint64_t serial = serial_;
    const std::string location = locationOf(curUrl);
    factory->decodeSkeletonData(file->skeletonData, [this, serial, location](bool decoded) {
        // A callback that comes after its load was given up must not answer the current target or
        // start another file, so it leaves before either.
        if (serial != serial_ || !target) return;
        if (decoded) {
            finish(Made{.cache = true, .value = factory, .result = factory});
        } else {
            fail(IO_ERROR_TEXT + location);
        }
        loadNext();
    });
    return true;
}

// Only entries that hold a texture can need a new read. Bare pixels, skeletons, texts and urls not
// in the cache give false.
bool LoadManager::isNeedRestore(const std::string& url) const {
    auto it = loadFileInfo.find(url);
    if (it == loadFileInfo.end()) return false;
    const std::string kind = getFileType(url);
    if (isPicture(kind)) {
        Ref<GTexture> texture = as<GTexture>(it->second);
        return texture && texture->isLost;
    }
    if (isAtlas(kind)) {
        Ref<GAtlass> atlas = as<GAtlass>(it->second);
        return atlas && atlas->mainTexture && atlas->mainTexture->isLost;
    }
    if (kind == LoadFile::FILE_CCONFIG) return GSheetFactory::getInstance().isLostTexture(url);
    if (kind == LoadFile::FILE_TBM) {
        Ref<GBitmapTextfieldConfig> record = as<GBitmapTextfieldConfig>(it->second);
        return record && record->mainTexture && record->mainTexture->isLost;
    }
    return false;
}

// Frees what the value owns beyond the map entry and does not touch loadFileInfo itself. The kind
// comes from the url; sheets and skeletons are released by url or file name, and the value is not
// looked at.
void LoadManager::releaseValue(const std::string& url, const LoadResult& value) {
    const std::string kind = getFileType(url);
    if (isPicture(kind)) {
        if (Ref<GTexture> texture = as<GTexture>(value)) texture->dispose();
    } else if (isAtlas(kind)) {
        if (Ref<GAtlass> atlas = as<GAtlass>(value)) atlas->dispose();
    } else if (kind == LoadFile::FILE_CCONFIG) {
        GSheetFactory::getInstance().removeGSheet(url);
    } else if (kind == LoadFile::FILE_FCA) {
        // The key is the same getFileName() form under which startSkeleton() registered the
        // animation config.
        GBonePartAtlasManager::getInstance().removeContentAndAtlasByName(getFileName(url));
    } else if (kind == LoadFile::FILE_TBM) {
        if (Ref<GBitmapTextfieldConfig> record = as<GBitmapTextfieldConfig>(value)) record->dispose();
    }
    // Texts, and a pixel image alone, hold nothing but memory, which goes with the entry.
}
