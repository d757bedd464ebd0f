#pragma once

#include <QString>

#include <stdexcept>
#include <string>

namespace sorvane {

// A data file whose content breaks its format. The message names the file, the
// element and the key, e.g. "horses.json[12].birthYear: expected an integer, got 1999.5".
class DataFormatError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
    explicit DataFormatError(const QString &message)
        : std::runtime_error(message.toStdString())
    {
    }
};

// An asset the bundle does not hold: the build carries no data set, or not
// this file.
class MissingAssetError : public DataFormatError
{
public:
    using DataFormatError::DataFormatError;
};

// An enciphered file that does not decipher under the build's key: a build
// made without its flavour's key, or a damaged file.
class KeyMismatchError : public DataFormatError
{
public:
    using DataFormatError::DataFormatError;
};

// An operation that cannot go on in the current state (a key of the wrong
// length, a search that grew beyond its guard).
class DataStateError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
    explicit DataStateError(const QString &message)
        : std::runtime_error(message.toStdString())
    {
    }
};

// The text form of any exception, for messages and logs.
QString errorText(const std::exception &error);
QString errorText(std::exception_ptr error);

} // namespace sorvane
