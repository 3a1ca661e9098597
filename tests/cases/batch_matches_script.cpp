// Drawn cases of every group of one calculator window, computed by `qelvan batch` and one by
// one in the window through script mode, must give the same results, digit for digit, and
// the same messages: the error box's detail, a formula's own message, the cautions.
//   batch_matches_script QELVAN WINDOW_ID [ROWS]
// ROWS (1000 unless given) are shared among the window's groups.
// The windows, how they open and two valid texts per input come from the junk sweep's table
// (tests/sweep/swept_windows.cpp); a drawn text is one of them, a number between them, or
// now and then a text that fails.
#include "app/core/calculators.h"
#include "cases/core/case_file.h"
#include "cases/core/csv_text.h"
#include "sweep/swept_windows.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <random>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

using namespace qelvan;
using namespace qelvan::sweep;
namespace fs = std::filesystem;

namespace {

const std::string marker = "windows";
// Texts that fail or are read in part. Junk that reads as 0 or below (blank, "abc", "-1") is
// left out: where it leaves no bound for a depth search (a slope of 0, a negative roughness),
// the search walks its ten million steps, a third of a second or more, and the junk sweep
// covers those texts.
const char* const junk[] = {"1e400", "1,5", " 2 ", "0.000001", "1D2", "25E-1x"};

std::vector<std::string> lines(const std::string& text) {
    std::vector<std::string> out;
    std::istringstream in(text);
    for (std::string l; std::getline(in, l);)
        out.push_back(l);
    return out;
}

std::vector<std::string> split(const std::string& l, const std::string& by) {
    std::vector<std::string> parts;
    for (std::size_t from = 0;;) {
        const std::size_t at = l.find(by, from);
        parts.push_back(l.substr(from, at == std::string::npos ? at : at - from));
        if (at == std::string::npos) return parts;
        from = at + by.size();
    }
}

// Line breaks as script mode prints them: CR LF, CR and LF each one LF.
std::string lineFeeds(const std::string& s) {
    std::string out;
    for (std::size_t k = 0; k < s.size(); ++k) {
        if (s[k] == '\r') {
            out += '\n';
            if (k + 1 < s.size() && s[k + 1] == '\n') ++k;
        } else {
            out += s[k];
        }
    }
    return out;
}

std::string joined(const std::vector<std::string>& parts, const std::string& between) {
    std::string out;
    for (std::size_t k = 0; k < parts.size(); ++k)
        out += (k ? between : "") + parts[k];
    return out;
}

int run(const fs::path& work, const std::string& command) {
    return std::system(("cd '" + work.string() + "' && " + command).c_str());
}

// One input of the group: its addresses (a choice: one per option) and its sweep texts.
struct Driven {
    const Input* input;
    std::vector<std::string> addresses;
    Texts texts;
    std::string asOpened; // the field's text once the group's lines ran (untouched inputs)
};

struct Drawn {
    std::vector<std::string> csv;    // the batch file's texts, in the method's order
    std::vector<std::string> script; // the lines that type them into the window
};

class Draw {
  public:
    explicit Draw(unsigned seed) : random_(seed) {}

    std::string number(const Texts& t) {
        const int pick = int(random_() % 100);
        if (pick < 4) return junk[random_() % std::size(junk)];
        if (pick < 36) return t.a;
        if (pick < 68) return t.b;
        const double a = std::atof(t.a.c_str()), b = std::atof(t.b.c_str());
        const double low = a == b ? a * 0.5 : std::min(a, b),
                     high = a == b ? a * 1.5 : std::max(a, b);
        const double x = low + (high - low) * std::uniform_real_distribution<>(0, 1)(random_);
        char text[64];
        std::snprintf(text, sizeof text, "%.*g", 2 + int(random_() % 5), x);
        return text;
    }
    std::size_t below(std::size_t n) { return random_() % n; }

  private:
    std::mt19937 random_;
};

} // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::cerr << "usage: batch_matches_script QELVAN WINDOW_ID [ROWS]\n";
        return 2;
    }
    const std::string program = fs::absolute(argv[1]);
    const std::string id = argv[2];
    const std::size_t drawn = argc > 3 ? std::stoul(argv[3]) : 1000;
    const std::optional<SweptWindow> found = sweptWindow(id);
    if (!found) {
        std::cerr << "no window " << id << " in the sweep table\n";
        return 2;
    }
    const SweptWindow* window = &*found;
    const std::optional<fs::path> folder = workFolder(*window, "cases");
    if (!folder) return 2;
    const fs::path work = *folder;

    // What `groups` says of each window.
    std::string ask;
    for (const std::string& l : window->open)
        ask += l + "\n";
    for (const std::string& w : window->windows)
        ask += marker + "\ngroups " + w + "\n";
    std::ofstream(work / "groups.qs") << ask;
    if (run(work, "'" + program + "' --script groups.qs > groups.out") != 0) return 2;
    std::map<std::string, std::vector<std::string>> listed; // group → its parts
    for (const std::string& l : lines(readAll(work / "groups.out"))) {
        const std::vector<std::string> parts = split(l, " | ");
        if (parts.size() == 5) listed[parts[0]] = parts;
    }

    int faults = 0;
    unsigned seed = 1;
    std::size_t groups = 0;
    for (const Group& g : window->groups)
        for (const Calculator* c : calculators())
            for (const std::string& w : window->windows)
                if (c->name == w && c->method(g.name) && cases::offersCases(*c->method(g.name)))
                    ++groups;
    const std::size_t rows =
        (drawn + std::max<std::size_t>(groups, 1) - 1) / std::max<std::size_t>(groups, 1);
    for (const Group& g : window->groups) {
        const Method* method = nullptr;
        for (const Calculator* c : calculators())
            for (const std::string& w : window->windows)
                if (c->name == w && c->method(g.name)) method = c->method(g.name);
        if (!method || !cases::offersCases(*method)) continue;
        const std::vector<std::string>& parts = listed.at(g.name);
        const std::vector<std::string> addresses = words(parts[2]);
        const std::vector<std::string> results = words(parts[3]);
        const std::string compute = parts[1];
        const std::string shown = split(compute, ".")[0];

        // Each input's addresses, and the texts of the untouched ones as the group opens.
        std::vector<Driven> inputs;
        std::size_t next = 0;
        std::string opening;
        for (const std::string& l : window->open)
            opening += l + "\n";
        for (const std::string& l : g.before)
            opening += l + "\n";
        std::string asking = opening;
        for (const Input& in : method->inputs) {
            const std::size_t n =
                in.reading == Reading::Choice ? std::max<std::size_t>(in.options.size(), 1) : 1;
            Driven d{&in,
                     {addresses.begin() + long(next), addresses.begin() + long(next + n)},
                     g.inputs[next],
                     std::string()};
            next += n;
            for (const std::string& a : d.addresses)
                asking += "print " + a + "\n";
            inputs.push_back(std::move(d));
        }
        std::ofstream(work / "opened.qs") << asking;
        if (run(work, "'" + program + "' --script opened.qs > opened.out") != 0) return 2;
        const std::vector<std::string> printed = lines(readAll(work / "opened.out"));
        std::size_t at = printed.size();
        for (auto it = inputs.rbegin(); it != inputs.rend(); ++it) {
            if (it->input->reading == Reading::Choice) {
                at -= it->addresses.size();
                std::size_t chosen = 0;
                for (std::size_t k = 0; k < it->addresses.size(); ++k)
                    if (printed[at + k] == "1") chosen = k + 1;
                it->asOpened = std::to_string(chosen);
            } else {
                it->asOpened = printed[--at];
            }
        }

        // The drawn cases, as a file for the batch and as lines for the window.
        Draw draw(seed++);
        std::vector<std::vector<std::string>> file{cases::inputHeadings(*method)};
        std::string script = opening + marker + "\n"; // what the opening printed ends here
        std::vector<std::string> checked(inputs.size());
        for (std::size_t k = 0; k < inputs.size(); ++k)
            checked[k] = inputs[k].asOpened;
        for (std::size_t r = 0; r < rows; ++r) {
            std::vector<std::string> row{"c" + std::to_string(r + 1)};
            for (std::size_t k = 0; k < inputs.size(); ++k) {
                const Driven& d = inputs[k];
                if (d.input->reading == Reading::Choice) {
                    const std::size_t options = d.input->options.size();
                    if (options == 1) {
                        // a check box: clicked where it is to change
                        const std::string want = std::to_string(draw.below(2));
                        if (want != checked[k]) script += "click " + d.addresses[0] + "\n";
                        checked[k] = want;
                        row.push_back(want == "1" ? std::string(d.input->options[0]) : want);
                    } else {
                        const std::size_t chosen = draw.below(options) + 1;
                        script += "click " + d.addresses[chosen - 1] + "\n";
                        row.push_back(draw.below(2) ? std::to_string(chosen)
                                                    : std::string(d.input->options[chosen - 1]));
                    }
                    continue;
                }
                if (d.texts.untouched) {
                    row.push_back(d.asOpened);
                    continue;
                }
                const std::string text = draw.number(d.texts);
                script += "set " + d.addresses[0] + " " + text + "\n";
                row.push_back(text);
            }
            file.push_back(row);
            script += "click " + compute + "\n" + marker + "\n";
            for (const std::string& res : results)
                script += "print " + res + "\n";
            script += marker + "\ncautions " + shown + "\n" + marker + "\ndetail\n" + marker + "\n";
        }
        std::ofstream(work / "cases.csv", std::ios::binary) << cases::writeCsv(file, false);
        std::ofstream(work / "cases.qs", std::ios::binary) << script;
        const auto start = std::chrono::steady_clock::now();
        const int status = run(work, "'" + program + "' batch " + std::string(method->id) +
                                         " cases.csv -o out.csv 2> batch.err");
        const auto batched = std::chrono::steady_clock::now();
        if (status != 0 && WEXITSTATUS(status) > 1) {
            std::cout << g.name << ": batch failed: " << readAll(work / "batch.err") << "\n";
            return 1;
        }
        if (run(work, "'" + program + "' --script cases.qs > window.out") != 0) {
            std::cout << g.name << ": script failed\n";
            return 1;
        }
        const auto scripted = std::chrono::steady_clock::now();
        const cases::CsvText out = cases::readCsv(readAll(work / "out.csv"));
        const std::vector<std::string> seen = lines(readAll(work / "window.out"));
        if (out.records.size() != rows + 1 ||
            out.records[0].cells != cases::tableHeadings(*method)) {
            std::cout << g.name << ": the batch wrote " << out.records.size() << " lines\n";
            return 1;
        }
        // The window's output, case by case: [message] A results B cautions C detail D.
        std::size_t line = 0;
        while (line < seen.size() && seen[line].rfind("windows:", 0) != 0)
            ++line;
        ++line;
        std::size_t computed = 0;
        const std::size_t resultColumns = method->results.size();
        const std::size_t firstOutput = 1 + method->inputs.size();
        for (std::size_t r = 0; r < rows; ++r) {
            std::vector<std::string> segment[4];
            for (int s = 0; line < seen.size();) {
                const std::string& l = seen[line++];
                if (l.rfind("windows:", 0) == 0) {
                    if (++s == 4) break;
                    continue;
                }
                segment[s].push_back(l);
            }
            const std::vector<std::string>& batch = out.records[r + 1].cells;
            std::vector<std::string> batchResults(batch.begin() + long(firstOutput),
                                                  batch.begin() +
                                                      long(firstOutput + resultColumns));
            for (std::string& t : batchResults)
                t = lineFeeds(t);
            const std::string& message = batch.back();
            std::string expected;
            bool ok = true;
            if (segment[0].empty()) {
                ++computed;
                const std::string cautions =
                    segment[2].empty() ? "" : "注意：" + joined(segment[2], "；");
                ok = joined(batchResults, "\n") == joined(segment[1], "\n") && message == cautions;
                expected = joined(segment[1], "\n") + " / " + cautions;
            } else {
                const std::string box = segment[0].front();
                const std::string detail = joined(segment[3], "\n");
                if (box.find("] 请检查数据是否有误！") != std::string::npos) {
                    expected = detail;
                } else {
                    std::string text = box.substr(box.find("] ") + 2);
                    for (char& c : text)
                        if (c == '|') c = '\n';
                    expected = detail.empty() ? text : text + "\n" + detail;
                }
                ok = message == expected;
            }
            if (!ok && ++faults <= 5)
                std::cout << g.name << " case " << r + 1 << ": batch " << joined(batchResults, "\n")
                          << " / " << message << "\n  window " << expected << "\n";
        }
        const auto ms = [](auto d) {
            return std::chrono::duration_cast<std::chrono::milliseconds>(d).count();
        };
        std::cout << g.name << ": " << rows << " cases, " << computed << " computed; batch "
                  << ms(batched - start) << " ms, one by one " << ms(scripted - batched) << " ms\n";
    }
    std::cout << faults << " differences\n";
    if (faults == 0 && !std::getenv("QELVAN_KEEP")) fs::remove_all(work);
    if (std::getenv("QELVAN_KEEP")) std::cout << "work folder: " << work << "\n";
    return faults == 0 ? 0 : 1;
}
