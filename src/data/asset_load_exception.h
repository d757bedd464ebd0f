#pragma once

#include <QString>

#include <exception>
#include <string>

namespace sorvane {

// The one error through which a data file that could not be loaded ends
// start-up. Its text says what failed, naming the file and the place in it,
// and, when the build carries no data set or not its key, how to bundle a
// breeder's flavour.
class AssetLoadException : public std::exception
{
public:
    AssetLoadException(QString assetPath, std::exception_ptr underlyingError);

    const QString &assetPath() const { return m_assetPath; }
    std::exception_ptr underlyingError() const { return m_underlyingError; }
    QString underlyingErrorText() const;
    QString text() const;
    const char *what() const noexcept override { return m_utf8Text.c_str(); }

private:
    QString m_assetPath;
    std::exception_ptr m_underlyingError;
    std::string m_utf8Text;
};

} // namespace sorvane
