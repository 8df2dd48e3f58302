#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

#include <gtest/gtest.h>
#include <zip.h>

#include <algorithm>

// Whole-file reads and writes for fixtures: byte-exact, no line-end or code-page conversion.
inline QByteArray readBytes(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

inline void writeBytes(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << path.toStdString();
    f.write(bytes);
}

// One entry of a ZIP file (an .xlsx or .odt as well), read with libzip; empty when it is missing.
inline QByteArray zipEntry(const QString& path, const char* name)
{
    int err = 0;
    zip_t* archive = zip_open(path.toUtf8().constData(), ZIP_RDONLY, &err);
    if (!archive)
        return {};
    QByteArray out;
    zip_stat_t st;
    if (zip_stat(archive, name, 0, &st) == 0) {
        if (zip_file_t* file = zip_fopen(archive, name, 0)) {
            out.resize(qsizetype(st.size));
            out.resize(qsizetype(std::max<zip_int64_t>(0, zip_fread(file, out.data(), st.size))));
            zip_fclose(file);
        }
    }
    zip_close(archive);
    return out;
}
