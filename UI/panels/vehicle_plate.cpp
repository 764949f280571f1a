/*
 * Provides two input widgets for vehicle searches and forms: a plate number made of a province and
 * a text, and a vehicle make picked from a dialog. VehiclePlate asks the service whether provinces
 * are in use, and that answer, kept in m_noProvince, decides how the plate is checked, joined and
 * split. VehicleCarLogo holds the chosen make's id and opens VehicleCarLogoDlg, which sends the id
 * back through sig_brand before it closes.
 */
#include "panels/vehicle_plate.h"

#include "common/service.h"
#include "dialogs/page_messages.h"
#include "skin/txt_err_code.h"
#include "widgets/combo_box_ex.h"

#include "widgets/custom_btn.h"
#include "widgets/search_edit.h"
#include "widgets/treemodel.h"
#include "widgets/treeviewex.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QListView>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

VehiclePlate::VehiclePlate(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("VehiclePlate"));
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    m_province = new CustomBaseComboBox(this);
    m_province->setObjectName(QStringLiteral("comb_Type"));
    m_province->setMinimumWidth(60);
    m_edit = new QLineEdit(this);
    m_edit->setObjectName(QStringLiteral("edit_vehicleId"));
    m_edit->setMinimumWidth(100);
    layout->addWidget(m_province);
    layout->addWidget(m_edit);
    Init(false);
}

// Can be called again to switch showAll: it refills the provinces, empties the text and reads the
// plate mode afresh. After a failed province query it carries on with an empty list.
void VehiclePlate::Init(bool showAll)
{
    m_province->setView(new QListView(this));
    m_showAll = showAll;
    std::list<std::string> provinces;
    if (const int rc = svc()->VehicleGetPlateProvince(provinces))
        PageMessages::ShowError(rc);
    m_province->clear();
    if (showAll)
        m_province->addItem(tr("All"));
    for (const std::string& p : provinces)
        m_province->addItem(QString::fromStdString(p));
    m_edit->clear();
    m_province->setCurrentIndex(0);
    CDeviceVerInfo ver;
    svc()->GetDevVersion(ver);
    m_noProvince = ver.noProvince != 0;
    // QLineEdit does not own its validator, so without this delete each further Init would leave
    // the previous one behind as a child of the edit.
    delete m_edit->validator();
    if (m_noProvince) {
        m_province->hide();
        m_edit->setMaxLength(14);
        m_edit->setValidator(nullptr);
        m_edit->setStyleSheet(QString());
    } else {
        m_province->show();
        m_edit->setMaxLength(7);
        // One letter, then up to six letters or digits, which agrees with the maximum length of 7:
        // "a12345" can be typed, "1A" cannot.
        m_edit->setValidator(new QRegularExpressionValidator(
            QRegularExpression(QStringLiteral("^[A-Z][0-9A-Z]{0,6}$"),
                               QRegularExpression::CaseInsensitiveOption),
            m_edit));
        // The style does not alter the stored text; GetPlateNo does the conversion to upper case.
        m_edit->setStyleSheet(QStringLiteral("text-transform: uppercase"));
    }
}

// With no current entry plateNo is left untouched, so the caller should initialise it. Without
// provinces, or with "All" chosen, the text is returned as typed. Otherwise the province goes in
// front: "X" and "a12345" give "XA12345".
void VehiclePlate::GetPlateNo(std::string& plateNo) const
{
    const int index = m_province->currentIndex();
    if (index < 0)
        return;
    const QString text = m_edit->text();
    if (m_noProvince || (m_showAll && index == 0)) {
        plateNo = text.toStdString();
        return;
    }
    plateNo = (m_province->currentText() + text.toUpper()).toStdString();
}

// Reverses GetPlateNo. With provinces in use the first character selects the entry and the rest
// becomes the text: "XA12345" selects "X" and shows "A12345". An empty plate clears the text and
// keeps the province.
void VehiclePlate::SetPlateNo(const std::string& plateNo)
{
    const QString text = QString::fromStdString(plateNo);
    if (m_noProvince) {
        m_edit->setText(text);
        return;
    }
    const int found = text.isEmpty() ? -1
                                     : m_province->findText(
                                         text.left(1), Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (found >= 0)
        m_province->setCurrentIndex(found);
    m_edit->setText(text.mid(1));
}

void VehiclePlate::ClearPlate()
{
    m_edit->clear();
    // Entry 0 is "All" when Init was given showAll, otherwise the first province.
    m_province->setCurrentIndex(0);
}

// Looks at the text alone. GetPlateNo may still return a bare province while this is true, so test
// here before using its result as a plate.
bool VehiclePlate::IsPlateEmpty() const
{
    return m_edit->text().isEmpty();
}

// Only false has an effect. The fixed colours keep the disabled province readable, and the
// read-only edit still lets its text be selected and copied.
void VehiclePlate::SetEditable(bool editable)
{
    if (editable)
        return;
    m_province->setEnabled(false);
    m_province->setStyleSheet(QStringLiteral("QComboBox{background-color:#FFFFFF;color:#000000;}"));
    m_edit->setReadOnly(true);
}

VehicleCarLogoDlg::VehicleCarLogoDlg(QWidget* parent)
    : DialogEx(parent)
{
    setObjectName(QStringLiteral("VehicleCarLogoDlg"));
    setWindowTitle(tr("Select a Vehicle Make"));
    SetTitle(tr("Select a Vehicle Make"));
    resize(300, 420);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(11, kTitleHeight + 10, 11, 11);
    outer->setSpacing(9);
    auto* lay = new QVBoxLayout;
    lay->setSpacing(6);
    outer->addLayout(lay);
    m_search = new SearchEdit(this);
    m_search->setObjectName(QStringLiteral("oSearchEdit"));
    m_search->SetInGroup(true);
    m_list = new TreeViewEx(this);
    m_list->setObjectName(QStringLiteral("oVehiclebrandTree"));
    m_list->setMinimumWidth(220);
    m_list->setFrameShape(QFrame::NoFrame);
    lay->addWidget(m_search);
    lay->addWidget(m_list, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    auto* ok = new CustomMainBtn(this);
    ok->setObjectName(QStringLiteral("btnOK"));
    ok->setText(tr("OK"));
    auto* cancel = new CustomComBtn(this);
    cancel->setObjectName(QStringLiteral("btnCancel"));
    cancel->setText(tr("Cancel"));
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    lay->addLayout(buttons);

    m_model = new TreeModel(m_list, false, this);
    m_list->setItemDelegate(new TreeItemDelegate(false, false, m_list));
    m_list->setModel(m_model);
    connect(m_search, &SearchEdit::input_changed, this, &VehicleCarLogoDlg::on_Filter);
    connect(ok, &QPushButton::clicked, this, &VehicleCarLogoDlg::on_btnOK_clicked);
    connect(cancel, &QPushButton::clicked, this, &VehicleCarLogoDlg::on_btnCancel_clicked);

    // A list that cannot be read leaves the chooser empty; a make without a
    // name is left out.
    std::list<QString> ids;
    svc()->VehicleGetCarLogoIdList(ids);
    m_model->BeginUpdate(false);
    for (const QString& id : ids) {
        QString name;
        if (svc()->VehicleGetCarLogoName(id, name) != 0)
            continue;
        // The make's id travels in the node; on_btnOK_clicked reads it back from bean.id.
        TreeItem item(TreeNode(TREE_NODE_NONE, id, name));
        m_model->AddItem(item);
    }
    m_model->EndUpdate(false, false);
}

// The signal goes out before accept, so the receiver has the new make by the time exec returns.
// With no current item the dialog just closes and the earlier choice stands.
void VehicleCarLogoDlg::on_btnOK_clicked()
{
    if (TreeItem* item = m_model->GetCurrentItem())
        emit sig_brand(item->bean.id.toString());
    accept();
}

void VehicleCarLogoDlg::on_btnCancel_clicked()
{
    reject();
}

void VehicleCarLogoDlg::on_Filter(QString text)
{
    m_model->Filter(text);
}

VehicleCarLogo::VehicleCarLogo(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("VehicleCarLogo"));
    setFixedHeight(27);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    auto* lay = new QHBoxLayout(this);
    lay->setContentsMargins(0, 0, 0, 0);
    lay->setSpacing(6);
    m_all = new QPushButton(tr("All"), this);
    m_choose = new QPushButton(tr("Select"), this);
    for (QPushButton* b : {m_all, m_choose}) {
        // The skins style both by this name.
        b->setObjectName(QStringLiteral("btnFour"));
        b->setFixedHeight(25);
        lay->addWidget(b);
    }
    connect(m_all, &QPushButton::clicked, this, &VehicleCarLogo::on_Unlimitedbtn_clicked);
    connect(m_choose, &QPushButton::clicked, this, &VehicleCarLogo::on_Choicebtn_clicked);
}

VehicleCarLogo::~VehicleCarLogo()
{
    // The chooser is a window of its own, not a child.
    delete m_dialog;
}

// An empty id stands for all makes.
void VehicleCarLogo::ResetBrand()
{
    m_brandId.clear();
    RefreshBrand();
}

void VehicleCarLogo::on_Unlimitedbtn_clicked()
{
    ResetBrand();
}

void VehicleCarLogo::on_Choicebtn_clicked()
{
    // The dialog is built on first use and then kept, so the makes are read once. Connecting
    // inside this branch matters: done on every click, it would make OnSetBrand run several times
    // for one OK.
    if (!m_dialog) {
        m_dialog = new VehicleCarLogoDlg(nullptr);
        connect(m_dialog, &VehicleCarLogoDlg::sig_brand, this, &VehicleCarLogo::OnSetBrand);
    }
    m_dialog->exec();
}

void VehicleCarLogo::OnSetBrand(QString brandId)
{
    m_brandId = brandId;
    RefreshBrand();
}

// Shows the make's name on the choosing button. If the name cannot be read the button goes blank,
// but m_brandId keeps the choice.
void VehicleCarLogo::RefreshBrand()
{
    if (m_brandId.isEmpty()) {
        m_choose->setText(tr("Select"));
        return;
    }
    QString name;
    if (svc()->VehicleGetCarLogoName(m_brandId, name) != 0)
        name.clear();
    m_choose->setText(name);
}

#include "moc_vehicle_plate.cpp"
