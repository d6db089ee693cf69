/*
 * Runs DiskStorage on a real folder and plants there what it may meet: pipes, links, oversized
 * files, another process. A write goes to a draft beside the file, which then takes its name, so a
 * failure leaves the old bytes and a link is replaced rather than followed. Reading is limited to
 * plain files up to a size, reached directly or through a link. Storages on the same folder
 * exclude each other by claim().
 */
#include "platform/storage/disk_storage.hpp"

#include <fstream>

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace qx {
namespace {

namespace fs = std::filesystem;

class DiskStorageTest : public testing::Test {
protected:
    ~DiskStorageTest() override { fs::remove_all(folder); }

    // The process id keeps runs at the same time apart. Declared before the storage, which is
    // built from it.
    const fs::path folder = fs::temp_directory_path() / ("quillex-storage-" + std::to_string(::getpid()));
    DiskStorage storage{folder};
};

void writeFile(const fs::path& path, std::string_view bytes) {
    // The stream is a temporary, so the file is closed when this returns.
    std::ofstream(path, std::ios::binary) << bytes;
}

std::string fileAt(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), {}};
}

TEST_F(DiskStorageTest, KeepsAnyBytesAndMakesItsFolders) {
    // Zero bytes must not end the content, nor may 0xFF be taken for the end of the file.
    std::string bytes(100'000, '\0');
    bytes.back() = '\xFF';
    EXPECT_FALSE(storage.read("a/b/file"));
    EXPECT_FALSE(storage.exists("a/b/file"));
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
        // One entry means that the draft is gone as well.
        EXPECT_EQ(std::distance(fs::directory_iterator(folder), {}), 1);
    }
    storage.failAt(std::nullopt);
    EXPECT_TRUE(storage.write("save", "new"));
    EXPECT_EQ(storage.read("save"), "new");
}

TEST_F(DiskStorageTest, ARenameTakesOnlyAFreeName) {
    ASSERT_TRUE(storage.write("save", "mine"));
    ASSERT_TRUE(storage.write("kept", "kept before"));
    // A plain POSIX rename would replace the file that is there.
    EXPECT_FALSE(storage.rename("save", "kept"));
    EXPECT_EQ(storage.read("kept"), "kept before");
    EXPECT_TRUE(storage.rename("save", "kept-2"));
    EXPECT_FALSE(storage.exists("save"));
    EXPECT_EQ(storage.read("kept-2"), "mine");
    EXPECT_FALSE(storage.rename("save", "kept-3"));
    EXPECT_EQ(storage.place(), folder.string());
}

// A pipe would block the open or the read for good, and a device or a huge file would fill the memory.
TEST_F(DiskStorageTest, OnlyAPlainFileOfBoundedSizeIsReadAndTheNextWriteReplacesAnythingElse) {
    const fs::path save = folder / "save";
    const fs::path theirs = folder / "theirs";
    const struct {
        const char* what;
        std::function<void()> plant;
    } cases[] = {
        {"a pipe with no writer", [&] { ASSERT_EQ(::mkfifo(save.c_str(), 0644), 0); }},
        {"a link to an endless device", [&] { fs::create_symlink("/dev/zero", save); }},
        {"a file one byte too large",
         [&] { writeFile(save, ""), fs::resize_file(save, DiskStorage::kLargestFile + 1); }},
        {"a link to a file of someone else's", [&] { writeFile(theirs, "theirs"), fs::create_symlink(theirs, save); }},
        {"a dangling link", [&] { fs::create_symlink(folder / "nowhere", save); }},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.what);
        fs::remove_all(folder);
        fs::create_directories(folder);
        row.plant();
        // Only the link to a plain file is read, through the link.
        EXPECT_EQ(storage.read("save").has_value(), fs::exists(theirs));
        // True even for the dangling link: the name counts as taken, wherever it leads.
        EXPECT_TRUE(storage.exists("save"));

        ASSERT_TRUE(storage.write("save", "ours"));
        // symlink_status() does not follow links, so a link still standing here would fail.
        EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(save)));
        EXPECT_EQ(storage.read("save"), "ours");
        if (fs::exists(theirs)) {
            EXPECT_EQ(fileAt(theirs), "theirs");
        }
    }

    // The limit itself is still readable; one byte more was refused above.
    fs::resize_file(save, DiskStorage::kLargestFile);
    EXPECT_EQ(storage.read("save").value_or("").size(), DiskStorage::kLargestFile);
}

TEST_F(DiskStorageTest, WhatStandsWhereTheNewFileIsDraftedIsReplacedNotWrittenThrough) {
    const fs::path draft = folder / "save.new";
    const fs::path theirs = folder / "theirs";
    for (const bool pipe : {true, false}) {
        SCOPED_TRACE(pipe ? "a pipe" : "a link");
        fs::remove_all(folder);
        fs::create_directories(folder);
        writeFile(theirs, "theirs");
        if (pipe) {
            ASSERT_EQ(::mkfifo(draft.c_str(), 0644), 0);
        } else {
            fs::create_symlink(theirs, draft);
        }

        // Opening the planted pipe for writing would block without a reader, so getting past this
        // line is part of the test.
        ASSERT_TRUE(storage.write("save", "ours"));
        EXPECT_EQ(storage.read("save"), "ours");
        EXPECT_EQ(fileAt(theirs), "theirs");
        EXPECT_FALSE(fs::exists(fs::symlink_status(draft)));
    }
}

TEST_F(DiskStorageTest, AFolderIsClaimedByOneStorageAtATimeAndAKilledProcessLetsGo) {
    {
        DiskStorage first(folder);
        EXPECT_EQ(first.claim(), DiskStorage::Claim::Held);
        EXPECT_EQ(first.claim(), DiskStorage::Claim::Held);
        // A second storage is refused even within one process, while the holder may claim again.
        EXPECT_EQ(DiskStorage(folder).claim(), DiskStorage::Claim::InUse);
    }

    // Carries one byte from the child, so that the parent goes on only after the child has tried
    // its claim.
    int claimed[2];
    ASSERT_EQ(::pipe(claimed), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        DiskStorage theirs(folder);
        const bool held = theirs.claim() == DiskStorage::Claim::Held;
        // The child sleeps with its claim until it is killed. Without one it leaves by _exit(),
        // which skips the fixture's destructor and so does not delete the folder under the parent.
        if (::write(claimed[1], &held, 1) == 1 && held) ::pause();
        ::_exit(1);
    }
    bool held = false;
    ASSERT_EQ(::read(claimed[0], &held, 1), 1);
    ASSERT_TRUE(held);
    EXPECT_EQ(storage.claim(), DiskStorage::Claim::InUse);
    ::kill(child, SIGKILL);
    ::waitpid(child, nullptr, 0);
    // The killed child ran no destructor, so its claim has to be one that the system drops with
    // the process. The wait before this makes sure that the process is gone.
    EXPECT_EQ(storage.claim(), DiskStorage::Claim::Held);
    ::close(claimed[0]);
    ::close(claimed[1]);
}

TEST_F(DiskStorageTest, AFolderThatCannotBeMadeIsNoClaimAndNoWrite) {
    // A plain file where a parent folder is needed. It lies beside the fixture's folder, so the
    // test removes it itself.
    writeFile(folder.string() + "-file", "");
    DiskStorage underAFile(folder.string() + "-file/data");
    EXPECT_EQ(underAFile.claim(), DiskStorage::Claim::Unavailable);
    EXPECT_FALSE(underAFile.write("save", "bytes"));
    EXPECT_FALSE(underAFile.read("save"));
    fs::remove(folder.string() + "-file");
}

}  // namespace
}  // namespace qx
