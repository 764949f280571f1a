#pragma once

// What a second start does to the copy that serves the single-copy lock: its
// connection raises the window the serving application activates.

#include "app/single_application.h"

#include <QApplication>
#include <QTest>
#include <QWidget>

#include <functional>

namespace HalvernTest {

// Shows a window to activate and another above it, runs secondStart (which
// connects to app's lock), and tells whether the first came up. Before
// secondStart, false when the window manager never activated the other.
inline bool secondStartActivates(SingleApplication* app, const std::function<void()>& secondStart)
{
    QWidget main;
    main.show();
    QWidget other;
    other.show();
    other.activateWindow();
    if (!QTest::qWaitFor([&] { return QApplication::activeWindow() == &other; }))
        return false;
    app->SetActivationWindow(&main);
    secondStart();
    const bool raised = QTest::qWaitFor([&] { return QApplication::activeWindow() == &main; });
    app->SetActivationWindow(nullptr);
    return raised;
}

} // namespace HalvernTest
