#include "texts/login_texts.h"

#include <QCoreApplication>

QString LoginTexts::ReloginReasonText(int reason)
{
    switch (reason) {
    case 0:
        return QCoreApplication::translate(
            "LoginDlg", "Your permission has been changed. Please log in again.");
    case 1:
        return QCoreApplication::translate("LoginDlg",
                                           "User information changed. Please log in again.");
    case 2:
        return QCoreApplication::translate("LoginDlg",
                                           "Server is restarting. Please log in again.");
    case 3:
        return QCoreApplication::translate("LoginDlg",
                                           "Disconnected from server. Please log in again.");
    case 4:
        return QCoreApplication::translate("LoginDlg",
                                           "User role has been changed. Please log in again.");
    case 5:
        return QCoreApplication::translate(
            "LoginDlg",
            "The relevant organization(s) assigned to your role(s) has changed. Please log "
            "in again.");
    case 6:
    case 7:
        return QCoreApplication::translate(
            "LoginDlg", "An alarm subscription exception has occurred. Please log in again.");
    case 8:
        return QCoreApplication::translate(
            "LoginDlg", "You are not allowed to log in during this period. Please contact admin.");
    default: return QString();
    }
}

QString LoginTexts::NatTypeText(int type)
{
    switch (type) {
    case 0: return QCoreApplication::translate("LoginCloudDevice", "NAT Type: Unidentified");
    case 1: return QCoreApplication::translate("LoginCloudDevice", "Failed");
    case 2:
        return QCoreApplication::translate("LoginCloudDevice",
                                           "NAT Type: No NAT, public IP, no firewall");
    case 3: return QCoreApplication::translate("LoginCloudDevice", "NAT Type: UDP blocked");
    case 4: return QCoreApplication::translate("LoginCloudDevice", "NAT Type: Full cone NAT");
    case 5: return QCoreApplication::translate("LoginCloudDevice", "NAT Type: Restricted cone NAT");
    case 6:
        return QCoreApplication::translate("LoginCloudDevice",
                                           "NAT Type: Port restricted cone NAT");
    case 7: return QCoreApplication::translate("LoginCloudDevice", "NAT Type: Symmetric NAT");
    case 8:
        return QCoreApplication::translate("LoginCloudDevice",
                                           "NAT Type: No NAT, public IP, symmetric UDP firewall");
    default: return QString();
    }
}
