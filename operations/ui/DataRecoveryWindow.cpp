/*
 * Shows the progress of a data recovery and passes the user's clicks to DataRecoveryFlow, which
 * does the exchange over the port. The flow holds this window as its view and reports back through
 * setPhase, setUnitText, setProgress and setButtons. Both buttons and the window frame end in
 * done(), which cancels the flow before it closes the port, so the exchange is told to stop while
 * the port is still there.
 */
#include "operations/ui/DataRecoveryWindow.h"
#include "common/Translation.h"

#include "common/Utility.h"
#include "common/ui/TranslateWidgets.h"
#include "operations/ReadLoggerFlow.h"
#include "platform/serial/ComPort.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

const QColor kCurrent(255, 128, 0);
const QColor kOther(Qt::gray);
const QColor kDone(0, 160, 0);

void colour(QLabel* label, const QColor& c)
{
    // The style sheet replaces whatever the label had before, so colours never pile up. The name
    // is in hex form: kCurrent, for example, gives "color: #ff8000;".
    label->setStyleSheet(QStringLiteral("color: %1;").arg(c.name()));
}

QLabel* text(const QString& t, QWidget* parent)
{
    auto* label = new QLabel(t, parent);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    return label;
}

} // namespace

// The flow receives this window as its view before any label or button has been created, so its
// constructor must not call the view methods: they would use null pointers.
TfrmMemoryRecovery::TfrmMemoryRecovery(TComPort& port, QWidget* parent)
    : QDialog(parent), m_port(port), m_flow(std::make_unique<PortTools::DataRecoveryFlow>(port, *this))
{
    setObjectName(QStringLiteral("frmMemoryRecovery"));
    setWindowTitle(UI_TEXT("Data Recovery"));
    resize(520, 460);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(text(UI_TEXT("Data Recovery should be used when you have a Logger which contains data, but "
                                          "PROGRAM_NAME will not let you download that information.\n\nPlease note "
                                          "that Data Recovery will retrieve ALL data from the Logger, so you may "
                                          "receive data from previous logging sessions.\n\nOnce Data Recovery is "
                                          "complete please select Read Data as normal to read from the Logger."),
                           this));
    auto* grid = new QGridLayout();
    layout->addLayout(grid);
    grid->addWidget(text(UI_TEXT("Step 1."), this), 0, 0);
    grid->addWidget(text(UI_TEXT("Remove and replace the battery in the Logger"), this), 0, 1);
    grid->addWidget(text(UI_TEXT("Step 2."), this), 1, 0);
    btnStart = new QPushButton(UI_TEXT("Click this button"), this);
    btnStart->setObjectName(QStringLiteral("btnStart"));
    grid->addWidget(btnStart, 1, 1, Qt::AlignLeft);
    lblStep3 = text(UI_TEXT("Step 3."), this);
    lblUnit = text(UI_TEXT("Unit = "), this);
    lblUnit->setObjectName(QStringLiteral("lblUnit"));
    grid->addWidget(lblStep3, 2, 0);
    grid->addWidget(lblUnit, 2, 1);
    lblStep4 = text(UI_TEXT("Step 4."), this);
    lblWriting = text(UI_TEXT("Writing settings to unit"), this);
    grid->addWidget(lblStep4, 3, 0);
    grid->addWidget(lblWriting, 3, 1);
    lblStep5 = text(UI_TEXT("Step 5."), this);
    lblVerifying = text(UI_TEXT("Verifying changes"), this);
    grid->addWidget(lblStep5, 4, 0);
    grid->addWidget(lblVerifying, 4, 1);
    pbRecovered = new QProgressBar(this);
    pbRecovered->setRange(0, 100);
    layout->addWidget(pbRecovered);
    lblRecovered = text(QString(), this);
    lblRecovered->setObjectName(QStringLiteral("lblRecovered"));
    layout->addWidget(lblRecovered);
    auto* exitRow = new QGridLayout();
    layout->addLayout(exitRow);
    lblStep6 = text(UI_TEXT("Step 6."), this);
    exitRow->addWidget(lblStep6, 0, 0);
    btnExit = new QPushButton(UI_TEXT("Click here to Exit"), this);
    btnExit->setObjectName(QStringLiteral("btnExit"));
    exitRow->addWidget(btnExit, 0, 1, Qt::AlignLeft);
    layout->addStretch(1);
    connect(btnStart, &QPushButton::clicked, this, &TfrmMemoryRecovery::btnStartClick);
    connect(btnExit, &QPushButton::clicked, this, &QDialog::accept);
    TranslateComponentTree(this);
}

// The flow is destroyed as a member, before the QDialog base deletes the child labels, so the
// widgets it reports to outlive it.
TfrmMemoryRecovery::~TfrmMemoryRecovery() = default;

void TfrmMemoryRecovery::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Each showing starts with all steps grey and no recovered text, so nothing of an earlier run
    // is taken for the state of this one.
    setPhase(Phase::Idle);
    lblRecovered->clear();
    ReadLogger::SetPortControlLines(m_port, true);
}

void TfrmMemoryRecovery::btnStartClick()
{
    // A second call during an exchange is dropped here, whatever state the button is in, so two
    // runs never share the port.
    if (!m_flow->Running())
        m_flow->Run();
}

void TfrmMemoryRecovery::setPhase(Phase phase)
{
    // The labels whose colour follows the phase. Most phases first turn all seven grey and then
    // mark their own: Writing leaves only lblStep4 and lblWriting orange.
    QLabel* const all[] = {lblStep3, lblUnit, lblStep4, lblWriting, lblStep5, lblVerifying, lblStep6};
    switch (phase) {
    case Phase::Idle:
        for (QLabel* l : all)
            colour(l, kOther);
        break;
    case Phase::ReadingIdentity:
        colour(lblStep3, kCurrent);
        colour(lblUnit, kCurrent);
        colour(lblStep4, kOther);
        colour(lblStep5, kOther);
        colour(lblStep6, kOther);
        break;
    case Phase::Writing:
        for (QLabel* l : all)
            colour(l, kOther);
        colour(lblStep4, kCurrent);
        colour(lblWriting, kCurrent);
        break;
    case Phase::Verifying:
        for (QLabel* l : all)
            colour(l, kOther);
        colour(lblStep5, kCurrent);
        colour(lblVerifying, kCurrent);
        break;
    case Phase::Finished:
        for (QLabel* l : all)
            colour(l, kOther);
        // The finished texts turn green while their step numbers stay grey, and the orange moves
        // on to step 6, the exit.
        colour(lblUnit, kDone);
        colour(lblWriting, kDone);
        colour(lblVerifying, kDone);
        colour(lblStep6, kCurrent);
        break;
    }
}

void TfrmMemoryRecovery::setUnitText(const QString& text)
{
    lblUnit->setText(text);
}

void TfrmMemoryRecovery::setProgress(int percent, const QString& recoveredText)
{
    // QProgressBar ignores a value outside its range of 0 to 100, so the bar would stay where it
    // was while the text below still changed.
    pbRecovered->setValue(percent);
    lblRecovered->setText(recoveredText);
}

void TfrmMemoryRecovery::setButtons(bool start, bool exit)
{
    btnStart->setEnabled(start);
    btnExit->setEnabled(exit);
}

void TfrmMemoryRecovery::closeEvent(QCloseEvent* event)
{
    // The base handler goes through reject() to done(), which cancels again, so Cancel() has to
    // tolerate a second call.
    m_flow->Cancel();
    QDialog::closeEvent(event);
}

void TfrmMemoryRecovery::done(int result)
{
    // Leaving at any moment stops the exchange and leaves the port closed on the first unit.
    m_flow->Cancel();
    ReadLogger::SetPortControlLines(m_port, true);
    m_port.close();
    Delay(200);
    QDialog::done(result);
}
