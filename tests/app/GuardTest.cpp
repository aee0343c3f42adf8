/*
 * Checks the guard around the program's body: runGuarded returns the body's own code, or turns
 * whatever was thrown into -1 and hands its text to the report function once.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "app/Guard.h"
#include "platform/app/ErrorBox.h"
#include "runtime/Failure.h"

TEST(Guard, ExitCodesAndReportedTexts) {
    struct Case {
        const char* what;
        std::function<int()> body;
        int code;
        const char* reported;  // null: no report
    } cases[] = {
        {"normal end", [] { return 0; }, 0, nullptr},
        {"the body's own code", [] { return 3; }, 3, nullptr},
        {"a failure", []() -> int { throw std::runtime_error("Cannot load the map"); }, -1, "Cannot load the map"},
        {"a text failure of the system", []() -> int { throw runtime::Failure("Invalid field:x"); }, -1,
         "Invalid field:x"},
        {"a failure of another value", []() -> int { throw runtime::Failure(runtime::Dynamic(42)); }, -1, "42"},
        {"a logic error", []() -> int { throw std::out_of_range("index 9"); }, -1, "index 9"},
        {"something not an exception", []() -> int { throw 42; }, -1, "Unknown failure"},
    };
    for (const Case& c : cases) {
        std::vector<std::string> reports;
        // The report function only collects the texts, so the number of reports can be checked as
        // well as their wording.
        int code = app::runGuarded(c.body, [&](const std::string& text) { reports.push_back(text); });
        EXPECT_EQ(code, c.code) << c.what;
        if (c.reported) {
            // Ends the test when there is no report, since reports[0] on the next line would then
            // read past the end.
            ASSERT_EQ(reports.size(), 1u) << c.what;
            EXPECT_EQ(reports[0], c.reported) << c.what;
        } else {
            EXPECT_TRUE(reports.empty()) << c.what;
        }
    }
}

// The report function throws while the first failure is being dealt with. That second failure must
// not leave runGuarded, and the code is still -1.
TEST(Guard, AFailingReportStillEndsWithMinusOne) {
    int code = app::runGuarded([]() -> int { throw std::runtime_error("first"); },
                               [](const std::string&) { throw std::runtime_error("second"); });
    EXPECT_EQ(code, -1);
}

TEST(Guard, TheFatalErrorTextGoesToStandardError) {
    // The capture has to start before the guarded call, and fetching the text ends it.
    testing::internal::CaptureStderr();
    int code = app::runGuarded([]() -> int { throw std::runtime_error("Scene 7 is missing"); },
                               [](const std::string& text) { platform::showFatalError("Error", text, false); });
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(code, -1);
    // The whole text is compared: the title, a colon and a space, the message and one line end.
    EXPECT_EQ(err, "Error: Scene 7 is missing\n");
}
