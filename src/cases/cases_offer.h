#pragma once
// 多工况… beside a calculation group's 计算: opens the group's table of cases
// (cases/cases_window.h), a window of its own named after the calculator window and the
// group's place among its groups ("Form6Cases3" for Form6's third group).
#include <QString>
#include <functional>
#include <vector>

class QAbstractButton;

namespace qelvan {

class Bindings;
class Window;
struct Method;

// `group` counts the window's groups from 1; `chosen` names the method the group computes.
void offerCases(Window& window, Bindings& bindings, int group, QAbstractButton* compute,
                std::vector<const Method*> methods, std::function<const Method*()> chosen);

// The object name of a group's table window.
QString casesWindowName(const Bindings& bindings, int group);

} // namespace qelvan
