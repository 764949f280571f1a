#include "my_messag_box.h"

#include "ui_my_messag_box.h"

#include <QCursor>
#include <QMouseEvent>
#include <QPointer>
#include <QScreen>

namespace {
MyMessagBox* g_box = nullptr;
}

int MyMessagBox::ShowMessage(int mode, const QString& text, const QString& firstButtonText,
                             const QString& secondButtonText)
{
    MyMessagBox* shared = GetInstance();
    if (!shared->isVisible()) {
        shared->SetMessage(mode, text, firstButtonText, secondButtonText);
        return shared->exec();
    }
    // The shared box is waiting for its own answer in an outer call: ask this
    // question in a box of its own, placed as the shared one would be.
    QPointer<MyMessagBox> own = new MyMessagBox;
    own->pMainFrame = shared->pMainFrame;
    own->nScreenWidth = shared->nScreenWidth;
    own->SetMessage(mode, text, firstButtonText, secondButtonText);
    const int result = own->exec();
    delete own.data();
    return result;
}

MyMessagBox* MyMessagBox::GetInstance()
{
    if (!g_box)
        g_box = new MyMessagBox;
    return g_box;
}

void MyMessagBox::Release()
{
    MyMessagBox* box = g_box;
    g_box = nullptr;
    // A box still running its loop goes once the loop has returned.
    if (box && box->isVisible())
        box->deleteLater();
    else
        delete box;
}

MyMessagBox::MyMessagBox(QWidget* parent)
    : DialogEx(parent)
    , ui(new Ui::MyMessagBox)
{
    ui->setupUi(this);
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    pMainFrame = nullptr;
    ui->icon->setObjectName(QStringLiteral("PopIcon"));
    ui->bottomFrame->setObjectName(QStringLiteral("DialogBottomFrame"));
    // Enter answers with the first button.
    ui->btnOK->setDefault(true);
    ui->btnOK->setFocus();
}

MyMessagBox::~MyMessagBox()
{
    if (g_box == this)
        g_box = nullptr;
    delete ui;
}

QString MyMessagBox::Text() const
{
    return ui->label->text();
}

QPushButton* MyMessagBox::FirstButton() const
{
    return ui->btnOK;
}

QPushButton* MyMessagBox::SecondButton() const
{
    return ui->btnCancel;
}

void MyMessagBox::SetMessage(int mode, const QString& text, const QString& firstButtonText,
                             const QString& secondButtonText)
{
    ui->label->setText(text);
    if (mode == 1) {
        ui->btnOK->setText(tr("Yes"));
        ui->btnCancel->setText(tr("No"));
    } else {
        ui->btnOK->setText(tr("OK"));
        ui->btnCancel->setText(tr("Cancel"));
    }
    if (!firstButtonText.isEmpty()) {
        ui->btnOK->setText(firstButtonText);
        ui->btnOK->setToolTip(firstButtonText);
    }
    if (!secondButtonText.isEmpty()) {
        ui->btnCancel->setText(secondButtonText);
        ui->btnCancel->setToolTip(secondButtonText);
    }
    ui->btnCancel->setVisible(mode != 2);

    if (!pMainFrame)
        return;
    QScreen* screen = pMainFrame->screen();
    if (!screen)
        return;
    const QRect a = screen->availableGeometry();
    const int xc = QCursor::pos().x();
    const int w = width();
    const int h = height();
    int x = a.left() + (a.width() - w) / 2;
    // The cursor is on a screen right of the main window's: one registered
    // screen width further right.
    if (nScreenWidth < xc && a.left() == 0)
        x = nScreenWidth + (a.width() - w) / 2;
    const int y = a.top() + (a.height() - h) / 2;
    move(x, y);
}

void MyMessagBox::on_btnOK_clicked()
{
    done(1);
}

void MyMessagBox::on_btnCancel_clicked()
{
    done(0);
}

void MyMessagBox::mousePressEvent(QMouseEvent* event)
{
    pressPos = event->localPos().toPoint();
    QWidget::mousePressEvent(event);
}

void MyMessagBox::mouseMoveEvent(QMouseEvent* event)
{
    if (event->buttons() & Qt::LeftButton)
        move(pos() + (event->localPos().toPoint() - pressPos));
    QWidget::mouseMoveEvent(event);
}

#include "moc_my_messag_box.cpp"
