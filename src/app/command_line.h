// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The command line: qelvan [--script FILE] [FILE], --help and --version. It is read before
// any window exists, under a QCoreApplication of its own, so that --help, --version and a
// usage error need no display and load no platform plugin.
#include <QByteArray>
#include <QString>
#include <optional>

namespace qelvan {

class ProjectKeeper;
class Windows;

struct CommandLine {
    // Set when the program is to exit at once: 0 after --help or --version (printed on
    // standard output), 2 after a usage error (told on standard error).
    std::optional<int> exitStatus;
    // --script FILE: the script's name as its bytes were given ("-": standard input)
    std::optional<QByteArray> script;
    QString file; // the project or section file to open, or empty
};

// Reads the arguments as the program got them. A QCoreApplication must not exist yet: one
// is made for the reading and gone again when it returns.
CommandLine readCommandLine(int argc, char** argv);

// What a file given on the command line holds: a project is JSON (its first character
// other than a byte-order mark or blanks is "{"), as is any file ending in .qelvan;
// anything else is taken for a section file.
enum class GivenFile { Project, Section };
GivenFile kindOfGivenFile(const QString& path);

// Opens a file given on the command line: a project through the keeper, a section file in
// the natural-section window (jyl) as 打开数据 would. A file that cannot be read as what it
// was taken for is told in a message box and the main menu stays as it is.
void openGivenFile(Windows& windows, ProjectKeeper& project, const QString& path);

} // namespace qelvan
