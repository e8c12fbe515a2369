/*
 * Runs the tests with SIGPIPE ignored, so writing to a closed socket fails with an error instead
 * of ending the process.
 */
#include <gtest/gtest.h>

#include <csignal>

int main(int count, char** arguments) {
    std::signal(SIGPIPE, SIG_IGN);
    testing::InitGoogleTest(&count, arguments);
    return RUN_ALL_TESTS();
}
