// The junk sweep: types every junk text into every input field of one calculator window in
// script mode and checks what each 计算 shows. A junk computation (the fields as reference
// A has them, one field holding the junk) runs twice, once after reference computation A
// and once after a different reference computation B. Both runs must print the same
// messages; when neither shows a message, both must show the same
// results: a result field that still held A's or B's result would differ, so a stale result
// shown as new cannot pass. The program must end normally, without a script error.
//   junk_sweep QELVAN WINDOW_ID [--once]
// --once runs each junk computation only after reference A, without the comparison: the
// sanitized build looks for memory and arithmetic faults, which one run shows, and the long
// depth searches of some junk cases cost several times as much there.
#include "junk_texts.h"
#include "swept_windows.h"

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

using namespace qelvan::sweep;
namespace fs = std::filesystem;

namespace {

// A window whose script runs longer than this hangs.
constexpr auto timeLimit = std::chrono::minutes(15);

const std::string marker = "windows";

// Four printed segments: the reference computation A, the junk computation after it, the
// reference computation B, the junk computation after it. For a group's own check the
// "junk" segments print the references' results.
struct Unit {
    std::string what;
    bool referencesOnly = false;
};

// A group as the sweep drives it: the table's texts on the fields `groups` names.
struct Swept {
    std::string name;
    std::vector<std::string> before;
    std::vector<Field> inputs; // set in this order
    std::string compute;
    std::vector<std::string> results; // printed after each 计算
};

// The groups of the window's declarations, as `groups` printed them, with the table's
// texts; a group of either without the other, or a count of inputs that differs, is a
// fault of the table.
std::vector<Swept> resolve(const SweptWindow& w, const std::string& printed,
                           std::vector<std::string>& faults) {
    std::map<std::string, std::vector<std::string>> listed; // name → its four parts
    std::istringstream in(printed);
    for (std::string l; std::getline(in, l);) {
        std::vector<std::string> parts;
        for (std::size_t from = 0;;) {
            const std::size_t bar = l.find(" | ", from);
            parts.push_back(l.substr(from, bar == std::string::npos ? bar : bar - from));
            if (bar == std::string::npos) break;
            from = bar + 3;
        }
        if (parts.size() != 5) {
            faults.push_back("groups printed \"" + l + "\"");
            continue;
        }
        listed[parts[0]] = {parts[1], parts[2], parts[3], parts[4]};
    }
    std::vector<Swept> out;
    for (const Group& g : w.groups) {
        const auto it = listed.find(g.name);
        if (it == listed.end()) {
            faults.push_back("the table sweeps " + g.name + ", which `groups` does not list");
            continue;
        }
        const std::vector<std::string> inputs = words(it->second[1]);
        if (inputs.size() != g.inputs.size()) {
            faults.push_back(g.name + ": `groups` lists " + std::to_string(inputs.size()) +
                             " inputs, the table gives texts for " +
                             std::to_string(g.inputs.size()));
            continue;
        }
        Swept s{g.name, g.before, g.alsoSwept, it->second[0], words(it->second[2])};
        for (std::size_t k = 0; k < inputs.size(); ++k)
            if (!g.inputs[k].untouched)
                s.inputs.push_back({inputs[k], g.inputs[k].a, g.inputs[k].b});
        s.results.insert(s.results.end(), g.alsoPrinted.begin(), g.alsoPrinted.end());
        out.push_back(std::move(s));
        listed.erase(it);
    }
    for (const auto& [name, parts] : listed)
        faults.push_back("no texts in the table for the group " + name);
    return out;
}

class Script {
  public:
    void line(const std::string& l) { text_ += l + "\n"; }
    void mark() { line(marker); }

    void reference(const Swept& g, bool a) {
        mark();
        for (const std::string& l : g.before)
            line(l);
        for (const Field& f : g.inputs)
            line("set " + f.address + " " + (a ? f.a : f.b));
        line("click " + g.compute);
    }
    void results(const Swept& g) {
        for (const std::string& r : g.results)
            line("print " + r);
    }
    // The same computation whichever reference came before: the fields as A has them, the
    // one field holding the junk text.
    void junk(const Swept& g, const Field& f, const std::string& text) {
        mark();
        for (const Field& other : g.inputs)
            line("set " + other.address + " " + (other.address == f.address ? text : other.a));
        line("click " + g.compute);
        results(g);
    }
    const std::string& text() const { return text_; }

  private:
    std::string text_;
};

std::vector<std::vector<std::string>> segments(const std::string& out) {
    std::vector<std::vector<std::string>> s(1);
    std::istringstream in(out);
    for (std::string l; std::getline(in, l);) {
        if (l.rfind("windows:", 0) == 0)
            s.emplace_back();
        else
            s.back().push_back(l);
    }
    return s;
}

std::vector<std::string> messages(const std::vector<std::string>& lines) {
    std::vector<std::string> m;
    for (const std::string& l : lines)
        if (l.rfind("message ", 0) == 0) m.push_back(l);
    return m;
}

std::string joined(const std::vector<std::string>& lines) {
    std::string s;
    for (const std::string& l : lines)
        s += "    | " + l.substr(0, 200) + "\n";
    return s;
}

// Runs the program on the script in `work`; returns its exit status, or -1 when it ran out
// of time and was killed.
int runProgram(const std::string& program, const fs::path& work, const char* script) {
    const pid_t child = fork();
    if (child == 0) {
        if (chdir(work.c_str()) != 0) _exit(127);
        const int out = open("stdout", O_WRONLY | O_CREAT | O_TRUNC, 0644);
        const int err = open("stderr", O_WRONLY | O_CREAT | O_TRUNC, 0644);
        const int none = open("/dev/null", O_RDONLY);
        dup2(out, 1);
        dup2(err, 2);
        dup2(none, 0);
        execl(program.c_str(), program.c_str(), "--script", script, static_cast<char*>(nullptr));
        _exit(127);
    }
    const auto end = std::chrono::steady_clock::now() + timeLimit;
    int status = 0;
    while (waitpid(child, &status, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() > end) {
            kill(child, SIGKILL);
            waitpid(child, &status, 0);
            return -1;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    if (WIFSIGNALED(status)) return 128 + WTERMSIG(status);
    return WEXITSTATUS(status);
}

} // namespace

int main(int argc, char** argv) {
    const bool once = argc == 4 && std::string(argv[3]) == "--once";
    if (argc != 3 && !once) {
        std::cerr << "usage: junk_sweep QELVAN WINDOW_ID [--once]\n";
        return 2;
    }
    // Segments per case: reference A and the junk after it, then (unless once) the same
    // after reference B.
    const std::size_t perCase = once ? 2 : 4;
    const std::string program = fs::absolute(argv[1]);
    const std::string id = argv[2];
    const std::optional<SweptWindow> found = sweptWindow(id);
    if (!found) {
        std::cerr << "no window " << id << " in the sweep table\n";
        return 2;
    }
    const SweptWindow* window = &*found;

    const std::optional<fs::path> folder = workFolder(*window, "sweep");
    if (!folder) return 2;
    const fs::path work = *folder;

    // What the declarations say of the window's groups.
    std::string ask;
    for (const std::string& l : window->open)
        ask += l + "\n";
    ask += marker + "\n"; // what the opening printed ends here
    for (const std::string& w : window->windows)
        ask += "groups " + w + "\n";
    std::ofstream(work / "groups.qs", std::ios::binary) << ask;
    std::vector<std::string> tableFaults;
    if (runProgram(program, work, "groups.qs") != 0)
        tableFaults.push_back("`groups` failed: " + readAll(work / "stderr"));
    const std::vector<std::vector<std::string>> printed = segments(readAll(work / "stdout"));
    std::string listed;
    for (const std::string& l : printed.back())
        listed += l + "\n";
    const std::vector<Swept> groups = resolve(*window, listed, tableFaults);
    if (!tableFaults.empty()) {
        for (const std::string& f : tableFaults)
            std::cout << "FAULT " << f << "\n";
        return 1;
    }

    Script script;
    std::vector<Unit> units;
    for (const std::string& l : window->open)
        script.line(l);
    for (const Swept& g : groups) {
        units.push_back({g.name + ": the two reference computations", true});
        script.reference(g, true);
        script.mark();
        script.results(g);
        if (!once) {
            script.reference(g, false);
            script.mark();
            script.results(g);
        }
        for (const Field& f : g.inputs)
            for (const JunkText& j : junkTexts()) {
                units.push_back({g.name + ", " + f.address + ", " + j.label});
                script.reference(g, true);
                script.junk(g, f, j.text);
                if (once) continue;
                script.reference(g, false);
                script.junk(g, f, j.text);
            }
    }
    std::ofstream(work / "sweep.qs", std::ios::binary) << script.text();

    const auto started = std::chrono::steady_clock::now();
    const int status = runProgram(program, work, "sweep.qs");
    const auto seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();

    int faults = 0;
    const auto fault = [&](const std::string& what, const std::string& detail = {}) {
        if (++faults <= 40) std::cout << "FAULT " << what << "\n" << detail;
    };
    if (status == -1)
        fault("the program hung: killed after " + std::to_string(timeLimit.count()) + " minutes");
    else if (status != 0)
        fault("the program ended with status " + std::to_string(status),
              joined({readAll(work / "stderr").substr(0, 4000)}));

    const auto s = segments(readAll(work / "stdout"));
    const std::size_t complete = (s.size() - 1) / perCase;
    if (complete < units.size())
        fault("output stops at case " + std::to_string(complete + 1) + " of " +
              std::to_string(units.size()) + ": " + units[complete].what);
    for (std::size_t u = 0; u < std::min(complete, units.size()); ++u) {
        const auto& refA = s[1 + perCase * u];
        const auto& junkA = s[2 + perCase * u];
        const std::string& what = units[u].what;
        if (!messages(refA).empty()) {
            fault(what + ": reference computation A failed", joined(refA));
            continue;
        }
        if (once) continue;
        const auto& refB = s[3 + perCase * u];
        const auto& junkB = s[4 + perCase * u];
        if (!messages(refB).empty()) {
            fault(what + ": reference computation B failed", joined(refB));
            continue;
        }
        if (units[u].referencesOnly) {
            if (junkA == junkB) fault(what + ": A and B show the same results", joined(junkA));
            continue;
        }
        if (messages(junkA) != messages(junkB))
            fault(what + ": the messages depend on the computation before",
                  joined(junkA) + joined(junkB));
        else if (messages(junkA).empty() && junkA != junkB)
            fault(what + ": no message, and results left from the computation before",
                  "    after A:\n" + joined(junkA) + "    after B:\n" + joined(junkB));
    }
    std::cout << id << ": " << units.size() << " cases (" << units.size() * perCase
              << " computations) in " << seconds << " s, " << faults << " faults\n";
    if (faults == 0)
        fs::remove_all(work);
    else
        std::cout << "script and output kept in " << work << "\n";
    return faults == 0 ? 0 : 1;
}
