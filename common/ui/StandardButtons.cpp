/*
 * Looks up a standard button's source text in one constant table and hands it to SetSourceText,
 * which keeps it on the button and shows its translation. Both box overloads pass their buttons
 * through the same helper, so a repeated call translates from the source text again and not from
 * the text shown before.
 */
#include "common/ui/StandardButtons.h"

#include "common/Translation.h"
#include "common/ui/TranslateWidgets.h"

#include <QAbstractButton>
#include <QMessageBox>
#include <QPushButton>

namespace {

struct StandardButtonText {
    QDialogButtonBox::StandardButton button;
    const char* source;
};

// The one list of the standard buttons' texts; the translation files hold each of them.
constexpr StandardButtonText kStandardButtonTexts[] = {
    {QDialogButtonBox::Ok, TEXT_NOOP("OK")},
    {QDialogButtonBox::Cancel, TEXT_NOOP("Cancel")},
    {QDialogButtonBox::Yes, TEXT_NOOP("&Yes")},
    {QDialogButtonBox::No, TEXT_NOOP("&No")},
    {QDialogButtonBox::YesToAll, TEXT_NOOP("Yes to &All")},
    {QDialogButtonBox::NoToAll, TEXT_NOOP("N&o to All")},
    {QDialogButtonBox::Close, TEXT_NOOP("Close")},
    {QDialogButtonBox::Help, TEXT_NOOP("Help")},
    {QDialogButtonBox::Abort, TEXT_NOOP("Abort")},
    {QDialogButtonBox::Retry, TEXT_NOOP("Retry")},
    {QDialogButtonBox::Ignore, TEXT_NOOP("Ignore")},
    {QDialogButtonBox::Save, TEXT_NOOP("Save")},
    {QDialogButtonBox::Discard, TEXT_NOOP("Discard")},
};

void translateButton(QAbstractButton* button, QDialogButtonBox::StandardButton which)
{
    // A button without a row in the table, or one added with a text of its own (the box reports
    // NoButton for it), gives an empty source and keeps its text.
    const QString source = StandardButtonSource(which);
    if (button && !source.isEmpty())
        SetSourceText(button, source);
}

} // namespace

QString StandardButtonSource(QDialogButtonBox::StandardButton button)
{
    for (const StandardButtonText& text : kStandardButtonTexts)
        if (text.button == button)
            return QString::fromLatin1(text.source);
    return {};
}

void TranslateStandardButtons(QDialogButtonBox& box)
{
    for (QAbstractButton* button : box.buttons())
        translateButton(button, box.standardButton(button));
}

void TranslateStandardButtons(QMessageBox& box)
{
    // QMessageBox gives its standard buttons the same values as QDialogButtonBox, so the cast lets
    // one table serve both.
    for (QAbstractButton* button : box.buttons())
        translateButton(button, static_cast<QDialogButtonBox::StandardButton>(box.standardButton(button)));
}
