// vexa-pack-tables CONTENT OUTPUT: checks CONTENT/tables and CONTENT/language, and writes the two files that the game
// reads into OUTPUT. After a mistake it names the file, the line and the row, and writes nothing.
#include <filesystem>
#include <fstream>
#include <iostream>

#include "LanguagePacker.h"
#include "TablePacker.h"
#include "data/format/Json.h"
#include "data/tables/TableMembers.h"

namespace fs = std::filesystem;
using engine::Node;

namespace {

Node ReadDocument(const fs::path& path) {
    std::ifstream file(path);
    if (!file) throw std::runtime_error("cannot read " + path.string());
    return Node::Parse(std::string(std::istreambuf_iterator<char>(file), {}), path.string());
}

// A directory is listed in no particular order, so the set sorts the paths and the documents come
// out in the same order on each run. Subfolders are not entered, and only the exact extension
// .yaml is taken.
std::vector<Node> ReadDocuments(const fs::path& folder) {
    std::vector<Node> documents;
    for (const fs::path& path : std::set<fs::path>(fs::directory_iterator(folder), {})) {
        if (path.extension() == ".yaml") documents.push_back(ReadDocument(path));
    }
    return documents;
}

// The flush pushes the bytes out while the stream can still be tested; a failure in the destructor
// would go unnoticed. Binary mode keeps newline bytes from being translated on Windows.
void Write(const fs::path& path, const std::string& bytes) {
    fs::create_directories(path.parent_path());
    std::ofstream file(path, std::ios::binary);
    if (!(file << bytes << std::flush)) throw std::runtime_error("cannot write " + path.string());
}

// The languages come first because the tables are checked against their keys. Both results are
// complete before the first Write, so a mistake in the content leaves the output untouched.
void Pack(const fs::path& content, const fs::path& output) {
    const std::vector<languageData> texts = PackLanguages(ReadDocuments(content / "language"));
    std::set<std::string> textKeys;
    for (const languageData& row : texts) textKeys.insert(*row.Key);

    // The braces below evaluate in order, so when several files cannot be read, the error names
    // the first one listed.
    const auto table = [&content](const char* name) { return ReadDocument(content / "tables" / name); };
    const Vexa::Data::GameData tables = PackTables({.chapters = table("chapters.yaml"),
                                                    .skills = table("skills.yaml"),
                                                    .enemies = table("enemies.yaml"),
                                                    .roles = table("roles.yaml"),
                                                    .items = table("items.yaml"),
                                                    .goods = table("goods.yaml"),
                                                    .lottery = table("lottery.yaml")},
                                                   textKeys);

    Write(output / languageData::kTablePath, Serializer::ToJson(texts));
    Write(output / "Data/GameData", Serializer::ToBytes(tables));
}

}  // namespace

// Returns 2 for a wrong call, 1 when packing fails and 0 on success, so a build script can tell
// them apart. The count is 3 because argv[0] is the program itself.
int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: vexa-pack-tables CONTENT OUTPUT\n";
        return 2;
    }
    try {
        Pack(argv[1], argv[2]);
        return 0;
    } catch (const std::exception& failure) {
        std::cerr << failure.what() << '\n';
        return 1;
    }
}
