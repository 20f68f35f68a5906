#pragma once
// A main window opened in a temporary folder of its own, with its messages
// recorded instead of shown, for tests that drive the real widgets.

#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QTest>
#include <memory>

#include "tests/support/file_fixture.h"
#include "tests/support/keyboard_and_mouse.h"
#include "tests/support/temporary_folder.h"
#include "ui/main_window.h"

namespace kestrin::testing {

struct Message {
    QString title, text, details;
};

// A main window opened in a folder of its own, with messages recorded.
struct Fixture {
    TemporaryFolder dir;
    QString oldCurrent = QDir::currentPath();
    std::unique_ptr<MainWindow> window;
    std::vector<Message> messages;

    explicit Fixture(const QStringList& files) {
        for (const QString& name : files)
            WriteFile(fs::path(dir.path().toStdString()) / name.toStdString(), "x");
        QDir::setCurrent(dir.path());
        window = std::make_unique<MainWindow>();
        window->SetMessageShower(
            [this](QWidget*, const QString& title, const QString& text, const QString& details) {
                messages.push_back({title, text, details});
            });
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        QVERIFY(Activate(window.get()));
    }
    ~Fixture() { QDir::setCurrent(oldCurrent); }

    template <typename T>
    T* Find(const char* name) const {
        return window->findChild<T*>(name);
    }
    QStringList Items(const char* comboName) const {
        QStringList items;
        auto* box = Find<QComboBox>(comboName);
        for (int i = 0; i < box->count(); ++i) items << box->itemText(i);
        return items;
    }
    QStringList Names(const NameListModel& model) const {
        QStringList names;
        for (const std::string_view name : model.Names()) names << NameListModel::DisplayText(name);
        return names;
    }
    // Clicks into the box or field and replaces its text by typing; no key
    // is pressed after the text.
    void TypeInto(const char* name, const QString& text) {
        ClickAt(Find<QWidget>(name));
        ReplaceText(window.get(), text);
    }
    // A key or click returns once what it started has come to its end, as
    // a person waits for it: a run, and the preview's marks.
    void Press(Qt::Key key, Qt::KeyboardModifiers modifiers = {}) {
        PressKey(window.get(), key, modifiers);
        WaitForWindow();
    }
    void Click(const char* name) {
        ClickAt(Find<QWidget>(name));
        WaitForWindow();
    }
    void WaitForWindow() const {
        QTRY_VERIFY_WITH_TIMEOUT(!window->Renaming().Running(), 120000);
        QTRY_VERIFY_WITH_TIMEOUT(!window->PlanPending(), 30000);
    }
};

}  // namespace kestrin::testing
