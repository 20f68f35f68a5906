#include "ui/folder_browser.h"

#include <QDir>
#include <QFileDialog>

namespace kestrin {

QString BrowseForFolderPath(QWidget* owner) {
    // Opened at the root every time: never at a folder the boxes show, nor
    // at the last one visited.
    return QFileDialog::getExistingDirectory(owner, QStringLiteral("C:\\"), QDir::rootPath(),
                                             QFileDialog::ShowDirsOnly);
}

}  // namespace kestrin
