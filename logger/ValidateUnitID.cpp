/*
 * Checks the unit ID a logger returned, first by its prefix and then by the characters of its
 * serial number. An accepted prefix from LoggerModels goes straight to the serial number check;
 * only without one are the refused models searched. An ID in neither list is reported as corrupted
 * or as unknown, depending on its first letter. Each rejection shows one warning and returns
 * false, while acceptance is silent.
 */
#include "logger/ValidateUnitID.h"

#include "common/AppContext.h"
#include "common/LoggerModels.h"
#include "common/Messages.h"
#include "common/Translation.h"

#include <string_view>

namespace {

// Models that answer like a logger but that this program refuses, each named in its message.
// PQ-2 and PQ-3 are in no other table: nothing else in the program knows them.
struct RefusedModel {
    std::string_view prefix;
    std::string_view model;
    bool olderModel;  // an earlier version of the program reads its recordings
};
constexpr RefusedModel kRefused[] = {
    {"VA1", LoggerModels::Models[LoggerModels::OlderModel].text, true},
    {"XPQA", "PQ-1", false},
    {"XPQB", "PQ-2", false},
    {"XPQC", "PQ-3", false},
};

QString fromView(std::string_view text)
{
    // A string_view need not end in a null character, so the length is passed along.
    return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

void warn(const QString& text)
{
    MessageDlgEx(text, MsgIcon::Warning, MsgButtons::OK, AppContext::current().mainWindow);
}

// Serves both an unrecognisable prefix and a damaged serial number. The brackets show where the
// returned ID begins and ends, even when it is empty.
void showCorrupted(const QString& unitID)
{
    warn(Translate(
             "The connected unit has returned a corrupted Serial Number.  Please check your connection and "
             "try again.  Please also ensure that you are not running any PDA or Mobile Phone "
             "synchronisation software such as ActiveSync, HotSync or TrueSync.") +
         QStringLiteral("  ") +
         Translate("If problems persist, please contact your local distributor or Pellmor Ltd. "
                                  "for more information.") +
         QStringLiteral("\r\n\r\n[") + unitID + QLatin1Char(']'));
}

void showRefused(const RefusedModel& refused)
{
    const QString model = fromView(refused.model);
    // The model name is the logger's own: the sentence is translated around it.
    const QString lead = Translate("The connected unit is an Pellmor Varilog ") + model +
                         Translate(", which cannot be used with this version of Quorvane.  ");
    // The flag decides only the advice that follows the common first sentence.
    if (refused.olderModel)
        warn(lead + Translate("Please contact Pellmor Ltd. to obtain V2.5.3 of Quorvane, which is compatible with the ") +
             model + QLatin1Char('.'));
    else
        warn(lead + Translate("Please ensure that you are using the latest version of Quorvane.  "
                              "If upgrading does not fix the issue, please contact Pellmor Ltd. "
                              "for more information."));
}

bool startsWith(const QString& id, std::string_view prefix)
{
    return id.startsWith(fromView(prefix));
}

bool serialNumberIntact(const QString& unitID)
{
    // Indexes 9 to 13 are read below, so an ID of fewer than 14 characters must fail here.
    if (unitID.size() < 14)
        return false;
    for (int i = 9; i < 14; ++i) {
        const char16_t code = unitID.at(i).unicode();
        // The range runs from '0' to '{'. Digits and letters pass, along with the punctuation
        // between them; blanks and control characters fail.
        if (code < 48 || code > 123)
            return false;
    }
    return true;
}

} // namespace

bool ValidateUnitID(const QString& unitID)
{
    bool accepted = false;
    for (const LoggerModels::Prefix& p : LoggerModels::Prefixes)
        if (p.accepted && startsWith(unitID, p.text))
            accepted = true;  // the prefix shared by two codes is accepted whatever follows
    if (!accepted) {
        // This search must come before the test for 'X' below: "VA1" does not start with that
        // letter and would otherwise be reported as corrupted.
        for (const RefusedModel& refused : kRefused) {
            if (startsWith(unitID, refused.prefix)) {
                showRefused(refused);
                return false;
            }
        }
        // Without the leading 'X' the reply is taken as garbled; with it, as a model this program
        // does not know.
        if (!unitID.startsWith(QLatin1Char('X')))
            showCorrupted(unitID);
        else
            warn(Translate(
                "The connected unit has returned an unknown Serial Number.  Please ensure that you are using "
                "the latest version of Quorvane which supports the model type you possess.  If problems "
                "persist, please contact your local distributor or Pellmor Ltd."));
        return false;
    }
    // Reached only with an accepted prefix, so a supported model can still be turned down for its
    // serial number.
    if (!serialNumberIntact(unitID)) {
        showCorrupted(unitID);
        return false;
    }
    return true;
}
