#pragma once

#include <string_view>

#include "data/archive/PlayerArchiveData.h"

namespace Vexa::Data {

// Reads an archive in the Protocol Buffers form of the oldest versions. Throws for bytes that are not one.
PlayerArchiveData ReadBinaryArchive(std::string_view bytes);

}  // namespace Vexa::Data
