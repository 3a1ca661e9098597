#pragma once
// `qelvan batch …` (app/core/batch.h), run before anything of the windows is made: no
// display is needed.
namespace qelvan {

int runBatch(int argc, char** argv);

} // namespace qelvan
