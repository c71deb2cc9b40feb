/*
 * Gives each start a log file under a fresh GUID name and keeps the writer that fills it, if one
 * could be made.
 */
#include "framework/log/LogManager.h"

#include <filesystem>

#include "engine/platform/Platform.h"
#include "framework/tools/Guid.h"
#include "framework/tools/PathUtils.h"

using namespace engine;
using namespace Vexa::Tool;

namespace {

constexpr std::chrono::milliseconds kStopThreadTimer{100};

}  // namespace

void LogManager::OnCreate() {
    _outFolderPath = PathUtils::Left(Platform::Current().Info().cacheFolder + "/Log");
    Log::Info("LogManager 输出目录:{0}", _outFolderPath);
    Begin();
}

void LogManager::Begin() {
    // A second Begin finishes with the earlier writer first.
    End(false);
    const std::string path = PathUtils::Combine(_outFolderPath, NewGuid() + ".log");
    try {
        std::filesystem::create_directories(_outFolderPath);
        // If this throws, _writer stays empty, which End allows for.
        _writer.emplace(path);
    } catch (const std::exception& error) {
        Log::Warning("LogManager 启动异常:{0}\n{1}", path, error.what());
    }
}

void LogManager::End(bool forceStopThread) {
    // Must come before the reset, which destroys the writer; a forced end goes straight there.
    if (_writer && !forceStopThread) _writer->Stop(kStopThreadTimer);
    _writer.reset();
}
