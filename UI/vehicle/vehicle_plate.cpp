/*
 * Plate entry and vehicle-make choice for forms and search conditions. VehiclePlate::Init puts the
 * widget into one of two modes, with or without a province, and keeps the result in m_noProvince,
 * which GetPlateNo and SetPlateNo follow afterwards. VehicleCarLogo opens a VehicleCarLogoDlg for
 * the length of one choice and keeps the make's id; the name on its button is looked up from that
 * id.
 */
#include "vehicle/vehicle_plate.h"

#include "common/service.h"
#include "dialogs/page_messages.h"
#include "skin/txt_err_code.h"
#include "widgets/combo_box_ex.h"

#include "widgets/custom_btn.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QRegExpValidator>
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

// Runs from the constructor and again when a search page resets its condition, so it first undoes
// what an earlier call left: items, text, validator and the settings of the other mode.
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
    // With no provinces and no "All" the box has no current item (index -1), the case in which
    // GetPlateNo returns early.
    m_province->setCurrentIndex(0);
    CDeviceVerInfo ver;
    svc()->GetDevVersion(ver);
    m_noProvince = ver.noProvince != 0;
    // QLineEdit does not delete its old validator when a new one is set; without this each call
    // would leave one more child behind.
    delete m_edit->validator();
    if (m_noProvince) {
        m_province->hide();
        m_edit->setMaxLength(14);
        m_edit->setValidator(nullptr);
        m_edit->setStyleSheet(QString());
    } else {
        m_province->show();
        m_edit->setMaxLength(7);
        // A letter, then up to six letters or digits in either case: "a12345" can be typed,
        // "1a2345" cannot.
        m_edit->setValidator(new QRegExpValidator(
            QRegExp(QStringLiteral("^[A-Z][0-9A-Z]{0,6}$"), Qt::CaseInsensitive), m_edit));
        m_edit->setStyleSheet(QStringLiteral("text-transform: uppercase"));
    }
}

void VehiclePlate::GetPlateNo(std::string& plateNo) const
{
    const int index = m_province->currentIndex();
    if (index < 0)
        return;
    const QString text = m_edit->text();
    // Item 0 is "All" only after Init(true); without the m_showAll test the first real province
    // would be dropped.
    if (m_noProvince || (m_showAll && index == 0)) {
        plateNo = text.toStdString();
        return;
    }
    // Province "P" with "a12345" gives "PA12345"; with no text it gives "P" alone, so a province
    // by itself still makes a condition.
    plateNo = (m_province->currentText() + text.toUpper()).toStdString();
}

void VehiclePlate::SetPlateNo(const std::string& plateNo)
{
    const QString text = QString::fromStdString(plateNo);
    if (m_noProvince) {
        m_edit->setText(text);
        return;
    }
    // The first character is taken as the province: "PA12345" selects "P" and leaves "A12345" for
    // the edit.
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
    m_province->setCurrentIndex(0);
}

bool VehiclePlate::IsPlateEmpty() const
{
    return m_edit->text().isEmpty();
}

// Works one way: false locks both fields, true changes nothing and does not unlock them.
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
    setWindowTitle(tr("Vehicle Logo"));
    SetTitle(tr("Vehicle Logo"));
    resize(360, 420);
    auto* lay = new QVBoxLayout(this);
    lay->setContentsMargins(10, kTitleHeight + 10, 10, 10);
    m_list = new QListWidget(this);
    m_list->setObjectName(QStringLiteral("listLogo"));
    lay->addWidget(m_list, 1);
    std::list<QString> ids;
    if (const int rc = svc()->VehicleGetCarLogoIdList(ids))
        PageMessages::ShowError(rc);
    for (const QString& id : ids) {
        QString name;
        // The id stands in for a missing name, so no row is blank. BrandId reads the id from
        // UserRole, whatever text is shown.
        if (svc()->VehicleGetCarLogoName(id, name) != 0 || name.isEmpty())
            name = id;
        auto* item = new QListWidgetItem(name, m_list);
        item->setData(Qt::UserRole, id);
    }
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    auto* ok = new CustomMainBtn(this);
    ok->setObjectName(QStringLiteral("btnOk"));
    ok->setText(tr("OK"));
    auto* cancel = new CustomComBtn(this);
    cancel->setObjectName(QStringLiteral("btnCancel"));
    cancel->setText(tr("Cancel"));
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    lay->addLayout(buttons);
    // Without a chosen row OK does nothing and the dialog stays open.
    connect(ok, &QPushButton::clicked, this, [this] {
        if (!BrandId().isEmpty())
            accept();
    });
    connect(m_list, &QListWidget::itemDoubleClicked, this, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
}

QString VehicleCarLogoDlg::BrandId() const
{
    QListWidgetItem* item = m_list->currentItem();
    return item ? item->data(Qt::UserRole).toString() : QString();
}

VehicleCarLogo::VehicleCarLogo(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("VehicleCarLogo"));
    setFixedHeight(27);
    auto* lay = new QHBoxLayout(this);
    lay->setContentsMargins(0, 0, 0, 0);
    m_all = new QPushButton(tr("All"), this);
    m_choose = new QPushButton(tr("Select"), this);
    for (QPushButton* b : {m_all, m_choose}) {
        b->setObjectName(QStringLiteral("btnFour"));
        lay->addWidget(b);
    }
    connect(m_all, &QPushButton::clicked, this, &VehicleCarLogo::ResetBrand);
    connect(m_choose, &QPushButton::clicked, this, &VehicleCarLogo::OnChoose);
}

void VehicleCarLogo::ResetBrand()
{
    m_brandId.clear();
    m_choose->setText(tr("Select"));
}

void VehicleCarLogo::OnChoose()
{
    VehicleCarLogoDlg dlg(this);
    // Cancelling keeps the earlier make. The id is tested again because a double click accepts the
    // dialog without the check that OK makes.
    if (dlg.exec() != QDialog::Accepted || dlg.BrandId().isEmpty())
        return;
    m_brandId = dlg.BrandId();
    QString name;
    if (svc()->VehicleGetCarLogoName(m_brandId, name) != 0)
        name.clear();
    m_choose->setText(name);
}

#include "moc_vehicle_plate.cpp"
