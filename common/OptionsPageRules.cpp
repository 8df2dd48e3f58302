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
    for (TEmailAccount& a : m_accounts) {
        if (found)
            a.AccountAsDefault = false;
        else if (a.AccountAsDefault)
            found = true;
    }
}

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
    const int value = trimmed.toInt(&ok);
    if (ok)
        port = value;
    return ok;
}

QString TolerancePercentText(int nominal, int tolerance)
{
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
    if (!(shown > 0))
        return 0;
    return RoundHalfEven(shown * 100.0);
}

const QList<TColourEntry>& NamedColours()
{
    static const QList<TColourEntry> colours = [] {
        QList<TColourEntry> list = {
            {QStringLiteral("Black"), 0x000000},    {QStringLiteral("Maroon"), 0x000080},
            {QStringLiteral("Green"), 0x008000},    {QStringLiteral("Olive"), 0x008080},
            {QStringLiteral("Navy"), 0x800000},     {QStringLiteral("Purple"), 0x800080},
            {QStringLiteral("Teal"), 0x808000},     {QStringLiteral("Gray"), 0x808080},
            {QStringLiteral("Silver"), 0xC0C0C0},   {QStringLiteral("Red"), 0x0000FF},
            {QStringLiteral("Lime"), 0x00FF00},     {QStringLiteral("Yellow"), 0x00FFFF},
            {QStringLiteral("Blue"), 0xFF0000},     {QStringLiteral("Fuchsia"), 0xFF00FF},
            {QStringLiteral("Aqua"), 0xFFFF00},     {QStringLiteral("White"), 0xFFFFFF},
            {QStringLiteral("Money Green"), 0xC0DCC0}, {QStringLiteral("Sky Blue"), 0xF0CAA6},
            {QStringLiteral("Cream"), 0xF0FBFF},    {QStringLiteral("Medium Gray"), 0xA4A0A0},
            {QStringLiteral("Orange"), 33023},      {QStringLiteral("Brown"), 16512},
        };
        static const char* const system[] = {
            "Scroll Bar",         "Background",          "Active Caption",       "Inactive Caption",
            "Menu",               "Window",              "Window Frame",         "Menu Text",
            "Window Text",        "Caption Text",        "Active Border",        "Inactive Border",
            "Application Workspace", "Highlight",        "Highlight Text",       "Button Face",
            "Button Shadow",      "Gray Text",           "Button Text",          "Inactive Caption Text",
            "Button Highlight",   "3D Dark Shadow",      "3D Light",             "Info Text",
            "Info Background",    "Hot Light",           "Gradient Active Caption", "Gradient Inactive Caption",
            "Menu Highlight",     "Menu Bar",
        };
        for (int i = 0; i < static_cast<int>(std::size(system)); ++i) {
            const int index = i < 25 ? i : i + 1;  // no system colour 25
            list.append({QString::fromLatin1(system[i]), static_cast<TColor>(0x80000000u | static_cast<unsigned>(index))});
        }
        return list;
    }();
    return colours;
}

int NamedColourIndex(TColor value)
{
    const QList<TColourEntry>& colours = NamedColours();
    for (int i = 0; i < colours.size(); ++i)
        if (colours.at(i).value == value)
            return i;
    return -1;
}
