// The main window's device notifications on Windows: the registration it asks for, the message
// when it is refused, and the reading of WM_DEVICECHANGE records.
#include <gtest/gtest.h>

#include <windows.h>
#include <dbt.h>

#include <cstring>
#include <string>
#include <vector>

#include "platform/receiver/win32/win32_api.h"
#include "platform/ui/win32/win32_device_notification.h"
#include "support/recording_boxes.h"

namespace zx {
namespace {

using testing::RecordingBoxes;

// Checks both ends of USB device notifications: the registration for a window and the decoding of
// the records that arrive later. The registration runs against this recording API, which keeps the
// filter's bytes, and once against the system with a window of its own. The decoding runs on
// records built byte by byte, so that type, size and name can each be made wrong separately.
// Message boxes go to a recorder, where an empty list means the user saw nothing.
class RecordingNotifyApi : public DeviceNotifyApi {
public:
    HDEVNOTIFY result = reinterpret_cast<HDEVNOTIFY>(0x77);
    DWORD error = 0;
    std::vector<HANDLE> recipients;
    std::vector<std::vector<uint8_t>> filters;
    std::vector<DWORD> flags;

    HDEVNOTIFY RegisterDeviceNotificationW(HANDLE recipient, void* filter, DWORD f) override {
        recipients.push_back(recipient);
        const auto* bytes = static_cast<const uint8_t*>(filter);
        DWORD size = 0;
        // The filter states its own length in its first four bytes. The bytes are copied by that
        // length because the caller's record need not outlive the call.
        std::memcpy(&size, bytes, sizeof size);
        filters.emplace_back(bytes, bytes + size);
        flags.push_back(f);
        return result;
    }
    BOOL UnregisterDeviceNotification(HDEVNOTIFY) override { return TRUE; }
    DWORD GetLastError() override { return error; }
};

TEST(Win32DeviceNotification, RegistersTheWindowForAllUsbDeviceInterfaces) {
    RecordingNotifyApi api;
    RecordingBoxes boxes;
    const HWND window = reinterpret_cast<HWND>(0x1234);
    EXPECT_EQ(RegisterUsbInterfaceNotifications(api, window, boxes), api.result);
    ASSERT_EQ(api.recipients.size(), 1u);
    EXPECT_EQ(api.recipients[0], window);
    EXPECT_EQ(api.flags[0], 0u);  // DEVICE_NOTIFY_WINDOW_HANDLE
    // size 32, type 5, reserved 0, the USB device class, an empty name.
    const std::vector<uint8_t> expected = {
        32, 0, 0, 0, 5, 0, 0, 0, 0, 0, 0, 0,
        0x10, 0xBF, 0xDC, 0xA5, 0x30, 0x65, 0xD2, 0x11, 0x90, 0x1F, 0x00, 0xC0, 0x4F, 0xB9, 0x51, 0xED,
        0, 0, 0, 0};
    // 12 bytes of header, 16 of class and 2 for the empty wide name make 30; alignment to 4 rounds
    // that up to 32. The padding may hold anything, so only 30 bytes are compared.
    ASSERT_EQ(api.filters[0].size(), 32u);
    EXPECT_EQ(std::vector<uint8_t>(api.filters[0].begin(), api.filters[0].begin() + 30),
              std::vector<uint8_t>(expected.begin(), expected.begin() + 30));  // the last two are padding
    EXPECT_TRUE(boxes.Shown().empty());
}

// A null handle from the API is the refusal; the error is then printed without leading zeros, so
// 87 becomes 0x57 and 1062 becomes 0x426. Even error 0 gets a message.
TEST(Win32DeviceNotification, RefusalShowsTheErrorInLowerCaseHex) {
    struct Case {
        DWORD error;
        const char* text;
    };
    const Case cases[] = {
        {ERROR_INVALID_PARAMETER, "RegisterDeviceNotification failed: 0x57"},
        {ERROR_SERVICE_NOT_ACTIVE, "RegisterDeviceNotification failed: 0x426"},
        {0xE000020Bu, "RegisterDeviceNotification failed: 0xe000020b"},
        {0, "RegisterDeviceNotification failed: 0x0"},
    };
    for (const Case& c : cases) {
        RecordingNotifyApi api;
        api.result = nullptr;
        api.error = c.error;
        RecordingBoxes boxes;
        EXPECT_EQ(RegisterUsbInterfaceNotifications(api, nullptr, boxes), nullptr);
        EXPECT_EQ(boxes.Shown(), std::vector<std::string>{c.text});
    }
}

// A broadcast record as the system sends it: header, class, then the wide name and its NUL.
std::vector<uint8_t> InterfaceRecord(const std::wstring& name, DWORD type = DBT_DEVTYP_DEVICEINTERFACE) {
    // The name takes two bytes per character and its NUL: COM3 adds 10 bytes to the offset.
    // Starting from zeros leaves the reserved field at byte 8 zero.
    std::vector<uint8_t> record(kInterfaceNameOffset + (name.size() + 1) * sizeof(wchar_t), 0);
    const auto size = static_cast<DWORD>(record.size());
    std::memcpy(record.data(), &size, 4);
    std::memcpy(record.data() + 4, &type, 4);
    std::memcpy(record.data() + 12, &kUsbDeviceInterfaceClass, sizeof(GUID));
    std::memcpy(record.data() + kInterfaceNameOffset, name.c_str(), (name.size() + 1) * sizeof(wchar_t));
    return record;
}

// Only the address is passed on, so the record has to outlive the call and must not be resized in
// between.
LPARAM AsParam(const std::vector<uint8_t>& record) { return reinterpret_cast<LPARAM>(record.data()); }

TEST(Win32DeviceNotification, ArrivalAndRemovalOfAnInterfaceCarryItsName) {
    const std::wstring name = L"\\\\?\\USB#VID_054C&PID_0268#5&1a2b#{a5dcbf10-6530-11d2-901f-00c04fb951ed}";
    const auto record = InterfaceRecord(name);
    DeviceChange change{};
    std::string text;
    ASSERT_TRUE(ReadDeviceChange(DBT_DEVICEARRIVAL, AsParam(record), change, text));
    EXPECT_EQ(change, DeviceChange::Arrival);
    EXPECT_EQ(text, "\\\\?\\USB#VID_054C&PID_0268#5&1a2b#{a5dcbf10-6530-11d2-901f-00c04fb951ed}");
    ASSERT_TRUE(ReadDeviceChange(DBT_DEVICEREMOVECOMPLETE, AsParam(record), change, text));
    EXPECT_EQ(change, DeviceChange::Removal);
}

TEST(Win32DeviceNotification, OtherEventsAndRecordTypesAreNotOurs) {
    const auto iface = InterfaceRecord(L"\\\\?\\USB#VID_054C&PID_0268#x");
    // Has the same name as the interface record, so that nothing but its type can be the reason
    // for refusing it.
    const auto volume = InterfaceRecord(L"\\\\?\\USB#VID_054C&PID_0268#x", DBT_DEVTYP_VOLUME);
    const auto port = InterfaceRecord(L"COM3", DBT_DEVTYP_PORT);
    DeviceChange change{};
    std::string text = "unchanged";
    // The record is a valid interface record each time, which leaves the event as the only reason
    // to refuse.
    for (WPARAM event : {WPARAM(DBT_DEVICEQUERYREMOVE), WPARAM(DBT_DEVICEREMOVEPENDING), WPARAM(DBT_DEVNODES_CHANGED),
                         WPARAM(DBT_CONFIGCHANGED)}) {
        EXPECT_FALSE(ReadDeviceChange(event, AsParam(iface), change, text)) << event;
    }
    EXPECT_FALSE(ReadDeviceChange(DBT_DEVICEARRIVAL, AsParam(volume), change, text));
    EXPECT_FALSE(ReadDeviceChange(DBT_DEVICEREMOVECOMPLETE, AsParam(port), change, text));
    EXPECT_FALSE(ReadDeviceChange(DBT_DEVNODES_CHANGED, 0, change, text));  // comes without a record
    EXPECT_FALSE(ReadDeviceChange(DBT_DEVICEARRIVAL, 0, change, text));
    // A refused message must leave the caller's text as it was.
    EXPECT_EQ(text, "unchanged");
}

TEST(Win32DeviceNotification, NameIsReadNoFurtherThanTheRecordsSize) {
    auto record = InterfaceRecord(L"\\\\?\\USB#VID_054C&PID_0268");
    // Cuts off the last wide character, then the size field is set to match. A reader that looked
    // for a NUL instead of minding the size would run on and return the name with XY at its end.
    record.resize(record.size() - sizeof(wchar_t));  // the NUL is missing
    const DWORD size = static_cast<DWORD>(record.size());
    std::memcpy(record.data(), &size, 4);
    record.insert(record.end(), {'X', 0, 'Y', 0, 0, 0});  // bytes beyond the record
    DeviceChange change{};
    std::string text;
    ASSERT_TRUE(ReadDeviceChange(DBT_DEVICEARRIVAL, AsParam(record), change, text));
    EXPECT_EQ(text, "\\\\?\\USB#VID_054C&PID_0268");

    auto shortRecord = InterfaceRecord(L"");
    // The stated size ends before the class and the name, though the buffer goes on. The change is
    // still reported, and the name left in text by the step before must become empty.
    const DWORD headerOnly = 12;
    std::memcpy(shortRecord.data(), &headerOnly, 4);
    ASSERT_TRUE(ReadDeviceChange(DBT_DEVICEARRIVAL, AsParam(shortRecord), change, text));
    EXPECT_EQ(text, "");
}

// The real registration on a window of this process, as far as the system here allows it.
TEST(Win32DeviceNotification, SystemAcceptsTheRegistration) {
    // STATIC is a class the system already has, so none needs registering, and a message-only
    // window never appears on screen.
    const HWND window = CreateWindowExW(0, L"STATIC", L"zx", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, nullptr, nullptr);
    ASSERT_NE(window, nullptr) << GetLastError();
    SystemDeviceNotifyApi api;
    RecordingBoxes boxes;
    const HDEVNOTIFY handle = RegisterUsbInterfaceNotifications(api, window, boxes);
    // Not an ASSERT, so that a refusal still reaches DestroyWindow below.
    EXPECT_NE(handle, nullptr);
    EXPECT_TRUE(boxes.Shown().empty());
    if (handle) {
        EXPECT_TRUE(api.UnregisterDeviceNotification(handle));
    }
    DestroyWindow(window);
}

}  // namespace
}  // namespace zx
