// Table files of cases on any bytes: read as CSV (any separator, quotes, GBK) and as cells
// pasted from a spreadsheet, and as a method's input file. Either an error and no case, or
// cases with as many texts as the method has inputs; what is written as CSV reads back cell
// for cell; a file's few cases of the trapezoid compute without a finding.
#include "cases/core/case_file.h"
#include "cases/core/csv_text.h"
#include "flow/core/trapezoid.h"
#include "scour/core/railway_scour.h"
#include "support/calc_session.h"

#include <cstdint>
#include <string>

using namespace qelvan;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    for (const cases::CsvText& t : {cases::readCsv(bytes), cases::readPasted(bytes)}) {
        if (!t.error.empty() && !t.records.empty()) fuzz::finding("records and an error");
        std::vector<std::vector<std::string>> rows;
        for (const cases::CsvRecord& r : t.records) {
            if (r.cells.empty()) fuzz::finding("a record without cells");
            if (!cases::isUtf8(std::string(r.cells.front()))) fuzz::finding("a cell not UTF-8");
            rows.push_back(r.cells);
        }
        std::vector<std::vector<std::string>> back;
        for (const cases::CsvRecord& r : cases::readCsv(cases::writeCsv(rows, true)).records)
            back.push_back(r.cells);
        if (back != rows) fuzz::finding("a CSV written does not read back");
    }
    for (const Method* m :
         {trapezoid::calculator.methods.front(), railway::calculator.methods.front()}) {
        const cases::CaseFile f = cases::readCaseFile(*m, bytes);
        if (!f.error.empty() && !f.cases.empty()) fuzz::finding("cases and an error");
        if (f.cases.size() != f.lines.size()) fuzz::finding("a case without its line");
        for (const cases::Case& c : f.cases)
            if (c.texts.size() != m->inputs.size()) fuzz::finding("a case of other inputs");
    }
    // A few cases of a file with trapezoid headings run to an outcome; searches that would
    // run long are left out, as the calculator targets leave them.
    const cases::CaseFile f = cases::readCaseFile(*trapezoid::calculator.methods.front(), bytes);
    cases::CaseRunner runner(trapezoid::calculator, *trapezoid::calculator.methods.front());
    for (std::size_t k = 0; k < f.cases.size() && k < 2; ++k) {
        cases::Case c = f.cases[k];
        c.texts[0] = "10"; // a discharge the search reaches within a few metres
        c.texts[1] = "0.025";
        const std::optional<cases::CaseOutcome> o = runner.run(c);
        if (!o) fuzz::finding("a case without an outcome");
        if (o && !o->computed && o->message.empty()) fuzz::finding("a failure without a message");
    }
    return 0;
}
