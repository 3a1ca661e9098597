// Writers killed with SIGKILL at random instants of a large report append or figure save:
// afterwards the file holds its old bytes or the whole new content, never a part. A killed
// writer may leave its temporary file (".NAME.qelvan-XXXXXX": nothing can run at SIGKILL);
// the next write to the same file removes it.
#include "common/core/append_file.h"
#include "common/core/whole_file.h"
#include "temp_folder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <random>
#include <regex>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace {

using qelvan::testing_support::TempFolder;
using Clock = std::chrono::steady_clock;

std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The writer runs in a child, which ends without running this program's exit handlers.
pid_t startWriter(const std::function<bool()>& write) {
    const pid_t pid = ::fork();
    if (pid == 0) ::_exit(write() ? 0 : 1);
    return pid;
}

// How long a writer takes from the fork to its end, at most, over a few runs.
Clock::duration writerTime(const std::function<bool()>& write, const std::function<void()>& reset) {
    Clock::duration longest{};
    for (int run = 0; run < 3; ++run) {
        reset();
        const auto start = Clock::now();
        const pid_t pid = startWriter(write);
        int status = 0;
        ::waitpid(pid, &status, 0);
        longest = std::max(longest, Clock::now() - start);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }
    return longest;
}

struct KilledCase {
    const char* name;
    bool secondName; // the file has a hard link: written in place
    // Writes round `round`'s content to `path`.
    std::function<bool(const std::string& path, int round)> write;
    // The file's bytes after round `round` from `old` are acceptable.
    std::function<bool(const std::string& old, const std::string& after, int round)> acceptable;
    // The new content reached the file whole.
    std::function<bool(const std::string& old, const std::string& after, int round)> whole;
};

// A large report or figure: a quarter of a megabyte, marked with its round so that an old one cannot
// pass as new.
std::string content(int round) {
    std::string s = "round " + std::to_string(round) + "\r\n";
    s.resize(1 << 18, static_cast<char>('a' + round % 26));
    return s + "end\r\n";
}

const std::string block = "        \r\n[block]\r\n";

// A folder in memory where there is one: a kill is the same there, and without the disk's
// syncs the writes take a larger share of a writer's time, so that more kills land in them.
std::string quickFolder() {
    return ::access("/dev/shm", W_OK | X_OK) == 0 ? "/dev/shm" : testing::TempDir();
}

void runKilled(const KilledCase& c, int rounds) {
    SCOPED_TRACE(c.name);
    TempFolder folder(quickFolder());
    const std::string path = folder.path() + "/r.txt";
    const std::string old = "old report\r\n";
    const auto reset = [&] {
        std::ofstream(path, std::ios::binary | std::ios::trunc) << old;
        if (c.secondName) {
            std::filesystem::remove(folder.path() + "/link.txt");
            std::filesystem::create_hard_link(path, folder.path() + "/link.txt");
        }
    };
    const Clock::duration span = writerTime([&] { return c.write(path, 0); }, reset);
    const std::regex ownName(c.secondName ? R"(r\.txt|link\.txt|\.r\.txt\.qelvan-[A-Za-z0-9]{6})"
                                          : R"(r\.txt|\.r\.txt\.qelvan-[A-Za-z0-9]{6})");

    std::mt19937 random(20240611);
    // Kills spread over the writer's whole time and a little beyond, so that some land
    // after its end.
    std::uniform_int_distribution<long long> instant(
        0, std::chrono::duration_cast<std::chrono::microseconds>(span).count() * 6 / 5);
    int kept = 0, replaced = 0;
    for (int round = 1; round <= rounds; ++round) {
        reset();
        const pid_t pid = startWriter([&] { return c.write(path, round); });
        std::this_thread::sleep_for(std::chrono::microseconds(instant(random)));
        ::kill(pid, SIGKILL);
        int status = 0;
        ::waitpid(pid, &status, 0);

        const std::string after = readFile(path);
        ASSERT_TRUE(c.acceptable(old, after, round))
            << "round " << round << ": " << after.size() << " bytes";
        if (after == old) ++kept;
        if (c.whole(old, after, round)) ++replaced;
        for (const auto& e : std::filesystem::directory_iterator(folder.path()))
            ASSERT_TRUE(std::regex_match(e.path().filename().string(), ownName))
                << "round " << round << ": " << e.path();
    }
    // Both ends were reached: kills before the new content was in place and after.
    EXPECT_GT(kept, 0);
    EXPECT_GT(replaced, 0);

    // The next write removes what killed writers left.
    reset();
    ASSERT_TRUE(c.write(path, 0));
    std::vector<std::string> names;
    for (const auto& e : std::filesystem::directory_iterator(folder.path()))
        names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    const std::vector<std::string> expected = c.secondName
                                                  ? std::vector<std::string>{"link.txt", "r.txt"}
                                                  : std::vector<std::string>{"r.txt"};
    EXPECT_EQ(names, expected);
}

bool appendRound(const std::string& path, int round) {
    const std::string report = content(round);
    return qelvan::files::appendAll(path,
                                    [&](bool existed) { return (existed ? block : "") + report; });
}

bool figureRound(const std::string& path, int round) {
    return qelvan::files::writeWhole(path, content(round), qelvan::files::Existing::Replace) ==
           qelvan::files::Written::Done;
}

TEST(KilledWrite, AReportIsOldOrOldPlusTheWholeReport) {
    runKilled({"report", false, appendRound,
               [](const std::string& old, const std::string& after, int round) {
                   return after == old || after == old + block + content(round);
               },
               [](const std::string& old, const std::string& after, int round) {
                   return after == old + block + content(round);
               }},
              200);
}

TEST(KilledWrite, AFigureIsOldOrTheWholeNewFigure) {
    runKilled({"figure", false, figureRound,
               [](const std::string& old, const std::string& after, int round) {
                   return after == old || after == content(round);
               },
               [](const std::string&, const std::string& after, int round) {
                   return after == content(round);
               }},
              200);
}

// A file with a second name is appended to in place: what a kill leaves is the old bytes
// and a beginning of the new ones, never anything else.
TEST(KilledWrite, AReportWrittenInPlaceIsOldPlusABeginningOfTheReport) {
    runKilled({"report in place", true, appendRound,
               [](const std::string& old, const std::string& after, int round) {
                   const std::string whole = old + block + content(round);
                   return after.size() >= old.size() && after.size() <= whole.size() &&
                          whole.compare(0, after.size(), after) == 0;
               },
               [](const std::string& old, const std::string& after, int round) {
                   return after == old + block + content(round);
               }},
              50);
}

} // namespace
