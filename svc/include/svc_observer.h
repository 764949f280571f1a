#pragma once

// Observer interface of the library's notifications. Update runs on a library
// thread; the event is valid only during the call, so an observer copies what
// it keeps and hands it to its own thread.
template<typename T> class IObserver
{
public:
    virtual ~IObserver() = default;
    virtual void Update(T* event) = 0;
};
