/*
 * Puts a request's fields back to their start values on release, so that the next user of the
 * pooled object inherits nothing.
 */
#include "framework/resources/load_file.h"

void LoadFile::onDispose() {
    url.clear();
    parentUrl.clear();
    fileType.clear();
    name.clear();
    data.clear();  // keeps its capacity for the next use
    loadCompHandler = nullptr;
    isForceBitmapData = false;
    forceBGenerateGTexture = false;
    groupID.clear();
    id = -1;
    failed = false;
    BaseObject::onDispose();
    active = true;
}
