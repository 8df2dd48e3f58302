#pragma once

#include "platform/mail/SmtpMail.h"

#include <QString>

struct TSystemSettings;
struct TEmailAccount;

// What the e-mail window and the error report share: the accounts of the settings, the checks of a
// message before it is sent, and the texts of the ways a send can end.

// The default account: the first of 1, 2, 3 marked as default; 0 when none is.
int DefaultEmailAccount(const TSystemSettings& settings);
// A server and an own address set and a port not negative; false for any number but 1, 2, 3.
bool IsEmailAccountConfigured(const TSystemSettings& settings, int account);
const TEmailAccount* EmailAccount(const TSystemSettings& settings, int account);
// "Account n - <name>", translated, with " (Default)" behind the default account's. As a menu
// item ("Account &n - <name>") the number is its access letter.
QString EmailAccountCaption(const TSystemSettings& settings, int account, bool menuItem = false);

// The fields of one message, as the window or the report holds them.
struct MailFields {
    QString server;
    int port = 25;
    QString ownAddress;
    QString to, cc, bcc;  // ";"-separated lists
    QString subject;
    QString body;
    QString fromName;  // the user's full name; the own address stands in when empty
};

enum class MailCheck { Ok, NotConfigured, NoRecipient, LineBreak };
// The checks before anything is built, in this order.
MailCheck CheckMailFields(const MailFields& fields);
// The translated message of a failed check (empty for Ok).
QString MailCheckText(MailCheck check);
SmtpMessage BuildMail(const MailFields& fields);

// The translated connect-failure text (with the certificate's line when that was the cause), or
// empty when the result is no failure to connect.
QString ConnectFailureText(SmtpResult result);

// The time-outs and trusted certificates of every send of the program (tests shorten the
// time-outs and trust their own certificate).
SmtpOptions& ProgramMailOptions();
