#pragma once
// Keys and clicks as a person gives them. Keys go to the window, and Qt
// routes them to its focus widget as it does for a keyboard; clicks go to the
// window at a point, and Qt finds the control under it. Nothing is sent to
// an inner line edit or viewport directly.

#include <QApplication>
#include <QTest>
#include <QWidget>
#include <QWindow>

namespace kestrin::testing {

// The native window of the top-level window that holds widget.
inline QWindow* WindowOf(QWidget* widget) { return widget->window()->windowHandle(); }

// Makes window the active window, as a click on its title bar would.
inline bool Activate(QWidget* window) {
    window->activateWindow();
    return QTest::qWaitForWindowActive(window);
}

// One key, with modifiers, to whatever has the keyboard focus in window.
inline void PressKey(QWidget* window, Qt::Key key, Qt::KeyboardModifiers modifiers = {}) {
    QTest::keyClick(WindowOf(window), key, modifiers);
}

// Types text character by character into whatever has the focus in window.
inline void TypeText(QWidget* window, const QString& text) {
    for (const QChar c : text) {
        const char ascii = c.toLatin1();
        const Qt::Key key = (ascii >= 'a' && ascii <= 'z')
                                ? static_cast<Qt::Key>(Qt::Key_A + (ascii - 'a'))
                            : (c.unicode() < 0x80 && c.unicode() >= 0x20)
                                ? static_cast<Qt::Key>(QChar(c).toUpper().unicode())
                                : Qt::Key_unknown;
        QTest::sendKeyEvent(QTest::Click, WindowOf(window), key, QString(c), Qt::NoModifier);
    }
}

// Replaces the text of the focus widget as a person does: select all, type.
inline void ReplaceText(QWidget* window, const QString& text) {
    PressKey(window, Qt::Key_A, Qt::ControlModifier);
    TypeText(window, text);
}

// A left click at point (in widget's coordinates; its centre by default),
// delivered through the window.
inline void ClickAt(QWidget* widget, Qt::KeyboardModifiers modifiers = {}, QPoint point = {}) {
    if (point.isNull()) point = widget->rect().center();
    QTest::mouseClick(WindowOf(widget), Qt::LeftButton, modifiers,
                      widget->mapTo(widget->window(), point));
}

}  // namespace kestrin::testing
