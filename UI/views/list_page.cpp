#include "views/list_page.h"

#include "widgets/custom_btn.h"

#include <QHeaderView>
#include <QTableView>

namespace ListPage {

void SetUp(CustomIconBtn* add, CustomIconBtn* edit, CustomIconBtn* del, QTableView* table,
           QAbstractItemModel* model)
{
    add->SetIcons(12, 13, 14);
    edit->SetIcons(15, 16, 17);
    del->SetIcons(18, 19, 20);
    table->setModel(model);
    table->horizontalHeader()->setStretchLastSection(true);
    table->setColumnWidth(0, 28);
    table->setColumnWidth(1, 300);
    table->setColumnWidth(2, 200);
}

} // namespace ListPage
