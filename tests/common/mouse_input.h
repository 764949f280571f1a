#pragma once

// Mouse input sent straight to a widget, with the buttons held as the test
// says: QTest's own mouse functions cannot hold a button through a move.

#include <QApplication>
#include <QHeaderView>
#include <QMouseEvent>
#include <QTableWidget>
#include <QTest>
#include <QWidget>

namespace HalvernTest {

inline void sendMouse(QWidget* w, QEvent::Type type, QPoint local, Qt::MouseButton button,
                      Qt::MouseButtons buttons)
{
    QMouseEvent ev(type, local, w->mapToGlobal(local), button, buttons, Qt::NoModifier);
    QApplication::sendEvent(w, &ev);
}

inline void hover(QWidget* w, QPoint local)
{
    sendMouse(w, QEvent::MouseMove, local, Qt::NoButton, Qt::NoButton);
}

// Press the left button at from, move to to with it held, release there.
inline void drag(QWidget* w, QPoint from, QPoint to)
{
    sendMouse(w, QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton);
    sendMouse(w, QEvent::MouseMove, to, Qt::NoButton, Qt::LeftButton);
    sendMouse(w, QEvent::MouseButtonRelease, to, Qt::LeftButton, Qt::NoButton);
}

inline void doubleClick(QWidget* w, QPoint local)
{
    sendMouse(w, QEvent::MouseButtonDblClick, local, Qt::LeftButton, Qt::LeftButton);
}

// A left click on a section of a table's column header, as the header sees
// it: press and release on its viewport.
inline void clickHeader(QHeaderView* header, int section)
{
    const QPoint at(header->sectionViewportPosition(section) + header->sectionSize(section) / 2,
                    header->height() / 2);
    sendMouse(header->viewport(), QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::LeftButton);
    sendMouse(header->viewport(), QEvent::MouseButtonRelease, at, Qt::LeftButton, Qt::NoButton);
}

// A left click on the middle of a table cell, delivered to the widget the
// operator sees there (a cell widget's own child when it has one).
inline QWidget* clickCell(QTableWidget* table, int row, int column)
{
    QWidget* viewport = table->viewport();
    const QPoint at = table->visualRect(table->model()->index(row, column)).center();
    QWidget* hit = viewport->childAt(at);
    QWidget* target = hit ? hit : viewport;
    QTest::mouseClick(target, Qt::LeftButton, Qt::NoModifier, target->mapFrom(viewport, at));
    return target;
}

} // namespace HalvernTest
