#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "devserver/store/database.h"
#include "engine/engine.h"
#include "harness/engine_test.h"

namespace {

// A server started again straight after the last one stopped, or a tool reading its store, meets the other
// connection's lock for a moment: it waits for it instead of failing.
TEST(Database, AWriterWaitsForAnotherConnectionsLock) {
    const std::string file = engine::Files::Join(TestFolder(), "server.db");
    devserver::Database first(file);
    first.Run("CREATE TABLE lines (msg TEXT)");

    std::thread holder([&] {
        first.Transaction([&] {
            first.Run("INSERT INTO lines VALUES ('first')");
            std::this_thread::sleep_for(std::chrono::milliseconds(300));
        });
    });
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    devserver::Database second(file);
    EXPECT_NO_THROW(second.Run("INSERT INTO lines VALUES ('second')"));
    holder.join();
    EXPECT_EQ(second.Run("SELECT COUNT(*) FROM lines").at(0).at(0), "2");
}

}  // namespace
