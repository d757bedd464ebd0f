#pragma once

#include <windows.h>

namespace sorvane::windows {

// COM on the calling thread as a single-threaded apartment, for as long as the
// object lives. The toolkit's own OleInitialize on the same thread nests inside
// it (it asks for the same apartment kind), so both stay balanced.
class ComApartment
{
public:
    ComApartment();
    ~ComApartment();
    ComApartment(const ComApartment &) = delete;
    ComApartment &operator=(const ComApartment &) = delete;

    // Whether the thread is in a single-threaded apartment through this object.
    bool isInitialised() const { return SUCCEEDED(m_result); }
    HRESULT result() const { return m_result; }

private:
    HRESULT m_result;
};

} // namespace sorvane::windows
