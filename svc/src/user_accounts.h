#pragma once

// The user accounts of the embedded server as the session and user families
// see them: rows of the users table with their rights decoded, the first-run
// administrator, and the failed-attempt bookkeeping of logins.

#include "svc_beans_user.h"

#include <initializer_list>
#include <string>

namespace svc {

struct UserAccount
{
    CUserBean bean; // password left empty
    std::string pwhash;
    int failedAttempts = 0;
    long long lockedUntil = 0; // seconds since the epoch; 0 = not locked
};

// Creates the administrator of the settings when the store has no account
// yet. Returns 0 or a store code.
int ensureFirstAdmin();

// 0, NOT_FOUND or a store code.
int loadAccountByName(const std::string& name, UserAccount& out);
int loadAccountById(long long id, UserAccount& out);

// The logged-in account, read afresh: 0, 2022 ("The user is offline.") when
// nobody is logged in or the account has gone since, or a store code.
int actingAccount(UserAccount& out);

// True when the account (level and rights) holds the right code.
bool accountHasRight(const CUserBean& user, int right);

// The checks of every family before an operation, read afresh so that a
// change of the account applies at once. requireSession: 0 while somebody is
// logged in, else 2022 ("The user is offline.") or a store code.
// requireRight: 0 when the logged-in, enabled account holds the right, else
// NO_PERMISSION (also with nobody logged in).
int requireSession();
int requireRight(int right);
// Whether somebody is logged in, without reading the account.
bool loggedIn();
// "The user is offline.": the operation needs a logged-in user.
constexpr int kUserOffline = 2022;
// 0 when the account holds any one of the rights (a page offered under
// several rights), else NO_PERMISSION.
int requireAnyRight(std::initializer_list<int> rights);

// The outcome of checking a password against an account or a name.
struct PasswordCheck
{
    int rc = 0; // 0, WRONG_PASSWORD, USER_LOCKED, NO_PERMISSION or a store code
    long long userId = -1;
    int remainingAttempts = 0;
    int lockMinutes = 0; // minutes left of a lock, rounded up
};

// Checks a password for a user name, counting failures towards the lock of
// the settings. Unknown names answer like existing ones.
PasswordCheck checkUserPassword(const std::string& name, const std::string& password);

// A password as a caller hands it in: clear text, or the stored form of the
// library's secret encryption. Empty when the stored form does not decrypt.
std::string clearPasswordOf(const std::string& given, bool* ok);

} // namespace svc
