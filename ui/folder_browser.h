#pragma once
// Choosing a folder in the system's folder chooser.

#include <QString>
#include <functional>

class QWidget;

namespace kestrin {

// Shows a modal folder chooser over owner, with "C:\" as its prompt, folders
// only, opened at the root of the file system with none preselected; returns
// the chosen path or the empty text.
QString BrowseForFolderPath(QWidget* owner);

// What the main window calls to choose a folder; tests put their own in.
using FolderChooser = std::function<QString(QWidget* owner)>;

}  // namespace kestrin
