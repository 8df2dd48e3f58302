/*
 * Turns the e-mail settings and the fields of a message into something the SMTP code can send, and
 * results into translated texts. Account numbers run from 1 to 3, and EmailAccount is the one
 * place that maps them to the stored array. A sender runs CheckMailFields first and calls
 * BuildMail only on Ok, because BuildMail checks nothing itself.
 */
#include "app/MailSending.h"

#include "common/ProductInfo.h"
#include "common/SystemSettings.h"
#include "common/Translation.h"

const TEmailAccount* EmailAccount(const TSystemSettings& settings, int account)
{
    if (account < 1 || account > 3)
        return nullptr;
    // Account 1 is element 0. The pointer leads into `settings` and is valid only as long as that
    // object.
    return &settings.EmailAccounts[static_cast<std::size_t>(account - 1)];
}

int DefaultEmailAccount(const TSystemSettings& settings)
{
    for (int n = 1; n <= 3; ++n) {
        // The loop stays within 1 to 3, so the pointer is never null. With both 2 and 3 marked, 2
        // is returned.
        if (EmailAccount(settings, n)->AccountAsDefault)
            return n;
    }
    return 0;
}

bool IsEmailAccountConfigured(const TSystemSettings& settings, int account)
{
    const TEmailAccount* a = EmailAccount(settings, account);
    return a && !a->SMTPServer.isEmpty() && !a->YourEmail.isEmpty() && a->SMTPPort >= 0;
}

QString EmailAccountCaption(const TSystemSettings& settings, int account, bool menuItem)
{
    // `account` must be 1, 2 or 3, since the pointer is used without a test.
    QString name = EmailAccount(settings, account)->AccountName;
    QString number = QString::number(account);
    if (menuItem) {
        // Doubled before the number gets its own "&", so only the number becomes the access
        // letter: account 2 named "R&D" gives "Account &2 - R&&D".
        name.replace(QLatin1Char('&'), QLatin1String("&&"));
        number.prepend(QLatin1Char('&'));
    }
    QString caption = Translate("Account %1").arg(number) + QStringLiteral(" - ") + name;
    if (account == DefaultEmailAccount(settings))
        caption += QLatin1Char(' ') + Translate("(Default)");
    return caption;
}

MailCheck CheckMailFields(const MailFields& f)
{
    if (f.server.isEmpty() || f.port < 0 || f.ownAddress.isEmpty())
        return MailCheck::NotConfigured;
    if (SplitRecipients(f.to).isEmpty())
        return MailCheck::NoRecipient;
    // A line break would end the header it stands in and start one of the sender's choosing.
    for (const QString* text : {&f.to, &f.cc, &f.bcc, &f.subject, &f.fromName, &f.ownAddress}) {
        // The body is not in the list, as line breaks belong there.
        if (HoldsLineBreak(*text))
            return MailCheck::LineBreak;
    }
    return MailCheck::Ok;
}

QString MailCheckText(MailCheck check)
{
    switch (check) {
    case MailCheck::NotConfigured:
        return Translate("Your Email options have not been configured for this account.");
    case MailCheck::NoRecipient:
        return Translate("You must enter a To: Email address before sending an Email.");
    case MailCheck::LineBreak:
        return Translate("A recipient, the subject or the sender's name holds a line break, "
                                        "which e-mail does not allow.");
    case MailCheck::Ok:
        break;
    }
    return {};
}

SmtpMessage BuildMail(const MailFields& f)
{
    SmtpMessage m;
    m.fromAddress = f.ownAddress.trimmed();
    // A nameless sender appears under the trimmed address, not the raw field.
    m.fromName = f.fromName.isEmpty() ? m.fromAddress : f.fromName;
    m.to = SplitRecipients(f.to);
    m.cc = SplitRecipients(f.cc);
    m.bcc = SplitRecipients(f.bcc);
    m.subject = f.subject;
    m.mailer = QLatin1String(ProductInfo::MailerName);
    m.body = f.body;
    return m;
}

QString ConnectFailureText(SmtpResult result)
{
    if (result != SmtpResult::ConnectFailed && result != SmtpResult::CertificateFailed)
        return {};
    QString text = Translate("Error connecting to SMTP Server.  Please check your Email options.");
    if (result == SmtpResult::CertificateFailed)
        text += QStringLiteral("\r\n\r\n") + Translate("The server's certificate could not be verified.");
    return text;
}

SmtpOptions& ProgramMailOptions()
{
    // Made at the first call and shared afterwards, so a change through the reference holds for
    // every later send.
    static SmtpOptions options;
    return options;
}
