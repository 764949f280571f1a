/*
 * Keeps one static table of playback kinds and derives from it both the rows of the chooser's tree
 * and the two lookups that turn a code into a record type or a page family. InitTree stores each
 * row's code under Qt::UserRole, and CurrentCode reads it back from there. The lookups know
 * nothing of the widget, so they also take codes that never came from the chooser. A code that is
 * neither special-cased nor in the table is logged and gets a fixed fallback.
 */
#include "playback/playback_types.h"

#include "common/client_log.h"
#include "common/playback_family.h"

#include <QCoreApplication>
#include <QHeaderView>
#include <QMap>
#include <QTreeWidget>

namespace {

const char kPlaybackTypesLogSrc[] = "UI/playback_form";

struct PlaybackTypeItem
{
    int code;
    const char* text;
    int parent; // -1 for a top-level item
    int recordType;
    int family;
};

// A top-level row must stand before its children, because InitTree looks the parent up among the
// items already added and uses the result unchecked. Codes must be unique, as both lookups stop at
// the first match.
const PlaybackTypeItem kPlaybackTypes[] = {
    {PlaybackFamily::NORMAL, QT_TRANSLATE_NOOP("RcdTypeComboBox", "Normal Recording Playback"), -1,
     21, PlaybackFamily::NORMAL},
    {PlaybackFamily::SMART, QT_TRANSLATE_NOOP("RcdTypeComboBox", "Smart Recording Playback"), -1, 6,
     PlaybackFamily::SMART},
    {PlaybackFamily::EVENT, QT_TRANSLATE_NOOP("RcdTypeComboBox", "Event Recording Playback"), -1, 1,
     PlaybackFamily::EVENT},
    {1001, QT_TRANSLATE_NOOP("RcdTypeComboBox", "Motion Detection"), PlaybackFamily::EVENT, 2,
     PlaybackFamily::EVENT},
    {1002, QT_TRANSLATE_NOOP("RcdTypeComboBox", "Alarm Input"), PlaybackFamily::EVENT, 3,
     PlaybackFamily::EVENT},
    {1003, QT_TRANSLATE_NOOP("RcdTypeComboBox", "Video Loss"), PlaybackFamily::EVENT, 4,
     PlaybackFamily::EVENT},
    {1004, QT_TRANSLATE_NOOP("RcdTypeComboBox", "Audio Detection"), PlaybackFamily::EVENT, 5,
     PlaybackFamily::EVENT},
    {PlaybackFamily::VCA, QT_TRANSLATE_NOOP("RcdTypeComboBox", "VCA Recording Playback"), -1, 11,
     PlaybackFamily::VCA},
    {3002, QT_TRANSLATE_NOOP("RcdTypeComboBox", "Face Detection"), PlaybackFamily::VCA, 12,
     PlaybackFamily::VCA},
    {3003, QT_TRANSLATE_NOOP("RcdTypeComboBox", "Cross Line Detection"), PlaybackFamily::VCA, 13,
     PlaybackFamily::VCA},
    {3004, QT_TRANSLATE_NOOP("RcdTypeComboBox", "Intrusion Detection"), PlaybackFamily::VCA, 14,
     PlaybackFamily::VCA},
    {3005, QT_TRANSLATE_NOOP("RcdTypeComboBox", "Defocus Detection"), PlaybackFamily::VCA, 15,
     PlaybackFamily::VCA},
    {3006, QT_TRANSLATE_NOOP("RcdTypeComboBox", "Scene Change"), PlaybackFamily::VCA, 16,
     PlaybackFamily::VCA},
    {3007, QT_TRANSLATE_NOOP("RcdTypeComboBox", "Auto Tracking"), PlaybackFamily::VCA, 17,
     PlaybackFamily::VCA},
    {3008, QT_TRANSLATE_NOOP("RcdTypeComboBox", "Object Left Behind"), PlaybackFamily::VCA, 18,
     PlaybackFamily::VCA},
    {3009, QT_TRANSLATE_NOOP("RcdTypeComboBox", "Object Removed"), PlaybackFamily::VCA, 19,
     PlaybackFamily::VCA},
    {3010, QT_TRANSLATE_NOOP("RcdTypeComboBox", "Human Body Detection"), PlaybackFamily::VCA, 20,
     PlaybackFamily::VCA},
};

} // namespace

RcdTypeComboBox::RcdTypeComboBox(QWidget* parent)
    : CustomBaseComboBox(parent)
{
    m_tree = new QTreeWidget(this);
    m_tree->setObjectName(QStringLiteral("SysConfigTree"));
    // The tree serves as both model and view. Its model has to be set first: setView hands the
    // combo box's current model to the view, and a QTreeWidget accepts no model but its own.
    setModel(m_tree->model());
    setView(m_tree);
    InitTree();
}

void RcdTypeComboBox::InitTree()
{
    m_tree->setRootIsDecorated(false);
    m_tree->header()->hide();
    m_tree->setSelectionMode(QAbstractItemView::SingleSelection);
    QMap<int, QTreeWidgetItem*> tops;
    for (const PlaybackTypeItem& t : kPlaybackTypes) {
        auto* item = new QTreeWidgetItem;
        // The table only marks its texts for translation; the lookup happens here, under the same
        // context name, once when the tree is built.
        item->setText(0, QCoreApplication::translate("RcdTypeComboBox", t.text));
        item->setData(0, Qt::UserRole, t.code);
        if (t.parent < 0) {
            m_tree->addTopLevelItem(item);
            tops.insert(t.code, item);
        } else {
            tops.value(t.parent)->addChild(item);
        }
    }
    m_tree->expandAll();
    // Index 0 is the first top-level row, the normal recordings.
    setCurrentIndex(0);
}

int RcdTypeComboBox::CurrentCode() const
{
    // The current item may be a child: read it through the view's index.
    const QModelIndex index = m_tree->currentIndex();
    // The tree's own current index counts only while the popup is open; otherwise the combo box's
    // chosen item is read.
    if (index.isValid() && view()->isVisible())
        return index.data(Qt::UserRole).toInt();
    return currentData(Qt::UserRole).toInt();
}

int PlaybackRecordTypeOf(int code)
{
    // LOCAL has no row in the table, so it is answered before the loop and not logged as invalid.
    if (code == PlaybackFamily::LOCAL)
        return 21;
    // A parent and its children differ here: EVENT gives 1, its child 1003 gives 4.
    for (const PlaybackTypeItem& t : kPlaybackTypes)
        if (t.code == code)
            return t.recordType;
    UiLog(4, kPlaybackTypesLogSrc, __LINE__, QStringLiteral("Invalid playback type %1").arg(code));
    return 21;
}

int PlaybackFamilyOf(int code)
{
    if (code == PlaybackFamily::TAGS || code == PlaybackFamily::LOCKS)
        return code;
    // Children carry their parent's family, so 1003 gives EVENT and 3004 gives VCA.
    for (const PlaybackTypeItem& t : kPlaybackTypes)
        if (t.code == code)
            return t.family;
    UiLog(4, kPlaybackTypesLogSrc, __LINE__,
          QStringLiteral("Invalid playback type (value: %1)").arg(code));
    return 0;
}

#include "moc_playback_types.cpp"
