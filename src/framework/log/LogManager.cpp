#include "framework/log/LogManager.h"

#include <filesystem>

#include "engine/platform/Platform.h"
#include "framework/log/LogFile.h"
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
    End(false);
    const std::string path = PathUtils::Combine(_outFolderPath, NewGuid() + ".log");
    try {
        std::filesystem::create_directories(_outFolderPath);
        _fileHandle = std::make_shared<LogFile>(path);
        _workThread = std::thread(&LogFile::OnWorkLoop, _fileHandle);
        _hook.emplace([file = _fileHandle](const LogMessage& message) { file->OnLogReceived(message); });
    } catch (const std::exception& error) {
        Log::Warning("LogManager 启动异常:{0}\n{1}", path, error.what());
    }
}

void LogManager::End(bool forceStopThread) {
    _hook.reset();
    const std::shared_ptr<LogFile> file = std::exchange(_fileHandle, nullptr);
    if (!_workThread.joinable()) return;
    try {
        // A worker that is stuck on the disk cannot be killed. It keeps the file, and closes it when it comes free.
        const bool hasEnded = file->Stop(forceStopThread ? std::chrono::milliseconds(0) : kStopThreadTimer);
        hasEnded ? _workThread.join() : _workThread.detach();
    } catch (const std::exception& error) {
        Log::Warning("LogManager 结束异常:{0}", error.what());
    }
}
