#include "app/CopyrightNotices.h"

#include "common/ProductInfo.h"
#include "common/Translation.h"

#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <curl/curlver.h>
#include <openssl/opensslv.h>
#include <zip.h>
#include <zlib.h>
#include <xlsxwriter.h>

TfrmCopyright* frmCopyright = nullptr;

namespace {

struct Notice {
    QString name;
    QString text;
};

} // namespace

QString CopyrightNoticesText()
{
    const QString rule(60, QLatin1Char('-'));
    // The libraries this program is linked with, each under its own licence.
    const Notice notices[] = {
        {QStringLiteral("Qt ") + QLatin1String(qVersion()),
         QStringLiteral("Copyright (C) The Qt Company Ltd. and other contributors.\n"
                        "Used under the GNU Lesser General Public License version 3 (LGPLv3).")},
        {QStringLiteral("QCustomPlot 2.1"),
         QStringLiteral("Copyright (C) Emanuel Eichhammer.\n"
                        "Used under the GNU General Public License version 3 (GPLv3).")},
        {QStringLiteral("libzip ") + QLatin1String(LIBZIP_VERSION),
         QStringLiteral("Copyright (C) Dieter Baron and Thomas Klausner.\n"
                        "Used under the three-clause BSD licence.")},
        {QStringLiteral("libcurl ") + QLatin1String(LIBCURL_VERSION),
         QStringLiteral("Copyright (C) Daniel Stenberg and many contributors.\n"
                        "Used under the curl licence (an MIT/X derivative).")},
        {QStringLiteral("OpenSSL ") + QLatin1String(OPENSSL_FULL_VERSION_STR),
         QStringLiteral("Copyright (C) The OpenSSL Project Authors.\n"
                        "Used under the Apache License 2.0.")},
        {QStringLiteral("zlib ") + QLatin1String(ZLIB_VERSION),
         QStringLiteral("Copyright (C) Jean-loup Gailly and Mark Adler.\n"
                        "Used under the zlib licence.")},
        {QStringLiteral("Breeze icons"),
         QStringLiteral("Copyright (C) The KDE Visual Design Group and Uri Herrera.\n"
                        "The command pictures. Used under the GNU Lesser General Public License version 3 or "
                        "later (LGPLv3+).")},
        {QStringLiteral("libxlsxwriter ") + QLatin1String(LXW_VERSION),
         QStringLiteral("Copyright (C) John McNamara.\n"
                        "Used under the two-clause BSD licence.")},
    };
    QString text = QStringLiteral("%1 %2 %3\nCopyright (C) 2009 %4. All rights reserved.\n")
                       .arg(QLatin1String(ProductInfo::Name), QLatin1String(ProductInfo::Version),
                            QLatin1String(ProductInfo::Build), QLatin1String(ProductInfo::MakerCompany));
    for (const Notice& n : notices)
        text += rule + QLatin1Char('\n') + n.name + QLatin1Char('\n') + n.text + QLatin1Char('\n');
    return text;
}

TfrmCopyright::TfrmCopyright(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmCopyright"));
    setWindowTitle(Translate("Copyright Notices"));
    auto* layout = new QVBoxLayout(this);
    memCopyright = new QPlainTextEdit(this);
    memCopyright->setObjectName(QStringLiteral("memCopyright"));
    memCopyright->setReadOnly(true);
    memCopyright->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    memCopyright->setPlainText(CopyrightNoticesText());
    layout->addWidget(memCopyright);
    Button1 = new QPushButton(Translate("OK"), this);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button1->setDefault(true);
    layout->addWidget(Button1, 0, Qt::AlignRight);
    connect(Button1, &QPushButton::clicked, this, &TfrmCopyright::Button1Click);
    resize(480, 420);
}
