#include "vehicle/vehicle_plate.h"

#include "common/service.h"
#include "dialogs/page_messages.h"
#include "skin/txt_err_code.h"
#include "widgets/combo_box_ex.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QListView>
#include <QRegExpValidator>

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
    delete m_edit->validator();
    if (m_noProvince) {
        m_province->hide();
        m_edit->setMaxLength(14);
        m_edit->setValidator(nullptr);
        m_edit->setStyleSheet(QString());
    } else {
        m_province->show();
        m_edit->setMaxLength(7);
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
    if (m_noProvince || (m_showAll && index == 0)) {
        plateNo = text.toStdString();
        return;
    }
    plateNo = (m_province->currentText() + text.toUpper()).toStdString();
}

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
    m_province->setCurrentIndex(0);
}

bool VehiclePlate::IsPlateEmpty() const
{
    return m_edit->text().isEmpty();
}

void VehiclePlate::SetEditable(bool editable)
{
    if (editable)
        return;
    m_province->setEnabled(false);
    m_province->setStyleSheet(QStringLiteral("QComboBox{background-color:#FFFFFF;color:#000000;}"));
    m_edit->setReadOnly(true);
}

#include "moc_vehicle_plate.cpp"
