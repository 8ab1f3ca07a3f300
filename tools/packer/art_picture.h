#pragma once
// One art row drawn at its own size, without the drawing library's headers: for tests that look at a style.
#include "packer/art_list.h"
#include "platform/bitmap.h"

namespace pack {

platform::Bitmap drawArtPicture(const ArtRow& row);

}  // namespace pack
