/*
 * Follows a long operation with a progress bar and a stop button. The owner sets the maximum, then
 * feeds positions or increments; two of the progress slots close the dialog when the work is
 * complete, while OnChangeProgressByCurrentPosV1 leaves it open. hideEvent tells completion from
 * giving up by comparing the value with the maximum, so the bar must be filled before the dialog
 * is closed.
 */
#include "progress_bar_dialog.h"

#include "ui_progress_bar_dialog.h"

#include "skin/style_sheet.h"

#include <QApplication>

CustomProgressBar::CustomProgressBar(QWidget* parent)
    : QProgressBar(parent)
{
    connect(this, &QProgressBar::valueChanged, this, &CustomProgressBar::slotRefreshStatus);
}

void CustomProgressBar::SetTextColour(int styleId)
{
    const QColor colour(StyleSheet::GetInstance()->GetStyle(styleId));
    QPalette palette = QApplication::palette();
    palette.setBrush(QPalette::Text, QBrush(colour));
    setPalette(palette);
}

void CustomProgressBar::slotRefreshStatus(int value)
{
    // For a range of 0 to 100 the middle is 50: a value of 50 still uses style 75, and 51 switches
    // to 76.
    const int mid = (maximum() + minimum()) / 2;
    SetTextColour(mid < value ? 76 : 75);
}

void CustomProgressBar::showEvent(QShowEvent* event)
{
    SetTextColour(75);
    QProgressBar::showEvent(event);
}

ProgressBarDialog::ProgressBarDialog(QWidget* parent, int maximum)
    : DialogEx(parent)
    , ui(new Ui::ProgressBarDialog)
{
    ui->setupUi(this);
    ui->progressBar->setMaximum(maximum);
    ui->progressBar->setValue(0);
    setWindowTitle(tr("Progress"));
    ui->progressBar->setObjectName(QStringLiteral("ProgressBarUpdate"));
    // setupUi has already connected on_btnStopSearch_clicked by the button's form name, so the
    // renaming must stay after it.
    ui->btnStopSearch->setObjectName(QStringLiteral("btnCancel"));
    ui->labelTitle->hide();
    ui->btnStopSearch->setDefault(true);
    ui->btnStopSearch->setFocus();
}

ProgressBarDialog::~ProgressBarDialog()
{
    delete ui;
}

CustomProgressBar* ProgressBarDialog::Bar() const
{
    return ui->progressBar;
}

QPushButton* ProgressBarDialog::StopButton() const
{
    return ui->btnStopSearch;
}

void ProgressBarDialog::ResetProgress(int maximum, bool showStop)
{
    ui->progressBar->setValue(0);
    ui->progressBar->setMaximum(maximum);
    ui->btnStopSearch->setVisible(showStop);
}

void ProgressBarDialog::HideStopButton()
{
    ui->btnStopSearch->hide();
}

void ProgressBarDialog::SetTaskInfo(const QString&, qint64 id)
{
    taskId = id;
}

void ProgressBarDialog::OnChangeProgressByCurrentPos(int lCurrentPos)
{
    // With a maximum of 200, position 199 only moves the bar, while 200 or more fills it and
    // closes the dialog.
    if (lCurrentPos < ui->progressBar->maximum()) {
        ui->progressBar->setValue(lCurrentPos);
        return;
    }
    ui->progressBar->setValue(ui->progressBar->maximum());
    reject();
}

void ProgressBarDialog::OnChangeProgress(int iProgress)
{
    // 100 means finished; any other value is an increment, so 5 takes a bar at 30 to 35.
    if (iProgress == 100) {
        ui->progressBar->setValue(ui->progressBar->maximum());
        reject();
        return;
    }
    ui->progressBar->setValue(ui->progressBar->value() + iProgress);
}

void ProgressBarDialog::OnChangeProgressByCurrentPosV1(int lCurrentPos)
{
    // QProgressBar ignores a value beyond its range, so a position that is too large is cut to the
    // maximum.
    ui->progressBar->setValue(qMin(lCurrentPos, ui->progressBar->maximum()));
}

void ProgressBarDialog::on_btnStopSearch_clicked()
{
    emit sig_stop();
    reject();
}

void ProgressBarDialog::showEvent(QShowEvent* event)
{
    if (QWidget* p = parentWidget()) {
        // Centres the dialog over its parent in screen coordinates: a parent at x 100 and 800 wide
        // puts a 300 wide dialog at 100 + 400 - 150 = 350.
        const QPoint origin = p->mapToGlobal(QPoint(0, 0));
        move(origin + QPoint(p->width() / 2 - width() / 2, p->height() / 2 - height() / 2));
    }
    DialogEx::showEvent(event);
}

void ProgressBarDialog::hideEvent(QHideEvent* event)
{
    // Any close before the bar is full means the operator gave up.
    if (ui->progressBar->value() != ui->progressBar->maximum())
        emit sig_stop();
    DialogEx::hideEvent(event);
}

#include "moc_progress_bar_dialog.cpp"
