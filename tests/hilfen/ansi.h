// The rules speak Windows-1252; the tests are written in UTF-8.
#pragma once

#include <QStringDecoder>
#include <QStringEncoder>
#include <string>

inline std::string ansi(const char* utf8)
{
    QStringEncoder encoder("Windows-1252");
    const QByteArray bytes = encoder.encode(QString::fromUtf8(utf8));
    return bytes.toStdString();
}

inline QString ausAnsi(const std::string& text)
{
    QStringDecoder decoder("Windows-1252");
    return decoder.decode(QByteArray::fromStdString(text));
}
