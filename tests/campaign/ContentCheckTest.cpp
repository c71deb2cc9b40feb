// Reads every scene and template, and holds the content and the code against each other.
#include <algorithm>
#include <filesystem>
#include <regex>
#include <set>
#include <sstream>

#include <fmt/format.h>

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

fs::path ProjectFolder() {
    return fs::canonical(files::ProgramFolder() + "/content").parent_path();
}

// All the files of one of the project's folders, end to end.
std::string ReadFolder(const std::string& name) {
    std::string text;
    for (const fs::directory_entry& file : fs::recursive_directory_iterator(ProjectFolder() / name)) {
        if (file.is_regular_file()) text += files::Read(file.path()).value();
    }
    return text;
}

// A block of YAML in the docs. The word after the fence's `yaml` says what it is.
struct Example {
    std::string place;  // file:line of the fence
    std::string kind;
    std::string text;
};

// Blocks that are content but neither a template nor a scene: a row of texts, a sound's recipe, an enemy's graph.
const std::set<std::string, std::less<>> kOtherExamples{"texts", "recipe", "graph"};

std::vector<Example> DocsExamples() {
    std::vector<Example> examples;
    for (const fs::directory_entry& file : fs::directory_iterator(ProjectFolder() / "docs")) {
        if (file.path().extension() != ".md") continue;
        std::istringstream lines(files::Read(file.path()).value());
        std::optional<Example> open;
        std::size_t indent = 0;  // of the fence: a block inside a list is indented with its item
        int number = 0;
        for (std::string line; std::getline(lines, line);) {
            ++number;
            const std::size_t start = std::min(line.find_first_not_of(' '), line.size());
            const std::string_view fence = std::string_view(line).substr(start);
            if (open && fence == "```") {
                examples.push_back(std::move(*open));
                open.reset();
            } else if (open) {
                open->text += line.substr(std::min(indent, start)) + '\n';
            } else if (fence.starts_with("```yaml")) {
                std::string kind(fence.substr(std::string_view("```yaml").size()));
                std::erase(kind, ' ');
                open = Example{fmt::format("{}:{}", file.path().filename().string(), number), kind, ""};
                indent = start;
            }
        }
        EXPECT_FALSE(open.has_value()) << file.path().filename() << " leaves a block open";
    }
    return examples;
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

// A newcomer starts from the examples in the docs, so each template and scene there must read as it stands.
TEST_F(ContentCheck, EveryTemplateAndSceneInTheDocsReads) {
    const std::vector<Example> examples = DocsExamples();
    EXPECT_GE(std::ranges::count(examples, "scene", &Example::kind), 1);
    constexpr float kApart = 20.0f;  // so that no two examples touch
    int count = 0;
    for (const Example& example : examples) {
        SCOPED_TRACE(example.place);
        if (example.kind == "template") {
            EXPECT_NO_THROW(Spawn(example.text, {.position = Vec3(kApart * static_cast<float>(++count), 0, 0)}));
        } else if (example.kind == "scene") {
            const std::string path = fmt::format("scenes/DocsExample{}.yaml", ++count);
            WriteContent(path, example.text);
            EXPECT_NO_THROW(TreeBuilder::BuildScene(content::Document(path)));
        } else {
            EXPECT_TRUE(kOtherExamples.contains(example.kind)) << "say what the block is: template, scene or one of "
                                                               << fmt::format("{}", fmt::join(kOtherExamples, ", "));
        }
    }
    RunFrames(3);  // past the templates' first callbacks, which must not throw either
}

}  // namespace
