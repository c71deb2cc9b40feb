/*
 * Turns events of the bus into lines of JSON: Listen subscribes Write, which converts each
 * argument through ToJson. Listen has to be called again after every launch.
 */
#include "drive/EventTrace.h"

#include <nlohmann/json.hpp>

#include "drive/Failure.h"
#include "framework/App.h"
#include "framework/events/EventManager.h"

using namespace engine;

namespace drive {
namespace {

using Json = nlohmann::ordered_json;

// std::visit picks the overload: an empty argument becomes null, a vector an array such as [1.0,
// 2.0], and the rest their plain JSON value.
struct ToJson {
    Json operator()(std::monostate) const { return nullptr; }
    Json operator()(Vec2 vector) const { return {vector.x, vector.y}; }
    Json operator()(Vec3 vector) const { return {vector.x, vector.y, vector.z}; }
    Json operator()(const auto& value) const { return value; }
};

}  // namespace

EventTrace::EventTrace(const std::string& path) : _file(path) {
    if (!_file) throw Failure("cannot write {}", path);
}

void EventTrace::Listen() {
    Vexa::App::Event().onRaised.Add(this, &EventTrace::Write);
}

void EventTrace::Write(std::string_view name, const std::vector<Vexa::EventValue>& arguments) {
    Json values = Json::array();
    for (const Vexa::EventValue& argument : arguments) values.push_back(std::visit(ToJson(), argument));
    // std::endl flushes, so the lines written so far survive a crash.
    _file << Json{{"frame", Time::Frame()}, {"time", Time::RealNow()}, {"name", name}, {"args", values}} << std::endl;
}

}  // namespace drive
