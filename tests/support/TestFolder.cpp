/*
 * Makes a fresh temporary folder the current folder for one test's lifetime and restores the
 * previous one afterwards. Files are written and read there byte for byte.
 */
#include "TestFolder.h"

#include "platform/Cp1252.h"

#include <QFile>
#include <QtTest>

TestFolder::TestFolder()
    : m_previous(QDir::currentPath())
{
    // If the folder cannot be made, QVERIFY2 records the failure and leaves the constructor early,
    // so the current folder stays unchanged.
    QVERIFY2(m_dir.isValid(), "cannot create a temporary folder");
    QDir::setCurrent(m_dir.path());
}

TestFolder::~TestFolder()
{
    QDir::setCurrent(m_previous);
}

void TestFolder::write(const QString &name, const QByteArray &bytes) const
{
    QFile file(filePath(name));
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    // Comparing the count written with the size makes a short write fail the test.
    QCOMPARE(file.write(bytes), bytes.size());
}

void TestFolder::writeLines(const QString &name, const QStringList &lines) const
{
    write(name, crlf(lines));
}

QByteArray TestFolder::read(const QString &name) const
{
    QFile file(filePath(name));
    // A missing or unreadable file gives a null array.
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

bool TestFolder::exists(const QString &name) const
{
    return QFile::exists(filePath(name));
}

QByteArray TestFolder::crlf(const QStringList &lines)
{
    QByteArray bytes;
    for (const QString &line : lines) {
        QByteArray encoded;
        cp1252::encode(line, &encoded);
        bytes += encoded + "\r\n";
    }
    return bytes;
}
