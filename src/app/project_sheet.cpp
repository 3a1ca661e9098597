/*
 * Gathers the last runs of the calculator windows, in calculators() order, and writes them as one
 * project calculation sheet under the project header. With no runs it says so and writes nothing.
 */
#include "app/project_sheet.h"

#include "app/core/calculators.h"
#include "common/bindings.h"
#include "common/core/sheet_build.h"
#include "common/interaction.h"
#include "common/sheet_offer.h"
#include "common/window.h"
#include "common/windows.h"

namespace qelvan {

void writeProjectSheet(Windows& windows, Window& owner) {
    std::vector<const RunRecord*> records;
    for (const Calculator* c : calculators()) {
        QWidget* window =
            windows.find(QString::fromUtf8(c->name.data(), qsizetype(c->name.size())));
        // A window that was never made has no runs and is skipped.
        if (!window) continue;
        for (Bindings* b : window->findChildren<Bindings*>())
            for (const RunRecord* r : b->lastRuns())
                records.push_back(r);
    }
    if (records.empty()) {
        owner.ui().message(&owner, QStringLiteral("计算书"),
                           QStringLiteral("还没有可写入计算书的计算。\n"
                                          "请先在各计算窗口中完成计算，再生成工程计算书。"),
                           MessageIcon::Information);
        return;
    }
    sheet::OutputBlocks outputs;
    // Output blocks are passed only when Windows provides them; otherwise an empty set goes to
    // projectSheet.
    if (windows.sheetOutputs) outputs = windows.sheetOutputs;
    saveSheet(owner, sheet::projectSheet(records, sheetHeader(windows), outputs), QString());
}

} // namespace qelvan
