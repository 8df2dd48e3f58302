#include "common/ui/ProgressWindow.h"

#include "common/Translation.h"
#include "common/ui/TranslateWidgets.h"

#include <QGroupBox>
#include <QLabel>
#include <QProgressBar>
#include <QScreen>
#include <QVBoxLayout>

TStatusForm* StatusForm = nullptr;

TStatusForm::TStatusForm(QWidget* parent)
    : QWidget(parent, Qt::Dialog | Qt::FramelessWindowHint)
{
    setObjectName(QStringLiteral("StatusForm"));
    setWindowTitle(UI_TEXT("Status"));

    GroupBox = new QGroupBox(UI_TEXT("Present Operation"), this);
    LabelInfo = new QLabel(GroupBox);
    LabelInfo->setObjectName(QStringLiteral("LabelInfo"));
    LabelInfo->setTextFormat(Qt::PlainText);
    QFont bold = LabelInfo->font();
    bold.setBold(true);
    LabelInfo->setFont(bold);
    GaugeProgress = new QProgressBar(GroupBox);
    GaugeProgress->setObjectName(QStringLiteral("GaugeProgress"));
    GaugeProgress->setRange(StageGauge::Min, StageGauge::Max);
    GaugeProgress->setValue(0);
    GaugeProgress->setFormat(QStringLiteral("%p%"));

    auto* inner = new QVBoxLayout(GroupBox);
    inner->addWidget(LabelInfo);
    inner->addWidget(GaugeProgress);
    auto* outer = new QVBoxLayout(this);
    outer->addWidget(GroupBox);
    setFixedWidth(420);
    TranslateComponentTree(this);
}

void TStatusForm::showGauge()
{
    GaugeProgress->setValue(m_gauge.position());
    GaugeProgress->repaint();
}

void TStatusForm::ShowStatus(const QString& text)
{
    GaugeProgress->repaint();
    LabelInfo->setText(text);
    LabelInfo->repaint();
    if (!isVisible()) {
        show();
        repaint();
    }
}

void TStatusForm::StepProgress(int from, int to)
{
    for (int position : StageGauge::stepPositions(from, to)) {
        m_gauge.setPosition(position);
        showGauge();
    }
}

void TStatusForm::SetStage(int stageCount, int stage)
{
    m_gauge.setStage(stageCount, stage);
    if (stage == 1)
        showGauge();
}

void TStatusForm::SetStageTotal(int total)
{
    m_gauge.setStageTotal(total);
}

void TStatusForm::UpdateStageProgress(int done)
{
    if (m_gauge.updateStageProgress(done))
        showGauge();
}

void TStatusForm::CloseStatus()
{
    if (isVisible())
        for (int position : m_gauge.fillPositions()) {
            m_gauge.setPosition(position);
            showGauge();
        }
    close();
}

void TStatusForm::addBlockedWindow(QWidget* window, bool enableOnClose)
{
    if (window)
        m_blocked.push_back({window, enableOnClose});
}

void TStatusForm::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (QScreen* s = screen())
        move(s->availableGeometry().center() - rect().center());
    for (const Blocked& b : m_blocked)
        if (b.window)
            b.window->setEnabled(false);
}

void TStatusForm::hideEvent(QHideEvent* event)
{
    QWidget::hideEvent(event);
    for (const Blocked& b : m_blocked)
        if (b.window && b.enableOnClose)
            b.window->setEnabled(true);
}
