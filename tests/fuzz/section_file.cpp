// The section-file reader on any bytes, with and without the main-channel bounds: either a
// section of 1 to 32766 finite points or a short message, and the same answer whether the
// bytes are read from memory or streamed from a file block by block.
#include "flow/core/section_file.h"
#include "support/calc_session.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string>
#include <unistd.h>

using namespace qelvan;

namespace {

bool same(const section::SectionRead& a, const section::SectionRead& b) {
    if (a.error != b.error || a.section.has_value() != b.section.has_value()) return false;
    if (!a.section) return true;
    const auto& s = *a.section;
    const auto& t = *b.section;
    return s.x == t.x && s.y == t.y && s.xt == t.xt && s.xc == t.xc;
}

void check(const section::SectionRead& r) {
    if (r.section.has_value() == !r.error.empty())
        fuzz::finding("a section and a message, or neither");
    if (!r.section) {
        if (r.error.size() > 200)
            fuzz::finding("a message of " + std::to_string(r.error.size()) + " bytes");
        return;
    }
    const auto& s = *r.section;
    if (s.x.size() != s.y.size() || s.x.empty() || s.x.size() > section::maxPoints)
        fuzz::finding("a section of " + std::to_string(s.x.size()) + " points");
    const auto finite = [](float v) { return std::isfinite(v); };
    if (!std::all_of(s.x.begin(), s.x.end(), finite) ||
        !std::all_of(s.y.begin(), s.y.end(), finite) || !std::isfinite(s.xt) ||
        !std::isfinite(s.xc))
        fuzz::finding("a non-finite point");
    if (section::bedLevel(s) != *std::min_element(s.y.begin(), s.y.end()))
        fuzz::finding("the bed level is not the lowest point");
}

// The file the streamed reading reads, one per fuzzing process.
const std::string& scratchFile() {
    // One scratch file per fuzzing process, removed at exit.
    static const struct Scratch {
        std::string path = "/tmp/qelvan-fuzz-section-" + std::to_string(::getpid()) + ".txt";
        ~Scratch() { std::remove(path.c_str()); }
    } scratch;
    const std::string& path = scratch.path;
    return path;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const bool withBounds = data[0] & 1;
    const std::string_view bytes(reinterpret_cast<const char*>(data + 1), size - 1);
    const section::SectionRead fromMemory = section::readSection(bytes, withBounds);
    check(fromMemory);

    std::FILE* f = std::fopen(scratchFile().c_str(), "wb");
    if (!f) return 0;
    std::fwrite(bytes.data(), 1, bytes.size(), f);
    std::fclose(f);
    const section::SectionRead fromFile = section::readSectionFile(scratchFile(), withBounds);
    if (!same(fromMemory, fromFile))
        fuzz::finding("memory and file readings differ: \"" + fromMemory.error + "\" / \"" +
                      fromFile.error + "\"");
    return 0;
}
