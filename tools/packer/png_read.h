#pragma once
// Reads back the packer's own PNG pictures (straight RGBA), for checks.
#include <optional>
#include <span>

#include "platform/bitmap.h"

namespace pack {

std::optional<platform::Bitmap> decodePng(std::span<const uint8_t> bytes);

}  // namespace pack
