// What is saved stays saved, whatever becomes of the process or of the disk.
#include <csignal>
#include <filesystem>

#include <linux/capability.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include "data/ArchiveFixture.h"
#include "engine/core/Random.h"
#include "robustness/Soak.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

// No file can grow while this exists.
class FullDisk {
public:
    // The limit holds for the whole process, so the folder goes unused; the parameter only lets
    // PlayOnDespite build both troubles alike.
    explicit FullDisk(const std::string& /*folder*/) {
        getrlimit(RLIMIT_FSIZE, &_usual);
        // Only the soft limit drops to 0. The hard one stays, since a process without privileges
        // could not raise it again in the destructor.
        const rlimit none{0, _usual.rlim_max};
        setrlimit(RLIMIT_FSIZE, &none);
    }
    ~FullDisk() {
        setrlimit(RLIMIT_FSIZE, &_usual);
        std::signal(SIGXFSZ, _handler);
    }

private:
    rlimit _usual{};
    // This initializer runs before the constructor's body, so the signal is ignored by the time
    // the limit falls, and a write fails with an error instead of killing the process.
    sighandler_t _handler = std::signal(SIGXFSZ, SIG_IGN);
};

// Nothing in the folder can be written while this exists, not even by root.
class ReadOnlyFolder {
public:
    explicit ReadOnlyFolder(std::string folder) : _folder(std::move(folder)) { SetWritable(false); }
    ~ReadOnlyFolder() { SetWritable(true); }

private:
    void SetWritable(bool isWritable) const {
        const auto change = isWritable ? fs::perm_options::add : fs::perm_options::remove;
        fs::permissions(_folder, fs::perms::owner_write, change);
        for (const fs::path& entry : fs::recursive_directory_iterator(_folder))
            fs::permissions(entry, fs::perms::owner_write, change);

        // Capabilities belong to one thread and are inherited by those it starts, so this object
        // has to exist before Boot.
        __user_cap_header_struct thisThread{_LINUX_CAPABILITY_VERSION_3, 0};
        __user_cap_data_struct rights[_LINUX_CAPABILITY_U32S_3]{};
        syscall(SYS_capget, &thisThread, rights);
        // Root passes over the write bits by this capability. Only the effective set loses it; the
        // permitted set lets the destructor take it back.
        rights[0].effective = rights[0].permitted & ~(isWritable ? 0u : CAP_TO_MASK(CAP_DAC_OVERRIDE));
        syscall(SYS_capset, &thisThread, rights);
    }

    std::string _folder;
};

class SavingTest : public ArchiveFixture {
protected:
    // Earns a coin and saves, over and over, and writes a byte to the pipe after each save.
    [[noreturn]] void SaveUntilKilled(int pipe) {
        LoadArchive();
        do {
            Archive().AppendGold(1);
            Preferences::SetInt("Gold", Archive().Gold());
        } while (Archive().Save() && Preferences::Save() && write(pipe, "+", 1) == 1);
        // Reached only when a save or the pipe fails. The normal exit then fails the parent's
        // check for SIGKILL.
        _exit(EXIT_FAILURE);
    }

    // Returns how many saves the killed game is known to have finished.
    int KillAGameThatSaves(int afterMicroseconds) {
        StopEngine();  // A child would have none of its threads.
        int ends[2];
        if (pipe(ends) != 0) throw std::runtime_error("no pipe");
        const pid_t game = fork();
        if (game < 0) throw std::runtime_error("no process");
        if (game == 0) SaveUntilKilled(ends[1]);
        // While the parent held a writing end, read would never report the end of the pipe.
        close(ends[1]);

        int saves = 0;
        // The first mark starts the wait and the kill; later turns only count marks that were
        // still in the pipe. With three marks written before the death, the result is 3.
        for (char mark = 0; read(ends[0], &mark, 1) == 1;) {
            if (++saves > 1) continue;
            usleep(afterMicroseconds);
            kill(game, SIGKILL);
        }
        close(ends[0]);
        int status = 0;
        waitpid(game, &status, 0);
        EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
        return saves;
    }

    template <class Trouble>
    void PlayOnDespite() {
        Boot();
        Archive().AppendGold(700);
        ASSERT_TRUE(Archive().Save());
        StopEngine();
        {
            const Trouble trouble(platformInfo.dataFolder);
            Boot();
            Play("start 1 1 \n win \n until scene Levels/1-2");
            EXPECT_TRUE(Archive().IsInPassChapterAndLevel(1, 1));
            StopEngine();
        }
        EXPECT_TRUE(TakeError("SavePlayerArchive Error:"));
        while (TakeError("SavePlayerArchive Error:")) continue;

        // The win lived only in the troubled session's memory, so this boot must find the 700
        // coins of the last good save and level 1 unpassed.
        Boot();
        EXPECT_EQ(Archive().Gold(), 700);
        EXPECT_FALSE(Archive().IsInPassChapterAndLevel(1, 1));
        EXPECT_THAT(EventLog(), testing::Not(testing::Contains("App.Install")));
    }
};

TEST_F(SavingTest, AKillLeavesTheOldArchiveOrTheNew) {
    const int kills = IsSoak() ? 1000 : 20;
    Random random;
    int gold = 0;
    int draftsLeft = 0;
    for (int round = 0; round < kills; ++round) {
        gold += KillAGameThatSaves(random.Range(0, 5000));
        draftsLeft += fs::exists(PathOf("bin.tmp")) ? 1 : 0;
        LoadArchive();
        // A kill can fall between a finished save and its mark, so one coin more than counted is
        // right too: from 10 with three marks, 13 or 14.
        ASSERT_THAT(Archive().Gold(), testing::AnyOf(gold, gold + 1)) << "after kill " << round;
        ASSERT_THAT(Preferences::GetInt("Gold"), testing::AnyOf(gold, gold + 1)) << "after kill " << round;
        // The next round counts from what the disk holds. If the preferences lag by one, the
        // child's first save brings them level again.
        gold = Archive().Gold();
    }
    fmt::print("{} kills in {} saves, {} of them with the archive's draft on disk\n", kills, gold, draftsLeft);
}

TEST_F(SavingTest, TheGamePlaysOnWithAFullDisk) {
    PlayOnDespite<FullDisk>();
}

TEST_F(SavingTest, TheGamePlaysOnWithAReadOnlyFolder) {
    PlayOnDespite<ReadOnlyFolder>();
}

}  // namespace
