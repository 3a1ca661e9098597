// The project-file reader on any bytes: either a project or a short message naming what is
// wrong, never both; a project read is written and read back to the same project, and the
// second writing is the first byte for byte (unknown keys kept as they stand).
#include "app/core/calculators.h"
#include "common/core/project_file.h"
#include "support/calc_session.h"

#include <cstdint>
#include <string>

using namespace qelvan;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const project::Read r = project::read(bytes, calculators());
    if (r.project.has_value() == !r.error.empty())
        fuzz::finding("a project and a message, or neither");
    if (!r.project) {
        if (r.error.size() > 400)
            fuzz::finding("a message of " + std::to_string(r.error.size()) + " bytes");
        return 0;
    }
    const std::string written = project::write(*r.project);
    const project::Read again = project::read(written, calculators());
    if (!again.project) fuzz::finding("a project written is refused: " + again.error);
    if (!(*again.project == *r.project)) fuzz::finding("a project changes when written and read");
    if (project::write(*again.project) != written) fuzz::finding("a second writing differs");
    return 0;
}
