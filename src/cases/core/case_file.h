#pragma once
// A table file of cases for one method: a heading row naming the case-name column and every
// input (case_columns.h), then one case a line. Blank lines are skipped; a line that does
// not fit the headings is a case with its error, so that the others still compute.
#include "cases/core/case_run.h"

#include <string>
#include <string_view>
#include <vector>

namespace qelvan::cases {

struct CaseFile {
    std::vector<Case> cases;
    std::vector<int> lines; // the line each case starts on, from 1
    std::string error;      // what keeps the whole file from being read (its headings)
};

CaseFile readCaseFile(const Method& method, std::string_view bytes);

// The heading row of the method's table file: 工况 and every input.
std::vector<std::string> inputHeadings(const Method& method);
// The heading row of a computed table: that, the results and intermediate values, 说明.
std::vector<std::string> tableHeadings(const Method& method);
// A computed case as a row under tableHeadings().
std::vector<std::string> tableRow(const Case& c, const CaseOutcome& outcome);

} // namespace qelvan::cases
