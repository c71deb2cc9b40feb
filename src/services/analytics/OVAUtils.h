// Properties as the text of a JSON object, in their order.
#pragma once

#include <string>

#include "services/sdk/Properties.h"

namespace OVAUtils {

std::string DictionaryToJson(const Properties& dict);

// A nested array or object becomes its text. Throws for anything but a JSON object.
Properties JsonToDictionary(const std::string& json);

// In double quotes, with what JSON requires escaped. Bytes that are not UTF-8 are replaced.
std::string Quote(const std::string& text);

}  // namespace OVAUtils
