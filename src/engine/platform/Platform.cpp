/*
 * Lists the default content folders, "generated" ahead of "content", and finds the current
 * platform through the running engine.
 */
#include "engine/platform/Platform.h"

#include "engine/Engine.h"
#include "engine/platform/Files.h"

namespace engine {

std::vector<std::string> PlatformInfo::DefaultContentFolders() {
    const std::string folder = files::ProgramFolder();
    return {folder + "/generated", folder + "/content"};
}

Platform& Platform::Current() {
    return Engine::Current().GetPlatform();
}

}  // namespace engine
