/*
 * Explains a failed connection and reports the user's choice through the dialog's result code. The
 * constructor builds the whole window at once: a known cause gets a single row, otherwise the
 * general causes are listed, and the advice about the wizard and the buttons follow in both cases.
 * The detection wizard is not started from here, so the caller has to compare the result with
 * RunWizardResult and open it.
 */
#include "operations/ui/ConnectionErrorDialog.h"

#include "common/Messages.h"
#include "common/Translation.h"
#include "common/ui/GrowToText.h"
#include "common/ui/TranslateWidgets.h"
#include "operations/ui/CauseRows.h"

#include <QDialogButtonBox>
#include <QFont>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Each cause beside its small picture.
const char* const kCauses[] = {
    TEXT_NOOP("You have not connected a Logger to the COM Port on your PC.  Please ensure the Logger is connected to your PC "
              "and all connections are firmly seated."),
    TEXT_NOOP("Your Logger has run out of battery power.  Please replace the batteries in your Logger."),
    TEXT_NOOP("You have Mobile Phone or PDA synchronisation software such as TrueSync, ActiveSync or HotSync.  This must be "
              "shut down before attempting to use the COM Port."),
    TEXT_NOOP("Another program which uses the COM Port has not correctly closed it, stopping other programs from using it.  "
              "Please restart your PC and try again."),
    TEXT_NOOP("Your COM Port is not correctly installed.  Please contact your IT Manager for advice."),
    TEXT_NOOP("If using a USB->RS-232 converter, it is not compatible with the Logger.  Many USB->RS-232 Adaptors are faulty "
              "and do not correctly implement the RS-232 standard and as such will not work with the Logger.  Please contact "
              "Support for advice."),
    TEXT_NOOP("You are using a Laptop with an RS-232 port that does not meet the RS-232 standard correctly.   A common "
              "problem can be laptops which output a port voltage of 3.3V, which is non-standard and too low for the Logger to "
              "function.  Please contact Support for advice."),
    TEXT_NOOP("You are using a Laptop with an USB port that does not meet the USB standard correctly.   A common problem "
              "can be laptops which output an USB port voltage of 3.3V, which is non-standard and too low for an USB Logger or "
              "the USB->RS-232 converter to function properly with the Logger.\n\nPlease obtain and use an externally Powered "
              "USB Hub, which may resolve your problem."),
};

} // namespace

TfrmCommsError::TfrmCommsError(QWidget* parent, const QString& knownCause) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmCommsError"));
    setWindowTitle(UI_TEXT("Cannot connect to Logger"));
    auto* layout = new QVBoxLayout(this);

    auto* header = new QLabel(UI_TEXT("Cannot connect to Logger"), this);
    QFont bold = header->font();
    bold.setBold(true);
    header->setFont(bold);
    layout->addWidget(header);
    layout->addWidget(WrappedLabel(UI_TEXT("PROGRAM_NAME is unable to connect to your Logger on the COM Port specified"),
                              this));
    // An empty knownCause means nothing certain is known, and all eight general causes are listed.
    // Any other text replaces them with one row and is passed on as it comes, without the
    // Translate() call that the entries of kCauses get.
    if (!knownCause.isEmpty()) {
        // The cause is known: the hardware causes below would only mislead.
        auto* because = WrappedLabel(UI_TEXT("PROGRAM_NAME is unable to connect to your Logger on the COM Port "
                                             "specified.  This is because:"),
                                     this);
        // This name and rowKnownCause exist only in this branch, so looking them up tells which of
        // the two variants the dialog shows.
        because->setObjectName(QStringLiteral("lblKnownCauseIntro"));
        layout->addWidget(because);
        QWidget* cause = CauseRow(knownCause, this);
        cause->setObjectName(QStringLiteral("rowKnownCause"));
        layout->addWidget(cause);
    } else {
        layout->addWidget(WrappedLabel(UI_TEXT("PROGRAM_NAME is unable to connect to your Logger on the COM Port "
                                                 "specified.  This may be because:"),
                                  this));
        // The table holds source texts; each is translated as its row is built, so the rows follow
        // the language in force when the dialog is constructed.
        for (const char* cause : kCauses)
            layout->addWidget(CauseRow(Translate(cause), this));
    }
    layout->addWidget(WrappedLabel(UI_TEXT("If you are using a USB Logger or a USB->RS-232 Converter, please run the "
                                             "Automatic COM Port Detection Wizard below to ensure that the COM Port "
                                             "assigned has not changed."),
                              this));

    auto* buttons = new QDialogButtonBox(this);
    // A button with ActionRole triggers neither accepted() nor rejected() of the box, so each
    // button's clicked signal is connected on its own below.
    btnRunWizard = buttons->addButton(UI_TEXT("Run the Automatic COM Port Detection Wizard"),
                                      QDialogButtonBox::ActionRole);
    btnContinue = buttons->addButton(UI_TEXT("Continue"), QDialogButtonBox::AcceptRole);
    btnHelp = buttons->addButton(UI_TEXT("&Help"), QDialogButtonBox::HelpRole);
    btnContinue->setDefault(true);
    layout->addWidget(buttons);
    // The value 4 keeps this outcome apart from QDialog's own Rejected (0) and Accepted (1).
    // Escape still gives Rejected, so a caller can meet three different results.
    connect(btnRunWizard, &QPushButton::clicked, this, [this] { done(RunWizardResult); });
    connect(btnContinue, &QPushButton::clicked, this, &QDialog::accept);
    connect(btnHelp, &QPushButton::clicked, this, [this] { ShowHelp(this); });

    TranslateComponentTree(this);
}

void TfrmCommsError::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    GrowToText(this);  // the causes run longer in other languages
}
