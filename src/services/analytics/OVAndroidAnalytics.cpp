/*
 * Forwards each analytics operation to one Java object, turning properties into JSON text on the
 * way out and back into a dictionary on the way in. Java() makes that object and the activity on
 * first use, and the other methods reach them through it. Only init is a static call, and only
 * init hands over the activity.
 */
#include "services/analytics/OVAndroidAnalytics.h"

#include "engine/platform/Log.h"
#include "services/analytics/OVAUtils.h"

using OVAUtils::DictionaryToJson;

namespace Orvanta {

void OVAndroidAnalytics::init(const std::string& appId, const std::string& serverURL) {
    JavaObject& java = Java();
    // Java() has to run before this, since it fills _activity; on a first call the pointer would
    // otherwise be null.
    java.CallStatic("init", {_activity.get(), appId, serverURL});
}

void OVAndroidAnalytics::track(const std::string& eventName, Properties properties) {
    // Converted once, so that the log shows the very text Java receives.
    const std::string json = DictionaryToJson(properties);
    engine::Log::Info("OVAndroidAnalytics-track:{} {}", eventName, json);
    Java().Call("track", {eventName, json});
}

void OVAndroidAnalytics::track(const std::string& eventName) {
    Java().Call("track", {eventName});
}

void OVAndroidAnalytics::timeEvent(const std::string& eventName) {
    Java().Call("timeEvent", {eventName});
}

void OVAndroidAnalytics::logout() {
    Java().Call("logout");
}

void OVAndroidAnalytics::identify(const std::string& identifyId) {
    Java().Call("identify", {identifyId});
}

void OVAndroidAnalytics::user_set(Properties properties) {
    Java().Call("user_set", {DictionaryToJson(properties)});
}

void OVAndroidAnalytics::user_setOnce(Properties properties) {
    Java().Call("user_setOnce", {DictionaryToJson(properties)});
}

void OVAndroidAnalytics::user_add(Properties properties) {
    Java().Call("user_add", {DictionaryToJson(properties)});
}

void OVAndroidAnalytics::user_add(const std::string& propertyKey, double propertyValue) {
    // Sent as a key and a plain double rather than JSON; LocalJavaBridge tells the two forms of
    // user_add apart by the number of arguments.
    Java().Call("user_add", {propertyKey, propertyValue});
}

void OVAndroidAnalytics::user_delete() {
    Java().Call("user_delete");
}

void OVAndroidAnalytics::setSuperProperties(const Properties& superProperties) {
    Java().Call("setSuperProperties", {DictionaryToJson(superProperties)});
}

void OVAndroidAnalytics::unsetSuperProperty(const std::string& superPropertyName) {
    Java().Call("unsetSuperProperty", {superPropertyName});
}

void OVAndroidAnalytics::clearSuperProperties() {
    Java().Call("clearSuperProperties");
}

std::optional<Properties> OVAndroidAnalytics::getSuperProperties() {
    // A missing answer is parsed as an empty JSON object.
    return OVAUtils::JsonToDictionary(Java().Call("getSuperProperties").value_or("{}"));
}

std::string OVAndroidAnalytics::getDeviceID() {
    return Java().Call("getDeviceId").value_or("");
}

std::string OVAndroidAnalytics::getDistinctID() {
    return Java().Call("getDistinctId").value_or("");
}

// Leaves both pointers null, so a later call makes new objects through Java().
void OVAndroidAnalytics::Dispose() {
    _instance.reset();
    _activity.reset();
}

JavaObject& OVAndroidAnalytics::Java() {
    if (!_activity) _activity = JavaBridge::Current().CurrentActivity();
    if (!_instance) _instance = JavaBridge::Current().New(kJavaClass);
    return *_instance;
}

}  // namespace Orvanta
