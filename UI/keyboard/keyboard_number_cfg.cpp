/*
 * Runs the three keyboard number pages with one widget and one table model, told apart by a
 * constant record of names, sizes and headers per kind. The page owns the row list and the model
 * works on it through a pointer, so loading, sorting and deleting change the same list. Load fills
 * it from the library and then refreshes the model; library events lead to the same Load through a
 * queued call. Deletion and editing find the checked rows in the list by keyboard number.
 */
#include "keyboard/keyboard_number_cfg.h"

#include "ui_keyboard_number_cfg.h"

#include "keyboard/keyboard_number_dlg.h"
#include "keyboard/keyboard_pick_dlg.h"

#include "dialogs/page_messages.h"
#include "widgets/tableview_ex.h"

#include "service_manager.h"

#include <QCoreApplication>
#include <QHeaderView>
#include <QMetaObject>

namespace {

// What tells the three pages apart.
struct KeyboardPageLook
{
    const char* context; // translation context and the page's object name
    const char* addButton;
    const char* delButton;
    const char* search;
    const char* table;
    QSize size;
    QList<const char*> headers; // after the check column
    QList<int> widths;
    const char* deleteQuestion;
};

const KeyboardPageLook& lookOf(KeyboardKind kind)
{
    static const KeyboardPageLook camera{
        "KeyboardCameraCfg",
        "oAddCameraInfo",
        "oDelCameraInfo",
        "oCameraInfoSearch",
        "cameraTableView",
        QSize(802, 549),
        {QT_TRANSLATE_NOOP("KeyboardInfoModelEx", "Keyboard No."),
         QT_TRANSLATE_NOOP("KeyboardInfoModelEx", "Name"),
         QT_TRANSLATE_NOOP("KeyboardInfoModelEx", "Stream Type"),
         QT_TRANSLATE_NOOP("KeyboardInfoModelEx", "Operation")},
        {25, 100, 200, 150, 150},
        QT_TRANSLATE_NOOP("KeyboardCameraCfg", "Are you sure you want to delete it?")};
    static const KeyboardPageLook wall{
        "KeyboardWallCfg",
        "btn_AddWallInfo",
        "btn_DelWallInfo",
        "frame_WallInfoSearch",
        "WallTableView",
        QSize(719, 542),
        {QT_TRANSLATE_NOOP("KeyboardInfoModelEx", "Keyboard No."),
         QT_TRANSLATE_NOOP("KeyboardInfoModelEx", "Video Wall"),
         QT_TRANSLATE_NOOP("KeyboardInfoModelEx", "Operation")},
        {25, 100, 200, 100},
        QT_TRANSLATE_NOOP("KeyboardWallCfg", "Are you sure you want to delete it?")};
    static const KeyboardPageLook seqRes{
        "KeyboardSeqResCfg",
        "btn_AddSeqSourceInfo",
        "btn_DelSeqSourceInfo",
        "oSeqSourceSearch",
        "seqresTableView",
        QSize(698, 426),
        {QT_TRANSLATE_NOOP("KeyboardInfoModelEx", "Keyboard No."),
         QT_TRANSLATE_NOOP("KeyboardInfoModelEx", "Sequence Resouce"),
         QT_TRANSLATE_NOOP("KeyboardInfoModelEx", "Operation")},
        {25, 100, 100, 100},
        QT_TRANSLATE_NOOP("KeyboardSeqResCfg", "Do you want to delete it?")};
    switch (kind) {
    case KeyboardKind::Camera: return camera;
    case KeyboardKind::Wall: return wall;
    case KeyboardKind::SeqRes: break;
    }
    return seqRes;
}

QString pageText(KeyboardKind kind, const char* text)
{
    return KeyboardLists::KindText(lookOf(kind).context, "KeyboardNumberCfg", text);
}

} // namespace

// KeyboardInfoModelEx

KeyboardInfoModelEx::KeyboardInfoModelEx(KeyboardKind kind, TableViewEx* view,
                                         QList<NetKBRow>* rows, QObject* parent)
    : ModelEx(view, parent)
    , m_kind(kind)
    , m_rows(rows)
{
    // The check column's label: the header draws its check-all box there.
    m_headerLabels << kCheckLabel;
    // tr looks in this class's context, the one the headers are marked with in lookOf; a header
    // marked for another context would stay untranslated.
    for (const char* header : lookOf(kind).headers)
        m_headerLabels << tr(header);
    // Keyboard numbers compare as numbers: 9 before 10.
    SetColumnSortType(COL_NUMBER, SORT_NUMBER);
    connect(this, &ModelEx::changePos, this, &KeyboardInfoModelEx::OnChangePos);
}

int KeyboardInfoModelEx::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : m_rows->size();
}

// One more than the headers in lookOf, for the check column: 4 + 1 for cameras, 3 + 1 for the
// others. OperationColumn takes the last one, so it is 4 or 3.
int KeyboardInfoModelEx::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : m_kind == KeyboardKind::Camera ? 5 : 4;
}

QVariant KeyboardInfoModelEx::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() < 0 || index.row() >= m_rows->size())
        return QVariant();
    if (role != TEXT_ROLE)
        return ModelEx::data(index, role);
    const NetKBRow& row = m_rows->at(index.row());
    switch (index.column()) {
    case COL_CHECK: return QString();
    case COL_NUMBER: return row.keyboardNo;
    case COL_NAME: {
        // The cache is filled from a const method, hence mutable in the class. An empty name is
        // cached too and is not looked up again before ForgetNames.
        auto it = m_names.constFind(row.objectId);
        if (it == m_names.constEnd())
            it = m_names.insert(row.objectId, KeyboardLists::NameOf(m_kind, row.objectId));
        return *it;
    }
    // Column 3 is the stream for cameras but the operation column for the other kinds, which has
    // no text.
    case 3:
        if (m_kind == KeyboardKind::Camera)
            return KeyboardLists::StreamText(row.streamType);
        return QVariant();
    default: return QVariant();
    }
}

// The keyboard number identifies a row because it stays with the record when a sort moves it; -1
// stands for no row.
qint64 KeyboardInfoModelEx::RowId(int row) const
{
    return row >= 0 && row < m_rows->size() ? m_rows->at(row).keyboardNo : -1;
}

void KeyboardInfoModelEx::ToggleCheckAll()
{
    // Read before the checks are dropped, since it decides which way the toggle goes.
    const bool all = IsAllChecked();
    ClearChecked();
    if (!all)
        slotSetAllChecked(true);
    else
        UpdateAllChecked();
    RefreshModel();
}

// Exchanges two records in the page's own list, which keeps the data in step with the order the
// model reports. Positions outside the list are ignored.
void KeyboardInfoModelEx::OnChangePos(int a, int b)
{
    if (a < 0 || b < 0 || a >= m_rows->size() || b >= m_rows->size())
        return;
    m_rows->swapItemsAt(a, b);
}

// KeyboardNumberCfg

KeyboardNumberCfg::KeyboardNumberCfg(KeyboardKind kind, QWidget* parent)
    : QWidget(parent)
    , ui(new Ui::KeyboardNumberCfg)
    , m_kind(kind)
{
    ui->setupUi(this);
    const KeyboardPageLook& look = lookOf(kind);
    setObjectName(QString::fromLatin1(look.context));
    resize(look.size);
    ui->btnAdd->setText(pageText(kind, "Add"));
    ui->btnDel->setText(pageText(kind, "Delete"));
    ui->btnAdd->SetIcons(12, 13, 14);
    ui->btnDel->SetIcons(18, 19, 20);
    // Renamed only after setupUi, which connects on_btnAdd_clicked and on_btnDel_clicked by the
    // names the form gives the buttons.
    ui->btnAdd->setObjectName(QString::fromLatin1(look.addButton));
    ui->btnDel->setObjectName(QString::fromLatin1(look.delButton));
    ui->search->setObjectName(QString::fromLatin1(look.search));
    TableViewEx* view = ui->tableView;
    view->setObjectName(QString::fromLatin1(look.table));

    // The model keeps the address of m_rows, so the list may be emptied and refilled but must
    // outlive the model's use.
    m_model = new KeyboardInfoModelEx(kind, view, &m_rows, this);
    m_model->sort(KeyboardInfoModelEx::COL_NAME, Qt::AscendingOrder);
    view->SetOperationButtons({OPERAT_EDIT}, m_model->OperationColumn());
    view->verticalHeader()->setDefaultSectionSize(36);
    view->setModel(m_model);
    // The header has its sections only once the model is set, so widths and resize modes come
    // after setModel. Stretched sections share the leftover width, which leaves the check column
    // the only one to keep its set width of 25.
    for (int c = 0; c < look.widths.size(); ++c)
        view->setColumnWidth(c, look.widths[c]);
    for (int c = 1; c < look.widths.size(); ++c)
        view->horizontalHeader()->setSectionResizeMode(c, QHeaderView::Stretch);
    auto* delegate = new NoFocusDelegate(this);
    delegate->SetView(view);
    view->setItemDelegate(delegate);

    connect(view->horizontalHeader(), &QHeaderView::sectionPressed, this, [this](int section) {
        if (section == KeyboardInfoModelEx::COL_CHECK)
            m_model->ToggleCheckAll();
    });
    connect(view, &TableViewEx::sigDevEdit, this, &KeyboardNumberCfg::slotModifyInfo);
    connect(ui->search, &SearchEdit::input_changed, this, &KeyboardNumberCfg::onFilter);

    Load(true);
    if (kind == KeyboardKind::SeqRes)
        m_events.Attach({EVENT_GROUP_PATROL});
    else
        m_events.AttachWith(
            [](IObserver<CEventBean>* o) {
                return KeyboardLists::netkb()->NetKBAttachDeviceUpdateEvent(o);
            },
            [](IObserver<CEventBean>* o) {
                KeyboardLists::netkb()->NetKBDetachDeviceUpdateEvent(o);
            });
}

KeyboardNumberCfg::~KeyboardNumberCfg()
{
    // The subscription ends first. The view then lets go of the model, because m_rows is destroyed
    // with the members while the widgets and the model live on until the base class deletes its
    // children; delete ui frees only the struct of pointers.
    m_events.Detach();
    ui->tableView->setModel(nullptr);
    delete ui;
}

TableViewEx* KeyboardNumberCfg::View() const
{
    return ui->tableView;
}

void KeyboardNumberCfg::Load(bool reportFailure)
{
    m_rows.clear();
    // Names are cached by object id, so without this a renamed object would keep its old name
    // after a reload.
    m_model->ForgetNames();
    const int rc = KeyboardLists::Read(m_kind, m_rows);
    if (rc != 0) {
        // A failed read may have added some rows; the table is left empty instead of partly
        // filled.
        m_rows.clear();
        if (reportFailure)
            PageMessages::ShowError(rc);
    }
    m_model->RefreshModel();
}

void KeyboardNumberCfg::OnServiceEvent(const ServiceEvent& event)
{
    const bool mine = m_kind == KeyboardKind::Camera ? event.p3 == SvcNetKB::kCameraUpdate
                      : m_kind == KeyboardKind::Wall
                          ? event.p3 == SvcNetKB::kWallUpdate || event.p3 == 32768
                          : event.code == SvcEvent::PATROLS_CHANGED;
    // A burst of changes costs one reload.
    if (!mine || m_reloadQueued)
        return;
    m_reloadQueued = true;
    // The reload runs from the event loop after the current handler has returned, and events that
    // arrive until then find the flag set.
    QMetaObject::invokeMethod(this, &KeyboardNumberCfg::refreshSlot, Qt::QueuedConnection);
}

void KeyboardNumberCfg::refreshSlot()
{
    // Cleared before loading, so a change reported during the load queues another one.
    m_reloadQueued = false;
    Load(true);
}

void KeyboardNumberCfg::on_btnAdd_clicked()
{
    KeyboardPickDlg dlg(m_kind, this);
    const bool accepted = dlg.exec() == QDialog::Accepted;
    // The picker has already added the entries; the page only reads them back.
    if (accepted)
        Load(false);
    if (m_kind == KeyboardKind::Wall) {
        m_model->ClearChecked();
        m_model->RefreshModel();
    }
}

void KeyboardNumberCfg::on_btnDel_clicked()
{
    const QList<qint64> checked = m_model->GetCheckedIds();
    if (checked.isEmpty()) {
        PageMessages::ShowPop(0, pageText(m_kind, "Please select one or more items."));
        return;
    }
    if (PageMessages::AskYesNo(pageText(m_kind, lookOf(m_kind).deleteQuestion)) != 1)
        return;
    // Copies are collected first because the loop below removes from m_rows.
    QList<NetKBRow> doomed;
    for (qint64 no : checked)
        for (const NetKBRow& row : m_rows)
            if (row.keyboardNo == no)
                doomed.append(row);
    for (const NetKBRow& row : doomed) {
        const int rc = KeyboardLists::Remove(m_kind, row.keyboardNo);
        // The first refusal ends the run. With three rows checked and the second refused, the
        // first is gone, the other two stay, and all checks are cleared below.
        if (rc != 0) {
            PageMessages::ShowError(rc);
            break;
        }
        m_rows.removeAll(row);
    }
    m_model->ClearChecked();
    m_model->RefreshModel();
    m_model->UpdateAllChecked();
}

void KeyboardNumberCfg::slotModifyInfo()
{
    const QList<qint64> checked = m_model->GetCheckedIds();
    const NetKBRow* chosen = nullptr;
    QList<int> inUse;
    for (const NetKBRow& row : m_rows) {
        inUse.append(row.keyboardNo);
        if (checked.size() == 1 && row.keyboardNo == checked.first())
            chosen = &row;
    }
    if (!chosen) {
        PageMessages::ShowPop(1, pageText(m_kind, "Please select an item."));
        return;
    }
    // A copy, because chosen points into m_rows and a queued refresh can empty that list while the
    // dialog runs its event loop.
    const NetKBRow original = *chosen;
    NetKBRow edited = original;
    bool sent = false;
    KeyboardNumberDlg dlg(m_kind, this);
    // Writes into locals by reference, which holds because they are declared before the dialog and
    // outlive it.
    connect(&dlg, &KeyboardNumberDlg::sendCurrentInfo, this, [&](const NetKBRow& row) {
        edited = row;
        sent = true;
    });
    dlg.SetCurrentInfo(original, inUse);
    const bool accepted = dlg.exec() == QDialog::Accepted && sent;
    m_model->ClearChecked();
    if (!accepted || edited == original) {
        m_model->RefreshModel();
        return;
    }
    // The library has the last word: a refused number is reported and the
    // table shows what is stored, never the refused value.
    const int rc = KeyboardLists::Modify(m_kind, edited);
    if (rc != 0)
        PageMessages::ShowError(rc);
    Load(false);
}

void KeyboardNumberCfg::onFilter(const QString& keyword)
{
    m_model->SetFilter(keyword);
    // The visible rows have changed, and with them whether all of them are checked.
    m_model->UpdateAllChecked();
}

// The members

KeyboardCameraCfg::KeyboardCameraCfg(QWidget* parent)
    : KeyboardNumberCfg(KeyboardKind::Camera, parent)
{}

KeyboardWallCfg::KeyboardWallCfg(QWidget* parent)
    : KeyboardNumberCfg(KeyboardKind::Wall, parent)
{}

KeyboardSeqResCfg::KeyboardSeqResCfg(QWidget* parent)
    : KeyboardNumberCfg(KeyboardKind::SeqRes, parent)
{}

#include "moc_keyboard_number_cfg.cpp"
