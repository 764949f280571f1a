#pragma once

// Test environment: every test program runs headless with its own temporary
// data folder, so tests never touch an operator's data or each other's.

#include <QObject>
#include <QString>

namespace HalvernTest {

// Sets QT_QPA_PLATFORM=offscreen (unless set), a fresh temporary data folder
// (HALVERN_DATA_DIR) and a known first-run administrator password. The module
// folder stays the program's own (the build's bin/, which holds res/ and
// lang/) unless HALVERN_MODULE_DIR names another. Call before QApplication and
// the library.
void prepareEnvironment();

// The data folder of this test program (ends with a separator).
QString dataDir();

// Password of the first-run administrator in tests.
inline const char* adminPassword()
{
    return "Test-Admin-Pw1";
}

// The named child widget of a form; a missing one ends the test program at
// once rather than crashing later on a null pointer.
template<typename T> T* child(QObject* parent, const char* name)
{
    T* w = parent->findChild<T*>(QLatin1String(name));
    if (!w)
        qFatal("no child %s", name);
    return w;
}

} // namespace HalvernTest

// main() for a QtTest object with the prepared environment and a QApplication.
#define HALVERN_TEST_MAIN(TestObject)                                                              \
    int main(int argc, char** argv)                                                                \
    {                                                                                              \
        HalvernTest::prepareEnvironment();                                                         \
        QApplication app(argc, argv);                                                              \
        app.setAttribute(Qt::AA_Use96Dpi, true);                                                   \
        TestObject tc;                                                                             \
        return QTest::qExec(&tc, argc, argv);                                                      \
    }

// The same with a QCoreApplication, for code that makes no widget.
#define HALVERN_TEST_GUILESS_MAIN(TestObject)                                                      \
    int main(int argc, char** argv)                                                                \
    {                                                                                              \
        HalvernTest::prepareEnvironment();                                                         \
        QCoreApplication app(argc, argv);                                                          \
        TestObject tc;                                                                             \
        return QTest::qExec(&tc, argc, argv);                                                      \
    }
