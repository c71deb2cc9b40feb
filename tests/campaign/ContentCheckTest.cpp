// Reads every scene and template, and holds the content and the code against each other.
#include <filesystem>
#include <regex>
#include <set>

#include "data/language/LocalizationManger.h"
#include "engine/content/Content.h"
#include "engine/content/TreeBuilder.h"
#include "engine/core/TypeName.h"
#include "engine/platform/Files.h"
#include "framework/ui/UIText.h"
#include "support/GameTest.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

// Registered, yet rightly in no scene or template and added by no code.
const std::map<std::string, std::string> kUnplaced{
    {"BulletElement", "the base of every bullet's mark"},
    {"StartPanel_ChildPanel", "the base of the menu's pages"},
    {"baseBullet3D", "the base of the mortar's shells"},
    {"baseEnemy", "the base of the brute and the charger"},
    {"EnemyRobot", "the base of the walkers"},
    {"OneWayEffector", "the aim preview allows for it, but the campaign's one-way walls are DirWalls, which animate"},
};

bool HasText(const std::string& key) {
    return LocalizationManger::Init().GetText(key) != "KeyError!";
}

// All the files of one of the project's folders, end to end.
std::string ReadFolder(const std::string& name) {
    std::string text;
    const fs::path project = fs::canonical(files::ProgramFolder() + "/content").parent_path();
    for (const fs::directory_entry& file : fs::recursive_directory_iterator(project / name)) {
        if (file.is_regular_file()) text += files::Read(file.path()).value();
    }
    return text;
}

class ContentCheck : public GameTest {
protected:
    // Reading a file already fails for a template, asset, sound or sprite that it names and that is missing.
    static void VisitEverything(const std::function<void(const std::string& file, const Object&)>& visit) {
        const auto visitTree = [&](const std::string& file, const Object& tree) {
            tree.VisitTree(Search::IncludeInactive, [&](const Object& object) { visit(file, object); });
        };
        for (const std::string& name : content::List("scenes", ".yaml")) {
            EXPECT_NO_THROW(visitTree(name, TreeBuilder::BuildScene(content::Document("scenes/" + name + ".yaml"))));
        }
        const std::string allContent = ReadFolder("content");
        for (const std::string& name : content::List("templates", ".yaml")) {
            try {
                visitTree(name, Template(name).Prototype());
            } catch (const ContentError& error) {
                // A part may lean on what it is built into, and has then been read along with that.
                EXPECT_NE(allContent.find("use: " + name), std::string::npos) << error.what();
            }
        }
    }
};

TEST_F(ContentCheck, EveryFileReadsAndEveryTextKeyExists) {
    VisitEverything([](const std::string& file, const Object& object) {
        const Ref<LocalizedText> text = object.GetComponent<LocalizedText>();
        if (!text || !text->IsTranslated() || text->Text().empty()) return;
        EXPECT_TRUE(HasText(text->Text())) << text->Text() << " in " << file;
    });
}

TEST_F(ContentCheck, WhatTheCodeAsksForByNameExists) {
    const std::string code = ReadFolder("src");
    const auto forEachCall = [&](const std::string& start, const std::string& pattern,
                                 const std::function<void(const std::smatch&)>& check) {
        const std::regex call(pattern);
        int count = 0;
        for (std::size_t at = code.find(start); at != std::string::npos; at = code.find(start, at + 1)) {
            const std::string line = code.substr(at, 120);
            std::smatch found;
            if (!std::regex_search(line, found, call, std::regex_constants::match_continuous)) continue;
            check(found);
            ++count;
        }
        EXPECT_GT(count, 0) << pattern;
    };
    const auto expectTemplate = [](const std::string& name) { EXPECT_TRUE(Template(name).Exists()) << name; };

    forEachCall("Create", R"re(Create\("(\w+)", "(\w+)")re",
                [&](auto& m) { expectTemplate(m.str(1) + '/' + m.str(2)); });
    forEachCall("Create", R"re(Create(?:With)?(Game|Audio|Bullet)\("(\w+)")re",
                [&](auto& m) { expectTemplate(m.str(1) + '/' + m.str(2)); });
    forEachCall("Play", R"re(Play(?:Music)?\("(\w+)"\); \})re", [&](auto& m) { expectTemplate("Audio/" + m.str(1)); });
    forEachCall("Show", R"re(Show\w*Panel\("(\w+)")re", [&](auto& m) { expectTemplate("UI/" + m.str(1)); });
    for (const std::string function : {"GetText", "ShowTips", "Refuse"}) {
        forEachCall(function, function + R"re(\("(\w+)"(, true)?\))re",
                    [](auto& m) { EXPECT_TRUE(HasText(m.str(1))) << m.str(1); });
    }
}

TEST_F(ContentCheck, EveryRegisteredComponentIsUsed) {
    std::set<const ClassInfo*> placed;
    VisitEverything([&](const std::string&, const Object& object) {
        for (const auto& component : object.ComponentList()) placed.insert(&component->Class());
    });

    const std::string code = ReadFolder("src");
    for (const auto& [name, type] : registry.All()) {
        const bool isUsed =
            !type->isComponent || placed.contains(type) || code.find("AddComponent<" + name + '>') != std::string::npos;
        EXPECT_NE(isUsed, kUnplaced.contains(name)) << name << (isUsed ? " is used after all" : " is not used");
    }
}

}  // namespace
