#include "users/user_form.h"

#include "common/service.h"
#include "dialogs/page_messages.h"
#include "skin/txt_rc.h"
#include "users/user_info.h"
#include "widgets/custom_btn.h"
#include "widgets/search_edit.h"
#include "widgets/tableview_ex.h"

#include "service_manager.h"
#include "svc_codes.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QVBoxLayout>

namespace {} // namespace

UserForm::UserForm(QWidget* parent)
    : PageForm(parent)
{
    setObjectName(QStringLiteral("UserForm"));
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);
    auto* frame = new QFrame(this);
    frame->setObjectName(QStringLiteral("PanelBackgroud"));
    outer->addWidget(frame);
    auto* column = new QVBoxLayout(frame);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    auto* bar = new QFrame(frame);
    bar->setObjectName(QStringLiteral("userF"));
    auto* row = new QHBoxLayout(bar);
    row->setSpacing(10);
    row->setContentsMargins(10, 10, 10, 10);
    const auto button = [&](const char* name, const QString& text, int pic) {
        auto* b = new CustomIconBtn(bar);
        b->setObjectName(QLatin1String(name));
        b->setText(text);
        b->setMaximumHeight(31);
        b->SetIcons(pic, pic + 1, pic + 2);
        row->addWidget(b);
        return b;
    };
    m_add = button("btnAdd", tr("Add"), 12);
    m_edit = button("btnEdit", tr("Edit"), 15);
    m_del = button("btnDel", tr("Delete"), 18);
    row->addStretch();
    m_search = new SearchEdit(bar);
    m_search->setObjectName(QStringLiteral("oSearchWidget"));
    m_search->setFixedWidth(180);
    row->addWidget(m_search);
    column->addWidget(bar);
    m_view = new TableViewEx(frame);
    m_view->setObjectName(QStringLiteral("tableView"));
    m_view->setFrameShape(QFrame::NoFrame);
    column->addWidget(m_view, 1);

    m_model = new UserModel(
        m_view, &m_users,
        UserModel::Headers("UserModel", {QT_TRANSLATE_NOOP("UserModel", "Username"),
                                         QT_TRANSLATE_NOOP("UserModel", "User Level")}),
        [](const CUserBean& u) { return qint64(u.id); },
        [](const CUserBean& u, int column) -> QVariant {
            switch (column) {
            case 0: return QString();
            case 1: return QString::fromStdString(u.name);
            case 2: return UserInfo::GetLevelText(u.level);
            default: return QVariant();
            }
        });
    m_view->setModel(m_model);
    m_view->horizontalHeader()->setStretchLastSection(true);
    m_view->setColumnWidth(0, 25);
    m_view->setColumnWidth(1, 200);
    m_view->setColumnWidth(2, 100);
    m_view->setMouseTracking(true);

    connect(m_view, &QTableView::entered, this, &UserForm::mouseEnterView);
    connect(m_view, &QTableView::doubleClicked, this, &UserForm::on_tableView_doubleClicked);
    connect(m_view->horizontalHeader(), &QHeaderView::sectionPressed, this,
            &UserForm::onTableViewHeaderClicked);
    connect(m_search, &SearchEdit::input_changed, this, &UserForm::onFilter);
    connect(m_add, &QPushButton::clicked, this, &UserForm::on_btnAdd_clicked);
    connect(m_edit, &QPushButton::clicked, this, &UserForm::on_btnEdit_clicked);
    connect(m_del, &QPushButton::clicked, this, &UserForm::on_btnDel_clicked);
    RefreshUserList();
}

UserForm::~UserForm()
{
    m_view->setModel(nullptr);
    delete m_model;
}

void UserForm::RefreshPage()
{
    const bool allowed = svc()->SessionQueryUserPermission(SvcRight::USER_MANAGEMENT) == 1;
    TxtRc::SetRightEnabled(m_add, allowed);
    TxtRc::SetRightEnabled(m_del, allowed);
    RefreshUserList();
}

void UserForm::RefreshUserList()
{
    m_users.clear();
    m_model->ClearChecked();
    std::list<CUserBean> users;
    if (const int rc = svc()->UserQueryElement(users)) {
        PageMessages::ShowError(rc);
        return;
    }
    CUserBean me;
    svc()->SessionQueryUserInfo(me);
    for (const CUserBean& u : users)
        if (u.level > me.level || u.name == me.name)
            m_users.append(u);
    m_model->RefreshModel();
    m_model->UpdateAllChecked();
}

int UserForm::RunDialog(CUserBean* user)
{
    UserInfo dlg(user, this);
    return m_modal.Run(dlg);
}

void UserForm::on_btnAdd_clicked()
{
    if (RunDialog(nullptr) == 1)
        RefreshUserList();
}

void UserForm::on_btnEdit_clicked()
{
    const QList<qint64> checked = m_model->GetCheckedIds();
    if (checked.size() != 1) {
        PageMessages::ShowPop(0, tr("Please select one user."));
        return;
    }
    for (const CUserBean& u : m_users) {
        if (u.id == checked.first()) {
            CUserBean copy = u;
            if (RunDialog(&copy) == 1)
                RefreshUserList();
            return;
        }
    }
}

void UserForm::on_btnDel_clicked()
{
    const QList<qint64> checked = m_model->GetCheckedIds();
    std::list<long long> ids(checked.begin(), checked.end());
    CUserBean me;
    svc()->SessionQueryUserInfo(me);
    if (ids.empty()) {
        PageMessages::ShowPop(0, tr("Please select one or more users."));
        return;
    }
    if (PageMessages::AskYesNo(tr("Are you sure you want to delete it?")) != 1)
        return;
    bool skippedSelf = false;
    for (auto it = ids.begin(); it != ids.end(); ++it) {
        CUserBean u;
        svc()->UserGetElement(*it, u);
        if (u.name == me.name) {
            ids.erase(it);
            skippedSelf = true;
            break;
        }
    }
    if (const int rc = svc()->UserDelElements(ids)) {
        PageMessages::ShowError(rc);
        return;
    }
    RefreshUserList();
    if (skippedSelf)
        PageMessages::ShowPop(0,
                              tr("Skip deleting user(%1), cause: users cannot delete themselves.")
                                  .arg(QString::fromStdString(me.name)));
}

void UserForm::mouseEnterView(const QModelIndex& index)
{
    m_model->SetHoverRow(index.row());
}

void UserForm::onTableViewHeaderClicked(int column)
{
    m_model->OnHeaderPressed(column);
}

void UserForm::on_tableView_doubleClicked(const QModelIndex& index)
{
    if (m_edit->isEnabled() && index.isValid() && index.column() != 0) {
        m_model->SetCheckedIds({m_model->RowId(index.row())});
        on_btnEdit_clicked();
    }
}

void UserForm::onFilter(const QString& keyword)
{
    m_model->SetFilter(keyword);
    m_model->UpdateAllChecked();
}

#include "moc_user_form.cpp"
