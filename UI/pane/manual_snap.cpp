#include "pane/manual_snap.h"

#include "common/client_log.h"
#include "dialogs/pop_info.h"
#include "dialogs/pop_msg.h"
#include "service_manager.h"
#include "skin/style_sheet.h"
#include "widgets/custom_btn.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QFrame>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QImage>
#include <QImageWriter>
#include <QLabel>
#include <QPixmap>
#include <QRadioButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

constexpr int kStyleItem = 666;
constexpr int kStyleItemChecked = 667;

QString snapshotStartFolder()
{
    CSnapshotParam param;
    CServiceManager::GetInstance()->GetSysConfig(SysConfigId::SNAPSHOT, &param);
    return param.folder;
}

QString chooseFolder(QWidget* parent)
{
    return QFileDialog::getExistingDirectory(parent, QObject::tr("Save"), snapshotStartFolder(),
                                             QFileDialog::ShowDirsOnly);
}

} // namespace

ManualSnapItem::ManualSnapItem(const QString& path, QWidget* parent)
    : QWidget(parent)
    , m_snapPath(path)
{
    setObjectName(QStringLiteral("ManualSnapItem"));
    resize(282, 282);
    auto* outer = new QVBoxLayout(this);
    outer->setSpacing(0);
    outer->setContentsMargins(10, 0, 0, 0);
    m_frame = new QFrame(this);
    m_frame->setObjectName(QStringLiteral("FrameImageItem"));
    m_frame->setMinimumSize(174, 227);
    m_frame->setStyleSheet(StyleSheet::GetInstance()->GetStyle(kStyleItem));
    outer->addWidget(m_frame);
    auto* inner = new QVBoxLayout(m_frame);
    inner->setSpacing(0);
    inner->setContentsMargins(10, 10, 10, 10);

    auto* top = new QFrame(m_frame);
    top->setObjectName(QStringLiteral("frameTop"));
    auto* topLayout = new QVBoxLayout(top);
    topLayout->setSpacing(0);
    topLayout->setContentsMargins(0, 0, 0, 0);
    m_pic = new QLabel(top);
    m_pic->setObjectName(QStringLiteral("labelpic"));
    m_pic->setAlignment(Qt::AlignCenter);
    m_folderLabel = new QLabel(top);
    m_folderLabel->setObjectName(QStringLiteral("label"));
    m_folderLabel->setMinimumHeight(30);
    m_folderLabel->setAlignment(Qt::AlignLeft | Qt::AlignBottom);
    QFont font(QStringLiteral("Microsoft YaHei"), 10);
    font.setBold(true);
    m_folderLabel->setFont(font);
    m_nameLabel = new QLabel(top);
    m_nameLabel->setObjectName(QStringLiteral("labelpicname"));
    m_nameLabel->setMinimumHeight(30);
    topLayout->addWidget(m_pic);
    topLayout->addWidget(m_folderLabel);
    topLayout->addWidget(m_nameLabel);
    inner->addWidget(top);

    auto* bottom = new QFrame(m_frame);
    bottom->setObjectName(QStringLiteral("frameBottom"));
    bottom->setMinimumHeight(35);
    bottom->setMaximumHeight(50);
    auto* bottomLayout = new QHBoxLayout(bottom);
    bottomLayout->setSpacing(5);
    bottomLayout->setContentsMargins(0, 6, 0, 0);
    bottomLayout->addStretch();
    auto* save = new CustomTranPicBtn(bottom);
    save->setObjectName(QStringLiteral("btnsave"));
    save->setToolTip(tr("Save"));
    save->SetPictures(StyleId::BUTTON_SNAP_SAVE, StyleId::BUTTON_SNAP_SAVE_HOVER,
                      StyleId::SAME_AS_NORMAL);
    auto* copy = new CustomTranPicBtn(bottom);
    copy->setObjectName(QStringLiteral("btncopy"));
    copy->setToolTip(tr("Copy"));
    copy->SetPictures(StyleId::BUTTON_SNAP_COPY, StyleId::BUTTON_SNAP_COPY_HOVER,
                      StyleId::SAME_AS_NORMAL);
    bottomLayout->addWidget(save);
    bottomLayout->addWidget(copy);
    inner->addWidget(bottom);
    connect(save, &QPushButton::clicked, this, &ManualSnapItem::on_btnsave_clicked);
    connect(copy, &QPushButton::clicked, this, &ManualSnapItem::on_btncopy_clicked);

    m_check = new QCheckBox(this);
    m_check->move(25, 15);
    m_check->setStyleSheet(QStringLiteral("QCheckBox::indicator{subcontrol-position: left top}"));

    const QPixmap thumb(path);
    if (!thumb.isNull())
        m_pic->setPixmap(thumb.scaled(152, 120, Qt::IgnoreAspectRatio, Qt::FastTransformation));
    m_curPath = QDir::toNativeSeparators(path);

    // The JPEG copy is made for every card, whatever format is chosen.
    const QImage image(m_curPath);
    const int dot = m_curPath.lastIndexOf(QLatin1Char('.'));
    m_jpegPath = (dot >= 0 ? m_curPath.left(dot + 1) : m_curPath + QLatin1Char('.'))
                 + QStringLiteral("jpg");
    if (!image.isNull() && m_jpegPath != m_curPath) {
        QImageWriter writer(m_jpegPath, "jpg");
        writer.setQuality(100);
        writer.write(image);
    }
    const QFileInfo info(m_curPath);
    m_nameLabel->setText(info.fileName().left(qMax(0, info.fileName().size() - 4)));
    m_folderLabel->setText(QFileInfo(info.absolutePath()).dir().dirName());
    connect(m_check, &QCheckBox::stateChanged, this, &ManualSnapItem::CheckedChanged);
}

void ManualSnapItem::CheckedChanged(int state)
{
    m_frame->setStyleSheet(
        StyleSheet::GetInstance()->GetStyle(state == Qt::Checked ? kStyleItemChecked : kStyleItem));
    emit Checked_Changed(state);
}

void ManualSnapItem::SetPicFormat(int format)
{
    m_format = format;
    m_curPath = format == 1 ? m_jpegPath : QDir::toNativeSeparators(m_snapPath);
}

bool ManualSnapItem::SavePic(const QString& folder)
{
    const QFileInfo dir(folder);
    if (!dir.exists() || !dir.isDir()) {
        UiLog(4, "UI/manual_snapitem", __LINE__, QStringLiteral("File [%1] not exist").arg(folder));
        return false;
    }
    const QString name = QFileInfo(m_curPath).fileName();
    const QString target = QDir(dir.absoluteFilePath()).absolutePath() + QDir::separator() + name;
    // An existing file is kept: the first save of a card stands.
    bool saved = QFileInfo::exists(target);
    if (!saved) {
        QFile source(m_curPath);
        saved = source.copy(target);
        if (!saved) {
            UiLog(3, "UI/manual_snapitem", __LINE__,
                  QStringLiteral("Snapshot %1 not copied to %2: %3")
                      .arg(m_curPath, target, source.errorString()));
            PopInfo::GetInstance()->ShowMsg(
                PopMsg(0, tr("Failed to save the snapshot (%1).").arg(name)));
            return false;
        }
    }
    QString text = tr("Snapshot succeeded (%1).").arg(name);
    text.replace(QLatin1String("$"), QLatin1String(" $"));
    PopInfo::GetInstance()->ShowMsg(PopMsg(2, text, QFileInfo(target).absolutePath(), -1, target));
    return true;
}

void ManualSnapItem::on_btnsave_clicked()
{
    const QString folder = chooseFolder(this);
    if (!folder.isEmpty())
        SavePic(folder);
}

void ManualSnapItem::on_btncopy_clicked()
{
    QApplication::clipboard()->setImage(QImage(m_curPath), QClipboard::Clipboard);
}

void ManualSnapItem::DeleteOriginalImage()
{
    if (QFileInfo::exists(m_jpegPath))
        QFile::remove(m_jpegPath);
    if (QFileInfo::exists(m_snapPath))
        QFile::remove(m_snapPath);
}

ManualSnap::ManualSnap(int format, QWidget* parent)
    : DialogEx(parent)
{
    setObjectName(QStringLiteral("ManualSnap"));
    resize(644, 700);
    SetResizable(false);
    SetTitle(tr("Manual Snapshot"));

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, kTitleHeight + 10, 0, 0);
    layout->setSpacing(0);

    auto* topFrame = new QFrame(this);
    topFrame->setObjectName(QStringLiteral("TopFrame"));
    auto* topLayout = new QHBoxLayout(topFrame);
    topLayout->setSpacing(15);
    topLayout->setContentsMargins(10, 25, 0, 10);
    m_selectAll = new QCheckBox(tr("Select All"), topFrame);
    m_selectAll->setObjectName(QStringLiteral("SelectAllcheckBox"));
    m_selectAll->setMinimumSize(90, 30);
    auto* saveSelected = new CustomMainBtn(topFrame);
    saveSelected->setObjectName(QStringLiteral("btnFirst"));
    saveSelected->setText(tr("Save Selected"));
    topLayout->addWidget(m_selectAll);
    topLayout->addWidget(saveSelected);
    topLayout->addStretch();
    layout->addWidget(topFrame);

    m_table = new QTableWidget(1, 3, this);
    m_table->setObjectName(QStringLiteral("tableWidget"));
    m_table->setFrameShape(QFrame::NoFrame);
    m_table->setShowGrid(false);
    m_table->horizontalHeader()->hide();
    m_table->verticalHeader()->hide();
    m_table->setMouseTracking(true);
    m_table->setSelectionMode(QAbstractItemView::NoSelection);
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->setFocusPolicy(Qt::NoFocus);
    m_table->horizontalHeader()->setDefaultSectionSize(194);
    m_table->verticalHeader()->setDefaultSectionSize(247);
    layout->addWidget(m_table);

    auto* bottomFrame = new QFrame(this);
    bottomFrame->setObjectName(QStringLiteral("BottomFrame"));
    auto* bottomLayout = new QHBoxLayout(bottomFrame);
    bottomLayout->setSpacing(20);
    bottomLayout->setContentsMargins(10, 10, 0, 10);
    auto* saveAs = new QLabel(tr("Save As"), bottomFrame);
    saveAs->setObjectName(QStringLiteral("label"));
    bottomLayout->addWidget(saveAs);
    auto* radios = new QHBoxLayout;
    radios->setSpacing(30);
    m_jpeg = new QRadioButton(tr("JPEG"), bottomFrame);
    m_jpeg->setObjectName(QStringLiteral("JPEGbutton"));
    m_bmp = new QRadioButton(tr("BMP"), bottomFrame);
    m_bmp->setObjectName(QStringLiteral("BMPbutton"));
    radios->addWidget(m_jpeg);
    radios->addWidget(m_bmp);
    bottomLayout->addLayout(radios);
    bottomLayout->addStretch();
    layout->addWidget(bottomFrame);

    // Neither checked for an unknown format: both must be free to stay off.
    m_jpeg->setAutoExclusive(false);
    m_bmp->setAutoExclusive(false);
    m_jpeg->setChecked(format == 1);
    m_bmp->setChecked(format == 0);
    m_jpeg->setAutoExclusive(true);
    m_bmp->setAutoExclusive(true);

    connect(m_jpeg, &QRadioButton::toggled, this, &ManualSnap::OnSetItemFormat);
    connect(m_bmp, &QRadioButton::toggled, this, &ManualSnap::OnSetItemFormat);
    connect(this, &QDialog::rejected, this, &ManualSnap::DeletePicture);
    connect(m_selectAll, &QCheckBox::stateChanged, this, &ManualSnap::OnSetSelectAll);
    connect(saveSelected, &QPushButton::clicked, this, &ManualSnap::on_btnsaveselected_clicked);
}

void ManualSnap::showEvent(QShowEvent* event)
{
    DialogEx::showEvent(event);
    emit start_Snap();
}

void ManualSnap::OnGetSnapItem(QString& path)
{
    if (!QFileInfo::exists(path))
        return;
    path = QDir::toNativeSeparators(path);
    if (m_folder.isEmpty())
        m_folder = path.left(path.lastIndexOf(QDir::separator()));
    auto* item = new ManualSnapItem(path);
    item->SetPicFormat(m_bmp->isChecked() ? 0 : 1);
    m_items.append(item);
    if (m_column > 2) {
        ++m_row;
        m_table->setRowCount(m_row + 1);
        m_column = 0;
    }
    m_table->setCellWidget(m_row, m_column, item);
    ++m_column;
    connect(item, &ManualSnapItem::Checked_Changed, this, &ManualSnap::CheckSelectAll);
}

void ManualSnap::OnSetSelectAll(int state)
{
    for (ManualSnapItem* item : qAsConst(m_items))
        item->CheckBox()->setChecked(state == Qt::Checked);
}

void ManualSnap::CheckSelectAll(int state)
{
    if (state == Qt::Checked)
        return;
    disconnect(m_selectAll, &QCheckBox::stateChanged, this, &ManualSnap::OnSetSelectAll);
    m_selectAll->setChecked(false);
    connect(m_selectAll, &QCheckBox::stateChanged, this, &ManualSnap::OnSetSelectAll);
}

void ManualSnap::on_btnsaveselected_clicked()
{
    QList<ManualSnapItem*> chosen;
    for (ManualSnapItem* item : qAsConst(m_items)) {
        if (item->CheckBox()->isChecked())
            chosen.append(item);
    }
    if (chosen.isEmpty()) {
        PopInfo::GetInstance()->ShowMsg(PopMsg(0, tr("Please select at least one item.")));
        return;
    }
    const QString folder = chooseFolder(this);
    if (folder.isEmpty())
        return;
    for (ManualSnapItem* item : qAsConst(chosen))
        item->SavePic(folder);
}

void ManualSnap::OnSetItemFormat(bool)
{
    const int format = m_bmp->isChecked() ? 0 : 1;
    for (ManualSnapItem* item : qAsConst(m_items))
        item->SetPicFormat(format);
}

void ManualSnap::DeletePicture()
{
    for (ManualSnapItem* item : qAsConst(m_items))
        item->DeleteOriginalImage();
    if (!m_folder.isEmpty() && QFileInfo::exists(m_folder))
        QDir().rmdir(m_folder);
}

#include "moc_manual_snap.cpp"
