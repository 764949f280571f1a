#pragma once

// Records of alarm notifications sent by mail.

#include <string>

// One e-mail for the mail sender: subject, HTML body (lines joined with
// "<br>") and the ids of the pictures to attach (empty when none).
class CEmailLetter
{
public:
    std::string subject;
    std::string body;
    std::string snapPicId;
    std::string personPicId;
};
