#pragma once

#include <set>
#include <string>

#include "data/tables/GameData.h"
#include "engine/content/Node.h"

// The files of content/tables.
struct TableFiles {
    engine::Node chapters;
    engine::Node skills;
    engine::Node enemies;
    engine::Node roles;
    engine::Node items;
    engine::Node goods;
    engine::Node lottery;
};

// Reads the tables, and holds them to everything that the game's code takes for granted. Throws a ContentError.
Vexa::Data::GameData PackTables(const TableFiles& files, const std::set<std::string>& textKeys);
