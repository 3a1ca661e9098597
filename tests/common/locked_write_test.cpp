// Report appends and figure writes under the lock: two writers take turns, a failure cleans
// up only its own bytes, the new content reaches the path by a rename that keeps what the
// file was (mode, owner, links), and what killed writers leave is removed.
#include "common/core/append_file.h"
#include "common/core/locked_file.h"
#include "common/core/whole_file.h"
#include "temp_folder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <fstream>
#include <future>
#include <iterator>
#include <mutex>
#include <set>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using qelvan::files::appendAll;
using qelvan::files::Existing;
using qelvan::files::writeWhole;
using qelvan::files::Written;
using qelvan::testing_support::TempFolder;

std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::set<std::string> entries(const std::string& folder) {
    std::set<std::string> out;
    for (const auto& e : std::filesystem::directory_iterator(folder))
        out.insert(e.path().filename().string());
    return out;
}

struct stat statOf(const std::string& path) {
    struct stat st {};
    EXPECT_EQ(::stat(path.c_str(), &st), 0) << path;
    return st;
}

// A writer thread marked `heldWriter` writes half of its first write, then waits until the
// test releases it; its next write then fails as on a disk that has just filled (`diskFull`)
// or succeeds, and so do the ones after.
struct Hold {
    std::mutex m;
    std::condition_variable cv;
    bool held = false;
    bool released = false;
    bool diskFull = false;

    void reset(bool full) {
        held = released = false;
        diskFull = full;
    }
};
Hold* hold = nullptr;
thread_local bool heldWriter = false;

ssize_t holdingWrite(int fd, const void* bytes, std::size_t size) {
    if (!heldWriter) return ::write(fd, bytes, size);
    std::unique_lock lock(hold->m);
    if (!hold->held) {
        hold->held = true;
        hold->cv.notify_all();
        const ssize_t written = ::write(fd, bytes, std::max<std::size_t>(size / 2, 1));
        hold->cv.wait(lock, [] { return hold->released; });
        return written;
    }
    if (hold->diskFull) {
        hold->diskFull = false;
        errno = ENOSPC;
        return -1;
    }
    return ::write(fd, bytes, size);
}

// Runs the test with the holding write in place of write(2).
class HeldWrites : public testing::Test {
  protected:
    void SetUp() override {
        hold = &hold_;
        systemWrite_ = qelvan::files::writeCall;
        qelvan::files::writeCall = holdingWrite;
    }
    void TearDown() override {
        qelvan::files::writeCall = systemWrite_;
        hold = nullptr;
    }

    // Starts `held` and waits until it is held mid-write; runs `other` to its end (or, when
    // it waits for the held one, a while); releases the held writer. Their results.
    std::pair<bool, bool> race(std::function<bool()> held, std::function<bool()> other) {
        auto first = std::async(std::launch::async, [&] {
            heldWriter = true;
            return held();
        });
        {
            std::unique_lock lock(hold_.m);
            hold_.cv.wait(lock, [&] { return hold_.held; });
        }
        auto second = std::async(std::launch::async, other);
        second.wait_for(std::chrono::milliseconds(300));
        {
            std::lock_guard lock(hold_.m);
            hold_.released = true;
        }
        hold_.cv.notify_all();
        const bool a = first.get();
        return {a, second.get()};
    }

    Hold hold_;
    TempFolder folder_;
    qelvan::files::WriteCall systemWrite_ = nullptr;
};

const std::string longReport = std::string(40, 'A');

std::function<std::string(bool)> report(const std::string& block, const std::string& body) {
    return [=](bool existed) { return (existed ? block : std::string()) + body; };
}

TEST_F(HeldWrites, AConfirmedReportIsNeverLostToAnotherWritersFailure) {
    const struct {
        const char* name;
        const char* before; // nullptr: no file at first
        bool diskFull;      // the held writer then fails
        bool heldWrites;
        std::string after;
    } cases[] = {
        {"existing file, the held writer fails", "old", true, false, "old[b]B"},
        {"existing file, the held writer succeeds: the other one waits for it", "old", false, true,
         "old[a]" + longReport + "[b]B"},
        {"new file, the held writer fails", nullptr, true, false, "B"},
        {"new file, the held writer succeeds: after the other one's new file", nullptr, false, true,
         "B[a]" + longReport},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        hold_.reset(c.diskFull);
        const std::string path = folder_.path() + "/r.txt";
        std::filesystem::remove(path);
        if (c.before) folder_.file("r.txt", c.before);
        const auto [a, b] = race([&] { return appendAll(path, report("[a]", longReport)); },
                                 [&] { return appendAll(path, report("[b]", "B")); });
        EXPECT_EQ(a, c.heldWrites);
        EXPECT_TRUE(b);
        EXPECT_EQ(readFile(path), c.after);
        EXPECT_EQ(entries(folder_.path()), std::set<std::string>{"r.txt"});
    }
}

// A file with two names is appended to in place. What a failed write cuts off is its own
// bytes only: bytes a program that takes no lock added meanwhile stay.
TEST_F(HeldWrites, InPlaceAFailureCutsOffOnlyItsOwnBytes) {
    const struct {
        const char* name;
        const char* foreign; // appended by another program while the write is held
        std::string after;
    } cases[] = {
        {"nothing else added: the file is as it was", nullptr, "old"},
        {"another program appended meanwhile: its bytes stay", "theirs",
         "old" + longReport.substr(0, longReport.size() / 2) + "theirs"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        hold_.reset(true);
        const std::string path = folder_.file("r.txt", "old");
        const std::string link = folder_.path() + "/link.txt";
        std::filesystem::remove(link);
        ASSERT_EQ(::link(path.c_str(), link.c_str()), 0);
        const auto [a, b] = race([&] { return appendAll(path, report("", longReport)); },
                                 [&] {
                                     if (c.foreign)
                                         std::ofstream(path, std::ios::binary | std::ios::app)
                                             << c.foreign;
                                     return true;
                                 });
        EXPECT_FALSE(a);
        EXPECT_EQ(readFile(path), c.after);
        EXPECT_EQ(readFile(link), c.after);
    }
}

TEST_F(HeldWrites, AFigureThatCannotBeWrittenLeavesTheOldOneAndNoTemporaryFile) {
    const struct {
        const char* name;
        bool secondName; // a hard link: rewritten in place
    } cases[] = {{"replaced by a rename", false}, {"rewritten in place", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        hold_.reset(true);
        const std::string path = folder_.file("plot.png", "old figure");
        const std::string link = folder_.path() + "/same.png";
        std::filesystem::remove(link);
        if (c.secondName) {
            ASSERT_EQ(::link(path.c_str(), link.c_str()), 0);
        }
        const auto [a, b] = race(
            [&] {
                return writeWhole(path, std::string(50, 'F'), Existing::Replace) == Written::Done;
            },
            [] { return true; });
        EXPECT_FALSE(a);
        EXPECT_EQ(readFile(path), "old figure");
        std::set<std::string> expected{"plot.png"};
        if (c.secondName) expected.insert("same.png");
        EXPECT_EQ(entries(folder_.path()), expected);
    }
}

TEST(LockedWrite, AReplacedFileKeepsItsModeAndOwner) {
    TempFolder folder;
    const std::string path = folder.file("r.txt", "old");
    ASSERT_EQ(::chmod(path.c_str(), 0640), 0);
    // Another owner only where this test may give one.
    const bool root = ::geteuid() == 0;
    if (root) {
        ASSERT_EQ(::chown(path.c_str(), 4321, 4322), 0);
    }
    const struct stat before = statOf(path);

    ASSERT_TRUE(appendAll(path, report("[b]", "new")));
    const struct stat after = statOf(path);
    EXPECT_EQ(readFile(path), "old[b]new");
    EXPECT_NE(after.st_ino, before.st_ino); // a new file, renamed over the old one
    EXPECT_EQ(after.st_mode & 07777, 0640u);
    EXPECT_EQ(after.st_uid, before.st_uid);
    EXPECT_EQ(after.st_gid, before.st_gid);

    ASSERT_EQ(writeWhole(path, "figure", Existing::Replace), Written::Done);
    EXPECT_EQ(readFile(path), "figure");
    EXPECT_EQ(statOf(path).st_mode & 07777, 0640u);
    EXPECT_EQ(statOf(path).st_uid, before.st_uid);
    EXPECT_EQ(entries(folder.path()), std::set<std::string>{"r.txt"});
}

TEST(LockedWrite, ASymbolicLinkStaysAndTheFileItNamesIsWritten) {
    TempFolder folder;
    std::filesystem::create_directory(folder.path() + "/data");
    const std::string real = folder.file("data/real.txt", "old");
    const std::string link = folder.path() + "/link.txt";
    ASSERT_EQ(::symlink("data/real.txt", link.c_str()), 0);

    ASSERT_TRUE(appendAll(link, report("[b]", "new")));
    EXPECT_TRUE(std::filesystem::is_symlink(link));
    EXPECT_EQ(readFile(real), "old[b]new");
    ASSERT_EQ(writeWhole(link, "figure", Existing::Replace), Written::Done);
    EXPECT_TRUE(std::filesystem::is_symlink(link));
    EXPECT_EQ(readFile(real), "figure");
    EXPECT_EQ(entries(folder.path() + "/data"), std::set<std::string>{"real.txt"});

    // A link to nothing is no place for a new file.
    const std::string dangling = folder.path() + "/dangling.txt";
    ASSERT_EQ(::symlink("data/none.txt", dangling.c_str()), 0);
    EXPECT_FALSE(appendAll(dangling, report("[b]", "new")));
    EXPECT_EQ(writeWhole(dangling, "figure", Existing::Replace), Written::Failed);
    EXPECT_FALSE(std::filesystem::exists(folder.path() + "/data/none.txt"));
}

TEST(LockedWrite, AFileWithTwoNamesIsWrittenInPlaceUnderBoth) {
    TempFolder folder;
    const std::string path = folder.file("r.txt", "old");
    const std::string second = folder.path() + "/second.txt";
    ASSERT_EQ(::link(path.c_str(), second.c_str()), 0);
    const ino_t inode = statOf(path).st_ino;

    ASSERT_TRUE(appendAll(path, report("[b]", "new")));
    EXPECT_EQ(readFile(second), "old[b]new");
    ASSERT_EQ(writeWhole(second, "fig", Existing::Replace), Written::Done);
    EXPECT_EQ(readFile(path), "fig");
    EXPECT_EQ(statOf(path).st_ino, inode);
    EXPECT_EQ(statOf(path).st_nlink, 2u);
}

TEST(LockedWrite, WholeFileWritesKeepOrReplaceAsAsked) {
    TempFolder folder;
    const std::string missingFolder = folder.path() + "/missing/plot.png";
    const struct {
        const char* name;
        const char* before; // nullptr: no file
        Existing existing;
        Written written;
        const char* after; // nullptr: still no file
    } cases[] = {
        {"new file, keep", nullptr, Existing::Keep, Written::Done, "new"},
        {"new file, replace", nullptr, Existing::Replace, Written::Done, "new"},
        {"existing file, keep: left alone", "old", Existing::Keep, Written::Exists, "old"},
        {"existing file, replace", "old", Existing::Replace, Written::Done, "new"},
        {"existing file longer than the new one", "old and long", Existing::Replace, Written::Done,
         "new"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = folder.path() + "/plot.png";
        std::filesystem::remove(path);
        if (c.before) folder.file("plot.png", c.before);
        EXPECT_EQ(writeWhole(path, "new", c.existing), c.written);
        EXPECT_EQ(readFile(path), c.after ? c.after : "");
        EXPECT_EQ(entries(folder.path()), std::set<std::string>{"plot.png"});
    }
    // refused: a read-only file, a folder, a file in a missing folder
    const std::string readOnly = folder.file("ro.png", "old");
    ASSERT_EQ(::chmod(readOnly.c_str(), 0444), 0);
    EXPECT_EQ(writeWhole(readOnly, "new", Existing::Replace), Written::Failed);
    EXPECT_EQ(readFile(readOnly), "old");
    EXPECT_EQ(writeWhole(folder.path(), "new", Existing::Replace), Written::Failed);
    EXPECT_EQ(writeWhole(missingFolder, "new", Existing::Replace), Written::Failed);
    EXPECT_EQ(entries(folder.path()), (std::set<std::string>{"plot.png", "ro.png"}));
}

// What writes killed before their rename left behind is removed by the next write to the
// same file; a temporary file whose writer is at work (it holds its lock) stays, and so do
// names that only look alike.
TEST(LockedWrite, LeftoversOfKilledWritesAreRemovedByTheNextWrite) {
    for (bool existing : {true, false}) {
        SCOPED_TRACE(existing ? "to an existing file" : "to a new file");
        TempFolder folder;
        if (existing) folder.file("r.txt", "old");
        folder.file(".r.txt.qelvan-abc123", "left by a killed writer");
        folder.file(".r.txt.qelvan-abc12", "not our name");
        folder.file(".r.txt.qelvan-abc1234", "not our name");
        folder.file(".other.txt.qelvan-abc123", "another file's");
        const std::string working = folder.file(".r.txt.qelvan-zzz999", "a writer at work");
        const int fd = ::open(working.c_str(), O_RDONLY);
        ASSERT_GE(fd, 0);
        ASSERT_EQ(::flock(fd, LOCK_EX), 0);
        // A new file's second name that a killed creation did not take away.
        if (existing) {
            ASSERT_EQ(::link((folder.path() + "/r.txt").c_str(),
                             (folder.path() + "/.r.txt.qelvan-LINK00").c_str()),
                      0);
        }

        ASSERT_TRUE(appendAll(folder.path() + "/r.txt", report("[b]", "new")));
        ::close(fd);
        EXPECT_EQ(entries(folder.path()),
                  (std::set<std::string>{"r.txt", ".r.txt.qelvan-abc12", ".r.txt.qelvan-abc1234",
                                         ".other.txt.qelvan-abc123", ".r.txt.qelvan-zzz999"}));
        EXPECT_EQ(readFile(folder.path() + "/r.txt"), existing ? "old[b]new" : "new");
        // the second name gone, the file was replaced by a rename, not written in place
        EXPECT_EQ(statOf(folder.path() + "/r.txt").st_nlink, 1u);
    }
}

TEST(LockedWrite, AWriterWaitsForTheLockOfAnotherInstance) {
    TempFolder folder;
    const std::string path = folder.file("r.txt", "old");
    const int fd = ::open(path.c_str(), O_RDONLY);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(::flock(fd, LOCK_EX), 0);
    auto writer =
        std::async(std::launch::async, [&] { return appendAll(path, report("[b]", "B")); });
    // Still waiting: the lock is held.
    EXPECT_EQ(writer.wait_for(std::chrono::milliseconds(200)), std::future_status::timeout);
    EXPECT_EQ(readFile(path), "old");
    // What the lock holder writes in the meantime is kept.
    std::ofstream(path, std::ios::binary | std::ios::app) << "[a]A";
    ::close(fd);
    EXPECT_TRUE(writer.get());
    EXPECT_EQ(readFile(path), "old[a]A[b]B");
}

} // namespace
