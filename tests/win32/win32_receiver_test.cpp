// The Windows receiver backend against a recording API table: what reaches SetupAPI, CreateFileW,
// DeviceIoControl and ReadFile, and how the wide system data come back through the seam.
#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

#include "device/discovery.h"
#include "device/report_reading.h"
#include "device/report_transport.h"
#include "platform/receiver/win32/win32_receiver.h"
#include "platform/receiver/win32/win32_text.h"
#include "win32/fake_win32_api.h"

namespace zx {
namespace {

using testing::FakeDevice;
using testing::FakeWin32Api;

// A wide multi-text from its texts: each with its NUL, then the empty text.
std::wstring MultiText(std::initializer_list<std::wstring> texts) {
    // The texts AB and C give AB, NUL, C, NUL, NUL: 6 wide characters. No texts at all give a
    // single NUL. The NULs are added as characters because a plain literal would end at the first
    // one.
    std::wstring list;
    for (const auto& t : texts) list += t + L'\0';
    return list + L'\0';
}

const std::wstring kReceiverPath = L"\\\\?\\usb#vid_054c&pid_0268#5&1a2b3c&0&2#{a5dcbf10-6530-11d2-901f-00c04fb951ed}";

// A device that the search should accept when one of its ids matches; tests that need to tell two
// receivers apart give each its own path.
FakeDevice Receiver(std::initializer_list<std::wstring> ids, std::wstring path = kReceiverPath) {
    return FakeDevice{MultiText(ids), 0, REG_MULTI_SZ, path};
}

// Has readable ids and an interface of its own, so the only reason to pass it over is that its ids
// do not match.
FakeDevice OtherDevice() {
    return FakeDevice{MultiText({L"USB\\VID_046D&PID_C52B&REV_1201", L"USB\\VID_046D&PID_C52B"}), 0, REG_MULTI_SZ,
                      L"\\\\?\\usb#vid_046d&pid_c52b#6&0&1#{a5dcbf10-6530-11d2-901f-00c04fb951ed}"};
}

// The whole search put together: discovery asks the receiver, the receiver asks the fake, and the
// result lands in state. Members are built in the order they are declared and the later ones take
// references to the earlier ones, so the order must stay. Tests fill in api before FindDevice or
// OpenDevice, then look at state, at Shown and at the recorded calls.
struct World {
    FakeWin32Api api;
    Win32Receiver receiver{api};
    DeviceState state;
    DeviceDiscovery discovery{receiver, state};

    // What the window shows of the last search: its failed step, as SystemCallFailureText words it.
    std::vector<std::string> Shown() const {
        // Two cases give an empty list: no step failed, or a step failed but there is no text for
        // it. A test that must tell them apart also needs the result of the search or the last
        // error.
        if (!discovery.SearchFailure()) return {};
        const std::string text = SystemCallFailureText(*discovery.SearchFailure());
        if (text.empty()) return {};
        return {text};
    }
};

TEST(Win32ReceiverDiscovery, AsksForPresentUsbDeviceInterfacesOnly) {
    World w;
    w.api.devices = {OtherDevice()};
    // Going through the whole list without a match returns false but is no failure, which is why
    // nothing is shown at the end.
    EXPECT_FALSE(w.discovery.FindDevice(w.state.DeviceIdPattern));
    ASSERT_EQ(w.api.classDevsCalls.size(), 1u);
    const auto& call = w.api.classDevsCalls[0];
    // Written out in numbers instead of taken from kUsbDeviceInterfaceClass, so that a wrong
    // constant would be noticed.
    const GUID usbDevice = {0xA5DCBF10, 0x6530, 0x11D2, {0x90, 0x1F, 0x00, 0xC0, 0x4F, 0xB9, 0x51, 0xED}};
    EXPECT_TRUE(testing::SameGuid(call.guid, usbDevice));
    EXPECT_TRUE(call.enumeratorNull);
    EXPECT_EQ(call.parent, nullptr);
    // DIGCF_PRESENT (0x02) with DIGCF_DEVICEINTERFACE (0x10).
    EXPECT_EQ(call.flags, 0x12u);
    for (DWORD property : w.api.propertiesAsked) EXPECT_EQ(property, static_cast<DWORD>(SPDRP_HARDWAREID));
    EXPECT_EQ(w.api.setsDestroyed, 1);
    EXPECT_TRUE(w.Shown().empty());
}

TEST(Win32ReceiverDiscovery, FindsTheReceiverAndKeepsItsPathInUtf8) {
    World w;
    const std::wstring path = kReceiverPath + L"\u00e9";  // a path outside ASCII comes back as UTF-8
    // The first device has no ids and is passed over despite error 13, the second does not match,
    // and the third matches by its second id, in lower case. The fourth would match too, so its
    // path in the result would mean the search went on too far.
    w.api.devices = {FakeDevice{}, OtherDevice(), Receiver({L"USB\\VID_ABCD&PID_0001", L"usb\\vid_054c&pid_0268"}, path),
                     Receiver({L"USB\\VID_054C&PID_0268"}, L"\\\\?\\second")};
    ASSERT_TRUE(w.discovery.FindDevice(w.state.DeviceIdPattern));
    EXPECT_EQ(w.state.DevicePath, WideToUtf8(path));
    // U+00E9 is the two bytes C3 A9 in UTF-8.
    EXPECT_EQ(w.state.DevicePath.substr(w.state.DevicePath.size() - 2), "\xC3\xA9");
    // The interface asked for is the first of the USB device class on the matching device.
    ASSERT_EQ(w.api.interfaceMembersAsked, std::vector<DWORD>{0});
    const GUID usbDevice = kUsbDeviceInterfaceClass;
    EXPECT_TRUE(testing::SameGuid(w.api.interfaceClassesAsked[0], usbDevice));
    // Every detail record carried the system's own fixed size for this pointer size.
    ASSERT_FALSE(w.api.detailSizeFields.empty());
    // The record is a 4-byte size and one wide character, 6 bytes when packed as in 32-bit builds;
    // 64-bit builds pad it to 8.
    for (DWORD cb : w.api.detailSizeFields) EXPECT_EQ(cb, sizeof(void*) == 8 ? 8u : 6u);
    EXPECT_TRUE(w.Shown().empty());
    EXPECT_EQ(w.api.setsDestroyed, 1);
}

TEST(Win32ReceiverDiscovery, PropertyFailureOtherThanMissingOrSizeIsReported) {
    World w;
    FakeDevice broken = Receiver({L"USB\\VID_054C&PID_0268"});
    broken.propertyError = ERROR_ACCESS_DENIED;
    // A good receiver follows the broken one. The search still returns false, so such an error
    // ends it instead of skipping the device.
    w.api.devices = {broken, Receiver({L"USB\\VID_054C&PID_0268"})};
    EXPECT_FALSE(w.discovery.FindDevice(w.state.DeviceIdPattern));
    ASSERT_EQ(w.Shown().size(), 1u);
    // Finding the prefix at position 0 means the text starts with it; the system's own wording
    // after it is not compared.
    EXPECT_EQ(w.Shown()[0].rfind("GetDeviceRegistryProperty FAILURE: ", 0), 0u);
    EXPECT_EQ(w.api.lastError, static_cast<DWORD>(ERROR_ACCESS_DENIED));
    // Shown has run twice by now, so a single call means that the text is fetched once during the
    // search and not each time it is displayed.
    ASSERT_EQ(w.api.formatCalls.size(), 1u);
    EXPECT_EQ(w.api.formatCalls[0].id, static_cast<DWORD>(ERROR_ACCESS_DENIED));
}

TEST(Win32ReceiverDiscovery, UnreadableInterfacePathKeepsThePreviousOne) {
    World w;
    w.state.DevicePath = "\\\\?\\earlier";
    w.api.devices = {Receiver({L"USB\\VID_054C&PID_0268"})};
    w.api.interfaceDetailError = ERROR_GEN_FAILURE;
    // The device itself was found, so the search succeeds even though its path could not be read;
    // the earlier path stays and the failure is shown all the same.
    EXPECT_TRUE(w.discovery.FindDevice(w.state.DeviceIdPattern));
    EXPECT_EQ(w.state.DevicePath, "\\\\?\\earlier");
    ASSERT_EQ(w.Shown().size(), 1u);
    EXPECT_EQ(w.Shown()[0].rfind("SetupDiGetDeviceInterfaceDetail FAILURE: ", 0), 0u);
}

TEST(Win32ReceiverDiscovery, NoDeviceSetIsReported) {
    World w;
    w.api.classDevsError = ERROR_ACCESS_DENIED;
    EXPECT_FALSE(w.discovery.FindDevice(w.state.DeviceIdPattern));
    ASSERT_EQ(w.Shown().size(), 1u);
    EXPECT_EQ(w.Shown()[0].rfind("GetClassDevs(All Present Devices) FAILURE: ", 0), 0u);
    // No set was handed out, so there is none to give back.
    EXPECT_EQ(w.api.setsDestroyed, 0);
}

// --- The seam's size protocol over the wide system data ---

TEST(Win32ReceiverHardwareIds, SizeFirstThenTheListInUtf8) {
    FakeWin32Api api;
    api.devices = {Receiver({L"USB\\VID_054C&PID_0268&REV_0100", L"USB\\VID_054C&PID_0268"})};
    Win32Receiver r(api);
    ASSERT_TRUE(r.OpenDeviceSet());
    ASSERT_TRUE(r.EnumDevice(0));
    // The length is given because the literal contains NULs: 30 + 1 for the first id, 21 + 1 for
    // the second and 1 for the empty text make 54.
    const std::string expected("USB\\VID_054C&PID_0268&REV_0100\0USB\\VID_054C&PID_0268\0\0", 54);

    // Starts at 7 so that the 0 expected below must have been written by the failing call.
    uint32_t required = 0, returned = 7;
    EXPECT_FALSE(r.GetHardwareIds(0, nullptr, 0, &required, &returned));
    EXPECT_EQ(r.LastError(), 122u);
    // The size is that of the UTF-8 list, 54 bytes, and not the 108 bytes of the wide list the
    // system holds.
    EXPECT_EQ(required, expected.size());
    EXPECT_EQ(returned, 0u);

    // One byte short is refused like no buffer at all; the list is never handed over cut off.
    std::vector<uint8_t> small(required - 1);
    EXPECT_FALSE(r.GetHardwareIds(0, small.data(), static_cast<uint32_t>(small.size()), &required, &returned));
    EXPECT_EQ(r.LastError(), 122u);

    std::vector<uint8_t> buffer(required);
    ASSERT_TRUE(r.GetHardwareIds(0, buffer.data(), required, &required, &returned));
    EXPECT_EQ(returned, expected.size());
    EXPECT_EQ(std::string(buffer.begin(), buffer.end()), expected);
}

TEST(Win32ReceiverHardwareIds, MissingPropertyIsErrorThirteen) {
    FakeWin32Api api;
    api.devices = {FakeDevice{}};
    Win32Receiver r(api);
    ASSERT_TRUE(r.OpenDeviceSet());
    uint32_t required = 0, returned = 0;
    EXPECT_FALSE(r.GetHardwareIds(0, nullptr, 0, &required, &returned));
    EXPECT_EQ(r.LastError(), 13u);
}

TEST(Win32ReceiverHardwareIds, ValueThatIsNoTextCountsAsMissing) {
    FakeWin32Api api;
    FakeDevice odd = Receiver({L"USB\\VID_054C&PID_0268"});
    // The bytes are still those of a matching id, so only the type can make the value count as
    // missing.
    odd.propertyType = REG_BINARY;
    api.devices = {odd};
    Win32Receiver r(api);
    ASSERT_TRUE(r.OpenDeviceSet());
    uint32_t required = 0, returned = 0;
    EXPECT_FALSE(r.GetHardwareIds(0, nullptr, 0, &required, &returned));
    EXPECT_EQ(r.LastError(), 13u);
}

TEST(Win32ReceiverText, WideMultiTextBecomesUtf8List) {
    struct Case {
        const char* name;
        std::wstring wide;
        std::string utf8;
    };
    // Lengths are passed in wide characters, so NULs inside the data count. The result ends with
    // an empty text whatever the input: five characters without their final NULs become 7 bytes,
    // and no input at all becomes one NUL. A lone surrogate turns into U+FFFD, which is 3 bytes
    // and with the two NULs makes 5.
    const Case cases[] = {
        {"two texts", MultiText({L"AB", L"C"}), std::string("AB\0C\0\0", 6)},
        {"empty list", std::wstring(1, L'\0'), std::string(1, '\0')},
        {"nothing at all", std::wstring(), std::string(1, '\0')},
        {"final NULs missing", std::wstring(L"AB\0CD", 5), std::string("AB\0CD\0\0", 7)},
        {"stops at the empty text", std::wstring(L"A\0\0B\0\0", 6), std::string("A\0\0", 3)},
        {"non-ASCII", MultiText({L"\u00fc\u20ac"}), std::string("\xC3\xBC\xE2\x82\xAC\0\0", 7)},
        {"unpaired surrogate", MultiText({std::wstring(1, wchar_t(0xD800))}), std::string("\xEF\xBF\xBD\0\0", 5)},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(WideMultiTextToUtf8(c.wide.data(), c.wide.size()), c.utf8) << c.name;
    }
}

TEST(Win32ReceiverText, Utf8RoundTrip) {
    const std::string text = "\\\\?\\usb#vid_054c&pid_0268#\xC3\xA9\xE2\x82\xAC#{x}";
    EXPECT_EQ(WideToUtf8(Utf8ToWide(text)), text);
    // Each of the two becomes one wide character, which saves 1 and 2 bytes.
    EXPECT_EQ(Utf8ToWide(text).size(), text.size() - 3);  // two characters of 2 and 3 bytes
}

TEST(Win32ReceiverInterfaceDetail, SeamRecordOverTheSystemRecord) {
    FakeWin32Api api;
    api.devices = {Receiver({L"USB\\VID_054C&PID_0268"})};
    Win32Receiver r(api);
    ASSERT_TRUE(r.OpenDeviceSet());
    ASSERT_TRUE(r.EnumDevice(0));
    // The detail calls below rely on this order: set, device, then interface.
    ASSERT_TRUE(r.EnumInterface(0, 0));
    const std::string path = WideToUtf8(kReceiverPath);
    const uint32_t fixed = kInterfaceDetailFixedSize;

    uint32_t required = 0;
    // Room for the size field and hardly more, so the call can only report how much it needs.
    std::vector<uint8_t> six(6);
    std::memcpy(six.data(), &fixed, 4);
    EXPECT_FALSE(r.GetInterfaceDetail(0, six.data(), 6, &required));
    EXPECT_EQ(r.LastError(), 122u);
    // A 4-byte size field, the path in UTF-8 and one NUL byte, so the number differs from what the
    // system needs for its wide record.
    EXPECT_EQ(required, 4 + path.size() + 1);

    const uint32_t need = required;
    ASSERT_GE(need, 6u);

    // The system's own fixed size (8 in 64-bit builds) is not what the seam's callers write.
    std::vector<uint8_t> wrongField(need);
    const uint32_t eight = 8;
    std::memcpy(wrongField.data(), &eight, 4);
    uint32_t ignored = 0;
    // The buffer is large enough this time, so the size field alone is the reason for the refusal.
    EXPECT_FALSE(r.GetInterfaceDetail(0, wrongField.data(), need, &ignored));
    EXPECT_EQ(r.LastError(), kErrorInvalidUserBuffer);

    std::vector<uint8_t> buffer(need);
    std::memcpy(buffer.data(), &fixed, 4);
    ASSERT_TRUE(r.GetInterfaceDetail(0, buffer.data(), need, &required));
    uint32_t field = 0;
    std::memcpy(&field, buffer.data(), 4);
    // The caller's size field is still there after the path has been written behind it.
    EXPECT_EQ(field, kInterfaceDetailFixedSize);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(buffer.data() + 4)), path);
}

// --- The opened receiver ---

TEST(Win32ReceiverOpen, ReadWriteSharedForReadingSynchronous) {
    FakeWin32Api api;
    Win32Receiver r(api);
    // The path enters as UTF-8 and has to reach CreateFileW as the same wide text.
    const DeviceHandleValue h = r.Open(WideToUtf8(kReceiverPath));
    EXPECT_EQ(h, reinterpret_cast<DeviceHandleValue>(api.openResult));
    ASSERT_EQ(api.createCalls.size(), 1u);
    const auto& c = api.createCalls[0];
    EXPECT_EQ(c.path, kReceiverPath);
    EXPECT_EQ(c.access, 0xC0000000u);  // GENERIC_READ | GENERIC_WRITE
    EXPECT_EQ(c.share, 1u);            // FILE_SHARE_READ
    EXPECT_TRUE(c.securityNull);
    EXPECT_EQ(c.disposition, 3u);  // OPEN_EXISTING
    EXPECT_EQ(c.flags, 0u);        // no FILE_FLAG_OVERLAPPED: every call is synchronous
    EXPECT_TRUE(c.templateNull);
}

TEST(Win32ReceiverOpen, FailedOpenIsTheInvalidHandleWithTheSystemError) {
    FakeWin32Api api;
    api.openError = ERROR_FILE_NOT_FOUND;
    Win32Receiver r(api);
    EXPECT_EQ(r.Open("\\\\?\\nothing"), kInvalidHandle);
    EXPECT_EQ(r.LastError(), 2u);
}

TEST(Win32ReceiverOpen, OpenDeviceOpensTheFoundPath) {
    World w;
    w.api.devices = {OtherDevice(), Receiver({L"USB\\VID_054C&PID_0268"})};
    // Does the search and the open in one call: the path passed to CreateFileW below is the
    // matching device's and not that of the first device in the list.
    w.discovery.OpenDevice();
    EXPECT_EQ(w.state.DeviceHandle.load(), reinterpret_cast<DeviceHandleValue>(w.api.openResult));
    EXPECT_FALSE(w.state.DeviceMissing);
    EXPECT_TRUE(w.state.ReportReadingAllowed);
    ASSERT_EQ(w.api.createCalls.size(), 1u);
    EXPECT_EQ(w.api.createCalls[0].path, kReceiverPath);
}

// Each device operation as it reaches DeviceIoControl: the control code, the record's first
// bytes at the start of a 512-byte input buffer of zeros, and 512 bytes for the reply.
struct ControlCase {
    const char* name;
    // A plain function pointer, so the lambdas in the table cannot capture anything.
    Result (*run)(ReportTransport&);
    DWORD code;
    std::vector<uint8_t> record;
    std::vector<uint8_t> reply;
    DWORD count;
};

TEST(Win32ReceiverControl, RequestBytesAndCodesReachTheDriver) {
    // Static so that the lambda for WritePcBlock can use it without a capture.
    static const PcBlockBytes kBlock = [] {
        PcBlockBytes b{};
        // Runs from A to Z and starts again: byte 25 is 0x5A and byte 26 is 0x41. A block that
        // arrives shifted by a few bytes would not compare equal.
        for (std::size_t i = 0; i < b.size(); ++i) b[i] = static_cast<uint8_t>(0x41 + i % 26);
        return b;
    }();
    // Numbers are stored low byte first. As the ReadMemory case shows with 0x007F and 1, bytes 2
    // and 3 hold the address and bytes 4 and 5 the length; here these are 0x003E and 0x0040, the
    // 64 bytes that follow.
    std::vector<uint8_t> blockRecord = {0xEE, 0x03, 0x3E, 0x00, 0x40, 0x00};
    blockRecord.insert(blockRecord.end(), kBlock.begin(), kBlock.end());
    const ControlCase cases[] = {
        {"ProbeStatus", [](ReportTransport& t) { bool ready = false; return t.ProbeStatus(ready); }, 0x226000,
         {0xBA, 0x03, 0x00, 0x00, 0x01, 0x00}, {0xAA}, 1},
        {"EnableDevice", [](ReportTransport& t) { return t.EnableDevice(); }, 0x22A004,
         {0xF4, 0x03, 0x00, 0x00, 0x04, 0x00, 0x42, 0x0C, 0x00, 0x00}, {}, 4},
        {"QuiesceDevice", [](ReportTransport& t) { return t.QuiesceDevice(); }, 0x22A004,
         {0xF4, 0x03, 0x00, 0x00, 0x04, 0x00, 0x42, 0x0B, 0x00, 0x00}, {}, 4},
        {"SendOutputReport", [](ReportTransport& t) { return t.SendOutputReport(); }, 0x22A004,
         {0x01, 0x02, 0x00, 0x00, 0x30, 0x00}, {}, 48},
        {"ReadMemory 0x007F", [](ReportTransport& t) { uint8_t b = 0; return t.ReadMemory(0x007F, 1, &b); }, 0x226000,
         {0xEE, 0x03, 0x7F, 0x00, 0x01, 0x00}, {0x03}, 1},
        {"WritePcBlock", [](ReportTransport& t) { return t.WritePcBlock(kBlock); }, 0x22A004, blockRecord, {}, 64},
    };
    for (const ControlCase& c : cases) {
        // New objects for each case, so that exactly one control call is expected and a failure in
        // one case does not spread to the next.
        FakeWin32Api api;
        Win32Receiver r(api);
        DeviceState state;
        ReportTransport transport(r, state);
        // Sets the handle directly, as no search is needed here; the transport takes it from
        // state.
        state.DeviceHandle = r.Open("\\\\?\\receiver");
        api.controlReply = c.reply;
        api.controlCount = c.count;
        EXPECT_EQ(c.run(transport), kResultOk) << c.name;
        ASSERT_EQ(api.controlCalls.size(), 1u) << c.name;
        const auto& call = api.controlCalls[0];
        EXPECT_EQ(call.device, api.openResult) << c.name;
        EXPECT_EQ(call.code, c.code) << c.name;
        EXPECT_EQ(call.inSize, 512u) << c.name;
        EXPECT_EQ(call.outSize, 512u) << c.name;
        EXPECT_TRUE(call.overlappedNull) << c.name;
        ASSERT_EQ(call.in.size(), 512u) << c.name;
        // Compares all 512 bytes, so anything but zeros after the record fails the case as well.
        std::vector<uint8_t> expected(512, 0);
        std::copy(c.record.begin(), c.record.end(), expected.begin());
        EXPECT_EQ(call.in, expected) << c.name;
    }
}

TEST(Win32ReceiverControl, ReplyAndCountComeBackAndFailuresKeepTheSystemError) {
    FakeWin32Api api;
    Win32Receiver r(api);
    const DeviceHandleValue h = r.Open("\\\\?\\receiver");
    std::array<uint8_t, 512> in{}, out{};
    api.controlReply = {1, 2, 3};
    api.controlCount = 3;
    uint32_t count = 0;
    ASSERT_TRUE(r.Control(h, kGetReportIoctl, in.data(), 512, out.data(), 512, &count));
    EXPECT_EQ(count, 3u);
    EXPECT_EQ(out[2], 3);

    api.controlResult = FALSE;
    // The fake sets this as the last error only when the call fails; it is the 55 expected below,
    // unchanged by the backend.
    api.controlError = ERROR_DEV_NOT_EXIST;
    EXPECT_FALSE(r.Control(h, kSetReportIoctl, in.data(), 512, out.data(), 512, &count));
    EXPECT_EQ(r.LastError(), 55u);
}

TEST(Win32ReceiverControl, NoHandleNeverReachesTheSystem) {
    // INVALID_HANDLE_VALUE is also the process's own pseudo-handle.
    FakeWin32Api api;
    Win32Receiver r(api);
    std::array<uint8_t, 512> in{}, out{};
    // Starts at 9 so that the 0 below shows the count is cleared even when the call is refused.
    uint32_t count = 9;
    EXPECT_FALSE(r.Control(kInvalidHandle, kGetReportIoctl, in.data(), 512, out.data(), 512, &count));
    EXPECT_EQ(r.LastError(), 6u);
    EXPECT_EQ(count, 0u);
    uint8_t report[kInputReportSize];
    EXPECT_FALSE(r.ReadReport(kInvalidHandle, report, sizeof report, &count));
    EXPECT_EQ(r.LastError(), 6u);
    EXPECT_FALSE(r.Close(kInvalidHandle));
    // Returns nothing, so the empty cancelled list at the end is the only sign that the system was
    // not asked.
    r.InterruptReads(kInvalidHandle);
    EXPECT_TRUE(api.controlCalls.empty());
    EXPECT_TRUE(api.readCalls.empty());
    EXPECT_TRUE(api.closed.empty());
    EXPECT_TRUE(api.cancelled.empty());
}

TEST(Win32ReceiverReports, ReadsFortyNineBytesSynchronously) {
    FakeWin32Api api;
    Win32Receiver r(api);
    const DeviceHandleValue h = r.Open("\\\\?\\receiver");
    api.report.assign(kInputReportSize, 0);
    // One byte that is not zero, to show that the data arrive at the same offset.
    api.report[28] = 150;
    std::array<uint8_t, kInputReportSize> report{};
    uint32_t got = 0;
    ASSERT_TRUE(r.ReadReport(h, report.data(), kInputReportSize, &got));
    ASSERT_EQ(api.readCalls.size(), 1u);
    EXPECT_EQ(api.readCalls[0].file, api.openResult);
    EXPECT_EQ(api.readCalls[0].size, 49u);
    EXPECT_TRUE(api.readCalls[0].overlappedNull);
    EXPECT_EQ(got, 49u);
    EXPECT_EQ(report[28], 150);
}

TEST(Win32ReceiverReports, InterruptCancelsEveryReadOnTheHandleAndKeepsTheCallersError) {
    FakeWin32Api api;
    Win32Receiver r(api);
    const DeviceHandleValue h = r.Open("\\\\?\\receiver");
    // No read is waiting, so the fake's CancelIoEx fails and sets ERROR_NOT_FOUND. The 1234 is
    // seen again afterwards only if InterruptReads saves the error and puts it back.
    r.SetLastError(1234);
    r.InterruptReads(h);
    ASSERT_EQ(api.cancelled.size(), 1u);
    EXPECT_EQ(api.cancelled[0], api.openResult);
    EXPECT_EQ(r.LastError(), 1234u);
    EXPECT_TRUE(r.Close(h));
    EXPECT_EQ(api.closed, std::vector<HANDLE>{api.openResult});
}

// A receiver that stops sending reports must not hold a page's request behind the waiting read:
// the page pauses report reading first, which interrupts the read, and the request goes through.
TEST(Win32ReceiverReports, APageRequestIsNotHeldBehindAReadThatNeverCompletes) {
    FakeWin32Api api;
    api.readsNeverComplete = true;
    api.controlCount = 4;
    Win32Receiver r(api);
    DeviceState state;
    // State is filled in before the thread starts, since the worker takes its handle from there.
    state.DeviceHandle = r.Open("\\\\?\\receiver");
    state.ReportReadingAllowed = true;
    // The worker's side of one read, as its report loop does it.
    bool readOk = true;
    std::thread worker([&] {
        // Raised before the read and lowered after it, so that the pausing side can tell that
        // there is a read to interrupt.
        state.ReportReadWaiting = true;
        uint32_t got = 0;
        std::array<uint8_t, kInputReportSize> report{};
        readOk = r.ReadReport(state.DeviceHandle.load(), report.data(), kInputReportSize, &got);
        state.ReportReadWaiting = false;
    });
    while (!api.ReadWaiting()) std::this_thread::yield();

    // Has to come before the control call: the fake's read ends only when cancelled, and its
    // DeviceIoControl waits for as long as that read does.
    PauseReportReading(state, r);
    std::array<uint8_t, 512> in{}, out{};
    uint32_t count = 0;
    EXPECT_TRUE(r.Control(state.DeviceHandle.load(), 0x226000, in.data(), 512, out.data(), 512, &count));
    // Joined before the checks because readOk is a plain bool that the worker writes.
    worker.join();
    EXPECT_FALSE(readOk) << "the read was interrupted";
    EXPECT_FALSE(state.ReportReadingAllowed);
    EXPECT_FALSE(state.ReportReadWaiting);
}

// --- Error texts ---

TEST(Win32ReceiverErrors, TextFromTheSystemInTheUsersLanguageAndFreed) {
    FakeWin32Api api;
    api.messageText = L"Zugriff verweigert \u00e4.\r\n";
    Win32Receiver r(api);
    // The umlaut comes back as C3 A4, and the line end supplied by the system is kept.
    EXPECT_EQ(r.ErrorText(5), "Zugriff verweigert \xC3\xA4.\r\n");
    ASSERT_EQ(api.formatCalls.size(), 1u);
    const auto& c = api.formatCalls[0];
    EXPECT_EQ(c.flags, 0x1300u);  // ALLOCATE_BUFFER | FROM_SYSTEM | IGNORE_INSERTS
    EXPECT_TRUE(c.sourceNull);
    EXPECT_EQ(c.id, 5u);
    // The neutral language with the default sublanguage, which stands for the user's own default.
    EXPECT_EQ(c.language, 0x400u);
    EXPECT_TRUE(c.argumentsNull);
    ASSERT_EQ(api.freed.size(), 1u);
    // The same pointer that FormatMessageW gave out, so the backend returns the system's buffer
    // and not a copy of it.
    EXPECT_EQ(api.freed[0], static_cast<HLOCAL>(api.messageText.data()));
}

TEST(Win32ReceiverErrors, NoSystemTextIsEmptyAndShowsNothing) {
    World w;
    w.api.haveMessage = false;
    w.api.classDevsError = 0xE0000219;  // an error the system has no text for
    EXPECT_FALSE(w.discovery.FindDevice(w.state.DeviceIdPattern));
    // The search did fail, but with no text there is nothing to show, not even the name of the
    // step.
    EXPECT_TRUE(w.Shown().empty());
    // The failed FormatMessageW had replaced it with ERROR_MR_MID_NOT_FOUND.
    EXPECT_EQ(w.receiver.LastError(), 0xE0000219u);  // put back after asking for the text
    // Without a message no buffer was handed out, so there must be no call to free one.
    EXPECT_TRUE(w.api.freed.empty());
}

}  // namespace
}  // namespace zx
