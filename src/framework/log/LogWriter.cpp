#include "framework/log/LogWriter.h"

#include "framework/log/LogFile.h"

using namespace engine;

LogWriter::LogWriter(const std::string& path)
    : _fileHandle(std::make_shared<LogFile>(path)),
      _hook(std::in_place, [file = _fileHandle](const LogMessage& message) { file->OnLogReceived(message); }),
      _workThread(&LogFile::OnWorkLoop, _fileHandle) {}

void LogWriter::Stop(std::chrono::milliseconds patience) {
    _hook.reset();
    if (!_workThread.joinable()) return;
    try {
        // A worker that is stuck on the disk cannot be killed. It keeps the file, and closes it when it comes free.
        _fileHandle->Stop(patience) ? _workThread.join() : _workThread.detach();
    } catch (const std::exception& error) {
        Log::Warning("LogManager 结束异常:{0}", error.what());
    }
}
