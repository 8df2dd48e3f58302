#pragma once

#include "common/SystemSettings.h"

#include <QList>
#include <QString>
#include <array>

// The rules of the Options dialog's e-mail, measurement and graph pages, without widgets.

// ---- E-mail accounts ----------------------------------------------------------------------------

// The dialog's working copy of the three mail accounts: edited while the dialog is open, handed
// to the settings only by a completed save. At most one account is the default.
class TEmailAccountsCopy {
public:
    // Takes the three accounts; the first one flagged stays the default, the others' flags clear.
    void load(const std::array<TEmailAccount, 3>& accounts);
    const std::array<TEmailAccount, 3>& accounts() const { return m_accounts; }
    TEmailAccount& account(int number) { return m_accounts.at(static_cast<std::size_t>(number - 1)); }
    // 1..3, or 0 when no account is the default.
    int defaultAccount() const;
    // Makes `number` the only default.
    void setDefault(int number);
    // "Account 1 - name", with " (Default)" behind the default account's.
    QString itemText(int number) const;

private:
    std::array<TEmailAccount, 3> m_accounts;
};

// The port text of an account: a whole number (a minus sign allowed); false for anything else,
// empty text included.
bool ParseSMTPPort(const QString& text, int& port);

// ---- Nominal values and tolerances -------------------------------------------------------------

// A tolerance as a percentage of its nominal value, rounded to half percents (halves to even on the
// doubled value), in the general format with at most four significant digits and the user's
// decimal separator: 4.5, -4.5, 9, -12.5, 0 (never "-0").
QString TolerancePercentText(int nominal, int tolerance);

// A change of a nominal value: an upper tolerance below it becomes nominal + 1 (held within the
// tolerance's maximum), a lower tolerance above it becomes nominal - 1; one on the right side is
// left alone.
void ApplyNominalChange(int nominal, int toleranceMaximum, int& upper, int& lower);

// ---- Graph pages --------------------------------------------------------------------------------

// The power factor field shows the stored hundredths as a number; the save stores the shown value
// times 100, rounded (halves to even), never below 0.
double PowerFactorShown(int stored);
int PowerFactorStored(double shown);

// One entry of a colour list: a named standard colour, a system colour, one of the two extra
// named colours, or "Custom" for a value that no name stands for.
struct TColourEntry {
    QString name;
    TColor value;
};
// The named entries of every colour list, in the order shown: the standard colours, then "Orange"
// and "Brown", then the system colours ("Custom..." follows them in the list).
const QList<TColourEntry>& NamedColours();
// The index of `value` among NamedColours(), or -1.
int NamedColourIndex(TColor value);
