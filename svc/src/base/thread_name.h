#pragma once

// The library's threads carry names of their own, so that a look at the
// process's threads (top -H, /proc/<pid>/task/*/comm, a debugger, the idle
// benchmark's wake-ups by thread) says which is which; an unnamed thread
// shows the program's name, as the GUI thread does.

#include <functional>
#include <thread>
#include <utility>

#if defined(__GLIBC__)
#include <pthread.h>
#endif

namespace svc {

// Names the calling thread; the system keeps the first 15 characters.
inline void nameThisThread(const char* name)
{
#if defined(__GLIBC__)
    char cut[16] = {};
    for (int i = 0; i < 15 && name[i]; ++i)
        cut[i] = name[i];
    pthread_setname_np(pthread_self(), cut);
#else
    (void)name;
#endif
}

// A std::thread that names itself before it runs f(args...); name is a
// literal (kept as a pointer). Arguments are taken as std::thread takes them.
template<class F, class... Args> std::thread namedThread(const char* name, F&& f, Args&&... args)
{
    return std::thread(
        [name](auto&& body, auto&&... values) {
            nameThisThread(name);
            std::invoke(std::move(body), std::move(values)...);
        },
        std::forward<F>(f), std::forward<Args>(args)...);
}

} // namespace svc
