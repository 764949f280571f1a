#include "service_manager.h"

#include "core/core.h"

#include <mutex>

namespace {
std::mutex g_instanceMutex;
CServiceManager* g_instance = nullptr;
} // namespace

CServiceManager::CServiceManager() = default;

CServiceManager::~CServiceManager()
{
    svc::destroyCore();
}

CServiceManager* CServiceManager::GetInstance()
{
    std::lock_guard<std::mutex> lock(g_instanceMutex);
    if (!g_instance)
        g_instance = new CServiceManager;
    return g_instance;
}

void CServiceManager::DelInstance()
{
    CServiceManager* inst = nullptr;
    {
        std::lock_guard<std::mutex> lock(g_instanceMutex);
        inst = g_instance;
        g_instance = nullptr;
    }
    delete inst;
}
