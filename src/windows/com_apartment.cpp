#include "windows/com_apartment.h"

#include <objbase.h>

namespace sorvane::windows {

ComApartment::ComApartment()
    : m_result(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED))
{
}

ComApartment::~ComApartment()
{
    // S_FALSE (already initialised as a single-threaded apartment) counts too and must be balanced.
    if (isInitialised())
        CoUninitialize();
}

} // namespace sorvane::windows
