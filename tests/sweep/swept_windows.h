#pragma once
// The calculator windows the junk sweep drives, as data: how each is opened, the files its
// folder needs, and its calculation groups: the lines that make a group's fields usable,
// each input field with two sets of valid texts (A and B) that give different results, the
// 计算 button and the result fields.
#include <string>
#include <vector>

namespace qelvan::sweep {

struct Field {
    std::string address; // Window.Control
    std::string a, b;    // valid texts of the two reference computations
};

struct Group {
    std::string name;
    std::vector<std::string> before; // script lines run before the fields are set
    std::vector<Field> inputs;
    std::string compute;
    std::vector<std::string> results; // printed after each 计算
};

struct File {
    std::string name, bytes;
};

struct SweptWindow {
    std::string id;                // the help anchor of its catalogue row; CTest: sweep.ID
    std::vector<std::string> open; // script lines that show the window
    std::vector<File> files;       // written into the work folder first
    std::vector<Group> groups;
};

std::vector<SweptWindow> sweptWindows();

} // namespace qelvan::sweep
