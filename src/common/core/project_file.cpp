/*
 * Reads and writes the project file as JSON with nlohmann::json. read first bounds the nesting by
 * a plain text scan, then parses, then checks "format" and "schema", then walks "project" and
 * "windows", checking every window, method, input and section name against the given calculators
 * through readWindow and readSection. Any problem is thrown as Bad and turned into Read::error, so
 * one bad key leaves no project at all. Keys it does not know are kept as a JSON string in
 * Project::unknown; write starts from that string and then sets format, schema, project and
 * windows over it.
 */
#include "common/core/project_file.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

namespace qelvan::project {

namespace {

using nlohmann::json;

// read requires "format" to equal this text, and write always sets it.
const char* const formatName = "qelvan-project";

// A problem with one key: the path of keys to it, and what is wrong.
struct Bad {
    // Thrown only inside this file and caught in read, where `what` becomes Read::error.
    std::string what;
};

// Joins keys with " → " inside Chinese quotes: {"windows", "W", "mode"} gives “windows → W →
// mode”.
std::string path(std::initializer_list<std::string_view> keys) {
    std::string p;
    for (std::string_view k : keys) {
        if (!p.empty()) p += " → ";
        p += k;
    }
    return "“" + p + "”";
}

// A missing key and a wrong type get different messages; asking for number_float accepts any
// number, integers included. `at` is used only in the message.
const json& member(const json& object, std::string_view key, json::value_t type,
                   std::initializer_list<std::string_view> at) {
    const auto it = object.find(std::string(key));
    if (it == object.end()) throw Bad{"缺少键 " + path(at)};
    if (it->type() != type && !(type == json::value_t::number_float && it->is_number()))
        throw Bad{"键 " + path(at) + " 的值类型不对"};
    return *it;
}

// Line and column (from 1) of a byte offset into the text.
std::string lineAndColumn(std::string_view text, std::size_t offset) {
    // Columns count UTF-8 characters, not bytes: continuation bytes (10xxxxxx) are skipped, so a
    // three-byte Chinese character moves the column by one.
    std::size_t line = 1, column = 1;
    for (std::size_t k = 0; k < offset && k < text.size(); ++k) {
        if (text[k] == '\n') {
            ++line;
            column = 1;
        } else if ((static_cast<unsigned char>(text[k]) & 0xC0) != 0x80) {
            ++column;
        }
    }
    return "第 " + std::to_string(line) + " 行第 " + std::to_string(column) + " 列";
}

// Both checks are needed: 1E39 is a finite double but becomes infinity as a float, so it is
// refused here.
float finiteFloat(const json& v, std::initializer_list<std::string_view> at) {
    if (!v.is_number()) throw Bad{"键 " + path(at) + " 中有不是数的值"};
    const double d = v.get<double>();
    const float f = static_cast<float>(d);
    if (!std::isfinite(d) || !std::isfinite(f)) throw Bad{"键 " + path(at) + " 中的数超出范围"};
    return f;
}

// Points are appended to x and y together, so both always have the same length, which write relies
// on. An absent "Xt" or "Xc" leaves that optional empty.
SectionCopy readSection(const json& s, std::string_view window, std::string_view input) {
    if (!s.is_object())
        throw Bad{"键 " + path({"windows", window, "sections", input}) + " 不是对象"};
    SectionCopy copy;
    const json& points =
        member(s, "points", json::value_t::array, {"windows", window, "sections", input, "points"});
    for (const json& p : points) {
        if (!p.is_array() || p.size() != 2)
            throw Bad{"键 " + path({"windows", window, "sections", input, "points"}) +
                      " 的每一项须为 [X, Y]"};
        copy.x.push_back(finiteFloat(p[0], {"windows", window, "sections", input, "points"}));
        copy.y.push_back(finiteFloat(p[1], {"windows", window, "sections", input, "points"}));
    }
    // Each key is paired with the optional it fills, so one loop serves both offsets.
    for (const auto& [key, bank] : {std::pair{"Xt", &copy.xt}, {"Xc", &copy.xc}})
        if (const auto it = s.find(key); it != s.end())
            *bank = finiteFloat(*it, {"windows", window, "sections", input, key});
    return copy;
}

// "mode" must name a method of this calculator; each method's inputs must be declared by that
// method, while a section input only needs to be declared by some method of the window.
WindowInputs readWindow(const json& w, const Calculator& calc) {
    const std::string window(calc.name);
    if (!w.is_object()) throw Bad{"键 " + path({"windows", window}) + " 不是对象"};
    WindowInputs in;
    if (const auto mode = w.find("mode"); mode != w.end()) {
        if (!mode->is_string()) throw Bad{"键 " + path({"windows", window, "mode"}) + " 不是文字"};
        in.mode = mode->get<std::string>();
        if (!calc.method(in.mode)) throw Bad{"窗口 " + window + " 没有计算“" + in.mode + "”"};
    }
    if (const auto methods = w.find("methods"); methods != w.end()) {
        if (!methods->is_object())
            throw Bad{"键 " + path({"windows", window, "methods"}) + " 不是对象"};
        for (const auto& [name, texts] : methods->items()) {
            const Method* m = calc.method(name);
            if (!m) throw Bad{"窗口 " + window + " 没有计算“" + name + "”"};
            if (!texts.is_object())
                throw Bad{"键 " + path({"windows", window, "methods", name}) + " 不是对象"};
            // The method's entry is created even when its object has no inputs.
            auto& kept = in.texts[name];
            for (const auto& [input, text] : texts.items()) {
                if (!m->input(input))
                    throw Bad{"窗口 " + window + " 的计算“" + name + "”没有输入“" + input + "”"};
                if (!text.is_string())
                    throw Bad{"键 " + path({"windows", window, "methods", name, input}) +
                              " 不是文字"};
                kept[input] = text.get<std::string>();
            }
        }
    }
    if (const auto sections = w.find("sections"); sections != w.end()) {
        if (!sections->is_object())
            throw Bad{"键 " + path({"windows", window, "sections"}) + " 不是对象"};
        for (const auto& [input, s] : sections->items()) {
            // The loop keeps going after a match, but || skips the remaining input() calls.
            bool named = false;
            for (const Method* m : calc.methods)
                named = named || m->input(input);
            if (!named) throw Bad{"窗口 " + window + " 没有输入“" + input + "”"};
            in.sections[input] = readSection(s, window, input);
        }
    }
    return in;
}

// The deepest nesting of arrays and objects outside strings: a file nested deeper than any
// project would exhaust the parser's stack.
std::size_t nesting(std::string_view text) {
    // Brackets inside strings are not counted, and a backslash escape stops \" from ending the
    // string; a closer at depth 0 is ignored. "[[{}]]" gives 3.
    std::size_t depth = 0, deepest = 0;
    bool inString = false, escaped = false;
    for (const char c : text) {
        if (inString) {
            if (escaped)
                escaped = false;
            else if (c == '\\')
                escaped = true;
            else if (c == '"')
                inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            deepest = std::max(deepest, ++depth);
        } else if ((c == ']' || c == '}') && depth > 0) {
            --depth;
        }
    }
    return deepest;
}

// Files nested deeper than this are refused before any parsing.
constexpr std::size_t deepestProject = 16;

} // namespace

Read read(std::string_view utf8, const std::vector<const Calculator*>& calculators) {
    Read out;
    // Done before parsing so that a deeply nested text never reaches the recursive parser.
    if (nesting(utf8) > deepestProject) {
        out.error = "工程文件嵌套过深，不是 Qelvan 工程文件";
        return out;
    }
    json doc;
    try {
        doc = json::parse(utf8.begin(), utf8.end());
    } catch (const json::parse_error& e) {
        // The code treats e.byte as counting from 1 and turns it into an offset from 0, leaving 0
        // as 0.
        out.error = "工程文件不是有效的 JSON：" + lineAndColumn(utf8, e.byte ? e.byte - 1 : 0);
        return out;
    } catch (const json::exception&) {
        // a number beyond the range of a double (1E400)
        out.error = "工程文件中有超出范围的数";
        return out;
    }
    try {
        if (!doc.is_object()) throw Bad{"工程文件的内容不是对象"};
        const auto format = doc.find("format");
        // A missing or non-string "format" also fails this comparison.
        if (format == doc.end() || *format != formatName) throw Bad{"这不是 Qelvan 工程文件"};
        const json& schema = member(doc, "schema", json::value_t::array, {"schema"});
        // Only the major version is compared with this program's; any minor is accepted, and its
        // extra keys end up in `unknown`.
        if (schema.size() != 2 || !schema[0].is_number_integer() || !schema[1].is_number_integer())
            throw Bad{"键 “schema” 须为 [主版本, 次版本]"};
        const int major = schema[0].get<int>();
        // A newer major is checked first, so its message names both versions.
        if (major > schemaMajor)
            throw Bad{"工程文件的格式版本 " + std::to_string(major) + "." +
                      std::to_string(schema[1].get<int>()) + " 比本程序新（本程序为 " +
                      std::to_string(schemaMajor) + "." + std::to_string(schemaMinor) +
                      "），请使用新版程序打开"};
        if (major < 1) throw Bad{"键 “schema” 的主版本无效"};

        Project p;
        if (const auto data = doc.find("project"); data != doc.end()) {
            if (!data->is_object()) throw Bad{"键 “project” 不是对象"};
            // Only the dataKeys are read; any other key under "project" is kept in `unknown`
            // further down.
            for (std::string_view key : dataKeys)
                if (const auto v = data->find(std::string(key)); v != data->end()) {
                    if (!v->is_string()) throw Bad{"键 " + path({"project", key}) + " 不是文字"};
                    p.data[std::string(key)] = v->get<std::string>();
                }
        }
        if (const auto windows = doc.find("windows"); windows != doc.end()) {
            if (!windows->is_object()) throw Bad{"键 “windows” 不是对象"};
            for (const auto& [name, w] : windows->items()) {
                const Calculator* calc = nullptr;
                // With two calculators of the same name, the last one wins.
                for (const Calculator* c : calculators)
                    if (c->name == name) calc = c;
                if (!calc) throw Bad{"没有名为“" + name + "”的计算窗口"};
                p.windows[name] = readWindow(w, *calc);
            }
        }
        // What a newer minor version added, kept to be written back.
        json unknown = doc;
        for (const char* known : {"format", "schema", "project", "windows"})
            unknown.erase(known);
        if (const auto data = doc.find("project"); data != doc.end()) {
            json extra = *data;
            for (std::string_view key : dataKeys)
                extra.erase(std::string(key));
            if (!extra.empty()) unknown["project"] = extra;
        }
        p.unknown = unknown.dump();
        out.project = std::move(p);
    } catch (const Bad& bad) {
        out.error = bad.what;
    } catch (const json::exception&) {
        out.error = "工程文件的内容无效";
    }
    return out;
}

std::string write(const Project& project) {
    // `unknown` must hold valid JSON; the default "{}" does.
    json doc = json::parse(project.unknown);
    // Unknown project keys come first, so a known key with the same name is overwritten by
    // project.data.
    json extraData = doc.contains("project") ? doc["project"] : json::object();
    doc.erase("project");
    doc["format"] = formatName;
    doc["schema"] = {schemaMajor, schemaMinor};
    json data = extraData;
    for (const auto& [key, value] : project.data)
        data[key] = value;
    doc["project"] = data;
    json windows = json::object();
    for (const auto& [name, w] : project.windows) {
        json window = json::object();
        // "mode" is left out when empty, and so is "sections", but "methods" is always written,
        // even as an empty object.
        if (!w.mode.empty()) window["mode"] = w.mode;
        json methods = json::object();
        for (const auto& [method, texts] : w.texts)
            methods[method] = texts;
        window["methods"] = methods;
        if (!w.sections.empty()) {
            json sections = json::object();
            for (const auto& [input, s] : w.sections) {
                json points = json::array();
                for (std::size_t k = 0; k < s.x.size(); ++k)
                    points.push_back({s.x[k], s.y[k]});
                json section{{"points", points}};
                if (s.xt) section["Xt"] = *s.xt;
                if (s.xc) section["Xc"] = *s.xc;
                sections[input] = section;
            }
            window["sections"] = sections;
        }
        windows[name] = window;
    }
    doc["windows"] = windows;
    // Two-space indent and a final line feed.
    return doc.dump(2) + "\n";
}

} // namespace qelvan::project
