/*
 * Writes a whole file with the locked-file helpers. Each attempt looks at the path: a missing file
 * is created, and an existing one is locked and a replacement swapped in, or it is rewritten in
 * place when swapping does not suit it. A path that changed between the look and the action sends
 * the loop round again, for a fixed number of tries.
 */
#include "common/core/whole_file.h"

#include "common/core/locked_file.h"

namespace qelvan::files {

namespace {

constexpr int attempts = 50; // as for appends: each look again follows a completed change

} // namespace

Written writeWhole(const std::string& path, const std::string& bytes, Existing existing) {
    // An empty path, or one with an embedded NUL, cannot be passed on as a C string, so it fails
    // before any look.
    if (path.empty() || path.find('\0') != std::string::npos) return Written::Failed;
    for (int attempt = 0; attempt < attempts; ++attempt) {
        Target target;
        switch (lockTarget(path, target)) {
        case Look::Refused:
            return Written::Failed;
        case Look::Moved:
            continue;
        case Look::Missing:
            switch (createNew(path, bytes)) {
            case Creation::Created:
                return Written::Done;
            // Another writer created the file first. With Keep that is the answer; with Replace
            // the next attempt finds the file and locks it.
            case Creation::Exists:
                if (existing == Existing::Keep) return Written::Exists;
                continue;
            case Creation::Failed:
                return Written::Failed;
            }
            continue;
        case Look::Locked:
            break;
        }
        if (existing == Existing::Keep) return Written::Exists;
        switch (swapIn(path, target, bytes, false)) {
        case Swap::Done:
            return Written::Done;
        case Swap::Failed:
            return Written::Failed;
        case Swap::Moved:
            continue;
        case Swap::Unsuitable:
            // A rename does not suit this target, so its bytes are rewritten under the lock
            // already held.
            return rewriteInPlace(target, bytes) ? Written::Done : Written::Failed;
        }
    }
    // Every attempt found the path changed under it.
    return Written::Failed;
}

} // namespace qelvan::files
