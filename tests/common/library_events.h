#pragma once

// Two ways for a test to see what the library's events do to a widget.
//
// deliverLibraryEvents lets a test see the end of what the library's events
// did: every event reported so far reaches its observers, and what they handed
// to this thread runs. A test that checks that an event changes nothing checks
// after this instead of after a pause.
//
// deliverEvent plays the library's part for a widget's observer: it calls the
// widget's bridges of T as a library thread would, then lets the GUI thread
// take the copies they queued, so that a test sees the widget's reaction at
// once.

#include "common/observer_bridge.h"
#include "service_manager.h"

#include <QCoreApplication>
#include <QEvent>

namespace HalvernTest {

inline void deliverLibraryEvents()
{
    CServiceManager::GetInstance()->WaitEventsDelivered();
    // Twice: a handler may post one more step to this thread.
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents();
}

// Only attached bridges are called, as the library would; a receiver without
// any bridge of T ends the test program.
template<typename T> void deliverEvent(QObject* receiver, const T& event)
{
    bool found = false;
    const auto bridges = receiver->findChildren<ObserverBridgeBase*>(QString(),
                                                                     Qt::FindDirectChildrenOnly);
    for (ObserverBridgeBase* bridge : bridges) {
        auto* observer = dynamic_cast<IObserver<T>*>(bridge);
        if (!observer)
            continue;
        found = true;
        if (!bridge->IsAttached())
            continue;
        T copy(event);
        observer->Update(&copy);
        QCoreApplication::sendPostedEvents(bridge, QEvent::MetaCall);
    }
    if (!found)
        qFatal("%s has no library observer of that type", receiver->metaObject()->className());
}

} // namespace HalvernTest
