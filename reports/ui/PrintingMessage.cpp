/*
 * Builds a frameless window of fixed size with a single text line, which other code changes
 * through lblPrinting. The size is set last, when the layout already holds the label: a size hint
 * of 300 x 90 would give 340 x 90.
 */
#include "reports/ui/PrintingMessage.h"

#include "common/Translation.h"

#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QVBoxLayout>

TfmPrintingMessage* fmPrintingMessage = nullptr;

TfmPrintingMessage::TfmPrintingMessage(QWidget* parent) : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint)
{
    setWindowTitle(Translate("Printing"));
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::white);
    setPalette(pal);
    auto* outer = new QVBoxLayout(this);
    // Without margins the raised panel reaches the window's edge and stands in for the missing
    // frame.
    outer->setContentsMargins(0, 0, 0, 0);
    auto* panel = new QFrame(this);
    panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
    panel->setLineWidth(4);
    outer->addWidget(panel);
    auto* inner = new QVBoxLayout(panel);
    auto* group = new QGroupBox(Translate(" Currently Printing "), panel);
    inner->addWidget(group);
    auto* groupLayout = new QVBoxLayout(group);
    lblPrinting = new QLabel(Translate("Preparing ..."), group);
    lblPrinting->setObjectName(QStringLiteral("lblPrinting"));
    // Plain text shows a report name with "<" or "&" as it is written, not as markup.
    lblPrinting->setTextFormat(Qt::PlainText);
    groupLayout->addWidget(lblPrinting);
    // 340 x 72, or as large as the frame, the group's caption and the line need in the fonts in use.
    setFixedSize(QSize(340, 72).expandedTo(sizeHint()));
}
