/*
 * Builds a side panel of four stacked sections (files, tags, locks, pictures) and shows the one
 * that suits the playback family. Each section is a frame with a checkable header over its body;
 * SetPlaybackType picks the frame and checks its header, and the header's toggle shows or hides
 * the body. The lists' play and unlock requests leave as signals, and for tags the seconds typed
 * in the tag section are added on the way. Renaming or deleting a tag is likewise only requested
 * by signal, not carried out here.
 */
#include "playback/playback_right_panel.h"

#include "common/playback_family.h"
#include "playback/playback_custom_tag.h"
#include "playback/playback_file_view.h"
#include "playback/playback_lock_file.h"
#include "playback/playback_picture_view.h"
#include "playback/playback_tag_view.h"
#include "skin/txt_rc.h"
#include "widgets/line_edit_ex.h"

#include <QButtonGroup>
#include <QFormLayout>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

// The order matters: BuildForm creates the widgets that the connects use, and SetPlaybackType
// comes last so that the header toggles it causes already reach their slots.
PlaybackRightPanel::PlaybackRightPanel(QWidget* parent)
    : QWidget(parent)
{
    BuildForm();
    connect(m_headers[SECTION_FILE], &QPushButton::toggled, this,
            &PlaybackRightPanel::OnBtnRecFileClicked);
    connect(m_headers[SECTION_TAG], &QPushButton::toggled, this,
            &PlaybackRightPanel::OnBtnRecTagClicked);
    // The picture header gets no such connection, so its body is shown and hidden with its frame
    // alone.
    connect(m_headers[SECTION_LOCK], &QPushButton::toggled, this,
            &PlaybackRightPanel::OnBtnRecLockClicked);
    connect(m_tagView, &PlaybackTagView::playRecTag, this,
            qOverload<N_TIME_T>(&PlaybackRightPanel::OnPlayRecordTag));
    // The tag view asks for a play in two ways: with a bare time, which is passed on with the
    // seconds before it, or with a whole tag, which becomes a record with both ends.
    connect(m_tagView, &PlaybackTagView::play_RecTag, this,
            qOverload<CPlaybackTagInfo*>(&PlaybackRightPanel::OnPlayRecordTag));
    connect(m_tagView, &PlaybackTagView::clear_search, this, &PlaybackRightPanel::OnClearSearch);
    connect(m_modify, &QPushButton::clicked, this, &PlaybackRightPanel::OnBtnTagModify);
    connect(m_delete, &QPushButton::clicked, this, &PlaybackRightPanel::OnBtnTagDel);
    connect(m_keyword, &SearchLineEdit::input_changed, m_tagView, &PlaybackTagView::OnFilter);
    connect(m_fileView, &PlaybackFileView::sigPlayRecordByFile, this,
            &PlaybackRightPanel::sigPlayRecordByFile);
    connect(m_lockFile, &PlaybackLockFile::sigPlayRecordByTime, this,
            &PlaybackRightPanel::sigPlayRecordByTime);
    connect(m_lockFile, &PlaybackLockFile::show_lock, this, &PlaybackRightPanel::show_lock);
    connect(m_lockFile, &PlaybackLockFile::unlock_record, this, &PlaybackRightPanel::unlock_record);
    SetPlaybackType(0);
}

PlaybackRightPanel::~PlaybackRightPanel() = default;

void PlaybackRightPanel::BuildForm()
{
    resize(326, 700);
    auto* outer = new QVBoxLayout(this);
    outer->setSpacing(0);
    outer->setContentsMargins(0, 0, 0, 0);
    auto* panel = new QFrame(this);
    panel->setObjectName(QStringLiteral("RightPanel"));
    panel->setLineWidth(0);
    auto* sections = new QVBoxLayout(panel);
    sections->setSpacing(0);
    sections->setContentsMargins(1, 0, 0, 0);
    outer->addWidget(panel);

    // Names and texts are indexed like the frames, headers and bodies, so their order must follow
    // the Section values.
    const char* headerNames[4] = {"btnRecordFile", "btnTagList", "btnLockFile", "btnRecordPic"};
    const QString headerTexts[4] = {tr("Recordings"), tr("Tags"), tr("Locked Recordings"),
                                    tr("Pictures")};
    m_group = new QButtonGroup(this);
    // Checking one header unchecks the former one, and both emit toggled, so one body opens as the
    // other closes. A click on the checked header does not uncheck it.
    m_group->setExclusive(true);
    for (int i = 0; i < 4; ++i) {
        m_frames[i] = new QFrame(panel);
        m_frames[i]->setFrameShape(QFrame::NoFrame);
        auto* layout = new QVBoxLayout(m_frames[i]);
        layout->setSpacing(0);
        layout->setContentsMargins(0, 0, 0, 0);
        m_headers[i] = new QPushButton(headerTexts[i], m_frames[i]);
        // The headers later share one object name for the style sheet, so this property is what
        // still tells them apart by name.
        m_headers[i]->setProperty("formName", QLatin1String(headerNames[i]));
        m_headers[i]->setCheckable(true);
        m_headers[i]->setFixedHeight(36);
        m_group->addButton(m_headers[i], i);
        layout->addWidget(m_headers[i]);
        m_bodies[i] = layout;
        sections->addWidget(m_frames[i]);
    }

    m_fileView = new PlaybackFileView(m_frames[SECTION_FILE]);
    m_fileView->setObjectName(QStringLiteral("oPlayback_FileView"));
    m_fileView->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
    // The stretch gives the list the height left under the fixed 36 pixel header.
    m_bodies[SECTION_FILE]->addWidget(m_fileView, 1);

    // The tag section: tool bar, seconds and keyword, the list.
    m_tagBar = new QFrame(m_frames[SECTION_TAG]);
    m_tagBar->setFixedHeight(36);
    auto* bar = new QHBoxLayout(m_tagBar);
    bar->setContentsMargins(bar->contentsMargins().left(), 0, bar->contentsMargins().right(), 0);
    m_modify = new QPushButton(m_tagBar);
    m_modify->setToolTip(tr("Rename"));
    m_delete = new QPushButton(m_tagBar);
    m_delete->setToolTip(tr("Delete"));
    bar->addWidget(m_modify);
    bar->addWidget(m_delete);
    bar->addStretch();
    m_bodies[SECTION_TAG]->addWidget(m_tagBar);

    m_tagPlay = new QFrame(m_frames[SECTION_TAG]);
    auto* play = new QVBoxLayout(m_tagPlay);
    play->setSpacing(6);
    play->setContentsMargins(6, 6, 6, 6);
    auto* form = new QFormLayout;
    form->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);
    form->setHorizontalSpacing(10);
    form->setVerticalSpacing(0);
    auto* advanceLabel = new QLabel(tr("Start Before(s)"), m_tagPlay);
    m_before = new CustomEdit(m_tagPlay);
    m_before->SetNumberRange(600, 5);
    form->addRow(advanceLabel, m_before);
    // The form has no vertical spacing, so this 6 pixel row separates the two fields and can be
    // hidden together with the second one.
    m_gap = new QLabel(m_tagPlay);
    m_gap->setFixedHeight(6);
    form->addRow(QString(), m_gap);
    m_delayLabel = new QLabel(tr("Stop After(s)"), m_tagPlay);
    m_after = new CustomEdit(m_tagPlay);
    m_after->SetNumberRange(600, 5);
    form->addRow(m_delayLabel, m_after);
    play->addLayout(form);
    m_keyword = new SearchLineEdit(m_tagPlay);
    m_keyword->setMinimumWidth(100);
    m_keyword->setMaximumHeight(20);
    m_keyword->setFocusPolicy(Qt::StrongFocus);
    m_keyword->setClearButtonEnabled(true);
    play->addWidget(m_keyword);
    m_bodies[SECTION_TAG]->addWidget(m_tagPlay);

    m_tagView = new PlaybackTagView(m_frames[SECTION_TAG]);
    m_tagView->setObjectName(QStringLiteral("tag_listView"));
    m_tagView->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
    m_bodies[SECTION_TAG]->addWidget(m_tagView, 1);

    m_lockFile = new PlaybackLockFile(m_frames[SECTION_LOCK]);
    m_lockFile->setObjectName(QStringLiteral("oPlaybackLockFile"));
    m_lockFile->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
    m_bodies[SECTION_LOCK]->addWidget(m_lockFile, 1);

    m_pictureView = new PlaybackPictureView(m_frames[SECTION_PICTURE]);
    m_pictureView->setObjectName(QStringLiteral("oPlayback_PicView"));
    m_pictureView->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
    m_bodies[SECTION_PICTURE]->addWidget(m_pictureView, 1);

    // Style-sheet selectors.
    for (QPushButton* header : m_headers)
        header->setObjectName(QStringLiteral("RecordFile"));
    for (QFrame* frame : m_frames)
        frame->setObjectName(QStringLiteral("frameFileView"));
    m_tagPlay->setObjectName(QStringLiteral("PanelBackgroud9"));
    m_tagBar->setObjectName(QStringLiteral("PanelBackgroud10"));
    advanceLabel->setObjectName(QStringLiteral("CommonLabelColor1"));
    m_delayLabel->setObjectName(QStringLiteral("CommonLabelColor1"));
    m_before->setObjectName(QStringLiteral("BlackEidt"));
    m_after->setObjectName(QStringLiteral("BlackEidt"));
    m_keyword->setObjectName(QStringLiteral("BlackEidt"));
    m_modify->setObjectName(QStringLiteral("btnEditBlack"));
    m_delete->setObjectName(QStringLiteral("ScenebtnDel"));
}

// Exactly one frame stays visible. The body follows from the header's toggle: going from files to
// tags hides the file list and shows the tag bar, fields and list. If the header is already
// checked, no toggle comes and the body stays as it was.
void PlaybackRightPanel::ShowSection(Section section)
{
    for (int i = 0; i < 4; ++i)
        m_frames[i]->setVisible(i == section);
    m_headers[section]->setChecked(true);
}

// Each call also puts both seconds fields back to kDefaultSeconds, dropping what the user typed. A
// family without a case keeps the section shown so far, but still gets this reset.
void PlaybackRightPanel::SetPlaybackType(int family)
{
    m_tagView->SetPlaybackType(family);
    switch (family) {
    case PlaybackFamily::NORMAL:
        ShowSection(SECTION_FILE);
        // The stop row is hidden here and shown again for the tags family; the other families
        // leave it alone, as their ShowSection hides the whole tag frame.
        m_delayLabel->hide();
        m_after->hide();
        m_gap->hide();
        m_tagBar->hide();
        m_tagPlay->hide();
        m_tagView->hide();
        m_lockFile->hide();
        break;
    case PlaybackFamily::TAGS:
        ShowSection(SECTION_TAG);
        m_delayLabel->show();
        m_after->show();
        m_gap->show();
        break;
    case PlaybackFamily::LOCKS: ShowSection(SECTION_LOCK); break;
    case PlaybackFamily::EVENT:
    case PlaybackFamily::LOCAL:
    case PlaybackFamily::VCA: ShowSection(SECTION_FILE); break;
    case PlaybackFamily::PICTURES: ShowSection(SECTION_PICTURE); break;
    default: break;
    }
    m_keyword->ShowHint();
    m_before->setText(QString::number(kDefaultSeconds));
    m_after->setText(QString::number(kDefaultSeconds));
}

// This works on the header and, through its toggle, on the bodies. It does not make the tag frame
// visible; ShowSection does that.
void PlaybackRightPanel::SetTagSectionChecked(bool on)
{
    m_headers[SECTION_TAG]->setChecked(on);
}

void PlaybackRightPanel::SetLockSectionChecked(bool on)
{
    m_headers[SECTION_LOCK]->setChecked(on);
}

void PlaybackRightPanel::SetFileViewPlaySource(int source)
{
    m_fileView->SetPlaySource(source);
}

// Hides the list only; the header is a separate widget in the same frame and stays.
void PlaybackRightPanel::OnBtnRecFileClicked(bool checked)
{
    m_fileView->setVisible(checked);
}

void PlaybackRightPanel::OnBtnRecTagClicked(bool checked)
{
    m_tagBar->setVisible(checked);
    m_tagPlay->setVisible(checked);
    m_tagView->setVisible(checked);
}

void PlaybackRightPanel::OnBtnRecLockClicked(bool checked)
{
    m_lockFile->setVisible(checked);
}

// The seconds go along unapplied, for the receiver to subtract. Text that is not a number, or an
// empty field, gives 0.
void PlaybackRightPanel::OnPlayRecordTag(N_TIME_T time)
{
    emit play_tagtime(time, m_before->text().toInt());
}

// For a tag at 1000 with 10 seconds before and 20 after, the record runs from 990 to 1020. It is
// marked as a centre recording on the tag's own channel. A null tag is ignored.
void PlaybackRightPanel::OnPlayRecordTag(CPlaybackTagInfo* tag)
{
    if (!tag)
        return;
    CRecordBean record;
    record.chnId = tag->chnId;
    record.begin = tag->nTime - m_before->text().toInt();
    record.end = tag->nTime + m_after->text().toInt();
    record.src = SVC_RECORD_SRC_CENTER;
    // The record lives on this stack frame, so receivers must run directly, not queued, and copy
    // what they want to keep.
    emit sigPlayRecordByTime(&record);
}

void PlaybackRightPanel::OnClearSearch()
{
    m_keyword->ShowHint();
}

// Works on a local tag filled before the dialog opens, so a selection that changes meanwhile does
// not alter which tag is renamed. No selection or a cancelled dialog emits nothing.
void PlaybackRightPanel::OnBtnTagModify()
{
    CPlaybackTagInfo tag;
    if (!m_tagView->GetSelectedTag(tag))
        return;
    PlaybackCustomTag dlg;
    dlg.SetTexts(QString::fromStdString(tag.strName),
                 GetDevTimeText(tag.chnId, unsigned(tag.nTime)));
    if (dlg.exec() != QDialog::Accepted)
        return;
    QString name;
    dlg.GetTagName(name);
    tag.strName = name.toStdString();
    // The flag tells the receiver what to do: false for the new name, true for deletion as in
    // OnBtnTagDel.
    emit modify_del_tag(tag, false);
}

// The request goes out at once, without a question to the user here; with no tag selected nothing
// happens.
void PlaybackRightPanel::OnBtnTagDel()
{
    CPlaybackTagInfo tag;
    if (m_tagView->GetSelectedTag(tag))
        emit modify_del_tag(tag, true);
}

#include "moc_playback_right_panel.cpp"
