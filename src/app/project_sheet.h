#pragma once
// 工程 ▸ 计算书…: one document with a title page, the contents and the sheet of every
// calculation that stands in this session or project (its last 计算 ran to its end and its
// fields have not changed since), in the order of the menus.
namespace qelvan {

class Window;
class Windows;

void writeProjectSheet(Windows& windows, Window& owner);

} // namespace qelvan
