/*
 * Runs the batch command without a window. run reads the arguments into a calculation id, an input
 * path, an optional output and a thread count, and hands them to compute. compute looks the method
 * up, reads and parses the case file, and computes every case through runCases. It then writes the
 * table as CSV or as an xlsx workbook. For CSV, each case's row is built in the eachCase callback
 * into a slot of lines indexed by case, and the slots are joined after the heading row. For a
 * workbook, the rows are built from the outcomes after the run.
 */
#include "app/core/batch.h"

#include "app/core/calculators.h"
#include "cases/core/case_file.h"
#include "cases/core/csv_text.h"
#include "cases/core/xlsx_book.h"
#include "common/core/whole_file.h"

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <optional>
#include <sstream>

namespace qelvan::batch {

namespace {

using namespace cases;

// Printed to standard output for --help and -h, and to standard error for every argument error.
const char* const usage = "用法：\n"
                          "  qelvan batch --list\n"
                          "  qelvan batch --template 计算名\n"
                          "  qelvan batch 计算名 输入.csv [-o 输出.csv|输出.xlsx] [-j 线程数]\n";

std::string titleOf(const Calculator& c, const Method& m) {
    // A method alone in its calculator, or one whose calculator has no title, is named by the
    // method alone; otherwise the name is "title：name".
    if (c.methods.size() == 1 || c.title.empty()) return std::string(m.name);
    return std::string(c.title) + "：" + std::string(m.name);
}

void print(std::FILE* f, const std::string& text) {
    // fwrite writes exactly text.size() bytes and adds no line end.
    std::fwrite(text.data(), 1, text.size(), f);
}

// s is taken by value so that its ASCII letters can be lowered in place: "OUT.XLSX" ends with
// ".xlsx". Only A–Z are folded, and `ending` must already be lowercase.
bool endsWith(std::string s, std::string_view ending) {
    for (char& c : s)
        if (c >= 'A' && c <= 'Z') c = char(c - 'A' + 'a');
    return std::string_view(s).ends_with(ending);
}

std::optional<std::string> readAll(const std::string& path) {
    // "-" reads all of standard input, as the case file.
    if (path == "-") {
        std::ostringstream all;
        all << std::cin.rdbuf();
        return all.str();
    }
    std::error_code error;
    if (std::filesystem::is_directory(path, error)) return std::nullopt; // opens, reads nothing
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream all;
    all << in.rdbuf();
    // Only badbit counts as failure, so an empty file gives an empty string rather than nothing.
    if (in.bad()) return std::nullopt;
    return all.str();
}

// The folder of the input, handed to runCases: "data/a.csv" gives "data", "/a.csv" gives "/"
// (slash at 0 keeps one character), "a.csv" gives ".", and standard input gives empty.
std::string folderOf(const std::string& path) {
    if (path == "-") return {};
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? std::string(".") : path.substr(0, slash ? slash : 1);
}

// Told from the calling thread while the cases compute: one line on the terminal, rewritten.
class TerminalProgress : public Progress {
  public:
    // rows is the case count, used to turn the fraction into a number of cases.
    TerminalProgress(std::FILE* err, std::size_t rows) : err_(err), rows_(rows) {}
    ~TerminalProgress() override {
        // "\r\033[K" returns to the line's start and clears it, so what is printed next starts on
        // an empty line.
        if (shown_) std::fputs("\r\033[K", err_);
    }
    bool carryOn(double fraction) override {
        const auto now = std::chrono::steady_clock::now();
        // The first call always draws; later calls redraw at most once every 200 ms.
        if (shown_ && now - last_ < std::chrono::milliseconds(200)) return true;
        last_ = now;
        shown_ = true;
        // The count is truncated: a fraction of 0.5 over 7 rows shows 3.
        std::fprintf(err_, "\r已计算 %zu / %zu 个工况", std::size_t(fraction * double(rows_)),
                     rows_);
        std::fflush(err_);
        // The run is never stopped from here.
        return true;
    }

  private:
    std::FILE* err_;
    std::size_t rows_;
    bool shown_ = false;
    std::chrono::steady_clock::time_point last_;
};

// Only methods for which offersCases holds are listed, one per line as id, tab, title; the status
// is always 0.
int list(const Streams& s) {
    for (const Calculator* c : calculators())
        for (const Method* m : c->methods)
            if (offersCases(*m)) print(s.out, std::string(m->id) + "\t" + titleOf(*c, *m) + "\n");
    return 0;
}

// Unknown ids and methods that offer no cases get the same message and nullptr. `calculator` may
// be null, as for --template.
const Method* known(const std::string& id, const Streams& s, const Calculator** calculator) {
    const Named n = methodNamed(calculators(), id);
    if (!n.method || !offersCases(*n.method)) {
        print(s.err, "没有名为“" + id + "”的计算（qelvan batch --list 列出全部）\n");
        return nullptr;
    }
    if (calculator) *calculator = n.calculator;
    return n.method;
}

int compute(const std::string& id, const std::string& input, const std::string& output,
            unsigned threads, const Streams& s) {
    const Calculator* calculator = nullptr;
    const Method* method = known(id, s, &calculator);
    if (!method) return 2;
    const std::optional<std::string> bytes = readAll(input);
    if (!bytes) {
        print(s.err, "无法读取文件：" + input + "\n");
        return 2;
    }
    // A non-empty error rejects the whole file before anything is computed.
    const CaseFile file = readCaseFile(*method, *bytes);
    if (!file.error.empty()) {
        print(s.err, input + "：" + file.error + "\n");
        return 2;
    }
    std::optional<TerminalProgress> progress;
    // The progress line is made only when the streams say it is shown.
    if (s.progressShown) progress.emplace(s.err, file.cases.size());
    // An empty output or "-" means CSV on standard output.
    const bool book = !output.empty() && endsWith(output, ".xlsx");
    // A CSV row is written on the thread that computed its case.
    std::vector<std::string> lines(book ? 0 : file.cases.size());
    RunOptions options{progress ? &*progress : nullptr, threads, folderOf(input)};
    if (!book)
        options.eachCase = [&](std::size_t k, CaseOutcome& o) {
            CsvWriter csv(false);
            csv.cell(file.cases[k].name);
            for (const std::string& t : file.cases[k].texts)
                csv.cell(t);
            for (const std::string& t : o.outputs)
                csv.cell(t);
            csv.cell(o.message);
            csv.endRow();
            // The row holds the case's name, its input texts, its outputs and its message, in that
            // order.
            lines[k] = std::move(csv).text();
            o.outputs = {}; // written: its memory serves the cases still to come
        };
    const std::optional<std::vector<CaseOutcome>> outcomes =
        runCases(*calculator, *method, file.cases, options);
    // Destroying the progress clears its line before the failed cases are printed below.
    progress.reset();
    bool all = true;
    for (std::size_t k = 0; k < file.cases.size(); ++k) {
        const CaseOutcome& o = (*outcomes)[k];
        if (o.computed) continue;
        all = false;
        const std::string& name = file.cases[k].name;
        // file.lines[k] is the input line of case k, giving for example "第 5 行（name）：message".
        print(s.err, "第 " + std::to_string(file.lines[k]) + " 行" +
                         (name.empty() ? "" : "（" + name + "）") + "：" + o.message + "\n");
    }
    std::string written;
    if (book) {
        // The first row is the heading row, followed by one row per case in input order.
        std::vector<std::vector<std::string>> rows{tableHeadings(*method)};
        for (std::size_t k = 0; k < file.cases.size(); ++k)
            rows.push_back(tableRow(file.cases[k], (*outcomes)[k]));
        const std::optional<std::string> bytes =
            xlsxBytes({{"工程", {{"计算", titleOf(*calculator, *method)}, {"输入文件", input}}, 0},
                       {std::string(method->name), std::move(rows)}});
        if (!bytes) {
            print(s.err, "无法生成 Excel 文件\n");
            return 2;
        }
        written = *bytes;
    } else {
        CsvWriter csv(!output.empty() && output != "-");
        for (const std::string& h : tableHeadings(*method))
            csv.cell(h);
        csv.endRow();
        written = std::move(csv).text();
        // The rows are summed so that one reserve holds the whole text before they are appended.
        std::size_t size = written.size();
        for (const std::string& l : lines)
            size += l.size();
        written.reserve(size);
        for (const std::string& l : lines)
            written += l;
    }
    if (output.empty() || output == "-") {
        print(s.out, written);
    } else if (files::writeWhole(output, written, files::Existing::Replace) !=
               files::Written::Done) {
        print(s.err, "无法写入文件：" + output + "\n");
        return 2;
    }
    // Status 1 when any case failed, even though the table was written.
    return all ? 0 : 1;
}

} // namespace

// --list, --help/-h and --template are recognised only with exactly these argument counts.
// Anything else is read as options and two plain arguments.
int run(const std::vector<std::string>& args, const Streams& s) {
    if (args.size() == 1 && args[0] == "--list") return list(s);
    if (args.size() == 1 && (args[0] == "--help" || args[0] == "-h")) {
        print(s.out, usage);
        return 0;
    }
    if (args.size() == 2 && args[0] == "--template") {
        const Method* m = known(args[1], s, nullptr);
        if (!m) return 2;
        print(s.out, writeCsv({inputHeadings(*m)}, false));
        return 0;
    }
    std::vector<std::string> plain;
    std::string output;
    unsigned threads = 0;
    for (std::size_t k = 0; k < args.size(); ++k) {
        // A -o or -j at the end, with no value after it, falls through to the dash test below and
        // is a usage error.
        if ((args[k] == "-o" || args[k] == "-j") && k + 1 < args.size()) {
            if (args[k] == "-o") {
                output = args[++k];
                continue;
            }
            const std::string& n = args[++k];
            // One to three digits, so 0–999 and no overflow in stoul; "-j 0" leaves the default of
            // 0.
            if (n.empty() || n.size() > 3 ||
                n.find_first_not_of("0123456789") != std::string::npos) {
                print(s.err, usage);
                return 2;
            }
            threads = unsigned(std::stoul(n));
            continue;
        }
        // A lone "-" is kept as a plain argument: it stands for standard input.
        if (args[k].size() > 1 && args[k][0] == '-') {
            print(s.err, usage);
            return 2;
        }
        plain.push_back(args[k]);
    }
    if (plain.size() != 2) {
        print(s.err, usage);
        return 2;
    }
    return compute(plain[0], plain[1], output, threads, s);
}

} // namespace qelvan::batch
