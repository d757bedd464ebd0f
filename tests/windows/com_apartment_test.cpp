#include "windows/com_apartment.h"

#include <gtest/gtest.h>

#include <objbase.h>
#include <ole2.h>

#include <functional>

namespace sorvane::windows {
namespace {

// Runs a check on a fresh thread, so that each starts outside COM and leaves
// the test runner's own thread as it was.
void onNewThread(const std::function<void()> &check)
{
    struct Job
    {
        const std::function<void()> *check;
    } job{&check};
    const HANDLE thread = CreateThread(
        nullptr, 0,
        [](void *parameter) -> DWORD {
            (*static_cast<Job *>(parameter)->check)();
            return 0;
        },
        &job, 0, nullptr);
    ASSERT_NE(thread, nullptr);
    WaitForSingleObject(thread, INFINITE);
    CloseHandle(thread);
}

// Whether the thread is outside COM: joining the multithreaded apartment then
// starts it afresh (S_OK) instead of finding COM already there.
bool threadIsOutsideCom()
{
    const HRESULT result = CoInitializeEx(nullptr, COINIT_MULTITHREADED);
    if (SUCCEEDED(result))
        CoUninitialize();
    return result == S_OK;
}

TEST(ComApartment, SingleThreadedWhileAliveAndReleasedAfter)
{
    onNewThread([] {
        {
            const ComApartment apartment;
            EXPECT_TRUE(apartment.isInitialised());
            EXPECT_EQ(CoInitializeEx(nullptr, COINIT_MULTITHREADED), RPC_E_CHANGED_MODE) << "not single-threaded";
            // The toolkit initialises OLE on the same thread once its application object exists.
            const HRESULT ole = OleInitialize(nullptr);
            EXPECT_TRUE(SUCCEEDED(ole)) << std::hex << ole;
            if (SUCCEEDED(ole))
                OleUninitialize();
            const ComApartment nested; // a second entry counts and is released too
            EXPECT_EQ(nested.result(), S_FALSE);
        }
        EXPECT_TRUE(threadIsOutsideCom()) << "every initialisation is balanced";
    });
}

TEST(ComApartment, LeavesAThreadOfTheOtherKindAsItWas)
{
    onNewThread([] {
        ASSERT_EQ(CoInitializeEx(nullptr, COINIT_MULTITHREADED), S_OK);
        {
            const ComApartment apartment;
            EXPECT_FALSE(apartment.isInitialised());
            EXPECT_EQ(apartment.result(), RPC_E_CHANGED_MODE);
        }
        // Still in the multithreaded apartment: nothing was released that this object did not take.
        EXPECT_EQ(CoInitializeEx(nullptr, COINIT_MULTITHREADED), S_FALSE);
        CoUninitialize();
        CoUninitialize();
        EXPECT_TRUE(threadIsOutsideCom());
    });
}

} // namespace
} // namespace sorvane::windows
