#include "app/batch_command.h"

#include "app/core/batch.h"

#include <clocale>
#include <csignal>
#include <malloc.h>
#include <string>
#include <unistd.h>
#include <vector>

namespace qelvan {

int runBatch(int argc, char** argv) {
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
