#include "app/batch_command.h"

#include "app/core/batch.h"

#include <clocale>
#include <csignal>
#include <string>
#include <unistd.h>
#include <vector>

namespace qelvan {

int runBatch(int argc, char** argv) {
    // The numbers are read and written by the program's own rules, whatever the locale.
    std::setlocale(LC_ALL, "C");
    // A write past the file-size limit fails as on a full disk, leaving the file as it was.
    std::signal(SIGXFSZ, SIG_IGN);
    std::vector<std::string> args(argv + 2, argv + argc);
    return batch::run(args, {stdout, stderr, ::isatty(STDERR_FILENO) == 1});
}

} // namespace qelvan
