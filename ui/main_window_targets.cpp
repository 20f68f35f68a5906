// What a run will do with each file of the preview, planned aside.

#include <QComboBox>

#include "ui/main_window.h"

namespace kestrin {

void MainWindow::PlanRun() {
    if (previewModel_.rowCount() == 0 || run_.Running()) {
        planner_.Drop();
        return;
    }
    PlanRequest request;
    request.inputFolder = listedFolder_;
    request.outputFolder = outputFolderBox_->currentText().toUtf8().toStdString();
    request.inputListing = folderListing_;
    request.inputs = inputModel_.SharedNames();
    request.newNames = previewModel_.SharedNames();
    request.checks = previewModel_.SharedChecks();
    request.mode = Mode();
    planner_.Plan(std::move(request));
}

}  // namespace kestrin
