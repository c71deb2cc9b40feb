// Reads back what the game has reported to its analytics, attribution and social services.
#pragma once

#include <string>
#include <vector>

struct JournalEntry {
    std::string service;
    std::string event;
    std::string properties;  // as JSON, up to the stamps that every analytics event gets
};

// Oldest first. Throws for a line that is not a whole entry.
std::vector<JournalEntry> ReadJournal(const std::string& dataFolder);

std::vector<std::string> JournalEvents(const std::string& dataFolder, const std::string& service = "analytics");
// The properties of each event of that name.
std::vector<std::string> JournalProperties(const std::string& dataFolder, const std::string& event);
