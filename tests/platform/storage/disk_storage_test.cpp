#include "platform/storage/disk_storage.hpp"

#include <gtest/gtest.h>
#include <unistd.h>

namespace qx {
namespace {

namespace fs = std::filesystem;

class DiskStorageTest : public testing::Test {
protected:
    ~DiskStorageTest() override { fs::remove_all(folder); }

    const fs::path folder = fs::temp_directory_path() / ("quillex-storage-" + std::to_string(::getpid()));
    DiskStorage storage{folder};
};

TEST_F(DiskStorageTest, KeepsAnyBytesAndMakesItsFolders) {
    std::string bytes(100'000, '\0');
    bytes.back() = '\xFF';
    EXPECT_FALSE(storage.read("a/b/file"));
    ASSERT_TRUE(storage.write("a/b/file", bytes));
    EXPECT_EQ(storage.read("a/b/file"), bytes);

    EXPECT_FALSE(storage.read("a/b"));
    EXPECT_FALSE(storage.write("a/b", "over a folder"));
    EXPECT_FALSE(storage.write("a/b/file/below", "under a file"));
}

TEST_F(DiskStorageTest, AWriteThatFailsAtAnyStepLeavesTheOldFileAndNoLitter) {
    using Step = DiskStorage::Step;
    ASSERT_TRUE(storage.write("save", "the old bytes"));
    for (const Step step : {Step::Create, Step::Write, Step::Flush, Step::Close, Step::Rename}) {
        storage.failAt(step);
        EXPECT_FALSE(storage.write("save", "new"));
        EXPECT_EQ(storage.read("save"), "the old bytes");
        EXPECT_EQ(std::distance(fs::directory_iterator(folder), {}), 1);
    }
    storage.failAt(std::nullopt);
    EXPECT_TRUE(storage.write("save", "new"));
    EXPECT_EQ(storage.read("save"), "new");
}

}  // namespace
}  // namespace qx
