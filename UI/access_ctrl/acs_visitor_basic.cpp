#include "access_ctrl/acs_visitor_basic.h"

#include "access_ctrl/image_addwdt.h"
#include "common/service.h"
#include "common/std_string_conv.h"
#include "dialogs/page_messages.h"
#include "widgets/combo_box_ex.h"
#include "widgets/line_edit_ex.h"

#include <QButtonGroup>
#include <QFrame>
#include <QGridLayout>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QTextEdit>
#include <QVBoxLayout>

namespace {

constexpr unsigned int kVisitSearchPage = 20;
constexpr qint64 kMaxVisitorPersonId = 0xFFFFFFFFLL;

CAlarmQueryCondItem visitorBasicItem(int code, int kind, const QString& value)
{
    CAlarmQueryCondItem i;
    i.condCode = code;
    i.opCode = kind;
    i.value = ToStdString(value);
    return i;
}

QLabel* visitorStar(QWidget* parent)
{
    auto* star = new QLabel(parent);
    star->setPixmap(QPixmap(QStringLiteral(":/pic/status/star.png")));
    return star;
}

} // namespace

AccessCtrlVisitorBasicInfo::AccessCtrlVisitorBasicInfo(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("AccessCtrlVisitorBasicInfo"));
    auto* outer = new QVBoxLayout(this);
    m_frameTop = new QFrame(this);
    m_frameTop->setObjectName(QStringLiteral("frameTop"));
    m_frameTop->hide();
    outer->addWidget(m_frameTop);
    auto* frame = new QFrame(this);
    frame->setObjectName(QStringLiteral("frame_basicInfo"));
    outer->addWidget(frame, 1);
    auto* grid = new QGridLayout(frame);
    grid->setSpacing(10);

    m_name = new CustomEdit(frame);
    m_name->setObjectName(QStringLiteral("lineEdit_name"));
    m_name->SetInputType(1, 20, 1);
    m_name->setMinimumWidth(200);
    m_idType = new CbxIdType(frame);
    m_idType->setObjectName(QStringLiteral("comboBox_IdType"));
    m_idNo = new QLineEdit(frame);
    m_idNo->setObjectName(QStringLiteral("lineEdit_IdNumber"));
    m_searchId = new QPushButton(frame);
    m_searchId->setObjectName(QStringLiteral("btnSearchById"));
    m_searchId->hide();
    m_male = new QRadioButton(tr("Male"), frame);
    m_male->setObjectName(QStringLiteral("radioButton_male"));
    m_female = new QRadioButton(tr("Female"), frame);
    m_female->setObjectName(QStringLiteral("radioButton_female"));
    m_phone = new QLineEdit(frame);
    m_phone->setObjectName(QStringLiteral("lineEdit_TelNumber"));
    m_remarks = new QTextEdit(frame);
    m_remarks->setObjectName(QStringLiteral("textEdit_describe"));
    m_remarks->setMaximumHeight(70);
    m_remarks->setAcceptRichText(false);
    m_count = new QLineEdit(frame);
    m_count->setObjectName(QStringLiteral("lineEdit_visitorNum"));
    m_count->setMinimumWidth(200);
    m_count->setValidator(new QIntValidator(0, 9999, m_count));
    m_org = new QLineEdit(frame);
    m_org->setObjectName(QStringLiteral("lineEdit_visitorCom"));
    m_visit = new CustomBaseComboBox(frame);
    m_visit->setObjectName(QStringLiteral("cbx_intervieweeName"));
    m_visit->setEditable(true);
    m_visit->setInsertPolicy(QComboBox::NoInsert);
    m_searchName = new QPushButton(frame);
    m_searchName->setObjectName(QStringLiteral("IconToolBtn_Search"));
    m_searchName->setToolTip(tr("Search"));
    m_dept = new QLineEdit(frame);
    m_dept->setObjectName(QStringLiteral("lineEdit_IntervieweeDepart"));
    m_dept->setReadOnly(true);
    m_mainPic = new QLabel(frame);
    m_mainPic->setObjectName(QStringLiteral("label_mainPic"));
    m_mainPic->setMinimumSize(200, 250);
    m_mainPic->setAlignment(Qt::AlignTop);
    m_pics = new ImageAddWdt(frame);
    m_pics->setObjectName(QStringLiteral("PicWdt"));
    m_pics->setMinimumSize(680, 140);
    m_pics->setMaximumHeight(140);

    grid->addWidget(visitorStar(frame), 0, 0);
    grid->addWidget(new QLabel(tr("Visitor's Name"), frame), 0, 1);
    grid->addWidget(m_name, 0, 2);
    grid->addWidget(visitorStar(frame), 1, 0);
    grid->addWidget(new QLabel(tr("ID Type"), frame), 1, 1);
    grid->addWidget(m_idType, 1, 2);
    grid->addWidget(visitorStar(frame), 2, 0);
    grid->addWidget(new QLabel(tr("ID No."), frame), 2, 1);
    auto* idRow = new QHBoxLayout;
    idRow->addWidget(m_idNo);
    idRow->addWidget(m_searchId);
    grid->addLayout(idRow, 2, 2);
    grid->addWidget(new QLabel(tr("Gender"), frame), 3, 1);
    auto* genderRow = new QHBoxLayout;
    genderRow->addWidget(m_male);
    genderRow->addWidget(m_female);
    genderRow->addStretch();
    grid->addLayout(genderRow, 3, 2);
    grid->addWidget(new QLabel(tr("Phone No."), frame), 4, 1);
    grid->addWidget(m_phone, 4, 2);
    auto* remarksLabel = new QLabel(tr("Remarks"), frame);
    grid->addWidget(remarksLabel, 5, 1, Qt::AlignTop);
    grid->addWidget(m_remarks, 5, 2, 1, 4);
    grid->addWidget(new QLabel(tr("Total Visitors"), frame), 0, 4);
    grid->addWidget(m_count, 0, 5);
    grid->addWidget(new QLabel(tr("Organization"), frame), 1, 4);
    grid->addWidget(m_org, 1, 5);
    grid->addWidget(new QLabel(tr("Person to Visit"), frame), 2, 4);
    auto* visitRow = new QHBoxLayout;
    visitRow->addWidget(m_visit, 1);
    visitRow->addWidget(m_searchName);
    grid->addLayout(visitRow, 2, 5);
    grid->addWidget(new QLabel(tr("Department"), frame), 3, 4);
    grid->addWidget(m_dept, 3, 5);
    grid->addWidget(m_mainPic, 0, 7, 6, 1);
    auto* photoLabel = new QLabel(tr("Photo of Visitor"), frame);
    photoLabel->setObjectName(QStringLiteral("label_VisitorPhoto"));
    auto* upTo = new QLabel(tr("(Up to 6 photos)"), frame);
    upTo->setObjectName(QStringLiteral("label_3"));
    auto* photoRow = new QHBoxLayout;
    photoRow->addWidget(photoLabel);
    photoRow->addWidget(upTo);
    photoRow->addStretch();
    grid->addLayout(photoRow, 7, 1, 1, 2);
    grid->addWidget(m_pics, 8, 1, 1, 5);
    grid->setColumnMinimumWidth(3, 20);
    grid->setColumnMinimumWidth(6, 20);

    // The two buttons alone are exclusive; ResetData unchecks both.
    auto* genders = new QButtonGroup(this);
    genders->addButton(m_male);
    genders->addButton(m_female);
    m_male->setChecked(true);

    connect(m_visit, QOverload<int>::of(&QComboBox::activated), this,
            &AccessCtrlVisitorBasicInfo::OnCbxItemSelect);
    connect(m_searchId, &QPushButton::clicked, this, &AccessCtrlVisitorBasicInfo::OnBtnSearchById);
    connect(m_searchName, &QPushButton::clicked, this,
            &AccessCtrlVisitorBasicInfo::OnBtnSearchByName);
    connect(m_pics, &ImageAddWdt::sig_remove_majorpic, this,
            &AccessCtrlVisitorBasicInfo::OnInitMajorPic);
    connect(m_pics, &ImageAddWdt::sig_setmajorpic, this,
            &AccessCtrlVisitorBasicInfo::OnChangeMajorPic);
    OnInitMajorPic();
}

QLineEdit* AccessCtrlVisitorBasicInfo::NameEdit() const
{
    return m_name;
}

bool AccessCtrlVisitorBasicInfo::SetPersonId(qint64 id)
{
    if (id < 0 || id > kMaxVisitorPersonId)
        return false;
    m_personId = quint32(id);
    return true;
}

void AccessCtrlVisitorBasicInfo::SetMode(int mode)
{
    m_mode = mode;
    if (mode != 1)
        return;
    m_searchName->hide();
    for (QWidget* w :
         std::initializer_list<QWidget*>{m_name, m_idType, m_idNo, m_phone, m_male, m_female,
                                         m_remarks, m_count, m_org, m_visit, m_dept})
        w->setEnabled(false);
    m_pics->SetReadOnly();
}

void AccessCtrlVisitorBasicInfo::SetInfo(const CAcsPersonInfo& info)
{
    // The library hands out ids below 2^32; a larger one is left unset.
    if (!SetPersonId(info.personId))
        m_personId = 0;
    m_name->setText(QString::fromStdString(info.name));
    m_idNo->setText(QString::fromStdString(info.idNo));
    m_phone->setText(QString::fromStdString(info.phone));
    m_org->setText(QString::fromStdString(info.organization));
    m_remarks->setPlainText(QString::fromStdString(info.remarks));
    if (info.gender == 2)
        m_female->setChecked(true);
    else if (info.gender == 1)
        m_male->setChecked(true);
    m_idType->SetCurrentType(info.idType);
    if (info.visitorCount != 0)
        m_count->setText(QString::number(info.visitorCount));
    m_visit->clear();
    const QString visitName = QString::fromStdString(info.visitPersonName);
    m_visit->addItem(visitName, QVariant::fromValue<quint32>(info.visitPersonId));
    m_visit->setEditText(visitName);
    m_dept->setText(QString::fromStdString(info.visitPersonDept));
    m_pics->SetPictures(info.photos, info.majorPhoto);
}

void AccessCtrlVisitorBasicInfo::GetInfo(CAcsPersonInfo& info) const
{
    info.personId = m_personId;
    info.name = ToStdString(m_name->text());
    info.idNo = ToStdString(m_idNo->text());
    info.phone = ToStdString(m_phone->text());
    info.organization = ToStdString(m_org->text());
    info.remarks = ToStdString(m_remarks->toPlainText());
    info.gender = m_male->isChecked() ? 1 : m_female->isChecked() ? 2 : 255;
    info.idType = m_idType->currentData().toInt();
    if (!m_count->text().isEmpty())
        info.visitorCount = m_count->text().toInt();
    if (m_visit->currentIndex() >= 0) {
        info.visitPersonId = m_visit->currentData().toUInt();
        info.visitPersonName = ToStdString(m_visit->currentText());
        info.visitPersonDept = ToStdString(m_dept->text());
    }
    m_pics->GetPictures(info.photos, info.majorPhoto);
}

bool AccessCtrlVisitorBasicInfo::CheckInput()
{
    if (m_name->text().isEmpty()) {
        PageMessages::ShowPop(0, tr("Please enter the visitor's name."));
        return false;
    }
    if (m_idNo->text().isEmpty()) {
        PageMessages::ShowPop(0, tr("Please enter the ID number."));
        return false;
    }
    return ResolveVisitPerson();
}

bool AccessCtrlVisitorBasicInfo::ResolveVisitPerson()
{
    const QString typed = m_visit->currentText();
    if (typed.isEmpty()) {
        m_visit->clear();
        m_dept->clear();
        return true;
    }
    const int current = m_visit->currentIndex();
    if (current >= 0 && m_visit->itemText(current) == typed)
        return true;
    // The record keeps the employee, not the text: a name nobody looked up
    // would be dropped on saving.
    m_resolving = true;
    OnBtnSearchByName();
    m_resolving = false;
    if (m_matches.isEmpty()) {
        PageMessages::ShowPop(0, tr("No person named \"%1\" was found. The person to visit "
                                    "must be one of the site's persons: type the name, search "
                                    "and choose from the list.")
                                     .arg(typed));
        return false;
    }
    const int found = m_visit->currentIndex();
    if (m_matches.size() == 1 && found >= 0 && m_visit->itemText(found) == m_visit->currentText())
        return true;
    if (m_matches.size() > 1 && m_visit->count() > 1)
        PageMessages::ShowPop(1, tr("Please choose the person to visit from the list."));
    return false;
}

bool AccessCtrlVisitorBasicInfo::HasInput() const
{
    for (const QLineEdit* e :
         {static_cast<const QLineEdit*>(m_name), static_cast<const QLineEdit*>(m_idNo),
          static_cast<const QLineEdit*>(m_phone), static_cast<const QLineEdit*>(m_count),
          static_cast<const QLineEdit*>(m_org), static_cast<const QLineEdit*>(m_dept)})
        if (!e->text().isEmpty())
            return true;
    QList<CPicFile> photos;
    quint32 major = 0;
    m_pics->GetPictures(photos, major);
    // The gender is not counted: a new visitor starts with one ticked.
    return !m_visit->currentText().isEmpty() || !m_remarks->toPlainText().isEmpty()
           || !photos.isEmpty();
}

QString AccessCtrlVisitorBasicInfo::GetVisitorName() const
{
    return m_name->text();
}

void AccessCtrlVisitorBasicInfo::ResetData()
{
    m_personId = 0;
    for (QLineEdit* e : {static_cast<QLineEdit*>(m_name), m_idNo, m_phone, m_count, m_org, m_dept})
        e->clear();
    // Exclusive buttons cannot all be unchecked while the group is exclusive.
    auto* group = m_male->group();
    group->setExclusive(false);
    m_male->setChecked(false);
    m_female->setChecked(false);
    group->setExclusive(true);
    m_visit->clear();
    m_visit->clearEditText();
    m_remarks->clear();
    OnInitMajorPic();
    m_pics->ClearPictures();
    m_idType->SetCurrentType(0);
    m_matches.clear();
}

void AccessCtrlVisitorBasicInfo::OnBtnSearchByName()
{
    const QString text = m_visit->currentText();
    if (text.isEmpty()) {
        PageMessages::ShowPop(1, tr("The name cannot be empty."));
        return;
    }
    CAlarmQueryCond cond;
    cond.pageSize = kVisitSearchPage;
    cond.startIndex = 0;
    cond.items.push_back(
        visitorBasicItem(SvcAcs::kCondPersonType, SvcAcs::kOpEqual, QStringLiteral("1")));
    cond.items.push_back(visitorBasicItem(SvcAcs::kCondPersonName, SvcAcs::kOpContains, text));
    unsigned int total = 0;
    std::list<CAcsPersonBasicInfo> found;
    if (const int rc = svc()->AcsFindPersonList(cond, total, found)) {
        PageMessages::ShowError(rc);
        m_dept->clear();
        return;
    }
    if (total == 0) {
        m_matches.clear();
        // While Next looks the typed name up, its refusal says what to do.
        if (!m_resolving)
            PageMessages::ShowPop(1, tr("No matches found."));
        return;
    }
    if (total > kVisitSearchPage)
        PageMessages::ShowPop(1, tr("Please enter a full name to narrow down search results."));
    m_visit->clear();
    m_dept->clear();
    m_matches.clear();
    for (const CAcsPersonBasicInfo& p : found) {
        // A person id the visitor record cannot carry is not offered.
        if (p.personId < 0 || p.personId > kMaxVisitorPersonId)
            continue;
        m_matches << p;
        m_visit->addItem(QString::fromStdString(p.name),
                         QVariant::fromValue<qlonglong>(p.personId));
    }
    if (m_visit->count() == 0)
        return;
    m_visit->setCurrentIndex(0);
    if (m_matches.size() == 1)
        m_dept->setText(QString::fromStdString(m_matches.first().department));
    else
        m_visit->showPopup();
}

void AccessCtrlVisitorBasicInfo::OnCbxItemSelect(int index)
{
    Q_UNUSED(index)
    bool ok = false;
    const qlonglong id = m_visit->currentData().toLongLong(&ok);
    const long long wanted = ok ? id : 0;
    for (const CAcsPersonBasicInfo& p : m_matches)
        if (p.personId == wanted)
            m_dept->setText(QString::fromStdString(p.department));
}

void AccessCtrlVisitorBasicInfo::OnBtnSearchById()
{
    if (m_idNo->text().isEmpty()) {
        PageMessages::ShowPop(1, tr("Please enter the ID number."));
        return;
    }
    CAlarmQueryCond cond;
    cond.pageSize = kVisitSearchPage;
    cond.startIndex = 0;
    cond.items.push_back(
        visitorBasicItem(SvcAcs::kCondPersonType, SvcAcs::kOpEqual, QStringLiteral("0")));
    cond.items.push_back(visitorBasicItem(SvcAcs::kCondIdNo, SvcAcs::kOpEqual, m_idNo->text()));
    unsigned int total = 0;
    std::list<CAcsPersonBasicInfo> found;
    if (const int rc = svc()->AcsFindPersonList(cond, total, found)) {
        PageMessages::ShowError(rc);
        return;
    }
    const int type = m_idType->currentData().toInt();
    for (const CAcsPersonBasicInfo& p : found) {
        if (p.idType != type)
            continue;
        if (p.personId > 0 && p.personId <= kMaxVisitorPersonId) {
            emit sig_retrieve(quint32(p.personId));
            return;
        }
        break;
    }
    if (!found.empty())
        emit sig_retrieve(0);
    else
        PageMessages::ShowPop(1, tr("No matches found."));
}

void AccessCtrlVisitorBasicInfo::OnChangeMajorPic(QByteArray bytes)
{
    QImage image;
    image.loadFromData(bytes);
    m_mainPic->setPixmap(
        QPixmap::fromImage(image.scaled(180, 230, Qt::IgnoreAspectRatio, Qt::FastTransformation)));
}

void AccessCtrlVisitorBasicInfo::OnInitMajorPic()
{
    QImage image(QStringLiteral(":/pic/bigbtn/no_facepic.png"));
    m_mainPic->setPixmap(
        QPixmap::fromImage(image.scaled(180, 230, Qt::IgnoreAspectRatio, Qt::FastTransformation)));
}

#include "moc_acs_visitor_basic.cpp"
