#include "app/batch_command.h"

#include "app/core/batch.h"

#include <clocale>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <malloc.h>
#include <string>
#include <unistd.h>
#include <vector>

namespace qelvan {

namespace {

// A long table touches a hundred megabytes or more for its cases and rows, and on pages of
// 4 KiB a fifth of its time went to the faults of first touches: glibc's malloc asks for
// transparent huge pages when its tunable says so, and tunables are read only when a program
// starts, so the batch starts itself once more with it. Nothing is lost when it cannot.
void askForHugePages(char** argv) {
    const char* tunables = std::getenv("GLIBC_TUNABLES");
    std::string wanted = tunables ? tunables : "";
    if (wanted.find("glibc.malloc.hugetlb") != std::string::npos) return;
    wanted += std::string(wanted.empty() ? "" : ":") + "glibc.malloc.hugetlb=1";
    if (::setenv("GLIBC_TUNABLES", wanted.c_str(), 1) != 0) return;
    ::execv("/proc/self/exe", argv);
    // still here: carry on as started
    if (tunables)
        ::setenv("GLIBC_TUNABLES", tunables, 1);
    else
        ::unsetenv("GLIBC_TUNABLES");
}

} // namespace

int runBatch(int argc, char** argv) {
    // Tables to compute only: a list or a template is printed at once.
    if (argc >= 4 && std::strcmp(argv[2], "--list") != 0 && std::strcmp(argv[2], "--template") != 0)
        askForHugePages(argv);
    // The numbers are read and written by the program's own rules, whatever the locale.
    std::setlocale(LC_ALL, "C");
    // A write past the file-size limit fails as on a full disk, leaving the file as it was.
    std::signal(SIGXFSZ, SIG_IGN);
    // Every case reads its section afresh and lets it go: memory freed is kept for the next
    // case rather than handed back to the system and asked for again each time.
    mallopt(M_TRIM_THRESHOLD, 512 << 20);
    mallopt(M_MMAP_THRESHOLD, 64 << 20);
    mallopt(M_TOP_PAD, 64 << 20);
    std::vector<std::string> args(argv + 2, argv + argc);
    return batch::run(args, {stdout, stderr, ::isatty(STDERR_FILENO) == 1});
}

} // namespace qelvan
