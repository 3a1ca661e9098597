#pragma once
// The calculator windows the junk sweep drives: how each is opened, the files its folder
// needs, and for each calculation group (by the name script mode's `groups` prints) the
// lines that make its fields usable and two valid texts, A and B, for each of its inputs in
// the order `groups` lists them, giving different results. Which fields a group reads, its
// 计算 and its results come from `groups`, that is from the declarations themselves.
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace qelvan::sweep {

// Two valid texts of an input field; or an input the sweep leaves as the group's lines set
// it (option buttons, the path of the section opened).
struct Texts {
    std::string a, b;
    bool untouched = false;
};
inline const Texts untouched{{}, {}, true};

// A field of the window that no declaration reads, swept all the same (the formula list).
struct Field {
    std::string address; // Window.Control
    std::string a, b;
};

struct Group {
    std::string name;                // as `groups` prints it
    std::vector<std::string> before; // script lines run before the fields are set
    std::vector<Texts> inputs;       // one per input address `groups` lists
    std::vector<Field> alsoSwept = {};
    std::vector<std::string> alsoPrinted = {}; // what the group shows besides its results
};

struct File {
    std::string name, bytes;
};

struct SweptWindow {
    std::string id;                   // the help anchor of its catalogue row; CTest: sweep.ID
    std::vector<std::string> open;    // script lines that show its windows
    std::vector<std::string> windows; // the windows whose groups are swept
    std::vector<File> files;          // written into the work folder first
    std::vector<Group> groups;
};

std::vector<SweptWindow> sweptWindows();

// The window the table gives `id`, or nothing.
std::optional<SweptWindow> sweptWindow(const std::string& id);
// A new folder in the temporary folder ("qelvan-PREFIX-ID-XXXXXX") holding the window's
// files; nothing when it cannot be made.
std::optional<std::filesystem::path> workFolder(const SweptWindow& window,
                                                const std::string& prefix);

// What the drivers of script mode read back: a whole file, and a line's blank-separated words.
std::string readAll(const std::filesystem::path& p);
std::vector<std::string> words(const std::string& text);

} // namespace qelvan::sweep
