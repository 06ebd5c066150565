// The desktop's consent and banner through the real program: asked once, the answer kept in
// the services' own file, and a banner where the screen leaves it room.
#include <gtest/gtest.h>

#include <string>

#include "platform/services/service_file.hpp"
#include "platform/store/sqlite_backend.hpp"
#include "platform/store/store.hpp"
#include "support/run_program.hpp"

using test_support::run_parador;
using test_support::TempDir;

namespace {

test_support::ProgramRun run(const TempDir& data, const std::string& name, const std::string& script) {
    return run_parador({"--headless", "--seed", "2", "--data-dir", data.path().string(), "--script", data.write(name, script).string()});
}

}  // namespace

TEST(AdsProgram, ConsentIsAskedOnceAndTheBannerLeavesTheControlsFree) {
    TempDir data;
    test_support::skip_connection_check(data.path());
    const auto first = run(data, "first.txt",
                           "frames 5\n"
                           "expect-active Consentimento true\n"
                           "tap Consentimento_Recusar\n"
                           "frames 40\n"
                           "expect-active Consentimento false\n"
                           "expect-active Anúncio_Banner true\n"  // the menu leaves it room
                           "tap Botão_NovoJogo\n"
                           "frames 20\n"
                           "expect-active Anúncio_Banner false\n"  // Start lies under it there
                           "quit\n");
    ASSERT_EQ(first.exit_code, 0) << first.err;
    {
        platform::services::ServiceFile services;
        services.open(data.path() / platform::services::ServiceFile::file_name);
        EXPECT_EQ(services.get("consent.answer"), "declined");
        platform::store::Store saved(
            std::make_unique<platform::store::SqliteBackend>(data.path() / platform::store::SqliteBackend::file_name));
        EXPECT_EQ(saved.get_string("consent.answer"), "") << "the SDK's state stays out of the save";
    }
    const auto second = run(data, "second.txt", "frames 40\nexpect-active Consentimento false\nexpect-active Anúncio_Banner true\nquit\n");
    ASSERT_EQ(second.exit_code, 0) << second.err;
}
