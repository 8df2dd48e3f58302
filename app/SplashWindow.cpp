/*
 * Builds a frameless picture-and-version window that takes itself down when a prompt appears.
 * Showing it puts an event filter on the whole application; when the filter sees a prompt being
 * shown it hides the splash, and hiding removes the filter and sets the flag that refuses later
 * shows.
 */
#include "app/SplashWindow.h"

#include "app/AboutBox.h"
#include "common/ProductInfo.h"
#include "common/Translation.h"

#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QVBoxLayout>

TfrmSplash* frmSplash = nullptr;

TfrmSplash::TfrmSplash(QWidget* parent)
    : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint)
{
    setObjectName(QStringLiteral("frmSplash"));
    FormCreate();
}

void TfrmSplash::FormCreate()
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* picture = new QLabel(this);
    picture->setPixmap(ProgramPicture(420, 240));
    layout->addWidget(picture);
    lblVersion = new QLabel(this);
    lblVersion->setObjectName(QStringLiteral("lblVersion"));
    lblVersion->setAlignment(Qt::AlignCenter);
    lblVersion->setText(Translate("Version ") + QLatin1String(ProductInfo::Version) + QLatin1Char(' ')
                        + QLatin1String(ProductInfo::Build));
    layout->addWidget(lblVersion);
    adjustSize();
}

void TfrmSplash::setVisible(bool visible)
{
    // Returning on an unchanged state keeps a hide before the first show from setting m_finished,
    // which would stop the splash from ever appearing.
    if (visible == isVisible() || (visible && m_finished))
        return;
    QWidget::setVisible(visible);
    if (visible) {
        qApp->installEventFilter(this);
    } else {
        qApp->removeEventFilter(this);
        m_finished = true;
    }
}

bool TfrmSplash::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Show && watched != this && watched->isWidgetType()) {
        const auto* window = static_cast<QWidget*>(watched);
        // Ordinary non-modal windows, such as a main window, fail this test and leave the splash
        // up.
        const bool prompt = window->isWindow()
                            && (window->windowType() == Qt::Dialog || window->windowType() == Qt::Sheet
                                || window->windowModality() != Qt::NonModal);
        if (prompt)
            hide();
    }
    return QWidget::eventFilter(watched, event);
}
