#pragma once
namespace qelvan {
class Windows;
// Makes every window of the program known by its object name.
void addAllWindows(Windows& windows);
} // namespace qelvan
