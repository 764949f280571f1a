#include "widgets/custom_check.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>

struct CustomCheck::Form
{
    QHBoxLayout* layout = nullptr;
    QCheckBox* checkBox = nullptr;
    QLabel* label = nullptr;

    void setupUi(QWidget* w)
    {
        if (w->objectName().isEmpty())
            w->setObjectName("CustomCheck");
        layout = new QHBoxLayout(w);
        layout->setSpacing(3);
        layout->setContentsMargins(0, 0, 0, 0);
        checkBox = new QCheckBox(w);
        checkBox->setObjectName("checkBox");
        checkBox->setFixedSize(24, 24);
        checkBox->setIconSize(QSize(24, 24));
        label = new QLabel(w);
        label->setObjectName("label");
        label->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
        layout->addWidget(checkBox);
        layout->addWidget(label);
        w->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Preferred);
    }
};

CustomCheck::CustomCheck(QWidget* parent)
    : QWidget(parent)
    , m_pForm(new Form)
{
    m_pForm->setupUi(this);
    connect(m_pForm->checkBox, &QCheckBox::clicked, this, [this](bool checked) {
        emit clicked();
        emit clicked(checked);
    });
    connect(m_pForm->checkBox, &QCheckBox::toggled, this, &CustomCheck::toggled);
}

CustomCheck::~CustomCheck()
{
    delete m_pForm;
}

void CustomCheck::SetChecked(bool checked)
{
    m_pForm->checkBox->setChecked(checked);
}

bool CustomCheck::IsChecked() const
{
    return m_pForm->checkBox->isChecked();
}

void CustomCheck::SetText(const QString& text)
{
    m_pForm->label->setText(text);
}

void CustomCheck::SetTextAndData(const QString& text, quint64 value)
{
    m_pForm->label->setText(text);
    m_pForm->label->setToolTip(text);
    m_ulData = value;
}

void CustomCheck::SetEnabled(bool enabled)
{
    m_pForm->checkBox->setEnabled(enabled);
    m_pForm->label->setEnabled(enabled);
}

QCheckBox* CustomCheck::CheckBox() const
{
    return m_pForm->checkBox;
}

QLabel* CustomCheck::Label() const
{
    return m_pForm->label;
}

CustomCenterCheck::CustomCenterCheck(QWidget* parent)
    : QWidget(parent)
{
    m_pLayout = new QHBoxLayout;
    m_pLayout->setContentsMargins(0, 0, 0, 0);
    m_pCheck = new QCheckBox;
    m_pCheck->setMinimumSize(20, 20);
    m_pLayout->addWidget(m_pCheck, 0, Qt::AlignCenter);
    setLayout(m_pLayout);
    connect(m_pCheck, &QCheckBox::clicked, this, [this](bool checked) {
        emit clicked();
        emit clicked(checked);
    });
    connect(m_pCheck, &QCheckBox::toggled, this, &CustomCenterCheck::toggled);
}

CustomCenterCheck::~CustomCenterCheck() = default; // the layout and box are children

void CustomCenterCheck::SetChecked(bool checked)
{
    m_pCheck->setChecked(checked);
}
bool CustomCenterCheck::IsChecked() const
{
    return m_pCheck->isChecked();
}
void CustomCenterCheck::setCheckMinimumSize(const QSize& size)
{
    m_pCheck->setMinimumSize(size);
}
void CustomCenterCheck::setCheckMaximumSize(const QSize& size)
{
    m_pCheck->setMaximumSize(size);
}
void CustomCenterCheck::setTristate(bool tristate)
{
    m_pCheck->setTristate(tristate);
}
bool CustomCenterCheck::isTristate() const
{
    return m_pCheck->isTristate();
}
void CustomCenterCheck::setCheckState(Qt::CheckState state)
{
    m_pCheck->setCheckState(state);
}
Qt::CheckState CustomCenterCheck::checkState() const
{
    return m_pCheck->checkState();
}
QSize CustomCenterCheck::sizeHint() const
{
    return m_pCheck->sizeHint();
}
QSize CustomCenterCheck::minimumSizeHint() const
{
    return m_pCheck->minimumSizeHint();
}

#include "moc_custom_check.cpp"
