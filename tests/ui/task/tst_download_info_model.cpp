// The download task table: check marks kept by task id through row-by-row
// checks, the header's check-all press and list changes, the header flag that
// follows them, and the painting rules of the progress column and the file
// name.

#include "task/download_info_model.h"

#include "skin/style_sheet.h"
#include "test_env.h"
#include "widgets/tableview_ex.h"

#include <QPainter>
#include <QtTest>

namespace {

// Builds a task whose file and channel names carry its id, so that entries can be told apart; by
// default it is downloading at 0 percent.
DownloadTaskEntry entry(unsigned int id, int state = DOWNLOAD_STATE_DOWNLOADING, int progress = 0)
{
    DownloadTaskEntry e;
    e.task.taskId = id;
    e.task.state = state;
    e.task.progress = progress;
    e.task.fileName = QStringLiteral("file_%1.mp4").arg(id);
    e.chnName = "Camera " + std::to_string(id);
    return e;
}

} // namespace

// Each slot starts with a new view, model and three-task list from init. The list belongs to the
// test and the model only points to it, so a slot edits m_tasks directly and then calls
// RefreshModel or UpdateAllChecked where the model has to take notice.
class DownloadInfoModelTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void headersAndRows();
    void checkingRowByRowSetsTheFlag();
    void checkAllChecksVisibleRowsThenClears();
    void checkAllOnEmptyOrHiddenList();
    void uncheckedRowClearsTheFlagWhenPainted();
    void updateAfterTheListChanged();
    void progressColours_data();
    void progressColours();
    void stateTexts();
    void paintsBarOnlyForKnownStatesWithBar();
    void longFileNameIsElided();

private:
    void check(int row, bool on);

    TableViewEx* m_view = nullptr;
    DownloadTaskList m_tasks;
    DownloadInfoModel* m_model = nullptr;
};

void DownloadInfoModelTest::init()
{
    // The ids don't rise with the rows, so a result in row order can be told from one sorted by
    // id.
    m_tasks = {entry(7), entry(3), entry(9)};
    m_view = new TableViewEx;
    m_model = new DownloadInfoModel(m_view, &m_tasks);
    m_view->setModel(m_model);
}

void DownloadInfoModelTest::cleanup()
{
    // setModel takes no ownership, so the model needs its own delete. The view goes first, while
    // the model it shows still exists.
    delete m_view;
    delete m_model;
    m_view = nullptr;
    m_model = nullptr;
}

// A failing QVERIFY in here returns only from this helper. The slot that called it runs on, though
// the test is already marked as failed.
void DownloadInfoModelTest::check(int row, bool on)
{
    QVERIFY(m_model->setData(m_model->index(row, 0), int(on ? Qt::Checked : Qt::Unchecked),
                             Qt::CheckStateRole));
}

void DownloadInfoModelTest::headersAndRows()
{
    QCOMPARE(m_model->columnCount(), 5);
    QCOMPARE(m_model->rowCount(), 3);
    QCOMPARE(m_model->headerData(0, Qt::Horizontal).toString(), QString());
    QCOMPARE(m_model->headerData(1, Qt::Horizontal).toString(), QString("   File Name"));
    QCOMPARE(m_model->headerData(4, Qt::Horizontal).toString(), QString("   Operation"));
    // init sets no delegate itself; creating the model and attaching it is enough to have its
    // delegate on the view.
    QCOMPARE(m_view->itemDelegate(), m_model->Delegate());
    // The delegate paints every text; the model gives none, and nothing to sort by.
    QVERIFY(!m_model->data(m_model->index(0, 1), Qt::DisplayRole).isValid());
    QVERIFY(!m_model->data(m_model->index(0, 1), ModelEx::TEXT_ROLE).isValid());
    // Row 3 is one past the last of three rows and yields an invalid value. Setting a mark through
    // an invalid index fails, in contrast to the calls that follow.
    QVERIFY(!m_model->data(m_model->index(3, 0), Qt::CheckStateRole).isValid());
    QVERIFY(!m_model->setData(QModelIndex(), int(Qt::Checked), Qt::CheckStateRole));
    // Other roles and columns change nothing and still succeed.
    QVERIFY(m_model->setData(m_model->index(0, 1), int(Qt::Checked), Qt::CheckStateRole));
    QVERIFY(m_model->setData(m_model->index(0, 0), int(Qt::Checked), Qt::EditRole));
    QVERIFY(m_model->CheckedIds().isEmpty());
}

void DownloadInfoModelTest::checkingRowByRowSetsTheFlag()
{
    QSignalSpy all(m_model, &ModelEx::AllCheckedChanged);
    check(1, true);
    check(0, true);
    // Two of three rows are checked, so the flag hasn't changed and nothing is sent; the signal
    // marks a change of the flag, not of a row.
    QCOMPARE(all.size(), 0);
    check(2, true);
    QCOMPARE(all.size(), 1);
    QCOMPARE(all.last().at(0).toBool(), true);
    // Marks are kept in the order they were made: rows 1, 0 and 2 give the ids 3, 7 and 9.
    QCOMPARE(m_model->CheckedIds(), (QList<unsigned int>{3, 7, 9}));
    QCOMPARE(m_model->data(m_model->index(1, 0), Qt::CheckStateRole).toInt(), int(Qt::Checked));

    check(0, false);
    QCOMPARE(all.size(), 2);
    QCOMPARE(all.last().at(0).toBool(), false);
    QCOMPARE(m_model->CheckedIds(), (QList<unsigned int>{3, 9}));
    // A value that is neither changes no mark.
    QVERIFY(m_model->setData(m_model->index(0, 0), int(Qt::PartiallyChecked), Qt::CheckStateRole));
    QCOMPARE(m_model->CheckedIds(), (QList<unsigned int>{3, 9}));
}

void DownloadInfoModelTest::checkAllChecksVisibleRowsThenClears()
{
    // The mark made beforehand is neither kept in front nor doubled. CheckAll builds the list anew
    // from the rows, which gives 7, 3, 9 and not 9 first.
    check(2, true);
    QSignalSpy reset(m_model, &QAbstractItemModel::modelReset);
    m_model->CheckAll();
    QCOMPARE(m_model->CheckedIds(), (QList<unsigned int>{7, 3, 9}));
    QVERIFY(m_model->IsAllChecked());
    QCOMPARE(reset.size(), 1);
    // The flag decides what a press does: once set, the next press clears the marks instead of
    // adding them.
    m_model->CheckAll();
    QVERIFY(m_model->CheckedIds().isEmpty());
    QVERIFY(!m_model->IsAllChecked());

    // A hidden row is left out.
    m_view->setRowHidden(1, true);
    // Row 1 holds id 3, so only 7 and 9 are marked.
    m_model->CheckAll();
    QCOMPARE(m_model->CheckedIds(), (QList<unsigned int>{7, 9}));
}

void DownloadInfoModelTest::checkAllOnEmptyOrHiddenList()
{
    check(0, true);
    for (int row = 0; row < 3; ++row)
        m_view->setRowHidden(row, true);
    QSignalSpy reset(m_model, &QAbstractItemModel::modelReset);
    // With every row hidden, a press still drops the old mark of id 7 and turns the flag over, but
    // there is no visible row to redraw and so no reset.
    const bool before = m_model->IsAllChecked();
    m_model->CheckAll();
    QVERIFY(m_model->CheckedIds().isEmpty());
    QCOMPARE(m_model->IsAllChecked(), !before);
    QCOMPARE(reset.size(), 0);

    DownloadTaskList none;
    TableViewEx view;
    DownloadInfoModel empty(&view, &none);
    view.setModel(&empty);
    QSignalSpy emptyReset(&empty, &QAbstractItemModel::modelReset);
    empty.CheckAll();
    // An empty list behaves the same way: the flag goes on although there is nothing to mark.
    QVERIFY(empty.IsAllChecked());
    QVERIFY(empty.CheckedIds().isEmpty());
    QCOMPARE(emptyReset.size(), 0);
    // The model was declared after the view and is destroyed before it, so it is taken off the
    // view first.
    view.setModel(nullptr);
}

void DownloadInfoModelTest::uncheckedRowClearsTheFlagWhenPainted()
{
    m_model->CheckAll();
    QVERIFY(m_model->IsAllChecked());
    // A task joins the list unchecked; reading its mark puts the header right.
    m_tasks.prepend(entry(11));
    m_model->RefreshModel();
    // The spy starts after the refresh, so the one signal it counts comes from the data call
    // below. Reading an unchecked row's mark can therefore change the flag, even though data looks
    // like a plain read.
    QSignalSpy all(m_model, &ModelEx::AllCheckedChanged);
    QCOMPARE(m_model->data(m_model->index(0, 0), Qt::CheckStateRole).toInt(), int(Qt::Unchecked));
    QVERIFY(!m_model->IsAllChecked());
    QCOMPARE(all.size(), 1);
    QCOMPARE(all.first().at(0).toBool(), false);
}

void DownloadInfoModelTest::updateAfterTheListChanged()
{
    check(0, true);
    check(1, true);
    QSignalSpy all(m_model, &ModelEx::AllCheckedChanged);
    // A checked task left; the two remaining marks now cover the two rows.
    m_tasks.removeAt(2);
    // The row gets a new entry with the same id, and its mark still counts.
    m_tasks[1] = entry(3);
    m_model->UpdateAllChecked();
    QVERIFY(m_model->IsAllChecked());
    QCOMPARE(all.size(), 1);
    // The marks belong to ids: a mark of a task that left stays until emptied.
    m_tasks = {entry(7), entry(12)};
    m_model->UpdateAllChecked();
    QVERIFY(m_model->IsAllChecked()); // two marks, two rows, as counted
    // CheckedIds gives access to the model's own list, so clearing it removes the marks. The flag
    // stays as it was until UpdateAllChecked compares the counts again.
    m_model->CheckedIds().clear();
    m_model->UpdateAllChecked();
    QVERIFY(!m_model->IsAllChecked());
    // The middle update found two marks for two rows and changed nothing, so the signals are one
    // for setting the flag and one for clearing it.
    QCOMPARE(all.size(), 2);
}

void DownloadInfoModelTest::progressColours_data()
{
    QTest::addColumn<int>("progress");
    QTest::addColumn<int>("colour");
    QTest::newRow("0") << 0 << 75;
    // The colour changes between 49 and 50 percent, with 50 already on the upper side.
    QTest::newRow("49") << 49 << 75;
    QTest::newRow("50") << 50 << 76;
    QTest::newRow("100") << 100 << 76;
}

void DownloadInfoModelTest::progressColours()
{
    QFETCH(int, progress);
    QFETCH(int, colour);
    const QRect cell(100, 40, 140, 36);
    const QStyleOptionProgressBar bar = RecordDownloadDelegate::ProgressOption(cell, progress);
    QCOMPARE(bar.text, QString::number(progress) + "%");
    QCOMPARE(bar.progress, progress);
    // The cell spans 100 to 239 across and starts at 40 down. The bar begins 20 in and ends 10
    // before the right edge, at 120 and 229, and runs from 3 to 20 below the top, at 43 and 60.
    QCOMPARE(bar.rect, QRect(QPoint(120, 43), QPoint(229, 60)));
    // Both colour groups are set, so the text looks the same when the window isn't active.
    QCOMPARE(bar.palette.color(QPalette::Active, QPalette::Text),
             StyleSheet::GetInstance()->GetColor(colour));
    QCOMPARE(bar.palette.color(QPalette::Inactive, QPalette::Text),
             StyleSheet::GetInstance()->GetColor(colour));
}

void DownloadInfoModelTest::stateTexts()
{
    const QStringList texts{"Downloading", "Finished", "Stopped", "Waiting", "No Recording"};
    // The position in the list is the state's number; the first number beyond it gives an empty
    // text.
    for (int s = 0; s < texts.size(); ++s)
        QCOMPARE(RecordDownloadDelegate::StateText(s), texts[s]);
    QCOMPARE(RecordDownloadDelegate::StateText(5), QString());
    const QRect cell(0, 100, 140, 36);
    // With no bar above it, "No Recording" sits higher than the other texts.
    QCOMPARE(RecordDownloadDelegate::StateTextRect(cell, 0).top(), 122);
    QCOMPARE(RecordDownloadDelegate::StateTextRect(cell, 4).top(), 114);
    QCOMPARE(RecordDownloadDelegate::StateTextRect(cell, 4).bottom(), cell.bottom());
}

void DownloadInfoModelTest::paintsBarOnlyForKnownStatesWithBar()
{
    QStyleOptionViewItem option;
    option.rect = QRect(0, 0, 160, 36);
    option.palette = m_view->palette();
    auto render = [&](int state, int progress) {
        // The row is replaced in the list itself, and the delegate reads it through the model at
        // painting time, so no refresh is needed.
        m_tasks[0] = entry(7, state, progress);
        QImage image(160, 36, QImage::Format_ARGB32);
        // A fixed fill gives unpainted pixels the same value in each image; otherwise they could
        // count as differences.
        image.fill(Qt::black);
        QPainter painter(&image);
        m_model->Delegate()->paint(&painter, option, m_model->index(0, 3));
        return image;
    };
    // A state without a picture of its own leaves the plain cell: the baseline.
    const QImage plain = render(9, 50);
    // Counts the pixels of an area that differ from the plain cell, so whatever is drawn for every
    // state drops out.
    auto drawn = [&](const QImage& image, const QRect& area) {
        int n = 0;
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x)
                n += image.pixel(x, y) != plain.pixel(x, y) ? 1 : 0;
        return n;
    };
    const QImage downloading = render(DOWNLOAD_STATE_DOWNLOADING, 30);
    // In a cell 160 wide the bar runs from 20 to 149, so this area of 2210 pixels lies within it.
    // The threshold asks for far more than a few stray pixels of text.
    QVERIFY(drawn(downloading, QRect(20, 3, 130, 17)) > 500); // the bar
    QVERIFY(drawn(downloading, QRect(20, 22, 140, 13)) > 0);  // its state text
    const QImage noRecording = render(DOWNLOAD_STATE_NO_RECORDING, 0);
    // Only a text, from 14 pixels down: the bar's band above stays bare.
    QCOMPARE(drawn(noRecording, QRect(20, 0, 140, 12)), 0);
    QVERIFY(drawn(noRecording, QRect(20, 14, 140, 21)) > 0);
    // A negative state is treated like the unknown 9: even with progress 50, not one pixel
    // differs.
    QCOMPARE(drawn(render(-1, 50), QRect(0, 0, 160, 36)), 0);
}

void DownloadInfoModelTest::longFileNameIsElided()
{
    const QRect cell(0, 0, 220, 36);
    const QString shortName = QStringLiteral("a.mp4");
    QCOMPARE(RecordDownloadDelegate::ElidedFileName(cell, shortName), shortName);
    const QString longName = QString(200, QLatin1Char('x')) + QStringLiteral(".mp4");
    const QString shown = RecordDownloadDelegate::ElidedFileName(cell, longName);
    // U+2026 is the single ellipsis character; it replaces the end of the name, file extension
    // included.
    QVERIFY(shown.endsWith(QChar(0x2026)));
    // It ends 9 pixels before the cell's right edge, starting 20 in.
    const QFontMetrics metrics(QApplication::font());
    QVERIFY(metrics.horizontalAdvance(shown) <= cell.right() - 9 - 20);
    // Cutting drops whole characters, so the text seldom fills the 190 pixels exactly (219 - 9 -
    // 20). It may fall short by less than two of the widest characters, which catches a name cut
    // far too early.
    QVERIFY(metrics.horizontalAdvance(shown) > cell.right() - 9 - 20 - 2 * metrics.maxWidth());
}

HALVERN_TEST_MAIN(DownloadInfoModelTest)
#include "tst_download_info_model.moc"
