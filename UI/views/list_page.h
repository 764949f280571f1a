#pragma once

// What the view and sequence resource pages share: a tool bar of add, edit
// and delete buttons above a checkable table of the library's records.

class CustomIconBtn;
class QAbstractItemModel;
class QTableView;

namespace ListPage {

// The buttons' pictures, the table's model and its columns (check box, name,
// remarks).
void SetUp(CustomIconBtn* add, CustomIconBtn* edit, CustomIconBtn* del, QTableView* table,
           QAbstractItemModel* model);

} // namespace ListPage
