// Sending mail: one letter by SMTP with the server, security, account and
// recipients of the mail settings (record 202). The account password never
// leaves memory except towards the mail server.

#include "svc_alarms.h"

#include "base/curl_lib.h"
#include "base/log.h"
#include "common_util.h"
#include "config_hooks.h"
#include "face_capture.h"
#include "service_manager.h"
#include "svc_errors.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <QSaveFile>
#include <QUuid>

#include <cstring>
#include <vector>

namespace {

constexpr long kConnectTimeoutSec = 15;
constexpr long kTransferTimeoutSec = 60;

// An address goes into the SMTP envelope and the headers as it is: nothing
// that could end a line or a bracket, and it must look like an address.
bool plainAddress(const std::string& a)
{
    if (a.empty() || a.size() > 254 || a.find('@') == std::string::npos)
        return false;
    for (unsigned char c : a)
        if (c < 0x21 || c == 0x7F || c == '<' || c == '>' || c == ',' || c == '"' || c == '(')
            return false;
    return true;
}

// Headers carry UTF-8 as one encoded word each (RFC 2047).
std::string encodedWord(const std::string& text)
{
    std::string flat = text;
    for (char& c : flat)
        if (c == '\r' || c == '\n')
            c = ' ';
    return "=?UTF-8?B?" + QByteArray::fromStdString(flat).toBase64().toStdString() + "?=";
}

std::string base64Lines(const QByteArray& data)
{
    const QByteArray b64 = data.toBase64();
    std::string out;
    for (int i = 0; i < b64.size(); i += 76)
        out += b64.mid(i, 76).toStdString() + "\r\n";
    return out;
}

struct Attachment
{
    std::string fileName;
    QByteArray bytes;
};

// The pictures a letter names, each staged as a JPEG file in "EmailPic/" of
// the data folder (where the client looks for what was mailed) and attached
// under that file's name. An id that names no picture attaches nothing.
std::vector<Attachment> stagePictures(const CEmailLetter& letter)
{
    std::vector<Attachment> out;
    const QString folder = CCommonUtil::GetDefaultDataPath() + QStringLiteral("EmailPic/");
    for (const std::string* id : {&letter.snapPicId, &letter.personPicId}) {
        if (id->empty())
            continue;
        QByteArray bytes;
        if (svc::pictureOfId(*id, bytes) != 0 || bytes.isEmpty())
            continue;
        // Ids are the library's own, but a file name keeps only safe characters.
        QString name = QString::fromStdString(*id);
        for (QChar& c : name)
            if (!c.isLetterOrNumber() && c != QLatin1Char('-') && c != QLatin1Char('_'))
                c = QLatin1Char('_');
        name += QStringLiteral(".jpg");
        QDir().mkpath(folder);
        QSaveFile file(folder + name);
        if (file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size())
            file.commit();
        else
            svcLog(3, "svc/mail", __LINE__,
                   QStringLiteral("Picture %1 not staged in %2").arg(name, folder));
        out.push_back({name.toStdString(), bytes});
    }
    return out;
}

struct Payload
{
    std::string text;
    size_t pos = 0;
};

size_t readPayload(char* buffer, size_t size, size_t count, void* user)
{
    Payload* p = static_cast<Payload*>(user);
    const size_t room = size * count;
    const size_t n = std::min(room, p->text.size() - p->pos);
    std::memcpy(buffer, p->text.data() + p->pos, n);
    p->pos += n;
    return n;
}

int send(const CEmailParam& param, const CEmailLetter& letter)
{
    std::vector<std::string> to;
    for (const std::string* r : {&param.recipient1, &param.recipient2, &param.recipient3}) {
        if (r->empty())
            continue;
        if (!plainAddress(*r))
            return SvcErr::INVALID_PARAM;
        to.push_back(*r);
    }
    const std::string from = !param.sender.empty() ? param.sender : param.user;
    if (param.smtpServer.empty() || to.empty() || param.port < 1 || param.port > 65535
        || param.encryption < 0 || param.encryption > 2 || !plainAddress(from))
        return SvcErr::INVALID_PARAM;
    for (char c : param.smtpServer)
        if (static_cast<unsigned char>(c) <= 0x20 || c == '/' || c == '@' || c == '?' || c == '#')
            return SvcErr::INVALID_PARAM;

    std::string joined;
    for (const std::string& r : to)
        joined += (joined.empty() ? "" : ", ") + r;
    Payload payload;
    payload.text = "Date: "
                   + QLocale::c()
                         .toString(QDateTime::currentDateTimeUtc(),
                                   QStringLiteral("ddd, dd MMM yyyy hh:mm:ss +0000"))
                         .toStdString()
                   + "\r\nFrom: " + from + "\r\nTo: " + joined
                   + "\r\nSubject: " + encodedWord(letter.subject) + "\r\nMessage-ID: <"
                   + QUuid::createUuid().toString(QUuid::WithoutBraces).toStdString()
                   + "@halvern>\r\n" + "MIME-Version: 1.0\r\n";
    const std::vector<Attachment> pictures = stagePictures(letter);
    if (pictures.empty()) {
        payload.text += "Content-Type: text/html; charset=UTF-8\r\n"
                        "Content-Transfer-Encoding: base64\r\n\r\n"
                        + base64Lines(QByteArray::fromStdString(letter.body));
    } else {
        const std::string boundary = "=_halvern_"
                                     + QUuid::createUuid().toString(QUuid::Id128).toStdString();
        payload.text += "Content-Type: multipart/mixed; boundary=\"" + boundary + "\"\r\n\r\n--"
                        + boundary
                        + "\r\nContent-Type: text/html; charset=UTF-8\r\n"
                          "Content-Transfer-Encoding: base64\r\n\r\n"
                        + base64Lines(QByteArray::fromStdString(letter.body));
        for (const Attachment& a : pictures)
            payload.text += "--" + boundary + "\r\nContent-Type: image/jpeg; name=\"" + a.fileName
                            + "\"\r\nContent-Transfer-Encoding: base64\r\n"
                              "Content-Disposition: attachment; filename=\""
                            + a.fileName + "\"\r\n\r\n" + base64Lines(a.bytes);
        payload.text += "--" + boundary + "--\r\n";
    }

    const svc::CurlLib& lib = svc::curlLib("Mail");
    if (!lib.loaded)
        return SvcErr::NOT_SUPPORTED;
    CURL* curl = lib.easy_init();
    if (!curl)
        return SvcErr::SYSTEM_FAILED;
    const std::string url = std::string(param.encryption == 1 ? "smtps://" : "smtp://")
                            + param.smtpServer + ":" + std::to_string(param.port);
    curl_slist* rcpt = nullptr;
    for (const std::string& r : to)
        rcpt = lib.slist_append(rcpt, ("<" + r + ">").c_str());
    char error[CURL_ERROR_SIZE] = {0};
    lib.easy_setopt(curl, CURLOPT_URL, url.c_str());
    lib.easy_setopt(curl, CURLOPT_MAIL_FROM, ("<" + from + ">").c_str());
    lib.easy_setopt(curl, CURLOPT_MAIL_RCPT, rcpt);
    lib.easy_setopt(curl, CURLOPT_READFUNCTION, readPayload);
    lib.easy_setopt(curl, CURLOPT_READDATA, &payload);
    lib.easy_setopt(curl, CURLOPT_UPLOAD, 1L);
    lib.easy_setopt(curl, CURLOPT_ERRORBUFFER, error);
    lib.easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    lib.easy_setopt(curl, CURLOPT_CONNECTTIMEOUT, kConnectTimeoutSec);
    lib.easy_setopt(curl, CURLOPT_TIMEOUT, kTransferTimeoutSec);
    if (param.encryption == 2)
        lib.easy_setopt(curl, CURLOPT_USE_SSL, long(CURLUSESSL_ALL));
    if (param.useAuth) {
        lib.easy_setopt(curl, CURLOPT_USERNAME, param.user.c_str());
        lib.easy_setopt(curl, CURLOPT_PASSWORD, param.password.c_str());
    }
    const CURLcode rc = lib.easy_perform(curl);
    lib.slist_free_all(rcpt);
    lib.easy_cleanup(curl);
    if (rc == CURLE_OK)
        return 0;

    // The error text names the failing step, never the account's password.
    svcLog(3, "svc/mail", __LINE__,
           QStringLiteral("Mail to server %1 port %2 failed: %3")
               .arg(QString::fromStdString(param.smtpServer), QString::number(param.port),
                    QString::fromUtf8(error[0] ? error : lib.easy_strerror(rc))));
    switch (rc) {
    case CURLE_COULDNT_RESOLVE_HOST:
    case CURLE_COULDNT_CONNECT: return SvcErr::SERVER_UNREACHABLE;
    case CURLE_OPERATION_TIMEDOUT: return SvcErr::TIMEOUT;
    case CURLE_LOGIN_DENIED: return SvcErr::WRONG_PASSWORD;
    default: return SvcErr::OPERATION_FAILED;
    }
}

} // namespace

int SvcAlarms::SendMail(CEmailLetter& letter)
{
    CEmailParam param;
    // The stored password, which the facade hands only to the settings page.
    if (const int rc = svc::readSysConfig(SysConfigId::EMAIL, &param))
        return rc;
    return send(param, letter);
}

int SvcAlarms::SendMail(CEmailParam& param, CEmailLetter& letter)
{
    return send(param, letter);
}
