#pragma once
// frmProject: the project's data (工程名称, 计算人, 校核人, 日期, 备注) that the project file
// keeps and the calculation sheets head with. 确定 takes the texts, 取消 leaves them.
#include "common/window.h"

#include <functional>
#include <map>
#include <string>

class QLineEdit;
class QPlainTextEdit;

namespace qelvan {

class ProjectKeeper;

class ProjectInfoWindow : public Window {
    Q_OBJECT
  public:
    ProjectInfoWindow(Windows& windows, ProjectKeeper& keeper);

  protected:
    void showEvent(QShowEvent* e) override;

  private:
    ProjectKeeper& keeper_;
    std::vector<QLineEdit*> lines_; // 工程名称, 计算人, 校核人, 日期
    QPlainTextEdit* note_;          // 备注
};

} // namespace qelvan
