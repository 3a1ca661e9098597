#include "common/core/append_file.h"

#include "common/core/locked_file.h"

#include <optional>

namespace qelvan::files {

namespace {

// Each look again follows a change that another writer completed, or the file appearing or
// disappearing: a few suffice unless something rewrites the path without pause.
constexpr int attempts = 50;

} // namespace

bool appendAll(const std::string& path, const std::function<std::string(bool existed)>& bytes) {
    // A name with a NUL byte in it would reach the system cut short: another file.
    if (path.empty() || path.find('\0') != std::string::npos) return false;

    // The bytes are composed once for a file that exists and once for one that does not,
    // at most: a file replaced by another keeps the composition.
    std::optional<std::string> composed[2];
    const auto compose = [&](bool existed) -> const std::string& {
        std::optional<std::string>& c = composed[existed ? 1 : 0];
        if (!c) c = bytes(existed);
        return *c;
    };

    for (int attempt = 0; attempt < attempts; ++attempt) {
        Target target;
        switch (lockTarget(path, target)) {
        case Look::Refused:
            return false;
        case Look::Moved:
            continue;
        case Look::Missing:
            switch (createNew(path, compose(false))) {
            case Creation::Created:
                return true;
            case Creation::Exists:
                continue;
            case Creation::Failed:
                return false;
            }
            continue;
        case Look::Locked:
            break;
        }
        const std::string& out = compose(true);
        // Composing may have taken its time: the path is looked at again.
        if (!stillNamed(path, target)) continue;
        switch (swapIn(path, target, out, true)) {
        case Swap::Done:
            return true;
        case Swap::Failed:
            return false;
        case Swap::Moved:
            continue;
        case Swap::Unsuitable:
            return appendInPlace(target, out);
        }
    }
    return false;
}

} // namespace qelvan::files
