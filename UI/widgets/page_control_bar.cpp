#include "widgets/page_control_bar.h"

#include "widgets/combo_box_ex.h"
#include "widgets/line_edit_ex.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QLabel>
#include <QPushButton>

struct CommonPageControlWdt::Form
{
    QFrame* frame = nullptr;
    QLabel* labelTotal = nullptr;
    QLineEdit* PageNumber = nullptr;
    CustomBaseComboBox* perPageNumberCombo = nullptr;
    QLabel* labelPerPage = nullptr;
    QPushButton* homeBtn = nullptr;
    QPushButton* prevBtn = nullptr;
    QPushButton* nextBtn = nullptr;
    QPushButton* lastBtn = nullptr;
    CustomEdit* pageEdit = nullptr;
    QLabel* labelPageNumber = nullptr;

    void setupUi(QWidget* w)
    {
        auto* outer = new QHBoxLayout(w);
        outer->setSpacing(0);
        outer->setContentsMargins(0, 0, 0, 0);
        frame = new QFrame(w);
        frame->setObjectName("frame");
        frame->setLineWidth(0);
        frame->setFocusPolicy(Qt::StrongFocus);
        outer->addWidget(frame);

        auto* lay = new QHBoxLayout(frame);
        lay->setSpacing(0);
        lay->setContentsMargins(0, 0, 0, 0);
        lay->addSpacerItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
        labelTotal = new QLabel(frame);
        labelTotal->setObjectName("labelTotal");
        lay->addWidget(labelTotal);

        auto* group = new QHBoxLayout;
        group->setSpacing(40);
        lay->addLayout(group);

        auto* perPage = new QHBoxLayout;
        perPage->setSpacing(3);
        perPage->addSpacerItem(
            new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
        PageNumber = new QLineEdit(frame);
        PageNumber->setObjectName("PageNumber");
        PageNumber->setReadOnly(true);
        PageNumber->setMaximumWidth(50);
        perPage->addWidget(PageNumber);
        perPageNumberCombo = new CustomBaseComboBox(frame);
        perPageNumberCombo->setObjectName("perPageNumberCombo");
        perPageNumberCombo->setMaximumWidth(50);
        perPage->addWidget(perPageNumberCombo);
        labelPerPage = new QLabel(frame);
        labelPerPage->setObjectName("labelPerPage");
        perPage->addWidget(labelPerPage);
        group->addLayout(perPage);

        auto* nav = new QHBoxLayout;
        nav->setSpacing(15);
        auto* buttons = new QHBoxLayout;
        buttons->setSpacing(2);
        auto makeBtn = [&](const char* name) {
            auto* b = new QPushButton(frame);
            b->setObjectName(name);
            buttons->addWidget(b);
            return b;
        };
        homeBtn = makeBtn("homeBtn");
        prevBtn = makeBtn("prevBtn");
        nextBtn = makeBtn("nextBtn");
        lastBtn = makeBtn("lastBtn");
        nav->addLayout(buttons);
        auto* pageRow = new QHBoxLayout;
        pageRow->setSpacing(3);
        pageEdit = new CustomEdit(frame);
        pageEdit->setObjectName("pageEdit");
        pageEdit->setFixedWidth(20);
        pageRow->addWidget(pageEdit);
        labelPageNumber = new QLabel(frame);
        labelPageNumber->setObjectName("labelPageNumber");
        labelPageNumber->setMinimumWidth(30);
        pageRow->addWidget(labelPageNumber);
        nav->addLayout(pageRow);
        group->addLayout(nav);
        lay->addSpacerItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));

        labelPerPage->setText(CommonPageControlWdt::tr("Per Page"));
    }
};

CommonPageControlWdt::CommonPageControlWdt(QWidget* parent)
    : QWidget(parent)
    , m_pForm(new Form)
{
    m_pForm->setupUi(this);
    m_pForm->pageEdit->setMinimumWidth(40);
    m_pForm->pageEdit->setMaximumWidth(QWIDGETSIZE_MAX);
    m_pForm->labelTotal->setText(tr("Total 0"));
    m_pForm->labelPageNumber->setText("/1");
    m_pForm->pageEdit->setText("1");
    m_pForm->pageEdit->setValidator(new QIntValidator(this));
    m_pForm->PageNumber->hide();
    m_ulCurrentPage = 1;
    m_ulTotalCount = 0;
    SetNavigationEnabled(false);

    connect(m_pForm->perPageNumberCombo, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &CommonPageControlWdt::OnPerPageNumChanged);
    connect(m_pForm->pageEdit, &QLineEdit::editingFinished, this,
            &CommonPageControlWdt::OnCurrentPageEdit);
    connect(m_pForm->homeBtn, &QPushButton::clicked, this, &CommonPageControlWdt::OnHomeBtnClicked);
    connect(m_pForm->lastBtn, &QPushButton::clicked, this, &CommonPageControlWdt::OnLastBtnClicked);
    connect(m_pForm->nextBtn, &QPushButton::clicked, this, &CommonPageControlWdt::OnNextBtnClicked);
    connect(m_pForm->prevBtn, &QPushButton::clicked, this, &CommonPageControlWdt::OnPerBtnClicked);

    m_pForm->frame->setObjectName("PanelBackgroud5_1");
    m_pForm->homeBtn->setObjectName("FirstPage");
    m_pForm->prevBtn->setObjectName("PrevPage");
    m_pForm->nextBtn->setObjectName("NextPage");
    m_pForm->lastBtn->setObjectName("LastPage");
}

CommonPageControlWdt::~CommonPageControlWdt()
{
    delete m_pForm;
}

void CommonPageControlWdt::SetPerPageOptions(const QMap<QString, quint32>& options)
{
    m_pForm->perPageNumberCombo->clear();
    if (options.size() > 1) {
        m_pForm->PageNumber->hide();
        m_pForm->perPageNumberCombo->show();
        for (auto it = options.cbegin(); it != options.cend(); ++it)
            m_pForm->perPageNumberCombo->addItem(it.key(), it.value());
        m_pForm->perPageNumberCombo->setCurrentIndex(
            m_pForm->perPageNumberCombo->findData(options.first()));
    } else if (options.size() == 1) {
        m_pForm->perPageNumberCombo->hide();
        m_pForm->PageNumber->setText(QString::number(options.first()));
    }
}

void CommonPageControlWdt::SetPerPageCount(quint32 perPage)
{
    if (m_pForm->perPageNumberCombo->isHidden())
        m_pForm->PageNumber->setText(QString::number(perPage));
    else
        m_pForm->perPageNumberCombo->setCurrentIndex(
            m_pForm->perPageNumberCombo->findData(perPage));
}

void CommonPageControlWdt::ResetPage(quint32 perPage)
{
    m_pForm->labelTotal->setText(tr("Total 0"));
    m_pForm->labelPageNumber->setText("/1");
    m_pForm->pageEdit->setText("1");
    SetPerPageCount(perPage);
    m_ulCurrentPage = 1;
    m_ulTotalCount = 0;
    SetNavigationEnabled(false);
}

quint32 CommonPageControlWdt::GetPerPageCount() const
{
    if (m_pForm->perPageNumberCombo->isHidden())
        return m_pForm->PageNumber->text().toUInt();
    if (m_pForm->perPageNumberCombo->currentIndex() < 0)
        return 0;
    return m_pForm->perPageNumberCombo->currentData().toUInt();
}

void CommonPageControlWdt::SetPerPageVisible(bool visible)
{
    m_pForm->perPageNumberCombo->setVisible(visible);
    m_pForm->labelPerPage->setVisible(visible);
}

void CommonPageControlWdt::SetNavigationEnabled(bool enabled)
{
    m_pForm->homeBtn->setEnabled(enabled);
    m_pForm->prevBtn->setEnabled(enabled);
    m_pForm->nextBtn->setEnabled(enabled);
    m_pForm->lastBtn->setEnabled(enabled);
}

quint32 CommonPageControlWdt::GetStartIndex() const
{
    return (m_ulCurrentPage - 1) * GetPerPageCount();
}

quint32 CommonPageControlWdt::GetPageCount() const
{
    return m_pForm->labelPageNumber->text().mid(1).toUInt();
}

quint32 CommonPageControlWdt::EditPage() const
{
    bool ok = false;
    const uint v = m_pForm->pageEdit->text().toUInt(&ok);
    return ok ? v : 0;
}

void CommonPageControlWdt::SetPageInfo(quint32 start, quint32 count, quint32 total)
{
    if (start == 0 && total == 0) {
        m_pForm->labelTotal->setText(tr("Total 0"));
        m_ulTotalCount = 0;
    } else {
        m_pForm->labelTotal->setText(
            tr("%1 - %2 Total %3").arg(start + 1).arg(start + count).arg(total));
        m_ulTotalCount = total;
    }
    quint32 n = 0;
    if (m_pForm->perPageNumberCombo->isHidden())
        n = m_pForm->PageNumber->text().toUInt();
    else
        n = m_pForm->perPageNumberCombo->currentText().toUInt();
    const quint32 pages = (n == 0 || total == 0) ? 1 : (total + n - 1) / n;
    m_pForm->pageEdit->setText(QString::number(m_ulCurrentPage));
    m_pForm->labelPageNumber->setText(QString("/%1").arg(pages));
    if (EditPage() > pages)
        m_pForm->pageEdit->setText(QString::number(pages));
    UpdateNavigation();
}

void CommonPageControlWdt::UpdateNavigation()
{
    m_ulCurrentPage = EditPage();
    const quint32 pages = GetPageCount();
    const bool first = m_ulCurrentPage == 1;
    const bool last = m_ulCurrentPage == pages;
    m_pForm->homeBtn->setEnabled(!first);
    m_pForm->prevBtn->setEnabled(!first);
    m_pForm->nextBtn->setEnabled(!last);
    m_pForm->lastBtn->setEnabled(!last);
}

void CommonPageControlWdt::EmitPageSearch()
{
    const quint32 n = GetPerPageCount();
    emit page_search((m_ulCurrentPage - 1) * n, n);
}

void CommonPageControlWdt::OnHomeBtnClicked()
{
    if (EditPage() == 1)
        return;
    m_ulCurrentPage = 1;
    EmitPageSearch();
}

void CommonPageControlWdt::OnPerBtnClicked()
{
    const quint32 e = EditPage();
    if (e < 2)
        return;
    m_ulCurrentPage = e - 1;
    EmitPageSearch();
}

void CommonPageControlWdt::OnNextBtnClicked()
{
    const quint32 e = EditPage();
    if (e >= GetPageCount())
        return;
    m_ulCurrentPage = e + 1;
    EmitPageSearch();
}

void CommonPageControlWdt::OnLastBtnClicked()
{
    const quint32 pages = GetPageCount();
    if (EditPage() == pages)
        return;
    m_ulCurrentPage = pages;
    EmitPageSearch();
}

void CommonPageControlWdt::OnCurrentPageEdit()
{
    const QString text = m_pForm->pageEdit->text();
    bool ok = false;
    const int signedValue = text.toInt(&ok);
    quint32 v = (ok && signedValue > 0) ? static_cast<quint32>(signedValue) : 0;
    if (v == 0)
        v = 1;
    const quint32 pages = GetPageCount();
    if (v > pages)
        v = pages;
    if (v == m_ulCurrentPage) {
        m_pForm->pageEdit->setText(QString::number(m_ulCurrentPage));
        return;
    }
    m_ulCurrentPage = v;
    EmitPageSearch();
}

void CommonPageControlWdt::OnPerPageNumChanged(int)
{
    m_ulCurrentPage = 1;
    EmitPageSearch();
}

#include "moc_page_control_bar.cpp"
