#include "widgets/page_bar.h"

#include "skin/style_sheet.h"
#include "widgets/combo_box_ex.h"
#include "widgets/line_edit_ex.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QListView>
#include <QPushButton>
#include <QRegularExpressionValidator>

namespace {

const int kEllipsisStyle = 523; // the three-dots picture of skipped pages
const int kEllipsis = -1;       // a button standing for skipped pages

} // namespace

struct CommonPageWdt::Form
{
    QLabel* LabTotal = nullptr;
    QPushButton* BtnPre = nullptr;
    QPushButton* Btn[9] = {};
    QPushButton* BtnNext = nullptr;
    CustomBaseComboBox* comboBox = nullptr;
    QLabel* label = nullptr;
    CustomEdit* lineEdit = nullptr;
    QLabel* label_2 = nullptr;

    void setupUi(QWidget* w)
    {
        auto* lay = new QHBoxLayout(w);
        lay->setSpacing(8);
        lay->setContentsMargins(0, 14, 0, 14);
        lay->addSpacerItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
        LabTotal = new QLabel(w);
        LabTotal->setObjectName("LabTotal");
        LabTotal->setFixedHeight(32);
        LabTotal->setAlignment(Qt::AlignCenter);
        lay->addWidget(LabTotal);
        auto makeBtn = [&](const QString& name) {
            auto* b = new QPushButton(w);
            b->setObjectName(name);
            b->setFixedSize(32, 32);
            lay->addWidget(b);
            return b;
        };
        BtnPre = makeBtn("BtnPre");
        for (int i = 0; i < 9; ++i) {
            Btn[i] = makeBtn(QString("Btn%1").arg(i));
            Btn[i]->setCheckable(true);
        }
        BtnNext = makeBtn("BtnNext");
        comboBox = new CustomBaseComboBox(w);
        comboBox->setObjectName("comboBox");
        comboBox->setMinimumWidth(50);
        comboBox->setFixedHeight(32);
        lay->addWidget(comboBox);
        label = new QLabel(w);
        label->setObjectName("label");
        label->setMinimumWidth(25);
        label->setFixedHeight(32);
        label->setAlignment(Qt::AlignCenter);
        lay->addWidget(label);
        lineEdit = new CustomEdit(w);
        lineEdit->setObjectName("lineEdit");
        lineEdit->setFixedSize(50, 32);
        lineEdit->setAlignment(Qt::AlignCenter);
        lay->addWidget(lineEdit);
        label_2 = new QLabel(w);
        label_2->setObjectName("label_2");
        label_2->setMinimumWidth(25);
        label_2->setFixedHeight(32);
        label_2->setAlignment(Qt::AlignCenter);
        lay->addWidget(label_2);
        lay->addSpacerItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
        label->setText(CommonPageWdt::tr("Go To"));
        label_2->setText(CommonPageWdt::tr("Page"));
    }
};

CommonPageWdt::CommonPageWdt(QWidget* parent)
    : QWidget(parent)
    , m_pForm(new Form)
{
    m_pForm->setupUi(this);
    setObjectName("CommonPageWdt");
    m_pForm->LabTotal->setObjectName("PageLabel");
    m_pForm->BtnPre->setObjectName("PrePageBtn");
    m_pForm->BtnNext->setObjectName("NextPageBtn");
    for (int i = 0; i < 9; ++i) {
        m_pBtns[i] = m_pForm->Btn[i];
        m_pBtns[i]->setObjectName("PageBtn");
    }
    m_pForm->comboBox->setObjectName("PerPageComb");
    m_pForm->label->setObjectName("PageLabel");
    m_pForm->label_2->setObjectName("PageLabel");
    m_pForm->comboBox->setView(new QListView(this));
    m_pForm->lineEdit->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]+")), this));

    m_nCurrentPage = 1;
    m_nPageCount = 1;
    m_nLayout = 0;
    RefreshPageButtons();
    m_pForm->lineEdit->setText("1");
    hide();

    connect(m_pBtns[0], &QPushButton::clicked, this, &CommonPageWdt::slotBtn0Clicked);
    connect(m_pBtns[1], &QPushButton::clicked, this, &CommonPageWdt::slotBtn1Clicked);
    connect(m_pBtns[2], &QPushButton::clicked, this, &CommonPageWdt::slotBtn2Clicked);
    connect(m_pBtns[3], &QPushButton::clicked, this, &CommonPageWdt::slotBtn3Clicked);
    connect(m_pBtns[4], &QPushButton::clicked, this, &CommonPageWdt::slotBtn4Clicked);
    connect(m_pBtns[5], &QPushButton::clicked, this, &CommonPageWdt::slotBtn5Clicked);
    connect(m_pBtns[6], &QPushButton::clicked, this, &CommonPageWdt::slotBtn6Clicked);
    connect(m_pBtns[7], &QPushButton::clicked, this, &CommonPageWdt::slotBtn7Clicked);
    connect(m_pBtns[8], &QPushButton::clicked, this, &CommonPageWdt::slotBtn8Clicked);
    connect(m_pForm->BtnPre, &QPushButton::clicked, this, &CommonPageWdt::slotBtnPreClicked);
    connect(m_pForm->BtnNext, &QPushButton::clicked, this, &CommonPageWdt::slotBtnNextClicked);
    connect(m_pForm->lineEdit, &QLineEdit::editingFinished, this,
            &CommonPageWdt::slotCurrentPageEdit);
    connect(m_pForm->comboBox, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &CommonPageWdt::sigPerNumberChange);
}

CommonPageWdt::~CommonPageWdt()
{
    delete m_pForm;
}

void CommonPageWdt::SetPerPageOptions(const QList<int>& counts)
{
    m_pForm->comboBox->clear();
    for (int n : counts)
        m_pForm->comboBox->addItem(tr("%1 per page").arg(n), n);
    if (!counts.isEmpty())
        m_pForm->comboBox->setCurrentIndex(0);
}

void CommonPageWdt::SetPerPageVisible(bool visible)
{
    m_pForm->comboBox->setVisible(visible);
}

int CommonPageWdt::GetPerPageCount() const
{
    if (m_pForm->comboBox->currentIndex() < 0)
        return 0;
    return m_pForm->comboBox->currentData(Qt::UserRole).toInt();
}

void CommonPageWdt::SetTotalCount(int total)
{
    if (total < 1) {
        hide();
        m_pForm->LabTotal->setText(tr("Total 0"));
        m_nTotalCount = 0;
    } else {
        show();
        m_pForm->LabTotal->setText(tr("Total %1").arg(total));
        m_nTotalCount = total;
    }
    const int n = GetPerPageCount();
    if (n > 0)
        m_nPageCount = m_nTotalCount < 1 ? 0 : (m_nTotalCount + n - 1) / n;
    RefreshPageButtons();
}

void CommonPageWdt::GoFirstPage()
{
    m_nCurrentPage = 1;
    m_pForm->lineEdit->setText("1");
}

void CommonPageWdt::ResetPage()
{
    for (QPushButton* b : m_pBtns) {
        b->setCheckable(true);
        b->setChecked(false);
        b->setEnabled(true);
    }
    ApplyPrevNextRule();
    GoFirstPage();
}

void CommonPageWdt::EmitCurrentPage()
{
    EmitPageChange();
}

void CommonPageWdt::ApplyPrevNextRule()
{
    m_pForm->BtnPre->setEnabled(true);
    m_pForm->BtnNext->setEnabled(true);
    if (m_nCurrentPage >= m_nPageCount)
        m_pForm->BtnNext->setEnabled(false);
    if (m_nCurrentPage <= 1)
        m_pForm->BtnPre->setEnabled(false);
}

void CommonPageWdt::RefreshPageButtons()
{
    const int P = m_nPageCount;
    // A current page outside 1..P picks the nearest layout and checks nothing.
    const int C = P >= 1 ? qBound(1, m_nCurrentPage, P) : 1;
    QList<int> labels; // page numbers, kEllipsis for "..."
    if (P <= 1) {
        m_nLayout = 0;
        labels << 1;
    } else if (P <= 7) {
        m_nLayout = P - 1;
        for (int i = 1; i <= P; ++i)
            labels << i;
    } else if (C >= 1 && C <= 3) {
        m_nLayout = 7;
        labels << 1 << 2 << 3 << 4 << 5 << kEllipsis << P;
    } else if (C == 4) {
        m_nLayout = 9;
        labels << 1 << 2 << 3 << 4 << 5 << 6 << kEllipsis << P;
    } else if (C == P - 3) {
        m_nLayout = 10;
        labels << 1 << kEllipsis << P - 5 << P - 4 << P - 3 << P - 2 << P - 1 << P;
    } else if (C == P - 2 || C == P - 1 || C == P) {
        m_nLayout = 8;
        labels << 1 << kEllipsis << P - 4 << P - 3 << P - 2 << P - 1 << P;
    } else {
        m_nLayout = 11;
        labels << 1 << kEllipsis << C - 2 << C - 1 << C << C + 1 << C + 2 << kEllipsis << P;
    }

    for (QPushButton* b : m_pBtns)
        b->show();
    for (int i = labels.size(); i < 9; ++i)
        m_pBtns[i]->hide();
    for (int i = 0; i < 9; ++i) {
        m_pBtns[i]->setIcon(QIcon());
        m_pBtns[i]->setText(QString());
        if (i >= labels.size())
            continue;
        if (labels[i] == kEllipsis)
            m_pBtns[i]->setIcon(QIcon(StyleSheet::GetInstance()->GetStyle(kEllipsisStyle)));
        else
            m_pBtns[i]->setText(QString::number(labels[i]));
    }

    m_pForm->lineEdit->setText(QString::number(m_nCurrentPage));

    for (QPushButton* b : m_pBtns) {
        b->setCheckable(true);
        b->setChecked(false);
        b->setEnabled(true);
    }
    ApplyPrevNextRule();
    for (QPushButton* b : m_pBtns) {
        if (b->text().toInt() == 0)
            b->setEnabled(false);
    }
    for (int i = 0; i < labels.size(); ++i) {
        if (labels[i] == m_nCurrentPage) {
            m_pBtns[i]->setChecked(true);
            break;
        }
    }
}

void CommonPageWdt::EmitPageChange()
{
    const int n = GetPerPageCount();
    emit sigPageChange((m_nCurrentPage - 1) * n, n);
}

void CommonPageWdt::OnPageButton(int index)
{
    m_nCurrentPage = m_pBtns[index]->text().toInt();
    RefreshPageButtons();
    EmitPageChange();
}

void CommonPageWdt::slotBtnPreClicked()
{
    if (m_nCurrentPage < 2)
        return;
    --m_nCurrentPage;
    RefreshPageButtons();
    EmitPageChange();
}

void CommonPageWdt::slotBtnNextClicked()
{
    if (m_nCurrentPage >= m_nPageCount)
        return;
    ++m_nCurrentPage;
    RefreshPageButtons();
    EmitPageChange();
}

void CommonPageWdt::slotCurrentPageEdit()
{
    const int v = m_pForm->lineEdit->text().toInt();
    if (v == m_nCurrentPage)
        return;
    if (v <= 0) {
        m_nCurrentPage = 1;
        m_pForm->lineEdit->setText("1");
    } else if (v > m_nPageCount) {
        m_nCurrentPage = m_nPageCount;
        m_pForm->lineEdit->setText(QString::number(m_nPageCount));
    } else {
        m_nCurrentPage = v;
    }
    RefreshPageButtons();
    EmitPageChange();
}

#include "moc_page_bar.cpp"
