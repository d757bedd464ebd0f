/*
 * Reads the compiled resources back out of a separate executable and checks the icons, the version
 * block and the manifest. The fixture loads that executable once for the whole suite, and its
 * resource() helper hands out copies of the raw bytes. The icon checks decode those bytes or go
 * through the program's own icon loader, then look at the resulting bitmaps. The version check
 * works from the executable's path instead of the loaded module.
 */
#include "windows/window_icon.h"

#include <gtest/gtest.h>

// windows.h first: the other system headers build on its definitions.
#include <windows.h>

#include <cstring>
#include <initializer_list>
#include <string>
#include <vector>

namespace {

// The program that carries the compiled resource script, next to this one.
std::wstring carrierPath()
{
    wchar_t self[MAX_PATH];
    const DWORD length = GetModuleFileNameW(nullptr, self, MAX_PATH);
    std::wstring path(self, length);
    return path.substr(0, path.find_last_of(L"\\/") + 1) + L"sorvane_resources.exe";
}

#pragma pack(push, 2)
// The icon group as it lies in the resource: one 6-byte header, then 14-byte entries without gaps.
// The 2-byte packing matters, as default alignment would pad an entry to 16 bytes and shift every
// one after the first.
struct GroupIconHeader
{
    WORD reserved;
    WORD type;
    WORD count;
};
// Describes one image of the group; the pixels are in a separate RT_ICON resource whose number is
// `id`.
struct GroupIconEntry
{
    BYTE width;
    BYTE height;
    BYTE colourCount;
    BYTE reserved;
    WORD planes;
    WORD bitCount;
    DWORD bytesInResource;
    WORD id;
};
#pragma pack(pop)

class CompiledResources : public testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        // Loaded as data, so none of its code runs. A failure leaves the module null, which SetUp
        // reports for each test.
        s_module =
            LoadLibraryExW(carrierPath().c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_IMAGE_RESOURCE);
    }
    static void TearDownTestSuite()
    {
        if (s_module)
            FreeLibrary(s_module);
    }
    void SetUp() override { ASSERT_NE(s_module, nullptr) << "cannot load sorvane_resources.exe"; }

    // Returns an empty vector when the resource is not found. The locked bytes belong to the
    // module, so they are copied out and need no release.
    static std::vector<BYTE> resource(LPCWSTR name, LPCWSTR type)
    {
        const HRSRC found = FindResourceW(s_module, name, type);
        if (!found)
            return {};
        const auto *bytes = static_cast<const BYTE *>(LockResource(LoadResource(s_module, found)));
        return std::vector<BYTE>(bytes, bytes + SizeofResource(s_module, found));
    }

    // Static because the suite-wide set-up and tear-down are static and the tests share one
    // module.
    static inline HMODULE s_module = nullptr;
};

TEST_F(CompiledResources, IconGroup101HoldsTenSizesThatTheSystemCanDraw)
{
    const std::vector<BYTE> group = resource(MAKEINTRESOURCEW(101), MAKEINTRESOURCEW(14) /* RT_GROUP_ICON */);
    ASSERT_GE(group.size(), sizeof(GroupIconHeader));
    GroupIconHeader header;
    std::memcpy(&header, group.data(), sizeof(header));
    EXPECT_EQ(header.type, 1);
    ASSERT_EQ(header.count, 10);
    // Ten entries make 6 + 10 * 14 = 146 bytes; the exact match rules out trailing data and keeps
    // the reads in the loop within the group.
    ASSERT_EQ(group.size(), sizeof(GroupIconHeader) + header.count * sizeof(GroupIconEntry));

    const int expectedSizes[] = {16, 20, 24, 32, 40, 48, 64, 96, 128, 256};
    WORD id32 = 0;
    for (int i = 0; i < header.count; ++i) {
        GroupIconEntry entry;
        std::memcpy(&entry, group.data() + sizeof(GroupIconHeader) + i * sizeof(GroupIconEntry), sizeof(entry));
        // A byte cannot hold 256, so the format stores that size as 0.
        const int size = entry.width == 0 ? 256 : entry.width;
        SCOPED_TRACE(size);
        EXPECT_EQ(size, expectedSizes[i]);
        EXPECT_EQ(entry.height, entry.width);
        EXPECT_EQ(entry.bitCount, 32);
        if (size == 32)
            id32 = entry.id;

        std::vector<BYTE> image = resource(MAKEINTRESOURCEW(entry.id), MAKEINTRESOURCEW(3) /* RT_ICON */);
        ASSERT_EQ(image.size(), entry.bytesInResource);
        // TRUE asks for an icon rather than a cursor, and 0x00030000 is the icon format version
        // that the call expects.
        const HICON icon =
            CreateIconFromResourceEx(image.data(), DWORD(image.size()), TRUE, 0x00030000, size, size, LR_DEFAULTCOLOR);
        ASSERT_NE(icon, nullptr);
        ICONINFO info{};
        // GetIconInfo creates new bitmaps for colour and mask. The caller owns them, so both are
        // deleted below besides the icon itself.
        ASSERT_TRUE(GetIconInfo(icon, &info));
        BITMAP bitmap{};
        GetObjectW(info.hbmColor, sizeof(bitmap), &bitmap);
        EXPECT_EQ(bitmap.bmWidth, size);
        EXPECT_EQ(bitmap.bmHeight, size);

        // The round logo: corners transparent, the middle opaque.
        BITMAPINFO format{};
        format.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
        format.bmiHeader.biWidth = size;
        format.bmiHeader.biHeight = -size; // top row first
        format.bmiHeader.biPlanes = 1;
        format.bmiHeader.biBitCount = 32;
        // One DWORD per pixel with alpha in the top byte, so a shift by 24 leaves the alpha alone.
        // Pixel (x, y) is at y * size + x: for size 16 the middle is 8 * 16 + 8 = 136.
        std::vector<DWORD> pixels(std::size_t(size) * size);
        const HDC screen = GetDC(nullptr);
        // The call returns the number of rows it copied, which must be all of them.
        ASSERT_EQ(GetDIBits(screen, info.hbmColor, 0, size, pixels.data(), &format, DIB_RGB_COLORS), size);
        ReleaseDC(nullptr, screen);
        EXPECT_EQ(pixels[0] >> 24, 0u) << "top left corner";
        EXPECT_EQ(pixels[std::size_t(size) * size - 1] >> 24, 0u) << "bottom right corner";
        EXPECT_EQ(pixels[std::size_t(size / 2) * size + size / 2] >> 24, 255u) << "middle";

        DeleteObject(info.hbmColor);
        DeleteObject(info.hbmMask);
        DestroyIcon(icon);
    }
    // The system's own choice for a 32-pixel slot lands on the 32-pixel image.
    EXPECT_EQ(LookupIconIdFromDirectoryEx(const_cast<BYTE *>(group.data()), TRUE, 32, 32, LR_DEFAULTCOLOR), id32);
}

TEST_F(CompiledResources, WindowIconsLoadAtTheSizesOfEachScale)
{
    for (const UINT dpi : {96u, 120u, 144u, 192u}) {
        for (const SIZE size : {sorvane::windows::smallIconSize(dpi), sorvane::windows::bigIconSize(dpi)}) {
            SCOPED_TRACE(testing::Message() << dpi << " DPI, " << size.cx << " pixels");
            // The icon is asked for by width; the bitmap must come back at exactly that width at
            // each scale.
            const HICON icon = sorvane::windows::loadApplicationIcon(s_module, size.cx);
            ASSERT_NE(icon, nullptr);
            ICONINFO info{};
            ASSERT_TRUE(GetIconInfo(icon, &info));
            BITMAP bitmap{};
            GetObjectW(info.hbmColor, sizeof(bitmap), &bitmap);
            EXPECT_EQ(bitmap.bmWidth, size.cx);
            DeleteObject(info.hbmColor);
            DeleteObject(info.hbmMask);
            DestroyIcon(icon);
        }
    }
    // 16 pixels at 96 DPI become 16 * 144 / 96 = 24.
    EXPECT_EQ(sorvane::windows::smallIconSize(144).cx, 24) << "the small icon grows with the scale";
}

// Looks up one text of the version block under its first translation. Failures come back as text
// in brackets, so that a failed comparison shows the reason.
std::wstring versionText(const std::vector<BYTE> &block, const std::wstring &name)
{
    struct Translation
    {
        WORD language;
        WORD codePage;
    } *translation = nullptr;
    UINT length = 0;
    if (!VerQueryValueW(block.data(), L"\\VarFileInfo\\Translation", reinterpret_cast<void **>(&translation), &length)
        || length < sizeof(Translation))
        return L"(no translation)";
    wchar_t path[128];
    // The table's name is language and code page as four hexadecimal digits each: 0x0409 and
    // 0x04b0 would give 040904b0. The padding keeps the leading zeros.
    swprintf(path, 128, L"\\StringFileInfo\\%04x%04x\\%ls", translation->language, translation->codePage, name.c_str());
    wchar_t *text = nullptr;
    if (!VerQueryValueW(block.data(), path, reinterpret_cast<void **>(&text), &length))
        return L"(missing)";
    // The pointer leads into the block; the returned string is a copy that outlives it.
    return text;
}

TEST_F(CompiledResources, VersionBlockNamesSorvane1404)
{
    const std::wstring path = carrierPath();
    const DWORD size = GetFileVersionInfoSizeW(path.c_str(), nullptr);
    ASSERT_GT(size, 0u);
    std::vector<BYTE> block(size);
    ASSERT_TRUE(GetFileVersionInfoW(path.c_str(), 0, size, block.data()));

    // Will point into `block`, which therefore has to stay alive and unchanged while the fields
    // are read.
    VS_FIXEDFILEINFO *fixed = nullptr;
    UINT length = 0;
    ASSERT_TRUE(VerQueryValueW(block.data(), L"\\", reinterpret_cast<void **>(&fixed), &length));
    EXPECT_EQ(fixed->dwSignature, 0xFEEF04BDu);
    // 1.4.0.4: major.minor in the high word, patch.build in the low one.
    EXPECT_EQ(fixed->dwFileVersionMS, 0x00010004u);
    EXPECT_EQ(fixed->dwFileVersionLS, 0x00000004u);
    EXPECT_EQ(fixed->dwProductVersionMS, 0x00010004u);
    EXPECT_EQ(fixed->dwProductVersionLS, 0x00000004u);
    EXPECT_EQ(fixed->dwFileType, DWORD(VFT_APP));

    const std::pair<const wchar_t *, const wchar_t *> texts[] = {
        {L"FileVersion", L"1.4.0+4"},     {L"ProductVersion", L"1.4.0+4"},       {L"ProductName", L"sorvane"},
        {L"FileDescription", L"sorvane"}, {L"OriginalFilename", L"sorvane.exe"},
    };
    // The names are plain ASCII, so copying them character by character is enough for the failure
    // message.
    for (const auto &[name, expected] : texts)
        EXPECT_EQ(versionText(block, name), expected) << std::string(name, name + wcslen(name));
}

TEST_F(CompiledResources, ManifestRunsAsInvokerPerMonitorAwareOnWindows10)
{
    // Number 1 is the place where Windows looks for the manifest of an executable. The bytes are
    // searched as text, so the spelling of each part must match exactly.
    const std::vector<BYTE> bytes = resource(MAKEINTRESOURCEW(1), MAKEINTRESOURCEW(24) /* RT_MANIFEST */);
    const std::string manifest(bytes.begin(), bytes.end());
    ASSERT_FALSE(manifest.empty());
    for (const char *part : {"level=\"asInvoker\"", ">PerMonitorV2</dpiAwareness>",
                             "<supportedOS Id=\"{8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a}\"/>"})
        EXPECT_NE(manifest.find(part), std::string::npos) << part;
}

} // namespace
