/*
 * Points the process's environment at a headless platform and a fresh temporary folder, whose one
 * global owner keeps it until the program exits or a further call replaces it.
 */
#include "test_env.h"

#include <QDir>
#include <QTemporaryDir>

#include <memory>

namespace HalvernTest {
namespace {
std::unique_ptr<QTemporaryDir> g_dir;
}

void prepareEnvironment()
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    g_dir = std::make_unique<QTemporaryDir>(QDir::tempPath()
                                            + QStringLiteral("/halvern-test-XXXXXX"));
    qputenv("HALVERN_DATA_DIR", QFile::encodeName(g_dir->path()));
    qputenv("HALVERN_ADMIN_PASSWORD", adminPassword());
}

QString dataDir()
{
    // Empty until prepareEnvironment() has run.
    return g_dir ? g_dir->path() + QLatin1Char('/') : QString();
}

} // namespace HalvernTest
