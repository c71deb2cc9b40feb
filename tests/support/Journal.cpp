/*
 * Turns each line of analytics.jsonl into an entry. An entry's properties are JSON text inside the
 * line's JSON, so they are parsed again, cut at the stamps and written out anew. The two filters
 * read the whole file on each call and keep its order.
 */
#include "support/Journal.h"

#include <fstream>
#include <stdexcept>

#include "services/analytics/OVAUtils.h"

namespace {

std::string Member(const Properties& line, std::string_view key) {
    const Properties::Value* value = line.Find(key);
    if (!value) throw std::runtime_error("a journal line lacks " + std::string(key));
    return std::get<std::string>(*value);
}

std::string WithoutStamps(const std::string& json) {
    Properties own;
    for (const auto& [key, value] : OVAUtils::JsonToDictionary(json)) {
        // Stops rather than skips: this key and whatever follows it are dropped. Properties level,
        // event_time_utc, id come out as level alone.
        if (key == "event_time_utc") break;
        own.Add(key, value);
    }
    return OVAUtils::DictionaryToJson(own);
}

}  // namespace

std::vector<JournalEntry> ReadJournal(const std::string& dataFolder) {
    std::vector<JournalEntry> entries;
    // A missing file reads as no lines, so the result is empty and nothing is thrown.
    std::ifstream file(dataFolder + "/analytics.jsonl");
    for (std::string text; std::getline(file, text);) {
        const Properties line = OVAUtils::JsonToDictionary(text);
        entries.push_back({Member(line, "service"), Member(line, "event"), WithoutStamps(Member(line, "properties"))});
    }
    return entries;
}

std::vector<std::string> JournalEvents(const std::string& dataFolder, const std::string& service) {
    std::vector<std::string> events;
    for (const JournalEntry& entry : ReadJournal(dataFolder)) {
        if (entry.service == service) events.push_back(entry.event);
    }
    return events;
}

std::vector<std::string> JournalProperties(const std::string& dataFolder, const std::string& event) {
    std::vector<std::string> properties;
    for (const JournalEntry& entry : ReadJournal(dataFolder)) {
        if (entry.event == event) properties.push_back(entry.properties);
    }
    return properties;
}
