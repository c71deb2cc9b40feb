#pragma once

#include <vector>

#include "data/language/languageData.h"
#include "engine/content/Node.h"

// Joins the files of content/language into one table. Each row is a key and its ten texts:
//
//     Key: en | zh-Hans | zh-Hant | ja | ko | fr | de | es | pt | ru
//
// Throws a ContentError for a key that is there twice, and for a row with a text missing or empty.
std::vector<languageData> PackLanguages(const std::vector<engine::Node>& files);
