#pragma once
// `qelvan batch`: a table of cases computed without a window, from the command line.
//
//   qelvan batch --list                      every calculation: its ASCII name, a tab, its title
//   qelvan batch --template CALC             the heading row of CALC's input file
//   qelvan batch CALC INPUT.csv [-o OUT.csv|OUT.xlsx] [-j THREADS]
//
// The output repeats each case's name and inputs, then its results and intermediate values
// with the digits the window shows, then a message. Exit status: 0 when every case computed,
// 1 when one did not, 2 when nothing could be run (usage, an unreadable or unknown file).
#include <cstdio>
#include <string>
#include <vector>

namespace qelvan::batch {

struct Streams {
    std::FILE* out = stdout;
    std::FILE* err = stderr;
    bool progressShown = false; // standard error is a terminal: tell how far the table is
};

// `args` without the program's name and "batch".
int run(const std::vector<std::string>& args, const Streams& streams);

} // namespace qelvan::batch
