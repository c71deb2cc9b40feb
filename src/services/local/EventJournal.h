#pragma once

#include <cstddef>
#include <string>

#include "services/sdk/Properties.h"

// Where the local analytics, attribution and social services put what real ones would upload: "analytics.jsonl" in
// the data folder, one JSON object a line. It keeps no state, so it works until the engine has gone.
namespace EventJournal {

// A file that would grow past this loses its older half.
inline constexpr std::size_t kMaxBytes = 1 << 20;

std::string Path();

// An event that cannot be written is dropped.
void Append(const std::string& service, const std::string& event, const Properties& properties);

}  // namespace EventJournal
