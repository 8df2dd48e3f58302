/*
 * Shows a message in a modal dialog and turns the pressed button into a numeric result.
 * TaskMessageService::show chooses the owner, runs the dialog and reads the result code once
 * exec() returns. The ButtonKinds table links each request flag to a Qt button and a result;
 * creating the buttons, finding one and decoding a click all go through it. MessageText measures
 * its text on copies of its document, so a layout can ask for the height at any width without
 * disturbing what is shown.
 */
#include "common/ui/TaskMessageDialog.h"

#include "common/AppContext.h"
#include "common/Messages.h"
#include "common/ui/ScreenFit.h"
#include "common/ui/StandardButtons.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QMimeData>
#include <QPushButton>
#include <QStyle>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>
#include <memory>

namespace {

struct ButtonKind {
    int flag;
    QDialogButtonBox::StandardButton standard;
    int result;
};

// The result of Retry and Close is what the system dialog gives for them.
constexpr ButtonKind ButtonKinds[] = {
    {MsgButtons::OK, QDialogButtonBox::Ok, MsgResult::OK},
    {MsgButtons::Yes, QDialogButtonBox::Yes, MsgResult::Yes},
    {MsgButtons::No, QDialogButtonBox::No, MsgResult::No},
    {MsgButtons::Cancel, QDialogButtonBox::Cancel, MsgResult::Cancel},
    {MsgButtons::Retry, QDialogButtonBox::Retry, 4},
    {MsgButtons::Close, QDialogButtonBox::Close, 8},
};

// For an icon value without a case `has` becomes false, and the returned pixmap is only a filler
// that must not be drawn.
QStyle::StandardPixmap iconPixmap(int icon, bool& has)
{
    has = true;
    switch (icon) {
    case MsgIcon::Warning: return QStyle::SP_MessageBoxWarning;
    case MsgIcon::Question: return QStyle::SP_MessageBoxQuestion;
    case MsgIcon::Error: return QStyle::SP_MessageBoxCritical;
    case MsgIcon::Information: return QStyle::SP_MessageBoxInformation;
    case MsgIcon::Shield: return QStyle::SP_VistaShield;
    default: has = false; return QStyle::SP_CustomBase;
    }
}

// What a copy of shown message text holds: the text without the characters KeepPathsWhole added.
QString withoutPathBreaks(QString text)
{
    return text.remove(QChar(0x200B)).remove(QChar(0x2060));
}

} // namespace

MessageText::MessageText(const QString& text, QWidget* parent) : QTextBrowser(parent), m_text(text)
{
    setFrameShape(QFrame::NoFrame);
    setReadOnly(true);
    setOpenLinks(false);
    setUndoRedoEnabled(false);
    setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    // Focus only when clicked into, so that Enter still presses the default button.
    setFocusPolicy(Qt::ClickFocus);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setLineWrapMode(QTextEdit::WidgetWidth);
    // Shown as a label is: on the dialog's own background.
    QPalette colours = palette();
    colours.setColor(QPalette::Base, colours.color(QPalette::Window));
    setPalette(colours);
    document()->setDocumentMargin(0);
    // Messages often carry text from outside (file names, logger replies): never rich text.
    setPlainText(KeepPathsWhole(text));
    // Preferred lets a layout squeeze the text below its size hint, down to minimumSizeHint(); the
    // vertical scroll bar then reaches the rest.
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
}

int MessageText::frameExtra() const
{
    return 2 * frameWidth();
}

int MessageText::heightForWidth(int width) const
{
    // Measured on a clone, since setting the width on the live document would wrap the shown text
    // anew at each question from a layout.
    std::unique_ptr<QTextDocument> doc(document()->clone());
    // QTextDocument takes a width of -1 as "do not wrap", so a width smaller than the frame is
    // raised to 1.
    doc->setTextWidth(std::max(1, width - frameExtra()));
    return static_cast<int>(std::ceil(doc->size().height())) + frameExtra();
}

QSize MessageText::sizeHint() const
{
    // As a wrapping label chooses its width: up to 80 average letters, narrower for a short text
    // so that it is not spread over one long line.
    std::unique_ptr<QTextDocument> doc(document()->clone());
    const int lineSpacing = fontMetrics().lineSpacing();
    // With letters 7 pixels wide on average, full is 560. A one-line text 400 wide exceeds 280 and
    // is laid out again at that width; one 100 wide exceeds neither 280 nor 140 and keeps its
    // first layout.
    const int full = fontMetrics().averageCharWidth() * 80;
    int height = 0;
    int ideal = 0;
    const auto layOut = [&](int width) {
        doc->setTextWidth(width);
        height = static_cast<int>(std::ceil(doc->size().height()));
        ideal = static_cast<int>(std::ceil(doc->idealWidth()));
    };
    layOut(full);
    if (height < 4 * lineSpacing && ideal > full / 2)
        layOut(full / 2);
    if (height < 2 * lineSpacing && ideal > full / 4)
        layOut(full / 4);
    // The minimum width may exceed the last width tried (the dialog sets 320), so the height is
    // worked out anew for the final width.
    const int width = std::max(minimumWidth(), ideal + frameExtra());
    return {width, heightForWidth(width)};
}

QSize MessageText::minimumSizeHint() const
{
    return {std::max(minimumWidth(), 32), fontMetrics().lineSpacing() + frameExtra()};
}

QMimeData* MessageText::createMimeDataFromSelection() const
{
    // Only plain text goes in, so a paste elsewhere brings no fonts or colours along.
    auto* data = new QMimeData;
    data->setText(withoutPathBreaks(textCursor().selection().toPlainText()));
    return data;
}

TaskMessageDialog::TaskMessageDialog(const QString& text, int icon, int buttons, QWidget* owner)
    : QDialog(owner)
{
    const QString title = MessageTitle();
    setWindowTitle(title);

    m_instruction = new QLabel(title);
    m_instruction->setTextFormat(Qt::PlainText);
    QFont bold = m_instruction->font();
    bold.setBold(true);
    bold.setPointSizeF(bold.pointSizeF() * 1.2);
    m_instruction->setFont(bold);

    m_content = new MessageText(text);
    m_content->setMinimumWidth(320);

    auto* body = new QHBoxLayout;
    bool hasIcon = false;
    const QStyle::StandardPixmap pixmap = iconPixmap(icon, hasIcon);
    if (hasIcon) {
        auto* iconLabel = new QLabel;
        iconLabel->setObjectName(QStringLiteral("icon"));
        iconLabel->setPixmap(style()->standardIcon(pixmap, nullptr, this).pixmap(32, 32));
        body->addWidget(iconLabel, 0, Qt::AlignTop);
    }
    auto* texts = new QVBoxLayout;
    texts->addWidget(m_instruction);
    texts->addWidget(m_content);
    // The stretch gives spare width to the texts and leaves the icon at its own size.
    body->addLayout(texts, 1);

    m_buttons = new QDialogButtonBox;
    addButtons(buttons);
    // clicked comes for each button whatever its role; accepted and rejected could not tell Yes
    // from OK, or No from Cancel.
    connect(m_buttons, &QDialogButtonBox::clicked, this, &TaskMessageDialog::buttonClicked);

    m_footer = new QLabel(footerHtml());
    m_footer->setTextFormat(Qt::RichText);
    // QLabel emits linkActivated only while it does not open links itself.
    m_footer->setOpenExternalLinks(false);
    m_footer->setTextInteractionFlags(Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
    connect(m_footer, &QLabel::linkActivated, this, [](const QString& link) {
        TaskDialogHyperlinkClick(link);
    });

    // The widgets made above have no parent yet; adding them to the dialog's layout makes the
    // dialog their owner.
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(body);
    layout->addWidget(m_buttons);
    auto* rule = new QFrame;
    rule->setFrameShape(QFrame::HLine);
    rule->setFrameShadow(QFrame::Sunken);
    layout->addWidget(rule);
    layout->addWidget(m_footer);
}

// A link without a caption is shown as its own caption, and a caption without a link becomes plain
// escaped text. Escaping matters because the footer label reads its text as rich text.
QString TaskMessageDialog::footerHtml()
{
    const MessageFooter footer = CurrentMessageFooter();
    const QString caption = footer.caption.isEmpty() ? footer.link : footer.caption;
    if (footer.link.isEmpty())
        return caption.toHtmlEscaped();
    // Both values go in with one arg() call, so a sequence such as %1F inside the link is not
    // taken for a placeholder.
    return QStringLiteral("<a href=\"%1\">%2</a>")
        .arg(footer.link.toHtmlEscaped(), caption.toHtmlEscaped());
}

void TaskMessageDialog::addButtons(int buttons)
{
    // A request with none of the known flags gets OK, so the dialog is not left without a button.
    if ((buttons & (MsgButtons::OK | MsgButtons::Yes | MsgButtons::No | MsgButtons::Cancel |
                    MsgButtons::Retry | MsgButtons::Close)) == 0)
        buttons = MsgButtons::OK;
    for (const ButtonKind& kind : ButtonKinds)
        if (buttons & kind.flag)
            m_buttons->addButton(kind.standard);
    TranslateStandardButtons(*m_buttons);
}

// Takes a single request flag, not a combination or a result code. Gives null for an unknown flag
// and for a button the dialog was not asked to show.
QAbstractButton* TaskMessageDialog::button(int msgButton) const
{
    for (const ButtonKind& kind : ButtonKinds)
        if (kind.flag == msgButton)
            return m_buttons->button(kind.standard);
    return nullptr;
}

// Escape ends the dialog without coming through here, so the result code stays Cancel even where
// no Cancel button was offered.
void TaskMessageDialog::buttonClicked(QAbstractButton* clicked)
{
    const auto standard = m_buttons->standardButton(clicked);
    for (const ButtonKind& kind : ButtonKinds)
        if (kind.standard == standard)
            m_resultCode = kind.result;
    done(m_resultCode);
}

int TaskMessageService::show(const QString& text, int icon, int buttons, QWidget* owner)
{
    // This comes before shownOwner(), so a given owner that is hidden leads to no owner at all,
    // not to the main window.
    if (!owner)
        owner = AppContext::current().mainWindow;
    TaskMessageDialog dialog(text, icon, buttons, ScreenFit::shownOwner(owner));
    dialog.exec();
    // Not taken from exec(), which returns 0 after Escape, where resultCode() still says Cancel.
    return dialog.resultCode();
}
