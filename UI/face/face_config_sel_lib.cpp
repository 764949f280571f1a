#include "face/face_config_sel_lib.h"

#include "ui_face_config_sel_lib.h"

#include "face/face_lib_list.h"
#include "service_manager.h"
#include "texts/face_texts.h"

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPixmap>
#include <QRadioButton>
#include <QSpacerItem>

FaceConfigSelLib::FaceConfigSelLib(bool treeOnly, QWidget* parent)
    : QWidget(parent)
    , ui(new Ui::FaceConfigSelLib)
    , m_treeOnly(treeOnly)
{
    ui->setupUi(this);
    ui->pushButton->setObjectName(QStringLiteral("FacePanelCtrl"));
    ui->oLibList->SetStyleType(0);
    ui->listWidget->setVisible(!treeOnly);
    m_group = new QButtonGroup(this);
    m_group->setExclusive(true);
    ui->oLibList->SetDisplayMode(true, true, false, false, false);

    QList<CFaceLibInfo> libs;
    CServiceManager::GetInstance()->FaceGetAllLib(-1, libs);
    if (!libs.isEmpty()) {
        m_libs = libs;
        FillLibraryList();
    }
}

FaceConfigSelLib::~FaceConfigSelLib()
{
    delete ui;
}

FaceLibList* FaceConfigSelLib::LibTree() const
{
    return ui->oLibList;
}

QListWidget* FaceConfigSelLib::LibraryList() const
{
    return ui->listWidget;
}

void FaceConfigSelLib::GetSelectedLibIds(QList<qint64>& ids)
{
    ui->oLibList->GetCheckedLibIds(ids);
}

void FaceConfigSelLib::FillLibraryList()
{
    if (m_treeOnly)
        return;
    ui->listWidget->clear();
    for (QAbstractButton* b : m_group->buttons())
        m_group->removeButton(b);
    for (const CFaceLibInfo& lib : m_libs) {
        const bool root = lib.id == SvcFaceLibs::kRootLibraryId;
        if (m_fixedLibId > 0) {
            if (lib.id != m_fixedLibId)
                continue;
        } else if (root || lib.count == 0 || lib.id == 0) {
            // Device entries of the list carry id 0 and are no libraries.
            continue;
        }
        auto* item = new QListWidgetItem(ui->listWidget);
        item->setSizeHint(QSize(50, 40));
        // Library ids carry their device in the upper 32 bits: kept whole.
        item->setData(Qt::UserRole, QVariant::fromValue<qlonglong>(lib.id));

        auto* row = new QWidget;
        auto* layout = new QHBoxLayout(row);
        auto* radio = new QRadioButton(row);
        if (lib.id == m_fixedLibId) {
            radio->setChecked(true);
            radio->hide();
        } else {
            m_group->addButton(radio);
            layout->addWidget(radio);
        }
        auto* folder = new QLabel(row);
        folder->setPixmap(QPixmap(QStringLiteral(":/piccommon/tree/folder_unexpand.png")));
        layout->addWidget(folder);
        auto* text = new QLabel(row);
        text->setText(FaceTexts::LibraryText(lib.id, lib.name, lib.count));
        layout->addWidget(text);
        layout->addSpacerItem(new QSpacerItem(40, 20, QSizePolicy::Expanding));
        ui->listWidget->setItemWidget(item, row);
    }
}

void FaceConfigSelLib::SetFixedLibrary(const qint64& libraryId)
{
    if (libraryId <= 0)
        return;
    m_fixedLibId = libraryId;
    FillLibraryList();
}

void FaceConfigSelLib::GetChosenLibrary(CFaceTaskInfo& task)
{
    for (int i = 0; i < ui->listWidget->count(); ++i) {
        QListWidgetItem* item = ui->listWidget->item(i);
        QWidget* row = ui->listWidget->itemWidget(item);
        QRadioButton* radio = row ? row->findChild<QRadioButton*>() : nullptr;
        if (radio && radio->isChecked()) {
            task.libId = item->data(Qt::UserRole).toLongLong();
            return;
        }
    }
}

void FaceConfigSelLib::GetChosenLibraryMemberCount(int& count)
{
    count = 0;
    CFaceTaskInfo task;
    task.libId = -1;
    GetChosenLibrary(task);
    if (task.libId == -1)
        return;
    for (const CFaceLibInfo& lib : m_libs) {
        if (lib.id == task.libId) {
            count = lib.count;
            return;
        }
    }
}

#include "moc_face_config_sel_lib.cpp"
