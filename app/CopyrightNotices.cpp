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

const char* const LicenceNotice = TEXT_NOOP(
    "This program is free software: you can redistribute it and/or modify it under the terms of the GNU "
    "General Public License as published by the Free Software Foundation, either version 3 of the License, "
    "or (at your option) any later version.\n\n"
    "This program is distributed in the hope that it will be useful, but WITHOUT ANY WARRANTY; without even "
    "the implied warranty of MERCHANTABILITY or FITNESS FOR A PARTICULAR PURPOSE.  See the GNU General "
    "Public License for more details.\n\n"
    "You should have received a copy of the GNU General Public License along with this program.  If not, "
    "see https://www.gnu.org/licenses/.");

// qVersion() gives the version of the Qt library loaded at run time, while the macros give those
// of the headers compiled against, so replacing a library alone does not change the latter. The
// QCustomPlot number is typed in by hand and has to follow a change of that library.
QString CopyrightNoticesText()
{
    const QString rule(60, QLatin1Char('-'));
    // The libraries this program is linked with, each under its own licence.
    const Notice notices[] = {
        {QStringLiteral("Qt ") + QLatin1String(qVersion()),
         QStringLiteral("Copyright (C) The Qt Company Ltd. and other contributors.\n") +
             Translate("Used under the GNU Lesser General Public License version 3 (LGPLv3).")},
        {QStringLiteral("QCustomPlot 2.1"),
         QStringLiteral("Copyright (C) Emanuel Eichhammer.\n") +
             Translate("Used under the GNU General Public License version 3 or later (GPLv3+).")},
        {QStringLiteral("libzip ") + QLatin1String(LIBZIP_VERSION),
         QStringLiteral("Copyright (C) Dieter Baron and Thomas Klausner.\n") +
             Translate("Used under the three-clause BSD licence.")},
        {QStringLiteral("libcurl ") + QLatin1String(LIBCURL_VERSION),
         QStringLiteral("Copyright (C) Daniel Stenberg and many contributors.\n") +
             Translate("Used under the curl licence (an MIT/X derivative).")},
        {QStringLiteral("OpenSSL ") + QLatin1String(OPENSSL_FULL_VERSION_STR),
         QStringLiteral("Copyright (C) The OpenSSL Project Authors.\n") +
             Translate("Used under the Apache License 2.0.")},
        {QStringLiteral("zlib ") + QLatin1String(ZLIB_VERSION),
         QStringLiteral("Copyright (C) Jean-loup Gailly and Mark Adler.\n") +
             Translate("Used under the zlib licence.")},
        {QStringLiteral("Breeze icons"),
         QStringLiteral("Copyright (C) The KDE Visual Design Group and Uri Herrera.\n") +
             Translate("The command pictures. Used under the GNU Lesser General Public License version 3 or "
                       "later (LGPLv3+).")},
        {QStringLiteral("libxlsxwriter ") + QLatin1String(LXW_VERSION),
         QStringLiteral("Copyright (C) John McNamara.\n") +
             Translate("Used under the two-clause BSD licence.")},
    };
    // Each arg call binds to the string just before it, not to the whole sum, so the licence text
    // takes no part in the substitution. With a version of 1.2 the inner call gives
    // quorvane-1.2.tar.gz, which then fills %1 of the translated sentence; a translation has to
    // keep both %1 and %2.
    QString text = QStringLiteral("%1 %2 %3\nCopyright (C) 2009 %4.\n\n")
                       .arg(QLatin1String(ProductInfo::Name), QLatin1String(ProductInfo::Version),
                            QLatin1String(ProductInfo::Build), QLatin1String(ProductInfo::MakerCompany)) +
                   Translate(LicenceNotice) + QStringLiteral("\n\n") +
                   Translate("The source of this version is the archive %1 that comes with its package; it is "
                             "also offered at %2.")
                       .arg(QStringLiteral("quorvane-%1.tar.gz").arg(QLatin1String(ProductInfo::Version)),
                            QLatin1String(ProductInfo::MakerWeb)) +
                   QLatin1Char('\n');
    // Every block starts with the rule of 60 dashes, so the first rule also divides the program's
    // own notice from the libraries.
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
    // Set once, here: showing the same window again does not rebuild the text.
    memCopyright->setPlainText(CopyrightNoticesText());
    layout->addWidget(memCopyright);
    Button1 = new QPushButton(Translate("OK"), this);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button1->setDefault(true);
    layout->addWidget(Button1, 0, Qt::AlignRight);
    connect(Button1, &QPushButton::clicked, this, &TfrmCopyright::Button1Click);
    resize(480, 420);
}
