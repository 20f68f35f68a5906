#include "ui/folder_browser.h"

#include <QFileDialog>

namespace kestrin {

QString BrowseForFolderPath(QWidget* owner) {
    return QFileDialog::getExistingDirectory(owner, QStringLiteral("C:\\"), QString(),
                                             QFileDialog::ShowDirsOnly);
}

}  // namespace kestrin
