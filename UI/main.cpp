// Program entry of the client.

#include "service_manager.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    CServiceManager* svc = CServiceManager::GetInstance();
    svc->WriteVersionRecord();
    svc->TakeImportCfgEffect();
    const int rc = svc->StartupService();
    if (rc != 0) {
        CServiceManager::SysLog(QCoreApplication::applicationPid(), 0, 5, "UI/main", __LINE__,
                                QStringLiteral("service starup failed"));
        CServiceManager::DelInstance();
        return rc;
    }
    svc->CleanupService();
    CServiceManager::DelInstance();
    return 0;
}
