// The report of every declared method, composed from the declarations without a window, in
// three states: before any computation, after its worked example, and after a computation
// that failed following the example. The expected texts (GBK decoded, one line per report
// line) are in tests/app/reports, one file per report; the example states were checked
// against the manual's worked examples, the failures step by step against the formulas.
#include "app/core/calculators.h"
#include "common/core/session.h"

#include <fstream>
#include <gtest/gtest.h>
#include <iconv.h>
#include <map>
#include <sstream>
#include <string>

namespace qelvan {
namespace {

// The text typed over the worked example to make each method fail, by method.
const std::map<std::string, std::pair<std::string, std::string>, std::less<>> failing{
    {"Form2 交通规范公式法", {"土质选项", "0"}}, // no soil chosen: after V0 and P
    {"Form2 流速水头差法", {"ε", "0"}},          // Vs′ divides by zero
    {"Form4 梯形断面均匀流", {"m", ""}},         // with B = 3 below b: the bank height
    {"jyl 天然断面均匀流", {"i", "-0.001"}},     // a negative slope
    {"swll 水位流量关系", {"步长", "0"}},        // no step
    {"Tcjyl 已知水深求流量", {"主槽糙率", "0"}}, // C after the areas and perimeters
    {"Tcjyl 已知流量求水深", {"流量", "1e7"}},   // not reached within 100 m
    {"Form20 分滩槽流量", {"nt", "0"}},          // after Cc
    {"Form6 非黏性土河槽部分", {"Hd", "0"}},     // the derived A goes, and A fails
    {"Form6 非黏性土滩地部分", {"Vh1", "0"}},
    {"Form6 非黏性土局部冲刷（65-1修正式）", {"v", ""}},
    {"Form6 黏性土河槽部分", {"Il", "0"}},
    {"Form6 黏性土河滩部分", {"Bt", "0"}},
    {"Form6 黏性土局部冲刷", {"B1", "0"}},
    {"Form12 非黏性土河槽部分（64-1修正式）", {"d", "0"}},
    {"Form12 非黏性土滩地部分", {"Vh1", "0"}},
    {"Form12 非黏性土局部冲刷（65-1修正式）", {"v", ""}},
    {"Form12 非黏性土局部冲刷（65-2式）", {"d", "0"}},
    {"Form12 黏性土河槽部分", {"Bc", "0"}},
    {"Form12 黏性土河滩部分", {"Bt", "0"}},
    {"Form12 黏性土局部冲刷", {"B1", "0"}},
    {"Form19 水流平行于岸坡", {"V允", "0"}},
    {"Form19 水流斜冲岸坡，滩地河床", {"α", "100"}},   // above 90°
    {"Form19 水流斜冲岸坡，无滩地河床", {"W", "100"}}, // W − Wp = 0
    {"Form3 桥下浪高", {"d", "0"}},
    {"浪高 波浪爬高", {"m", "-1"}}, // the formula's own message
};

void typeExample(Session& s, const Method& m) {
    s.typeExample(m);
    for (const Input& in : m.inputs)
        if (in.example.starts_with("samples/"))
            s.type(m, in.name(), std::string(QELVAN_ASSETS) + "/" + std::string(in.example));
}

// The report's bytes as text: GBK decoded, CR LF as LF; a path of the assets as <assets>.
std::string readable(const std::string& bytes) {
    iconv_t cd = iconv_open("UTF-8", "GBK");
    std::string utf8(bytes.size() * 2, '\0');
    char* in = const_cast<char*>(bytes.data());
    char* out = utf8.data();
    std::size_t inLeft = bytes.size(), outLeft = utf8.size();
    EXPECT_NE(iconv(cd, &in, &inLeft, &out, &outLeft), std::size_t(-1));
    iconv_close(cd);
    utf8.resize(utf8.size() - outLeft);
    std::string text;
    for (const char c : utf8)
        if (c != '\r') text += c;
    for (std::size_t at; (at = text.find(QELVAN_ASSETS)) != std::string::npos;)
        text.replace(at, std::string(QELVAN_ASSETS).size(), "<assets>");
    return text;
}

std::string states(const Calculator& c, const Method& m) {
    const std::string name = std::string(c.name) + " " + std::string(m.name);
    Session s(c);
    std::string out = "── 计算之前\n" + readable(s.reportBytes(m, false));
    typeExample(s, m);
    EXPECT_TRUE(s.compute(m).done()) << name;
    out += "── 算例之后\n" + readable(s.reportBytes(m, false));
    const auto f = failing.find(name);
    if (f == failing.end()) {
        ADD_FAILURE() << "no failing text for " << name;
        return out;
    }
    if (name == "Form4 梯形断面均匀流") s.type(m, "B", "3");
    s.type(m, f->second.first, f->second.second);
    EXPECT_FALSE(s.compute(m).done()) << name;
    return out + "── 出错之后（" + f->second.first + " = " + f->second.second + "）\n" +
           readable(s.reportBytes(m, false));
}

std::string expected(const std::string& file) {
    std::ifstream in(std::string(QELVAN_TESTS) + "/app/reports/" + file, std::ios::binary);
    std::ostringstream all;
    all << in.rdbuf();
    return all.str();
}

TEST(MethodReports, BeforeAfterTheExampleAndAfterAFailure) {
    for (const Calculator* c : calculators())
        for (const Method* m : c->methods) {
            if (!m->hasReport()) continue;
            const std::string file = std::string(c->name) + " " + std::string(m->name) + ".txt";
            SCOPED_TRACE(file);
            EXPECT_EQ(states(*c, *m), expected(file));
        }
}

} // namespace
} // namespace qelvan
