#include "operations/ui/TerminalWindow.h"
#include "common/PortPermission.h"
#include "common/Translation.h"

#include "common/Utility.h"
#include "common/ui/TranslateWidgets.h"

#include <QFontDatabase>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QShowEvent>
#include <QVBoxLayout>

TfrmRS232Debug::TfrmRS232Debug(TComPort& port, QWidget* parent) : QDialog(parent), m_port(port)
{
    setObjectName(QStringLiteral("frmRS232Debug"));
    setWindowTitle(UI_TEXT("RS-232 Terminal"));
    resize(640, 420);
    auto* layout = new QVBoxLayout(this);
    Terminal = new QPlainTextEdit(this);
    Terminal->setObjectName(QStringLiteral("Terminal"));
    Terminal->setReadOnly(true);
    Terminal->setUndoRedoEnabled(false);
    Terminal->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    Terminal->setStyleSheet(QStringLiteral("QPlainTextEdit { background: black; color: silver; }"));
    // The terminal keeps no history beyond one screen's worth of lines.
    Terminal->setMaximumBlockCount(200);
    Terminal->installEventFilter(this);
    layout->addWidget(Terminal, 1);
    auto* row = new QHBoxLayout();
    row->addStretch(1);
    btnOK = new QPushButton(UI_TEXT("OK"), this);
    btnOK->setAutoDefault(false);
    row->addWidget(btnOK);
    layout->addLayout(row);
    connect(btnOK, &QPushButton::clicked, this, &QDialog::accept);
    TranslateComponentTree(this);
}

void TfrmRS232Debug::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // The window restored from minimised is no new opening: the port is opened, and a failure
    // told, once each time the terminal opens.
    if (event->spontaneous())
        return;
    m_port.close();
    Delay(200);
    // Every failed open is told, as the other logger tools tell it: the terminal would otherwise
    // stand open and show nothing, whatever is typed.
    if (m_port.open() != TComPort::OpenResult::Ok)
        PortPermission::TellCannotConnect(m_port, this);
    m_lease = m_port.takeOver([this](TComPort& port, int count) { received(port.getBlock(count)); });
    Terminal->setFocus();
}

void TfrmRS232Debug::received(const QByteArray& bytes)
{
    QString text;
    for (const char c : bytes) {
        if (c == '\r')
            continue;
        text += c == '\n' || (static_cast<unsigned char>(c) >= 0x20 && c != 0x7F) ? QChar::fromLatin1(c)
                                                                                   : QChar(0x00B7);  // a dot for control bytes
    }
    Terminal->moveCursor(QTextCursor::End);
    Terminal->insertPlainText(text);
    Terminal->verticalScrollBar()->setValue(Terminal->verticalScrollBar()->maximum());
}

bool TfrmRS232Debug::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == Terminal && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        QByteArray bytes = key->text().toLatin1();
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter)
            bytes = "\r";
        if (!bytes.isEmpty() && m_port.isOpen())
            m_port.putBlock(bytes);
        return !bytes.isEmpty();
    }
    return QDialog::eventFilter(watched, event);
}

void TfrmRS232Debug::done(int result)
{
    // The terminal lets go of the port's input; the port stays open.
    m_lease.release();
    QDialog::done(result);
}
