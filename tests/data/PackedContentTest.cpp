// The table packer, and the texts that it packs.
#include <filesystem>

#include <gmock/gmock.h>

#include "data/Shell.h"
#include "data/language/LocalizationManger.h"
#include "engine/platform/Files.h"
#include "engine/platform/Preferences.h"
#include "support/EngineTest.h"

using namespace engine;
using namespace testing;
namespace fs = std::filesystem;

namespace {

using LocalizationTest = EngineTest;
using TablePackerTest = EngineTest;

TEST_F(LocalizationTest, TheDeviceDecidesUntilThePlayerChooses) {
    // The region matters only for Chinese, where it picks the script. kok must not be taken for ko
    // because of its first letters, and Japanese gets English until the player chooses it.
    const std::pair<const char*, const char*> cases[] = {
        {"de_AT", "Nicht genug Gold"},
        {"pt_BR", "Ouro insuficiente"},
        {"zh_CN", "金币不足"},
        {"zh_TW", "金幣不足"},
        {"ko", "골드가 부족합니다"},
        {"fr", "Pas assez d’or"},
        {"es", "No tienes suficiente oro"},
        {"ru", "Не хватает золота"},
        {"ja_JP", "Not enough gold"},
        {"kok_IN", "Not enough gold"},
    };
    for (const auto& [locale, text] : cases) {
        platformInfo.systemLanguage = locale;
        StartEngine();
        // Without the mark of a player's choice this call changes nothing, and the text still
        // follows the device.
        LocalizationManger::Init().SetLang(3);
        EXPECT_EQ(LocalizationManger::Init().GetText("NoMoney"), text) << locale;
    }

    std::string heard;
    // Reading the text inside the callback proves that the new language is already in use when
    // listeners hear of it.
    LocalizationManger::EventChangeLanguage().Add(
        engine::Action<>::Unowned([&] { heard = LocalizationManger::Init().GetText("NoMoney"); }));
    Preferences::SetInt(LocalizationManger::kHasChosenKey, 1);
    LocalizationManger::Init().SetLang(3);
    EXPECT_EQ(heard, "ゴールドが足りません");
    // A fresh start, with the device still set to another language, shows that the choice was
    // stored.
    StartEngine();
    EXPECT_EQ(LocalizationManger::Init().GetText("NoMoney"), heard);
}

TEST_F(LocalizationTest, OddKeysAndLanguagesStillShowSomething) {
    // SetLang is ignored until this mark is set.
    Preferences::SetInt(LocalizationManger::kHasChosenKey, 1);
    LocalizationManger& texts = LocalizationManger::Init();
    EXPECT_EQ(texts.GetText(""), "KeyError!");
    // Keys are matched with their case, so this is as unknown as the empty key.
    EXPECT_EQ(texts.GetText("nomoney"), "KeyError!");
    texts.SetLang(0);
    EXPECT_EQ(texts.CurrentLanguage(), LocalizationManger::LanguageType::简体中文);
    // There are ten languages, so 11 has no texts. A known key without a text shows a different
    // marker from an unknown key.
    texts.SetLang(11);
    EXPECT_EQ(texts.GetText("NoMoney"), "Key = Null !!!");
}

TEST_F(TablePackerTest, AMistakeIsRefusedWithItsFileLineAndRow) {
    // Each row is sound but for one mistake, so the complaint can only come from that. For
    // example, 0.34 is just above the limit of 1/3, and the row that names an unknown skill uses
    // 0.1 to get past that check. The complaint is only a part of the message.
    const struct {
        const char* file;
        const char* addedRow;
        const char* complaint;
    } cases[] = {
        {"tables/enemies.yaml", "- {ID: 1, HP: 1}", "an earlier row has this id (in enemy 1)"},
        {"tables/enemies.yaml", "- {ID: 90, Health: 1}", "there is no column Health (in enemy 90)"},
        {"tables/enemies.yaml", "- {ID: 90, HP: many}", "(in enemy 90)"},
        {"tables/roles.yaml", "- {ID: 90, HP: 1, MaxSpeed: 9, BulletTime: 0.34}", "below 1/3 (in role 90)"},
        {"tables/roles.yaml", "- {ID: 90, HP: 1, MaxSpeed: 9, BulletTime: 0.1, SkillName: Fly}", "no skill Fly"},
        {"tables/items.yaml", "- {ID: 90, Type: Hat}", "no value Hat (in item 90)"},
        {"tables/items.yaml", "- {ID: 90, Type: Gold, DisplayName: Unheard}", "the key \"Unheard\" (in item 90)"},
        {"tables/items.yaml", "- {ID: 90, Value: 1, ResourceName: A, DisplayName: No, Description: No}", "be equal"},
        {"tables/items.yaml", "- {ID: 90, Type: Trail, ResourceName: A, DisplayName: No, Description: No}", "of goods"},
        {"tables/goods.yaml", "- {ID: 90, ItemID: 201}", "only balls and trails (in goods 90)"},
        {"tables/goods.yaml", "- {ID: 90, ItemID: 1, Price: -5}", "not negative"},
        {"tables/lottery.yaml", "- {ID: 90, ItemID: 90}", "there is no item 90 (in prize 90)"},
        {"tables/chapters.yaml", "- {ChapterID: 90, BigLevels: [{Levels: []}]}", "needs a level (in big level 90-1)"},
        {"language/items.yaml", "NoMoney: a|b|c|d|e|f|g|h|i|j", "NoMoney is already a key at"},
        {"language/items.yaml", "Fresh: a|b|c| |e|f|g|h|i|j", "Fresh has no text for ja"},
        {"language/items.yaml", "Fresh: a|b|c", "Fresh has 3 texts"},
    };
    const fs::path program = files::ProgramFolder();
    // The mistakes go into a copy, which leaves the content that the program and other tests read
    // as it is.
    const fs::path copy = fs::path(scratchFolder) / "copy";
    const std::string output = scratchFolder + "/packed";
    fs::create_directories(copy);
    for (const char* folder : {"tables", "language"}) fs::copy(program / "content" / folder, copy / folder);

    for (const auto& [file, addedRow, complaint] : cases) {
        const std::string sound = files::Read(copy / file).value();
        ASSERT_TRUE(files::WriteAtomically(copy / file, sound + addedRow + "\n"));
        const ShellResult result =
            RunShell(fmt::format("'{}/vexa-pack-tables' '{}' '{}'", program.string(), copy.string(), output));
        const std::string place = fmt::format("{}:{}: ", file, std::ranges::count(sound, '\n') + 1);
        EXPECT_FALSE(result.succeeded) << addedRow;
        EXPECT_THAT(result.output, AllOf(HasSubstr(place), HasSubstr(complaint)));
        // Puts the sound text back, or the next case in the same folder would stumble over this
        // mistake.
        ASSERT_TRUE(files::WriteAtomically(copy / file, sound));
    }
    // One mistake anywhere stops the packer before it writes anything.
    EXPECT_FALSE(fs::exists(output));
}

}  // namespace
