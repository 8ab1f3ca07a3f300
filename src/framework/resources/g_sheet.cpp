/*
 * Keeps loaded sprite sheets in a list keyed by the url in their config. Adding a sheet first
 * removes and disposes the one with the same key, so a lookup, which scans the list, has at most
 * one match.
 */
#include "framework/resources/g_sheet.h"

#include <algorithm>

GSheet::GSheet(Ref<GTexture> sheetTexture, GSheetConfig sheetConfig, bool subSheet, Ref<platform::Bitmap> pixels)
    : texture(std::move(sheetTexture)),
      config(std::move(sheetConfig)),
      isSubSheet(subSheet),
      bitmapData(std::move(pixels)) {}

void GSheet::onDispose() {
    if (texture && !isSubSheet) texture->dispose();
    bitmapData = nullptr;
    texture = nullptr;
    config.reset();
    isSubSheet = false;
    BaseObject::onDispose();
    active = true;
}

GSheetFactory& GSheetFactory::getInstance() {
    static GSheetFactory instance;
    return instance;
}

namespace {
const std::string& keyOf(const Ref<GSheet>& sheet) {
    static const std::string none;
    // Sheets without a config all share one key, so adding a second one disposes the first.
    return sheet->config ? sheet->config->res_url : none;
}
}  // namespace

void GSheetFactory::addGSheet(const Ref<GSheet>& sheet) {
    removeGSheet(keyOf(sheet));
    gsheetAll_Dic.push_back(sheet);
}

void GSheetFactory::removeGSheet(const std::string& url) {
    auto it = std::find_if(gsheetAll_Dic.begin(), gsheetAll_Dic.end(),
                           [&](const Ref<GSheet>& sheet) { return keyOf(sheet) == url; });
    if (it == gsheetAll_Dic.end()) return;
    // Held here and taken off the list before dispose(), which resets the config that keyOf reads
    // the url from.
    Ref<GSheet> sheet = *it;
    gsheetAll_Dic.erase(it);
    sheet->dispose();
}

Ref<GSheet> GSheetFactory::getGSheetByUrl(const std::string& url) const {
    for (const Ref<GSheet>& sheet : gsheetAll_Dic) {
        if (keyOf(sheet) == url) return sheet;
    }
    return nullptr;
}

bool GSheetFactory::isLostTexture(const std::string& url) const {
    Ref<GSheet> sheet = getGSheetByUrl(url);
    return sheet && sheet->texture && sheet->texture->isLost;
}
