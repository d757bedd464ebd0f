#pragma once

#include <exception>
#include <string>

namespace sorvane::test {

// The message of the exception the call throws, or "<no error>".
template<class F>
std::string errorOf(F &&call)
{
    try {
        call();
    } catch (const std::exception &e) {
        return e.what();
    }
    return "<no error>";
}

} // namespace sorvane::test
