/*
 * Registers the types under the names written in the signals' declarations, by which Qt looks them
 * up; a static initialiser makes repeated calls do nothing.
 */
#include "trees/tree_types.h"

#include "trees/sidebar.h"
#include "widgets/treemodel.h"

#include <QMetaType>

void RegisterTreeTypes()
{
    static const bool done = [] {
        qRegisterMetaType<qlonglong>("CHN_ID");
        qRegisterMetaType<qlonglong>("DEV_ID");
        qRegisterMetaType<qlonglong>("ORG_ID");
        qRegisterMetaType<QList<qlonglong>>("QList<CHN_ID>");
        qRegisterMetaType<SIDEBAR_BTN_E>("SIDEBAR_BTN_E");
        qRegisterMetaType<TREE_NODE_TYPE_E>("TREE_NODE_TYPE_E");
        return true;
    }();
    Q_UNUSED(done)
}
