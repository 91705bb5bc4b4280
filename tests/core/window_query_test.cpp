// The open window's answers to a console run: the request line each side reads, and an answer
// told apart from anything else an instance may send, whole only once every byte has come.
#include "settings_file/receiver_report.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace zx {
namespace {

TEST(WindowQuery, EachQueryReadsBackFromItsLineAndOtherLinesAreNoQuery) {
    for (const WindowQueryCommand command : {WindowQueryCommand::Status, WindowQueryCommand::Show})
        for (const bool json : {false, true}) {
            const std::string line = WindowQueryLine({command, json});
            ASSERT_EQ(line.back(), '\n');
            const std::optional<WindowQuery> read = ParseWindowQuery(line.substr(0, line.size() - 1));
            ASSERT_TRUE(read) << line;
            EXPECT_EQ(read->command, command) << line;
            EXPECT_EQ(read->json, json) << line;
        }
    EXPECT_EQ(WindowQueryLine({WindowQueryCommand::Status, true}), "query\t1\tstatus\tjson\n");
    EXPECT_EQ(WindowQueryLine({WindowQueryCommand::Show, false}), "query\t1\tshow\n");
    for (const char* other : {"show", "show\t/tmp/keys.map", "query\t2\tstatus", "query\t1\tapply", "query\t1",
                              "query\t1\tshow\tplain", "query\t1\tshow\tjson\tmore", ""})
        EXPECT_FALSE(ParseWindowQuery(other)) << other;
}

TEST(WindowQuery, AnAnswerIsWholeOnlyWithEveryByteAndNothingElseReadsAsOne) {
    const CommandOutput sent{3, "receiver: not connected\n", "zephyrix: answered by the open window\n"};
    const std::string bytes = WindowAnswerBytes(sent);
    for (std::size_t cut = 0; cut < bytes.size(); ++cut) {
        CommandOutput output;
        EXPECT_EQ(ReadWindowAnswer(bytes.substr(0, cut), output), WindowAnswerRead::Incomplete) << cut;
    }
    CommandOutput output;
    ASSERT_EQ(ReadWindowAnswer(bytes, output), WindowAnswerRead::Complete);
    EXPECT_EQ(output.exitCode, sent.exitCode);
    EXPECT_EQ(output.out, sent.out);
    EXPECT_EQ(output.err, sent.err);

    // The answer to a start's "show", another version's header, bytes beyond the answer, a header
    // that never ends.
    for (const std::string& foreign : {std::string("ok\n"), std::string("zephyrix-answer 2 0 0 0\n"),
                                       bytes + "x", std::string("zephyrix-answer 1 0 0 0 0\n"),
                                       std::string("zephyrix-answer 1 ") + std::string(100, '1')}) {
        CommandOutput ignored;
        EXPECT_EQ(ReadWindowAnswer(foreign, ignored), WindowAnswerRead::Foreign) << foreign;
    }
}

}  // namespace
}  // namespace zx
