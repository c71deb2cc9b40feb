// The records that have a JSON form. They are compiled here once, to keep the JSON library out of everything else.
#include "data/archive/ArchiveMembers.h"
#include "data/format/Json.h"
#include "data/language/languageData.h"
#include "data/statistics/StatisticsMembers.h"
#include "data/tables/TableMembers.h"

using namespace Vexa::Data;

// Files
template std::string Serializer::ToJson(const GameData&);
template GameData Serializer::FromJson(std::string_view);
template std::string Serializer::ToJson(const PlayerArchiveData&);
template PlayerArchiveData Serializer::FromJson(std::string_view);
template std::string Serializer::ToJson(const std::vector<languageData>&);
template std::vector<languageData> Serializer::FromJson(std::string_view);

// The log
template std::string Serializer::ToJson(const BigLevelStatistics&);
template std::string Serializer::ToJson(const DynamicData&);
template std::string Serializer::ToJson(const ItemData&);
template std::string Serializer::ToJson(const LevelChallengeData&);
template std::string Serializer::ToJson(const LevelStatistics&);
