/*
 * Keeps a working copy of three mail accounts with their default flag, and turns settings into
 * what the Options pages show and back. The account methods share m_accounts: load fills it and
 * settles the default flags, setDefault moves the flag, and itemText asks defaultAccount whether
 * to mark its line. The other functions hold no state of their own, apart from the colour table,
 * which is built on the first call of NamedColours and which NamedColourIndex then searches.
 */
#include "common/OptionsPageRules.h"

#include "common/Translation.h"
#include "platform/Rounding.h"

#include <QLocale>
#include <QRegularExpression>
#include <algorithm>
#include <cmath>

void TEmailAccountsCopy::load(const std::array<TEmailAccount, 3>& accounts)
{
    m_accounts = accounts;
    bool found = false;
    // Flags of no, yes, yes come out as no, yes, no; with no flag set, none is added.
    for (TEmailAccount& a : m_accounts) {
        if (found)
            a.AccountAsDefault = false;
        else if (a.AccountAsDefault)
            found = true;
    }
}

// Accounts are numbered from 1 but stored from index 0. The first flag met wins, which matters if
// a caller set a second one through account().
int TEmailAccountsCopy::defaultAccount() const
{
    for (int i = 0; i < 3; ++i)
        if (m_accounts[static_cast<std::size_t>(i)].AccountAsDefault)
            return i + 1;
    return 0;
}

void TEmailAccountsCopy::setDefault(int number)
{
    for (int i = 0; i < 3; ++i)
        m_accounts[static_cast<std::size_t>(i)].AccountAsDefault = i + 1 == number;
}

QString TEmailAccountsCopy::itemText(int number) const
{
    // The number is filled in before the account name is appended, so a "%1" inside a name stays
    // as typed. A number outside 1..3 makes at() throw.
    QString text = Translate("Account %1").arg(number) + QStringLiteral(" - ")
                   + m_accounts.at(static_cast<std::size_t>(number - 1)).AccountName;
    if (defaultAccount() == number)
        text += QLatin1Char(' ') + Translate("(Default)");
    return text;
}

bool ParseSMTPPort(const QString& text, int& port)
{
    static const QRegularExpression whole(QStringLiteral("^[+-]?[0-9]+$"));
    const QString trimmed = text.trimmed();
    if (!whole.match(trimmed).hasMatch())
        return false;
    bool ok = false;
    // The pattern checks only the form; the range of an int is checked here. "99999999999" passes
    // the pattern but fails to convert, and port keeps its old value.
    const int value = trimmed.toInt(&ok);
    if (ok)
        port = value;
    return ok;
}

// The sign is turned so that a tolerance above the nominal value is positive. For nominal 230 and
// tolerance 240, -10 / 230 gives about -4.35 percent, doubled and negated 8.7, rounded 9, halved
// 4.5. A tolerance of 207 gives -10.
QString TolerancePercentText(int nominal, int tolerance)
{
    // A percentage of zero has no meaning, and the division below would fail to give a finite
    // number.
    if (nominal == 0)
        return QStringLiteral("0");
    // Doubled, rounded and halved: the label moves in half percents.
    const double doubled = (static_cast<double>(nominal) - tolerance) / nominal * 100.0 * -1.0 * 2.0;
    const double half = RoundHalfEven(doubled) / 2.0;
    QLocale locale;
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    QString text = locale.toString(half == 0 ? 0.0 : half, 'g', 4);
    return text;
}

// With nominal 230 and a maximum of 300, an upper of 220 becomes 231 and a lower of 235 becomes
// 229. A tolerance equal to the nominal value stays. The lower bound stops at 0, also when the
// nominal value is 0.
void ApplyNominalChange(int nominal, int toleranceMaximum, int& upper, int& lower)
{
    if (upper < nominal)
        upper = std::min(nominal + 1, toleranceMaximum);
    if (lower > nominal)
        lower = std::max(nominal - 1, 0);
}

double PowerFactorShown(int stored)
{
    return stored / 100.0;
}

int PowerFactorStored(double shown)
{
    // Written as a negated comparison so that NaN, which compares false with everything, also
    // gives 0.
    if (!(shown > 0))
        return 0;
    // Rounding is needed because hundredths are not exact in binary: 0.29 * 100 comes out just
    // below 29, and cutting it off would store 28.
    return RoundHalfEven(shown * 100.0);
}

// The static list is filled once, and callers get a reference that stays valid while the program
// runs. Positions matter, since NamedColourIndex returns them: entries 0 to 21 are the plain
// colours and the system colours start at 22.
const QList<TColourEntry>& NamedColours()
{
    static const QList<TColourEntry> colours = [] {
        // Red sits in the lowest byte, then green, then blue, so 0x0000FF is red and 0xFF0000 is
        // blue.
        QList<TColourEntry> list = {
            {UI_TEXT("Black"), 0x000000},    {UI_TEXT("Maroon"), 0x000080},
            {UI_TEXT("Green"), 0x008000},    {UI_TEXT("Olive"), 0x008080},
            {UI_TEXT("Navy"), 0x800000},     {UI_TEXT("Purple"), 0x800080},
            {UI_TEXT("Teal"), 0x808000},     {UI_TEXT("Gray"), 0x808080},
            {UI_TEXT("Silver"), 0xC0C0C0},   {UI_TEXT("Red"), 0x0000FF},
            {UI_TEXT("Lime"), 0x00FF00},     {UI_TEXT("Yellow"), 0x00FFFF},
            {UI_TEXT("Blue"), 0xFF0000},     {UI_TEXT("Fuchsia"), 0xFF00FF},
            {UI_TEXT("Aqua"), 0xFFFF00},     {UI_TEXT("White"), 0xFFFFFF},
            {UI_TEXT("Money Green"), 0xC0DCC0}, {UI_TEXT("Sky Blue"), 0xF0CAA6},
            {UI_TEXT("Cream"), 0xF0FBFF},    {UI_TEXT("Medium Gray"), 0xA4A0A0},
            {UI_TEXT("Orange"), 33023},      {UI_TEXT("Brown"), 16512},
        };
        static const char* const system[] = {
            TEXT_NOOP("Scroll Bar"),         TEXT_NOOP("Background"),          TEXT_NOOP("Active Caption"),       TEXT_NOOP("Inactive Caption"),
            TEXT_NOOP("Menu"),               TEXT_NOOP("Window"),              TEXT_NOOP("Window Frame"),         TEXT_NOOP("Menu Text"),
            TEXT_NOOP("Window Text"),        TEXT_NOOP("Caption Text"),        TEXT_NOOP("Active Border"),        TEXT_NOOP("Inactive Border"),
            TEXT_NOOP("Application Workspace"), TEXT_NOOP("Highlight"),        TEXT_NOOP("Highlight Text"),       TEXT_NOOP("Button Face"),
            TEXT_NOOP("Button Shadow"),      TEXT_NOOP("Gray Text"),           TEXT_NOOP("Button Text"),          TEXT_NOOP("Inactive Caption Text"),
            TEXT_NOOP("Button Highlight"),   TEXT_NOOP("3D Dark Shadow"),      TEXT_NOOP("3D Light"),             TEXT_NOOP("Info Text"),
            TEXT_NOOP("Info Background"),    TEXT_NOOP("Hot Light"),           TEXT_NOOP("Gradient Active Caption"), TEXT_NOOP("Gradient Inactive Caption"),
            TEXT_NOOP("Menu Highlight"),     TEXT_NOOP("Menu Bar"),
        };
        for (int i = 0; i < static_cast<int>(std::size(system)); ++i) {
            // The array has no gap but the system numbers do: entry 24 keeps 24, entry 25 ("Hot
            // Light") becomes 26 and the last, 29, becomes 30. Adding or moving a name shifts the
            // numbers of those behind it.
            const int index = i < 25 ? i : i + 1;  // no system colour 25
            // The top bit marks a system colour and keeps it apart from the plain values above, so
            // "Scroll Bar" is 0x80000000 and not black.
            list.append({QString::fromLatin1(system[i]), static_cast<TColor>(0x80000000u | static_cast<unsigned>(index))});
        }
        return list;
    }();
    return colours;
}

// Compares the stored values exactly, so a system colour is found by its number, not by the shade
// it currently has on screen.
int NamedColourIndex(TColor value)
{
    const QList<TColourEntry>& colours = NamedColours();
    for (int i = 0; i < colours.size(); ++i)
        if (colours.at(i).value == value)
            return i;
    return -1;
}
