#include "imports/access_lib_member_dlg.h"

#include "ui_access_lib_member_dlg.h"

#include "common/bounded_image.h"
#include "dialogs/pop_info.h"
#include "skin/style_sheet.h"
#include "skin/txt_err_code.h"

#include "service_manager.h"
#include "svc_picture_check.h"

#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QPixmap>
#include <QRegularExpressionValidator>

namespace {

// The photo frame's size and the room a photo gets inside it.
constexpr int kFrameWidth = 160;
constexpr int kFrameHeight = 190;
constexpr int kPhotoWidth = 158;
constexpr int kPhotoHeight = 188;

void accessLibMemberDlgShowError(const QString& text)
{
    PopInfo::GetInstance()->ShowMsg(PopMsg(0, text));
}

QValidator* MakeValidator(const QString& pattern, QObject* parent)
{
    return new QRegularExpressionValidator(QRegularExpression(pattern), parent);
}

QPixmap DefaultPhoto()
{
    return QPixmap(StyleSheet::GetInstance()->GetStyle(StyleId::SHEET_601));
}

} // namespace

AccessLibMemberDlg::AccessLibMemberDlg(CFaceInfo* info, int mode, bool addToLib, QWidget* parent)
    : DialogEx(parent)
    , ui(new Ui::AccessLibMemberDlg)
{
    ui->setupUi(this);
    m_nMode = mode;
    m_bAddToLib = addToLib;

    ui->oFrame->setObjectName(QStringLiteral("PanelBackgroud8"));
    ui->label_8->setObjectName(QStringLiteral("FaceMemberLabel"));
    ui->label_9->setObjectName(QStringLiteral("FaceMemberLabel"));
    ui->lblTip->setObjectName(QStringLiteral("TipText"));
    ui->lblTipNote2->setObjectName(QStringLiteral("TipText"));
    ui->oFrameButton->setObjectName(QStringLiteral("BottomFrame"));
    ui->btnNext->show();
    ui->btnOK->setText(tr("Finish"));
    ui->lblTipNote2->hide();
    ui->labType->hide();
    ui->comboIdType->hide();
    if (m_bAddToLib) {
        setWindowTitle(tr("Add to Lib"));
        ui->btnNext->hide();
        ui->btnOK->setText(tr("Next Step"));
    }

    connect(ui->btnOK, &QPushButton::clicked, this, &AccessLibMemberDlg::slotBtnOKClicked);
    connect(ui->btnCancel, &QPushButton::clicked, this, &AccessLibMemberDlg::slotBtnCancelClicked);
    connect(ui->btnNext, &QPushButton::clicked, this, &AccessLibMemberDlg::slotBtnNextClicked);
    connect(ui->labelPic, &ClickedLabel::Clicked, this, &AccessLibMemberDlg::slotPicBrowerClicked);
    connect(ui->labelPic, &ClickedLabel::sigDeletePic, this,
            &AccessLibMemberDlg::slotDeletePicClicked);
    for (QLineEdit* edit : {ui->oName, ui->oPersonCode, ui->oIdNo, ui->oRemarks, ui->oICCard})
        connect(edit, &QLineEdit::textChanged, this, &AccessLibMemberDlg::slotMemberInfoChanged);

    SetInputLimits();
    SetFaceInfo(info);
}

AccessLibMemberDlg::~AccessLibMemberDlg()
{
    delete ui;
}

void AccessLibMemberDlg::SetInputLimits()
{
    const QString excluded = QStringLiteral(",\"");
    const QString freeTip = tr("%1 to %2 characters, excluding %3");
    const QString codeTip = tr("%1 to %2 characters, including letters (a-z, A-Z), digits "
                               "(0-9), underscores (_), hyphens (-).");
    const QString idTip = tr("%1 to %2 characters, including letters (a-z, A-Z), digits "
                             "(0-9).");

    ui->oName->setMaxLength(20);
    ui->oName->setToolTip(freeTip.arg(1).arg(20).arg(excluded));

    ui->oPersonCode->setMaxLength(15);
    ui->oPersonCode->setValidator(
        MakeValidator(QStringLiteral("[0-9a-zA-Z_-]{%1,%2}").arg(1).arg(15), this));
    ui->oPersonCode->setToolTip(codeTip.arg(1).arg(15));

    ui->oIdNo->setMaxLength(20);
    ui->oIdNo->setValidator(
        MakeValidator(QStringLiteral("[0-9a-zA-Z]{%1,%2}").arg(1).arg(20), this));
    ui->oIdNo->setToolTip(idTip.arg(1).arg(20));

    ui->oRemarks->setMaxLength(20);
    ui->oRemarks->setToolTip(freeTip.arg(0).arg(20).arg(excluded));

    ui->oICCard->setMaxLength(20);
    ui->oICCard->setValidator(
        MakeValidator(QStringLiteral("[0-9a-zA-Z]{%1,%2}").arg(1).arg(20), this));
    ui->oICCard->setToolTip(idTip.arg(1).arg(20));
}

void AccessLibMemberDlg::ScalePhoto(QPixmap& photo) const
{
    if (photo.height() == 0 || ui->labelPic->height() == 0)
        return;
    const double r = double(photo.width()) / photo.height();
    const double frame = double(kFrameWidth) / kFrameHeight;
    QSize target;
    if (r > frame) {
        if (photo.width() == 0)
            return;
        target = QSize(kPhotoWidth, photo.height() * kPhotoWidth / photo.width());
    } else {
        target = QSize(photo.width() * kPhotoHeight / photo.height(), kPhotoHeight);
    }
    photo = photo.scaled(target, Qt::IgnoreAspectRatio, Qt::FastTransformation);
}

void AccessLibMemberDlg::ShowPhoto(const QPixmap& photo)
{
    ui->labelPic->setPixmap(photo);
    ui->labelPic->setAlignment(Qt::AlignCenter);
}

QPixmap AccessLibMemberDlg::ShownPhoto() const
{
    return ui->labelPic->pixmap(Qt::ReturnByValue);
}

void AccessLibMemberDlg::SetFaceInfo(CFaceInfo* info)
{
    QPixmap photo;
    if (!photo.loadFromData(info->picture.bytes))
        photo = DefaultPhoto();
    ScalePhoto(photo);
    ShowPhoto(photo);

    ui->oName->setText(QString::fromStdString(info->name));
    ui->oPersonCode->setText(info->number);
    // The dialog offers no ID type: any kind but the ID card becomes "other".
    if (info->idType != 0)
        info->idType = 99;
    ui->oIdNo->setText(QString::fromStdString(info->idNo));
    ui->oRemarks->setText(info->remarks);
    ui->oICCard->setText(QString::fromStdString(info->icNo));

    switch (m_nMode) {
    case MODE_BATCH:
        ui->lblTip->show();
        ui->btnNext->show();
        break;
    case MODE_EDIT:
        ui->lblTip->hide();
        ui->btnNext->hide();
        break;
    case MODE_ADD: ui->lblTip->hide(); break;
    default: break;
    }
    m_pTarget = info;
    m_faceInfo = *info;
}

bool AccessLibMemberDlg::GetFaceInfo(CFaceInfo* out)
{
    out->attributes.clear();
    if (ui->oName->text().isEmpty()) {
        accessLibMemberDlgShowError(tr("Please enter a name."));
        return false;
    }
    if (ui->oPersonCode->text().isEmpty()) {
        accessLibMemberDlgShowError(tr("Please enter the No."));
        return false;
    }
    out->name = ui->oName->text().toStdString();
    out->number = ui->oPersonCode->text();
    out->idType = 0;
    out->idNo = ui->oIdNo->text().toStdString();
    out->remarks = ui->oRemarks->text();
    out->icNo = ui->oICCard->text().toStdString();
    if (!m_faceInfo.picture.path.isEmpty())
        out->picture.path = m_faceInfo.picture.path;
    if (!m_faceInfo.picture.bytes.isEmpty())
        out->picture.bytes = m_faceInfo.picture.bytes;
    return true;
}

void AccessLibMemberDlg::SetNextEnabled(bool enabled)
{
    ui->btnNext->setEnabled(enabled);
}

bool AccessLibMemberDlg::SetPhotoFile(const QString& path)
{
    TxtErrCode* texts = TxtErrCode::GetInstance();
    QPixmap photo = QPixmap::fromImage(LoadBoundedImage(path, SvcPictureCheck::kMaxPhotoPixels));
    if (photo.isNull()) {
        accessLibMemberDlgShowError(texts->GetErrText(6));
        return false;
    }
    const qint64 size = QFileInfo(path).size();
    if (size > kMaxPhotoBytes) {
        accessLibMemberDlgShowError(texts->GetErrText(2154));
        return false;
    }
    if (size < kMinPhotoBytes) {
        accessLibMemberDlgShowError(texts->GetErrText(2151));
        return false;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        accessLibMemberDlgShowError(texts->GetErrText(6));
        return false;
    }
    m_faceInfo.picture.path = QFileInfo(path).fileName();
    m_faceInfo.picture.bytes = file.readAll();
    ScalePhoto(photo);
    ShowPhoto(photo);
    return true;
}

void AccessLibMemberDlg::slotPicBrowerClicked()
{
    const QString path = QFileDialog::getOpenFileName(this, tr("Select Image"), QString(),
                                                      tr("Images (*.jpg)"));
    if (path.isEmpty())
        return;
    SetPhotoFile(path);
}

void AccessLibMemberDlg::slotDeletePicClicked()
{
    m_faceInfo.picture.Clear();
    if (m_pTarget)
        m_pTarget->picture.Clear();
    ShowPhoto(
        DefaultPhoto().scaled(ui->labelPic->size(), Qt::KeepAspectRatio, Qt::FastTransformation));
}

void AccessLibMemberDlg::slotMemberInfoChanged(QString str)
{
    if (!str.contains(QLatin1Char('\n')) && !str.contains(QLatin1Char('\t'))
        && !str.contains(QLatin1Char(',')) && !str.contains(QLatin1Char('"')))
        return;
    QString cleaned = str;
    cleaned.remove(QLatin1Char('\n'));
    cleaned.remove(QLatin1Char(','));
    cleaned.remove(QLatin1Char('\t'));
    cleaned.remove(QLatin1Char('"'));
    for (QLineEdit* edit : {ui->oName, ui->oIdNo, ui->oPersonCode, ui->oRemarks, ui->oICCard}) {
        if (edit->text() == str) {
            edit->setText(cleaned);
            break;
        }
    }
}

void AccessLibMemberDlg::slotBtnOKClicked()
{
    switch (m_nMode) {
    case MODE_BATCH:
        if (!GetFaceInfo(m_pTarget))
            return;
        m_pTarget->id = 0;
        emit sigFaceEditInfo(*m_pTarget);
        accept();
        break;
    case MODE_EDIT: {
        // The caller's record stays as it was until the library took the change.
        CFaceInfo copy = *m_pTarget;
        if (!GetFaceInfo(&copy))
            return;
        const int rc = CServiceManager::GetInstance()->AccessFaceEditInfo(copy);
        if (rc != 0) {
            accessLibMemberDlgShowError(TxtErrCode::GetInstance()->GetErrText(rc));
            return;
        }
        accept();
        break;
    }
    case MODE_ADD:
        if (GetFaceInfo(m_pTarget))
            accept();
        break;
    default: accept(); break;
    }
}

void AccessLibMemberDlg::slotBtnNextClicked()
{
    if (!GetFaceInfo(m_pTarget))
        return;
    if (m_bAddToLib || m_nMode != MODE_BATCH)
        return;
    m_pTarget->id = 0;
    emit sigFaceEditInfo(*m_pTarget);
    emit sigEditNext();
}

void AccessLibMemberDlg::slotBtnCancelClicked()
{
    reject();
}

void AccessLibMemberDlg::keyPressEvent(QKeyEvent* /*event: Escape and Return end nothing*/) {}

#include "moc_access_lib_member_dlg.cpp"
