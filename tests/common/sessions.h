#pragma once

// The sessions a test opens: the same user logged in again, or an operator
// of its own with the menu rights a case needs.

#include "library_under_test.h"
#include "sim_site.h"

#include <list>

namespace HalvernTest {

// Ends the session (if any) and logs name in; the library's result of the
// login, 0 when the session opened.
inline int loginAs(const char* name, const char* password)
{
    lib()->SessionLogout();
    return lib()->SessionLogin(name, password, 0);
}

// As the administrator, adds the operator name with these menu rights, then
// ends the session; the first failing step's result, 0 when all went.
inline int addOperator(const char* name, const std::list<int>& rights, const char* password)
{
    lib()->SessionLogout();
    if (const int rc = loginAdmin())
        return rc;
    CUserBean u;
    u.name = name;
    u.password = password;
    u.level = USER_LEVEL_OPERATOR;
    u.menuRights = rights;
    const int rc = lib()->UserAddElement(u);
    lib()->SessionLogout();
    return rc;
}

} // namespace HalvernTest
