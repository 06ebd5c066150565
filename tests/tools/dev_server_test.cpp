/*
 * Runs the dev server's binary as a child process and checks over real HTTP what it answers. The
 * helper's constructor waits for the server's first output line and takes the origin from it, so
 * the test can send requests once the object exists. The product list then drives the rest: some
 * of its cells are checked, and the picture addresses in it are fetched and decoded. The
 * destructor ends the server and checks its exit status.
 */
#include <gtest/gtest.h>

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>

#include "platform/http/curl_client.hpp"
#include "platform/http/http_wait.hpp"
#include "promo/csv_reader.hpp"

extern char** environ;

namespace {

using platform::http::BodyKind;

/// The dev server of the build, our own instance on a free port, stopped with the object.
class DevServerProcess {
public:
    DevServerProcess() {
        int out[2];
        EXPECT_EQ(pipe(out), 0);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
        posix_spawn_file_actions_addclose(&actions, out[0]);
        std::string program = PARADOR_DEV_SERVER_BINARY;
        // If the test process dies before the destructor runs, --exit-with-parent still ends the
        // server.
        std::string port_flag = "--port", any_port = "0", with_parent = "--exit-with-parent";
        char* argv[] = {program.data(), port_flag.data(), any_port.data(), with_parent.data(), nullptr};
        EXPECT_EQ(posix_spawn(&pid_, argv[0], &actions, nullptr, argv, environ), 0);
        posix_spawn_file_actions_destroy(&actions);
        // With this write end left open here, a server that exits without printing would keep the
        // read loop waiting for ever; once it is closed, read returns 0.
        close(out[1]);
        // Its first line: "PARADOR dev server on http://127.0.0.1:PORT".
        std::string line;
        char c = 0;
        while (read(out[0], &c, 1) == 1 && c != '\n') line.push_back(c);
        close(out[0]);
        const auto at = line.find("http://");
        EXPECT_NE(at, std::string::npos) << line;
        if (at != std::string::npos) origin = line.substr(at);
    }
    ~DevServerProcess() {
        kill(pid_, SIGTERM);
        int status = 0;
        waitpid(pid_, &status, 0);
        // The server blocks SIGTERM before it prints its line and takes it by sigwait, so it
        // returns 0 from main; death by the signal itself would fail here.
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "it stops cleanly on SIGTERM";
    }

    std::string origin;

private:
    pid_t pid_ = 0;
};

TEST(DevServer, ServesTheTestPageTheProductListAndItsPictures) {
    DevServerProcess server;
    ASSERT_FALSE(server.origin.empty());
    platform::http::CurlClient client;
    const auto get = [&](const std::string& path, BodyKind kind = BodyKind::text) {
        auto request = client.get(server.origin + path, kind);
        EXPECT_TRUE(test_support::wait_for(client, request)) << path;
        return request->response();
    };
    EXPECT_TRUE(get("/").succeeded());
    EXPECT_EQ(get("/nothing/here").status, 404);

    const auto list = get("/parador/products.csv");
    ASSERT_TRUE(list.succeeded());
    EXPECT_NE(list.body.find("\r\n"), std::string::npos) << "one line ends in CRLF";
    EXPECT_TRUE(list.body.ends_with("\n"));
    const CsvGrid grid = CSVReader::SplitCsvGrid(list.body);
    ASSERT_GE(grid.columns(), 6u);
    // Cells are addressed by column, then row, both from 0.
    EXPECT_EQ(grid.cell(0, 1), "Goal Rush, Deluxe");
    EXPECT_EQ(grid.cell(4, 1), "The \"fast\" football game, with replays.");
    EXPECT_EQ(grid.cell(2, 2), "") << "an empty price";
    for (int row = 0; row < 4; ++row) {
        SCOPED_TRACE(row);
        const std::string address(grid.cell(1, static_cast<std::size_t>(row)).value_or(""));
        ASSERT_TRUE(address.starts_with(server.origin));
        // get adds the origin itself, so it is cut off the list's absolute address first.
        const auto picture = get(address.substr(server.origin.size()), BodyKind::image);
        ASSERT_TRUE(picture.picture) << picture.error;
        EXPECT_EQ(picture.picture->width, 256);
    }
    EXPECT_TRUE(get("/store/apps/details?id=com.brightmoor.parador").body.find("com.brightmoor.parador") != std::string::npos);
}

}  // namespace
