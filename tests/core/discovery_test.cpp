/*
 * Runs the device search and the opening against a scripted port, so that system errors,
 * allocations and opened paths can be set up and counted without hardware. A search compares each
 * device's hardware-ID list with a pattern, stops at the first match and writes that device's path
 * into the shared DeviceState. Opening runs such a search first and then opens whatever path the
 * state holds, which may come from an earlier search. A failing step is kept in SearchFailure and
 * does not touch the stored path.
 */
#include "device/discovery.h"

#include <gtest/gtest.h>

#include "support/scripted_port.h"

namespace zx {
namespace {

using testing::IdList;
using testing::ScriptedDevice;
using testing::ScriptedPort;

constexpr const char* kPattern = kDeviceIdPattern;

// The comparison ignores case: the lower-case list matches the same pattern as the upper-case
// ones. A match in a later text counts too, as the second case shows with another device's ID in
// front.
TEST(HardwareIds, MatchInUpperCaseOnAnyTextOfTheList) {
    struct Case {
        std::string list;
        bool match;
    };
    // The last list is built with an explicit length because a plain C string would end at its
    // first NUL. Its 31 bytes are 5 for the first text, 2 NULs, 21 for the matching ID, 2 more
    // NULs and the literal's own terminator.
    const Case cases[] = {
        {IdList({"USB\\VID_054C&PID_0268&REV_0100", "USB\\VID_054C&PID_0268"}), true},
        {IdList({"USB\\VID_1234&PID_0001", "USB\\VID_054C&PID_0268"}), true},
        {IdList({"usb\\vid_054c&pid_0268"}), true},
        {IdList({"USB\\VID_054C&PID_0269"}), false},
        {IdList({}), false},
        // The empty text ends the list: what follows it is not looked at.
        {std::string("USB\\X\0\0USB\\VID_054C&PID_0268\0\0", 31), false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(HardwareIdsMatch(reinterpret_cast<const uint8_t*>(c.list.data()), c.list.size(), kPattern), c.match)
            << c.list;
    }
}

TEST(HardwareIds, NeverWalkPastTheReturnedSize) {
    // No closing NUL at all: the walk stops at the size it was given.
    const std::string list = "USB\\VID_054C&PID_0268";
    EXPECT_TRUE(HardwareIdsMatch(reinterpret_cast<const uint8_t*>(list.data()), list.size(), kPattern));
    // Ten bytes cover only "USB\VID_05", so the match would need text beyond the given size,
    // although those bytes do exist in the string.
    EXPECT_FALSE(HardwareIdsMatch(reinterpret_cast<const uint8_t*>(list.data()), 10, kPattern));
}

// The members' order matters: discovery is built from port and state, so both must be declared
// before it. GoogleTest makes a new fixture for each test, so no path or failure carries over from
// one test to the next.
class DiscoveryTest : public ::testing::Test {
protected:
    ScriptedPort port;
    DeviceState state;
    DeviceDiscovery discovery{port, state};
};

TEST_F(DiscoveryTest, TakesTheFirstMatchingDeviceAndItsPath) {
    port.devices = {
        ScriptedDevice{std::nullopt, "\\\\?\\none", 0, 0, 0},  // no hardware-ID property: passed over silently
        ScriptedDevice{IdList({"USB\\VID_1111&PID_2222"}), "\\\\?\\other", 0, 0, 0},
        ScriptedDevice{IdList({"USB\\ROOT", "usb\\vid_054c&pid_0268"}), "\\\\?\\first", 0, 0, 0},
        ScriptedDevice{IdList({"USB\\VID_054C&PID_0268"}), "\\\\?\\second", 0, 0, 0},
    };
    EXPECT_TRUE(discovery.FindDevice(kPattern));
    EXPECT_EQ(state.DevicePath, "\\\\?\\first");
    EXPECT_FALSE(discovery.SearchFailure());
    // The search ends at the third of four devices, and the device set must still be closed on
    // that early way out.
    EXPECT_EQ(port.setsOpened, 1);
    EXPECT_EQ(port.setsClosed, 1);
    // The detail buffer starts at the fixed size and grows to what the call asks for.
    ASSERT_EQ(port.allocations.size(), 2u);
    // Only the matching device leads to allocations. The first buffer has 6 bytes; the second has
    // 4 bytes in front of the path, 9 for the path and 1 for its closing NUL, 14 in all.
    EXPECT_EQ(port.allocations[0], 6u);
    EXPECT_EQ(port.allocations[1], 4u + std::string("\\\\?\\first").size() + 1);
}

TEST_F(DiscoveryTest, EachFailingStepIsNamedInItsFailureAndItsMessage) {
    struct Case {
        const char* name;
        std::function<void(ScriptedPort&)> setUp;
        // Tells whether a device matched, not whether its path could be read. Failures up to the
        // hardware ID give false; those in the interface, detail or allocation step come after the
        // match and give true.
        bool found;
        std::vector<std::string> shown;  // as the window shows the failure
        uint32_t error;
    };
    const std::vector<Case> cases = {
        {"device set", [](ScriptedPort& p) { p.deviceSetError = 5; }, false,
         {"GetClassDevs(All Present Devices) FAILURE: denied\n"}, 5},
        {"hardware ID", [](ScriptedPort& p) { p.devices[0].hardwareIdError = 31; }, false,
         {"GetDeviceRegistryProperty FAILURE: device stalled\n"}, 31},
        {"interface", [](ScriptedPort& p) { p.devices[0].interfaceError = 5; }, true,
         {"SetupDiEnumDeviceInterfaces FAILURE: denied\n"}, 5},
        {"detail", [](ScriptedPort& p) { p.devices[0].detailError = 31; }, true,
         {"SetupDiGetDeviceInterfaceDetail FAILURE: device stalled\n"}, 31},
        {"allocation", [](ScriptedPort& p) { p.allocationFails = true; }, true,
         {"Couldn't allocate 6 bytes for device interface detail buffer\n FAILURE: no memory\n"}, 8},
        {"error without text", [](ScriptedPort& p) { p.devices[0].hardwareIdError = 9999; }, false, {}, 9999},
    };
    for (const Case& c : cases) {
        // Each case gets its own port, state and discovery, so an error set by one case cannot
        // reach the next. The second device would match without any error, which makes a search
        // that wrongly went on after the failure visible.
        ScriptedPort p;
        p.devices = {ScriptedDevice{IdList({"USB\\VID_054C&PID_0268"}), "\\\\?\\new", 0, 0, 0},
                     ScriptedDevice{IdList({"USB\\VID_054C&PID_0268"}), "\\\\?\\later", 0, 0, 0}};
        // Must come after the devices are filled in, because several cases change devices[0].
        c.setUp(p);
        DeviceState s;
        s.DevicePath = "\\\\?\\previous";
        DeviceDiscovery d(p, s);
        EXPECT_EQ(d.FindDevice(kPattern), c.found) << c.name;
        ASSERT_TRUE(d.SearchFailure()) << c.name;
        EXPECT_EQ(d.SearchFailure()->code, c.error) << c.name;
        // An error the system has no text for gives an empty message, but the failure itself is
        // still there with its code. The empty text is turned into an empty list to compare with
        // the case's shown field.
        const std::string text = SystemCallFailureText(*d.SearchFailure());
        EXPECT_EQ(text.empty() ? std::vector<std::string>{} : std::vector<std::string>{text}, c.shown) << c.name;
        EXPECT_TRUE(d.OpenDevice().has_value()) << "an opening tells of its search's failure: " << c.name;
        // A failure never takes another device's path, nor forgets the previous one.
        EXPECT_EQ(s.DevicePath, "\\\\?\\previous") << c.name;
    }
}

// Building the report includes looking up the system's text for the error. The last error must
// still be 5 afterwards, so that a caller can read it after reporting.
TEST_F(DiscoveryTest, ReportApiFailureKeepsTheLastError) {
    port.SetLastError(5);
    discovery.ReportApiFailure("Step");
    EXPECT_EQ(port.LastError(), 5u);
    ASSERT_TRUE(discovery.SearchFailure());
    EXPECT_EQ(discovery.SearchFailure()->step, "Step");
    EXPECT_EQ(discovery.SearchFailure()->systemText, "denied");
    EXPECT_EQ(SystemCallFailureText(*discovery.SearchFailure()), "Step FAILURE: denied\n");
}

// A device that is not there is no failure: the returned optional is empty, and the port is never
// asked to open anything.
TEST_F(DiscoveryTest, OpenWithoutAReceiverSetsDeviceMissingSilently) {
    port.devices = {ScriptedDevice{IdList({"USB\\VID_1111&PID_2222"}), "\\\\?\\other", 0, 0, 0}};
    EXPECT_FALSE(discovery.OpenDevice());
    EXPECT_EQ(state.DeviceHandle.load(), kInvalidHandle);
    EXPECT_TRUE(state.DeviceMissing);
    EXPECT_FALSE(state.ReportReadingAllowed);
    EXPECT_TRUE(port.opened.empty());
}

// Three openings share one state. The first has no stored path to fall back on, the second reads
// and stores one, and the third fails to read the new path and so uses the stored one.
TEST_F(DiscoveryTest, AnUnreadablePathOpensThePreviousOne) {
    port.devices = {ScriptedDevice{IdList({"USB\\VID_054C&PID_0268"}), "\\\\?\\new", 0, 0, 31}};
    discovery.OpenDevice();  // DevicePath still empty: the open fails
    EXPECT_EQ(port.opened, std::vector<std::string>{""});
    EXPECT_TRUE(state.DeviceMissing);
    EXPECT_EQ(state.DeviceHandle.load(), kInvalidHandle);

    port.devices[0].detailError = 0;
    // Set to false by hand so that the check below proves that a successful opening switches it
    // back on.
    state.ReportReadingAllowed = false;
    discovery.OpenDevice();
    EXPECT_EQ(state.DevicePath, "\\\\?\\new");
    EXPECT_NE(state.DeviceHandle.load(), kInvalidHandle);
    EXPECT_FALSE(state.DeviceMissing);
    EXPECT_TRUE(state.ReportReadingAllowed);

    // The device now reports another path that cannot be read. DevicePath therefore still holds
    // the one from the second opening, and that is what gets opened.
    port.devices[0].detailError = 31;
    port.devices[0].path = "\\\\?\\moved";
    discovery.OpenDevice();
    EXPECT_EQ(port.opened.back(), "\\\\?\\new");
}

// OpenDevice is given no pattern and uses its own. The first two devices each differ from the
// receiver in a single digit, one in the product ID and one in the vendor ID, so a looser
// comparison would open the wrong one.
TEST_F(DiscoveryTest, OpenFindsTheReceiverByItsVendorAndProductId) {
    port.devices = {
        ScriptedDevice{IdList({"USB\\VID_054C&PID_0269"}), "\\\\?\\sibling", 0, 0, 0},
        ScriptedDevice{IdList({"USB\\VID_154C&PID_0268"}), "\\\\?\\other maker", 0, 0, 0},
        ScriptedDevice{IdList({"USB\\VID_054C&PID_0268&REV_0100", "USB\\VID_054C&PID_0268"}), "\\\\?\\receiver", 0, 0,
                       0},
    };
    discovery.OpenDevice();
    EXPECT_EQ(port.opened, std::vector<std::string>{"\\\\?\\receiver"});
    EXPECT_FALSE(state.DeviceMissing);
}

}  // namespace
}  // namespace zx
