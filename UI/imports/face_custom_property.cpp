#include "imports/face_custom_property.h"

#include "common/client_log.h"
#include "common/service.h"
#include "dialogs/page_messages.h"
#include "skin/txt_rc.h"
#include "widgets/custom_btn.h"
#include "widgets/line_edit_ex.h"
#include "widgets/treeviewex.h"

#include <QColor>
#include <QCursor>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QToolTip>
#include <QVBoxLayout>

#include <list>

FaceCustomProperty::FaceCustomProperty(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("FaceCustomProperty"));
    auto* column = new QVBoxLayout(this);
    column->setSpacing(0);
    column->setContentsMargins(0, 0, 0, 0);
    m_view = new TreeViewEx(this);
    m_view->setObjectName(QStringLiteral("treeView"));
    m_view->setFrameShape(QFrame::NoFrame);
    column->addWidget(m_view);
    // A disabled attribute is drawn greyed.
    TreeColumn greyed;
    greyed.foreground = [](const TreeItem& item) {
        return item.bean.status == 0 ? QColor(QStringLiteral("#939FB1")) : QColor(Qt::white);
    };
    m_model = new TreeModel(m_view, false, nullptr, greyed);
    m_view->setModel(m_model);
    m_delegate = new TreeItemDelegate(false, true);
    m_view->setItemDelegate(m_delegate);

    RefreshList();

    connect(m_view, &TreeViewEx::click_left_button, this,
            &FaceCustomProperty::on_pushTreeItemButton);
    connect(m_view, &TreeViewEx::mouse_over_button, this,
            &FaceCustomProperty::OnMouseOverTreeButton);
    m_events.Attach({EVENT_GROUP_FACE_LIB});
}

FaceCustomProperty::~FaceCustomProperty()
{
    m_events.Detach();
    m_view->setModel(nullptr);
    delete m_model;
    delete m_delegate;
}

void FaceCustomProperty::RefreshList()
{
    m_model->Clear(false);
    std::list<CCustomProperty> properties;
    svc()->GetAllCustomProperty(properties);
    for (const CCustomProperty& p : properties) {
        TreeItem item(
            TreeNode(TREE_NODE_NONE, int(p.id), QString::fromStdString(p.name), p.enabled));
        if (p.enabled) {
            item.SetButtons(
                {qMakePair(int(BTN_EDIT), QStringLiteral(":/pic/button/edit_normal.png")),
                 qMakePair(int(BTN_DISABLE), QStringLiteral(":/pic/button/disable_normal.png"))});
            item.SetHoverPictures({QStringLiteral(":/pic/button/edit_active.png"),
                                   QStringLiteral(":/pic/button/disable_active.png")});
        } else {
            item.SetButtons(
                {qMakePair(int(BTN_EDIT), QStringLiteral(":/pic/button/edit_normal.png")),
                 qMakePair(int(BTN_ENABLE), QStringLiteral(":/pic/button/enable_normal.png"))});
            item.SetHoverPictures({QStringLiteral(":/pic/button/edit_active.png"),
                                   QStringLiteral(":/pic/button/enable_active.png")});
        }
        m_model->AddItem(item);
    }
    m_model->Reset();
}

void FaceCustomProperty::on_pushTreeItemButton(long type, const QModelIndex& index)
{
    const TreeItem* item = m_model->ItemOf(index);
    if (!item)
        return;
    CCustomProperty property;
    if (const int rc = svc()->FaceGetPropertyInfo(item->bean.id.toLongLong(), property)) {
        PageMessages::ShowError(rc);
        return;
    }
    switch (type) {
    case BTN_EDIT: {
        FaceCustomPropertyDlg dialog(property, this);
        dialog.exec();
        break;
    }
    case BTN_ENABLE:
    case BTN_DISABLE:
        property.enabled = type == BTN_ENABLE ? 1 : 0;
        if (const int rc = svc()->FaceEditProperty(property))
            PageMessages::ShowError(rc);
        break;
    default: break;
    }
}

void FaceCustomProperty::OnMouseOverTreeButton(int type)
{
    QString tip;
    switch (type) {
    case BTN_EDIT: tip = tr("Edit"); break;
    case BTN_ENABLE: tip = tr("Enable"); break;
    case BTN_DISABLE: tip = tr("Disable"); break;
    default: return;
    }
    QToolTip::showText(QCursor::pos(), tip);
}

void FaceCustomProperty::OnReportEvent(const ServiceEvent& event)
{
    if (event.code == SvcEvent::FACE_PROPERTIES)
        RefreshList();
}

FaceCustomPropertyDlg::FaceCustomPropertyDlg(CCustomProperty& property, QWidget* parent)
    : DialogEx(parent)
    , m_property(property)
{
    setObjectName(QStringLiteral("FaceCustomPropertyDlg"));
    setWindowTitle(tr("Custom Attribute"));
    SetTitle(tr("Custom Attribute"));
    resize(320, 194);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, kTitleHeight, 0, 0);
    column->addStretch();
    auto* formRow = new QHBoxLayout;
    formRow->addStretch();
    formRow->addWidget(new QLabel(tr("Attribute Name"), this));
    m_edit = new CustomEdit(this);
    m_edit->setObjectName(QStringLiteral("lineEdit"));
    formRow->addWidget(m_edit);
    formRow->addStretch();
    column->addLayout(formRow);
    column->addStretch();
    auto* buttonRow = new QHBoxLayout;
    buttonRow->addStretch();
    m_btnOK = new CustomMainBtn(this);
    m_btnOK->setText(tr("OK"));
    auto* cancel = new CustomComBtn(this);
    cancel->setText(tr("Cancel"));
    buttonRow->addWidget(m_btnOK);
    buttonRow->addWidget(cancel);
    buttonRow->addStretch();
    column->addLayout(buttonRow);

    m_edit->SetInputType(1, 20, 1);
    SetDefaultButton(m_btnOK);
    m_edit->setText(QString::fromStdString(m_property.name));
    connect(m_btnOK, &QPushButton::clicked, this, &FaceCustomPropertyDlg::on_btnOK_clicked);
    connect(cancel, &QPushButton::clicked, this, &FaceCustomPropertyDlg::on_btnCancel_clicked);
}

void FaceCustomPropertyDlg::on_btnOK_clicked()
{
    if (m_edit->text().isEmpty()) {
        PageMessages::ShowPop(0, tr("Please enter a name."));
        return;
    }
    m_property.name = m_edit->text().toStdString();
    if (const int rc = svc()->FaceEditProperty(m_property)) {
        PageMessages::ShowError(rc);
        return;
    }
    accept();
}

void FaceCustomPropertyDlg::on_btnCancel_clicked()
{
    reject();
}

void PlaceFaceAttributeFields(QGridLayout* grid, int firstRow, QLabel* const (&labels)[5],
                              QLineEdit* const (&edits)[5], const char* source)
{
    for (int n = 0; n < 5; ++n) {
        labels[n]->hide();
        edits[n]->hide();
    }
    std::list<CCustomProperty> properties;
    svc()->GetAllCustomProperty(properties);
    int row = firstRow;
    int column = 1;
    for (const CCustomProperty& p : properties) {
        if (p.id < 1 || p.id > 5) {
            UiLog(3, source, __LINE__,
                  QStringLiteral("Invalid face custom attribute [%1]").arg(p.id));
            continue;
        }
        if (!p.enabled)
            continue;
        QLabel* label = labels[p.id - 1];
        QLineEdit* edit = edits[p.id - 1];
        label->setText(QString::fromStdString(p.name));
        label->show();
        edit->show();
        grid->removeWidget(label);
        grid->removeWidget(edit);
        grid->addWidget(label, row, column);
        grid->addWidget(edit, row, column + 1);
        if (column == 1) {
            column = 4;
        } else {
            ++row;
            column = 1;
        }
    }
}

#include "moc_face_custom_property.cpp"
