#include "imports/face_lib_member_dlg.h"

#include "common/bounded_image.h"
#include "common/service.h"
#include "dialogs/page_messages.h"
#include "imports/face_custom_property.h"
#include "skin/style_sheet.h"
#include "skin/txt_rc.h"
#include "widgets/clicked_label.h"
#include "widgets/combo_box_ex.h"
#include "widgets/custom_btn.h"
#include "widgets/custom_datetime_edit.h"
#include "widgets/line_edit_ex.h"

#include "svc_face_picture.h"
#include "svc_picture_check.h"

#include <QButtonGroup>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPixmap>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

// The picture frame and the room a picture gets inside it.
constexpr int kMemberFrameWidth = 160;
constexpr int kMemberFrameHeight = 190;
constexpr int kMemberPicWidth = 158;
constexpr int kMemberPicHeight = 188;
constexpr int kMemberPlaceholder = 601;
constexpr int kMemberFirstAttributeRow = 5;
// The calendar of a person without a birth date opens here.
const QDate kMemberBirthCalendarStart(2000, 1, 1);

QLabel* MemberStar(QWidget* parent)
{
    auto* star = new QLabel(QStringLiteral("*"), parent);
    star->setAlignment(Qt::AlignCenter);
    star->setObjectName(QStringLiteral("FaceMemberLabel"));
    return star;
}

} // namespace

FaceLibMemberDlg::FaceLibMemberDlg(CFaceInfo* info, int mode, QWidget* parent)
    : DialogEx(parent)
    , m_mode(mode)
{
    resize(658, 384);
    auto* outer = new QVBoxLayout(this);
    outer->setSpacing(0);
    outer->setContentsMargins(0, kTitleHeight, 0, 0);

    auto* oFrame = new QFrame(this);
    auto* frameColumn = new QVBoxLayout(oFrame);
    frameColumn->setSpacing(0);
    frameColumn->setContentsMargins(10, 25, 10, 0);
    auto* body = new QFrame(oFrame);
    body->setFrameShape(QFrame::NoFrame);
    auto* bodyRow = new QHBoxLayout(body);
    bodyRow->setSpacing(10);
    bodyRow->setContentsMargins(0, 0, 0, 0);

    auto* picColumn = new QVBoxLayout;
    m_picFrame = new QFrame(body);
    m_picFrame->setFixedSize(kMemberFrameWidth, kMemberFrameHeight);
    auto* picLayout = new QVBoxLayout(m_picFrame);
    picLayout->setContentsMargins(0, 0, 0, 0);
    m_labelPic = new ClickedLabel(m_picFrame);
    m_labelPic->setObjectName(QStringLiteral("labelPic"));
    m_labelPic->setAlignment(Qt::AlignCenter);
    picLayout->addWidget(m_labelPic);
    picColumn->addWidget(m_picFrame);
    picColumn->addStretch();
    bodyRow->addLayout(picColumn);

    auto* grid = new QGridLayout;
    m_grid = grid;
    grid->setHorizontalSpacing(5);
    grid->setVerticalSpacing(10);
    grid->setContentsMargins(0, 0, 0, 0);
    const auto edit = [body](const char* name, int maxLen) {
        auto* e = new CustomEdit(body);
        e->setObjectName(QLatin1String(name));
        e->setMinimumHeight(25);
        e->SetInputType(1, maxLen, 1);
        return e;
    };
    m_lblFaceLib = new QLabel(tr("Library"), body);
    m_libraries = new QLineEdit(body);
    m_libraries->setObjectName(QStringLiteral("lineFaceLib"));
    grid->addWidget(m_lblFaceLib, 0, 1);
    grid->addWidget(m_libraries, 0, 2, 1, 4);

    m_name = edit("oName", 63);
    m_birth = new CustomDateTimeEdit(body);
    m_birth->setObjectName(QStringLiteral("dateTimeEdit"));
    m_birth->setDisplayFormat(QStringLiteral("yyyy/M/d"));
    m_birth->setCalendarPopup(true);
    m_birth->AllowBlank(kMemberBirthCalendarStart);
    grid->addWidget(MemberStar(body), 1, 0);
    grid->addWidget(new QLabel(tr("Name"), body), 1, 1);
    grid->addWidget(m_name, 1, 2);
    grid->addWidget(new QLabel(tr("Date of Birth"), body), 1, 4);
    grid->addWidget(m_birth, 1, 5);

    auto* genders = new QWidget(body);
    auto* genderRow = new QHBoxLayout(genders);
    genderRow->setContentsMargins(0, 0, 0, 0);
    m_unidentified = new QRadioButton(tr("Unidentified"), genders);
    m_male = new QRadioButton(tr("Male"), genders);
    m_female = new QRadioButton(tr("Female"), genders);
    auto* genderGroup = new QButtonGroup(this);
    for (QRadioButton* b : {m_unidentified, m_male, m_female}) {
        genderGroup->addButton(b);
        genderRow->addWidget(b);
    }
    m_country = edit("oCountry", 63);
    grid->addWidget(new QLabel(tr("Gender"), body), 2, 1);
    grid->addWidget(genders, 2, 2);
    grid->addItem(new QSpacerItem(20, 10, QSizePolicy::Fixed), 2, 3);
    grid->addWidget(new QLabel(tr("Nationality"), body), 2, 4);
    grid->addWidget(m_country, 2, 5);

    m_idType = new CustomBaseComboBox(body);
    m_idType->setObjectName(QStringLiteral("comboIdType"));
    m_idType->setMinimumHeight(25);
    m_idType->setView(new QListView(this));
    m_province = edit("oProvince", 63);
    grid->addWidget(MemberStar(body), 3, 0);
    grid->addWidget(new QLabel(tr("ID Type"), body), 3, 1);
    grid->addWidget(m_idType, 3, 2);
    grid->addWidget(new QLabel(tr("Province"), body), 3, 4);
    grid->addWidget(m_province, 3, 5);

    m_idNo = edit("oIdNo", 19);
    // An 18-digit ID shows whole, its first digit too, in the skin's font.
    m_idNo->ensurePolished();
    m_idNo->setMinimumWidth(m_idNo->fontMetrics().horizontalAdvance(QString(19, QLatin1Char('8')))
                            + 16);
    m_city = edit("oCity", 63);
    grid->addWidget(MemberStar(body), 4, 0);
    grid->addWidget(new QLabel(tr("ID No."), body), 4, 1);
    grid->addWidget(m_idNo, 4, 2);
    grid->addWidget(new QLabel(tr("City"), body), 4, 4);
    grid->addWidget(m_city, 4, 5);

    for (int n = 0; n < 5; ++n) {
        m_customLabels[n] = new QLabel(body);
        m_customEdits[n] = new QLineEdit(body);
        const int row = 5 + n / 2;
        const int column = n % 2 ? 4 : 1;
        grid->addWidget(m_customLabels[n], row, column);
        grid->addWidget(m_customEdits[n], row, column + 1);
    }
    grid->setRowStretch(8, 1);
    bodyRow->addLayout(grid, 1);
    frameColumn->addWidget(body);
    frameColumn->addStretch();

    auto* notes = new QHBoxLayout;
    m_labelNote = new QLabel(tr("Note: This face is in use for monitoring and cannot be edited."),
                             oFrame);
    m_lblTip = new QLabel(tr("Note: To continue editing, click Next."), oFrame);
    for (QLabel* l : {m_labelNote, m_lblTip}) {
        l->setMargin(5);
        l->setObjectName(QStringLiteral("TipText"));
        notes->addWidget(l);
    }
    frameColumn->addLayout(notes);
    outer->addWidget(oFrame, 1);

    m_buttons = new QFrame(this);
    m_buttons->setObjectName(QStringLiteral("FaceBottomFrame"));
    auto* buttonRow = new QHBoxLayout(m_buttons);
    buttonRow->setSpacing(6);
    buttonRow->setContentsMargins(0, 8, 10, 8);
    buttonRow->addStretch();
    m_btnNext = new CustomSecBtn(m_buttons);
    m_btnNext->setText(tr("Next"));
    m_btnOK = new CustomMainBtn(m_buttons);
    m_btnOK->setText(tr("Finish"));
    m_btnCancel = new CustomComBtn(m_buttons);
    m_btnCancel->setText(tr("Cancel"));
    for (QPushButton* b : {m_btnNext, m_btnOK, m_btnCancel})
        buttonRow->addWidget(b);
    outer->addWidget(m_buttons);

    SetDefaultButton(m_btnOK);

    if (m_mode == MODE_VIEW) {
        m_buttons->hide();
        m_lblTip->hide();
        m_labelNote->hide();
        m_labelPic->clickable = false;
        for (QLineEdit* e : {static_cast<QLineEdit*>(m_name), static_cast<QLineEdit*>(m_country),
                             static_cast<QLineEdit*>(m_province), static_cast<QLineEdit*>(m_city),
                             static_cast<QLineEdit*>(m_idNo)})
            e->setReadOnly(true);
        for (QLineEdit* e : m_customEdits)
            e->setReadOnly(true);
        m_birth->setReadOnly(true);
        m_libraries->hide();
        m_lblFaceLib->hide();
        m_idType->setEnabled(false);
    }

    const std::pair<const char*, int> idTypes[] = {{QT_TR_NOOP("ID Card"), 0},
                                                   {QT_TR_NOOP("Passport"), 2},
                                                   {QT_TR_NOOP("Driver's License"), 3},
                                                   {QT_TR_NOOP("Other"), 99}};
    for (const auto& t : idTypes)
        m_idType->addItem(tr(t.first), t.second);

    SetFaceInfo(info);

    m_birth->SetCalendarType(1);
    connect(m_labelPic, &ClickedLabel::Clicked, this, &FaceLibMemberDlg::on_picBrower_clicked);
    connect(m_btnOK, &QPushButton::clicked, this, &FaceLibMemberDlg::on_btnOK_clicked);
    connect(m_btnNext, &QPushButton::clicked, this, &FaceLibMemberDlg::on_btnNext_clicked);
    connect(m_btnCancel, &QPushButton::clicked, this, &FaceLibMemberDlg::on_btnCancel_clicked);
}

FaceLibMemberDlg::~FaceLibMemberDlg() = default;

QLabel* FaceLibMemberDlg::PictureLabel() const
{
    return m_labelPic;
}

QRadioButton* FaceLibMemberDlg::GenderButton(int gender) const
{
    return gender == 1 ? m_male : gender == 2 ? m_female : m_unidentified;
}

void FaceLibMemberDlg::SetNextEnabled(bool on)
{
    m_btnNext->setEnabled(on);
}

void FaceLibMemberDlg::SetFaceInfo(CFaceInfo* info)
{
    CFaceInfo empty;
    const CFaceInfo& face = info ? *info : empty;

    QPixmap pixmap;
    if (!pixmap.loadFromData(face.picture.bytes) || pixmap.isNull())
        pixmap.load(StyleSheet::GetInstance()->GetStyle(kMemberPlaceholder));
    ScalePicture(pixmap);
    ShowPicture(pixmap);

    m_name->setText(QString::fromStdString(face.name));
    QRadioButton* gender = GenderButton(face.gender == 1 || face.gender == 2 ? face.gender : 0);
    gender->setChecked(true);
    if (m_mode == MODE_VIEW) {
        for (QRadioButton* b : {m_unidentified, m_male, m_female})
            b->setVisible(b == gender);
        gender->setStyleSheet(QStringLiteral("QRadioButton::indicator{image: none; width: 0px;}"));
    }

    const QString birth = QString::fromStdString(face.birth);
    const QString format = birth.contains(QLatin1Char('/'))   ? QStringLiteral("yyyy/MM/dd")
                           : birth.contains(QLatin1Char('-')) ? QStringLiteral("yyyy-MM-dd")
                                                              : QStringLiteral("yyyyMMdd");
    const QDate date = QDate::fromString(birth, format);
    // A person without a (readable) birth date shows none, and keeps none
    // unless the operator picks one.
    if (date.isValid())
        m_birth->setDate(date);
    else
        m_birth->SetBlank();

    m_country->setText(QString::fromStdString(face.nationality));
    m_province->setText(QString::fromStdString(face.province));
    m_city->setText(QString::fromStdString(face.city));
    m_idType->setCurrentIndex(m_idType->findData(face.idType));
    m_idNo->setText(QString::fromStdString(face.idNo));

    QString libraries;
    for (long long libId : face.libIds) {
        CFaceLibInfo lib;
        svc()->FaceGetLibInfo(libId, lib);
        libraries += lib.name + QLatin1Char(';');
    }

    if (m_mode == MODE_ADD) {
        m_lblFaceLib->hide();
        m_libraries->hide();
        m_labelNote->hide();
    } else if (m_mode == MODE_EDIT) {
        m_labelNote->hide();
        m_lblTip->hide();
        m_btnNext->hide();
        m_libraries->setText(libraries);
        m_libraries->setToolTip(libraries);
        m_libraries->setReadOnly(true);
        m_libraries->setEnabled(false);
        if (face.inUse == 1) {
            m_labelNote->show();
            m_labelPic->clickable = false;
            QList<QWidget*> inputs{m_name, m_birth,  m_country,  m_province,
                                   m_city, m_idType, m_idNo,     m_unidentified,
                                   m_male, m_female, m_libraries};
            for (QLineEdit* e : m_customEdits)
                inputs << e;
            for (QWidget* w : inputs)
                w->setEnabled(false);
            m_btnOK->hide();
            m_btnCancel->setText(tr("Close"));
        }
    }

    m_target = info;
    m_copy = face;
    // The enabled custom attributes with the person's values.
    PlaceFaceAttributeFields(m_grid, kMemberFirstAttributeRow, m_customLabels, m_customEdits,
                             "UI/face_lib_member_dlg");
    for (int n = 0; n < 5; ++n) {
        const auto value = face.attributes.find(n + 1);
        m_customEdits[n]->setText(
            value == face.attributes.end() ? QString() : QString::fromStdString(value->second));
    }
}

void FaceLibMemberDlg::ScalePicture(QPixmap& pixmap) const
{
    if (pixmap.height() == 0 || m_labelPic->height() == 0)
        return;
    const double ratio = double(pixmap.width()) / double(pixmap.height());
    const double frame = double(kMemberFrameWidth) / double(kMemberFrameHeight);
    const QSize size = ratio > frame ? QSize(kMemberPicWidth,
                                             pixmap.height() * kMemberPicWidth / pixmap.width())
                                     : QSize(pixmap.width() * kMemberPicHeight / pixmap.height(),
                                             kMemberPicHeight);
    pixmap = pixmap.scaled(size, Qt::IgnoreAspectRatio, Qt::FastTransformation);
}

void FaceLibMemberDlg::ShowPicture(QPixmap pixmap)
{
    m_labelPic->setPixmap(pixmap);
    m_labelPic->setAlignment(Qt::AlignCenter);
}

void FaceLibMemberDlg::on_picBrower_clicked()
{
    const QString path = QFileDialog::getOpenFileName(this, tr("Select Image"), QString(),
                                                      tr("Images (*.jpg)"));
    if (!path.isEmpty())
        SetPictureFile(path);
}

bool FaceLibMemberDlg::SetPictureFile(const QString& path)
{
    QPixmap pixmap = QPixmap::fromImage(LoadBoundedImage(path, SvcPictureCheck::kMaxPhotoPixels));
    QFile file(path);
    if (pixmap.isNull() || !file.open(QIODevice::ReadOnly)) {
        PageMessages::ShowError(6);
        return false;
    }
    const QByteArray bytes = file.readAll();
    // The content decides what the picture is, not the file's name: a PNG
    // called .jpg is refused here rather than by the camera.
    if (const int rc = SvcFacePicture::Check(bytes)) {
        PageMessages::ShowError(rc);
        return false;
    }
    m_copy.picture.path = QFileInfo(path).fileName();
    m_copy.picture.bytes = bytes;
    ScalePicture(pixmap);
    ShowPicture(pixmap);
    return true;
}

bool FaceLibMemberDlg::GetFaceInfo(CFaceInfo& face)
{
    if (m_name->text().isEmpty()) {
        PageMessages::ShowPop(0, tr("Please enter a name."));
        return false;
    }
    if (m_idNo->text().isEmpty()) {
        PageMessages::ShowPop(0, tr("Please enter an ID number."));
        return false;
    }
    face.name = m_name->text().toStdString();
    face.gender = m_male->isChecked() ? 1 : m_female->isChecked() ? 2 : 0;
    face.birth = m_birth->IsBlank()
                     ? std::string()
                     : m_birth->date().toString(QStringLiteral("yyyy-MM-dd")).toStdString();
    face.nationality = m_country->text().toStdString();
    face.province = m_province->text().toStdString();
    face.city = m_city->text().toStdString();
    // An ID type the list does not offer (1 from an import) stays as stored.
    if (m_idType->currentIndex() >= 0)
        face.idType = m_idType->currentData().toInt();
    face.idNo = m_idNo->text().toStdString();
    if (!m_copy.picture.path.isEmpty())
        face.picture.path = m_copy.picture.path;
    if (!m_copy.picture.bytes.isEmpty())
        face.picture.bytes = m_copy.picture.bytes;
    // A shown attribute takes the field's value (an emptied field drops it);
    // the values of disabled attributes, which are not shown, stay.
    for (int n = 0; n < 5; ++n) {
        if (!m_customLabels[n]->isVisibleTo(this))
            continue;
        const QString value = m_customEdits[n]->text();
        if (value.isEmpty())
            face.attributes.erase(n + 1);
        else
            face.attributes[n + 1] = value.toStdString();
    }
    return true;
}

void FaceLibMemberDlg::on_btnNext_clicked()
{
    if (!m_target || !GetFaceInfo(*m_target))
        return;
    if (m_mode == MODE_ADD) {
        m_target->id = 0;
        emit sig_FaceEditInfo(*m_target);
        emit sig_EditNext();
    }
}

void FaceLibMemberDlg::on_btnOK_clicked()
{
    if (m_mode == MODE_ADD) {
        if (!m_target || !GetFaceInfo(*m_target))
            return;
        m_target->id = 0;
        emit sig_FaceEditInfo(*m_target);
        accept();
    } else if (m_mode == MODE_EDIT) {
        CFaceInfo copy = m_target ? *m_target : m_copy;
        if (!GetFaceInfo(copy))
            return;
        if (const int rc = svc()->FaceEditInfo(copy)) {
            PageMessages::ShowError(rc);
            return;
        }
        accept();
    } else {
        accept();
    }
}

void FaceLibMemberDlg::on_btnCancel_clicked()
{
    reject();
}

#include "moc_face_lib_member_dlg.cpp"
