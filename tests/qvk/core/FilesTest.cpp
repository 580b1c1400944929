#include "support/FileCallFaults.h"
#include "qvk/core/Files.h"
#include "qvk/core/Os.h"
#include "support/FolderEntries.h"
#include "support/OtherUser.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <sys/xattr.h>
#include <unistd.h>
#include <vector>

namespace files = qvk::core::files;
namespace os = qvk::core::os;
using filefaults::Call;
using filefaults::Fault;
using qvk::core::Payload;
using zemta::testing::OTHER_GROUP;
using zemta::testing::OTHER_USER;

namespace
{

// A file-size limit, with SIGXFSZ ignored, while it lives.
class FileSizeLimit
{
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        getrlimit(RLIMIT_FSIZE, &previous_);
        struct rlimit limit = previous_;
        limit.rlim_cur = bytes;
        handler_ = signal(SIGXFSZ, SIG_IGN);
        set_ = setrlimit(RLIMIT_FSIZE, &limit) == 0;
    }

    ~FileSizeLimit()
    {
        setrlimit(RLIMIT_FSIZE, &previous_);
        signal(SIGXFSZ, handler_);
    }

    bool set() const { return set_; }

private:
    struct rlimit previous_;
    void (*handler_)(int);
    bool set_;
};

class FilesTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        char pattern[] = "/tmp/qvk_files_XXXXXX";
        ASSERT_NE(nullptr, mkdtemp(pattern));
        dir = pattern;
    }

    void TearDown() override
    {
        std::error_code ignored;
        std::filesystem::remove_all(dir, ignored);
    }

    std::string path(const std::string& name) const { return dir + "/" + name; }

    void put(const std::string& name, const std::string& content) const
    {
        std::ofstream out(path(name), std::ios::binary);
        out << content;
    }

    std::string get(const std::string& name) const
    {
        std::ifstream in(path(name), std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }

    // Empties the folder, so that each case of a table sees only its own files.
    void clear() const
    {
        for (const std::string& name : entries())
        {
            std::error_code ignored;
            std::filesystem::remove_all(path(name), ignored);
        }
    }

    std::vector<std::string> entries() const
    {
        return zemta::testing::folderEntries(dir);
    }

    std::string dir;
};

} // namespace

TEST_F(FilesTest, FileExists)
{
    put("a", "x");
    EXPECT_TRUE(files::fileExists(path("a")));
    EXPECT_FALSE(files::fileExists(path("missing")));
    if (geteuid() != 0)
    {
        chmod(path("a").c_str(), 0);
        EXPECT_FALSE(files::fileExists(path("a")));
    }
}

TEST_F(FilesTest, GetFileSize)
{
    put("a", std::string(1234, 'z'));
    std::uint64_t size = 99;
    EXPECT_TRUE(files::getFileSize(path("a"), size));
    EXPECT_EQ(1234u, size);
    size = 99;
    EXPECT_FALSE(files::getFileSize(path("missing"), size));
    EXPECT_EQ(99u, size);
}

TEST_F(FilesTest, ReadFileKeepsEveryByte)
{
    const std::string content("one\r\ntwo\r\n\0three", 16);
    put("a", content);
    EXPECT_EQ(content, files::readFile(path("a")));
    put("empty", "");
    EXPECT_EQ("", files::readFile(path("empty")));
    EXPECT_EQ("", files::readFile(path("missing")));
}

TEST_F(FilesTest, ReadBinaryFile)
{
    put("a", std::string("\x01\x00\xff", 3));
    const Payload data = files::readBinaryFile(path("a"));
    ASSERT_EQ(3u, data.getSize());
    EXPECT_EQ(0x01, data[0]);
    EXPECT_EQ(0x00, data[1]);
    EXPECT_EQ(0xff, data[2]);

    put("empty", "");
    EXPECT_EQ(0u, files::readBinaryFile(path("empty")).getSize());
    const Payload missing = files::readBinaryFile(path("missing"));
    EXPECT_EQ(0u, missing.getSize());
    EXPECT_EQ(nullptr, missing.getData());
}

TEST_F(FilesTest, ReadBinaryFileRefusesFilesOfFourGibibytesOrMore)
{
    // A sparse file: no disk space is used.
    const std::string big = path("big");
    {
        std::ofstream out(big, std::ios::binary);
    }
    ASSERT_EQ(0, truncate(big.c_str(), 0x100000000LL + 2));
    const Payload data = files::readBinaryFile(big);
    EXPECT_EQ(0u, data.getSize());
    EXPECT_EQ(nullptr, data.getData());
    std::uint64_t size = 0;
    EXPECT_TRUE(files::getFileSize(big, size));
    EXPECT_EQ(0x100000002ULL, size);
}

TEST_F(FilesTest, WriteTextReplacesOrAppends)
{
    EXPECT_TRUE(files::writeFile(path("a"), std::string("first"), false));
    EXPECT_EQ("first", get("a"));
    EXPECT_TRUE(files::writeFile(path("a"), std::string("second"), false));
    EXPECT_EQ("second", get("a"));
    EXPECT_TRUE(files::writeFile(path("a"), std::string("+more"), true));
    EXPECT_EQ("second+more", get("a"));
    EXPECT_TRUE(files::writeFile(path("b"), std::string("new"), true));
    EXPECT_EQ("new", get("b"));
    EXPECT_TRUE(files::writeFile(path("c"), std::string("x\r\n\0y", 5), false));
    EXPECT_EQ(std::string("x\r\n\0y", 5), get("c"));
    // No temporary file is left behind.
    EXPECT_EQ(3u, entries().size());
}

TEST_F(FilesTest, ReplacingKeepsModeAndWritesThroughLinks)
{
    put("target", "old");
    chmod(path("target").c_str(), 0640);
    ASSERT_EQ(0, symlink(path("target").c_str(), path("link").c_str()));
    EXPECT_TRUE(files::writeFile(path("link"), std::string("new"), false));
    EXPECT_EQ("new", get("target"));
    struct stat st;
    ASSERT_EQ(0, lstat(path("link").c_str(), &st));
    EXPECT_TRUE(S_ISLNK(st.st_mode));
    ASSERT_EQ(0, stat(path("target").c_str(), &st));
    EXPECT_EQ(0640u, st.st_mode & 07777);
}

TEST_F(FilesTest, DanglingLinksAreWrittenThroughToTheirTargets)
{
    ASSERT_EQ(0, mkdir(path("sub").c_str(), 0755));
    const struct
    {
        const char* label;
        std::vector<std::pair<std::string, std::string>> links; // name, link text
        std::string written;                                    // the name written to
        std::string target;                                     // where the bytes must land
    } cases[] = {
        {"absolute", {{"abs.bin", path("abs-target")}}, "abs.bin", "abs-target"},
        {"relative to the link's folder", {{"sub/rel.bin", "rel-target"}}, "sub/rel.bin", "sub/rel-target"},
        {"into another folder", {{"up.bin", "sub/up-target"}}, "up.bin", "sub/up-target"},
        {"a chain", {{"one", "two"}, {"two", "sub/three"}}, "one", "sub/three"},
    };
    for (const auto& c : cases)
    {
        for (const auto& link : c.links)
        {
            ASSERT_EQ(0, symlink(link.second.c_str(), path(link.first).c_str())) << c.label;
        }
        EXPECT_TRUE(files::writeFile(path(c.written), std::string("text"), false)) << c.label;
        EXPECT_EQ("text", get(c.target)) << c.label;
        const std::uint8_t bytes[] = {1, 2};
        EXPECT_TRUE(files::writeFile(path(c.written), Payload(bytes, 2), false)) << c.label;
        EXPECT_EQ(std::string("\x01\x02"), get(c.target)) << c.label;
        for (const auto& link : c.links)
        {
            struct stat st;
            ASSERT_EQ(0, lstat(path(link.first).c_str(), &st)) << c.label;
            EXPECT_TRUE(S_ISLNK(st.st_mode)) << c.label << ": " << link.first << " was replaced";
        }
    }

    // A loop, or a target in a missing folder, is a failed write that changes nothing.
    ASSERT_EQ(0, symlink("loop-b", path("loop-a").c_str()));
    ASSERT_EQ(0, symlink("loop-a", path("loop-b").c_str()));
    ASSERT_EQ(0, symlink("no/such/file", path("nowhere").c_str()));
    for (const char* name : {"loop-a", "nowhere"})
    {
        EXPECT_FALSE(files::writeFile(path(name), std::string("x"), false)) << name;
        struct stat st;
        ASSERT_EQ(0, lstat(path(name).c_str(), &st));
        EXPECT_TRUE(S_ISLNK(st.st_mode)) << name;
    }
    EXPECT_FALSE(files::fileExists(path("no")));
}

// A failure while the bytes are written, flushed or closed is reported, by every form of writeFile.
TEST_F(FilesTest, FailuresUpToTheCloseAreFailedWrites)
{
    const std::uint8_t bytes[] = {1, 2, 3};
    for (bool append : {false, true})
    {
        EXPECT_FALSE(files::writeFile("/dev/full", std::string("text"), append)) << append;
        EXPECT_FALSE(files::writeFile("/dev/full", Payload(bytes, 3), append)) << append;
    }

    // A file-size limit makes a regular file refuse the bytes past it.
    put("kept", "old");
    put("grown", "");
    struct rlimit previous;
    ASSERT_EQ(0, getrlimit(RLIMIT_FSIZE, &previous));
    struct rlimit limit = previous;
    limit.rlim_cur = 2;
    void (*previousHandler)(int) = signal(SIGXFSZ, SIG_IGN);
    ASSERT_EQ(0, setrlimit(RLIMIT_FSIZE, &limit));
    const bool replaced = files::writeFile(path("kept"), std::string("longer"), false);
    const bool appendedText = files::writeFile(path("grown"), std::string("abc"), true);
    const bool appendedBytes = files::writeFile(path("grown"), Payload(bytes, 3), true);
    setrlimit(RLIMIT_FSIZE, &previous);
    signal(SIGXFSZ, previousHandler);
    EXPECT_FALSE(replaced);
    EXPECT_EQ("old", get("kept"));
    EXPECT_FALSE(appendedText);
    EXPECT_FALSE(appendedBytes);
    EXPECT_EQ(2u, entries().size()) << "no temporary file is left behind";
}

TEST_F(FilesTest, FileInAFolderWithoutWriteAccessIsStillWritten)
{
    if (geteuid() == 0)
    {
        GTEST_SKIP() << "root ignores folder permissions";
    }
    put("a", "old");
    ASSERT_EQ(0, chmod(dir.c_str(), 0555));
    EXPECT_TRUE(files::writeFile(path("a"), std::string("new"), false));
    EXPECT_FALSE(files::writeFile(path("b"), std::string("new"), false));
    chmod(dir.c_str(), 0755);
    EXPECT_EQ("new", get("a"));
    EXPECT_EQ(1u, entries().size());
}

// Without a temporary file (no free inode) an existing file is rewritten in place: the same file,
// its mode kept, holding exactly the new content, whatever the file system can reserve.
TEST_F(FilesTest, InPlaceWritesLeaveExactlyTheNewContent)
{
    const std::string longer(10000, 'n');
    const struct
    {
        const char* label;
        std::string old;
        std::string written;
        int reservation; // the error the reservation reports; 0: none
    } cases[] = {
        {"shorter", "old content that is longer", "new", 0},
        {"longer", "old", longer, 0},
        {"same length", "old", "new", 0},
        {"empty", "old content", "", 0},
        {"shorter, nothing reserved (unsupported)", "old content that is longer", "new", EOPNOTSUPP},
        {"longer, nothing reserved (invalid)", "old", longer, EINVAL},
        {"longer, nothing reserved (emulation that reads)", "old", longer, EBADF},
    };
    for (const auto& c : cases)
    {
        clear();
        put("target", c.old);
        ASSERT_EQ(0, chmod(path("target").c_str(), 0640));
        struct stat before;
        ASSERT_EQ(0, stat(path("target").c_str(), &before));
        bool written = false;
        int attempts = 0;
        {
            Fault noTemporary(Call::Mkstemp, ENOSPC);
            std::unique_ptr<Fault> reservation;
            if (c.reservation != 0)
            {
                reservation.reset(new Fault(Call::Fallocate, c.reservation));
            }
            written = files::writeFile(path("target"), c.written, false);
            attempts = noTemporary.hits();
        }
        EXPECT_TRUE(written) << c.label;
        EXPECT_EQ(1, attempts) << c.label;
        EXPECT_TRUE(get("target") == c.written) << c.label << ": " << get("target").size() << " bytes";
        struct stat after;
        ASSERT_EQ(0, stat(path("target").c_str(), &after));
        EXPECT_EQ(before.st_ino, after.st_ino) << c.label;
        EXPECT_EQ(0640u, after.st_mode & 07777) << c.label;
        EXPECT_EQ(1u, entries().size()) << c.label;
    }
}

// A write in place that cannot hold the whole new content touches nothing and fails.
TEST_F(FilesTest, InPlaceWriteWithoutRoomKeepsTheOldBytes)
{
    const std::string old = "old settings, every byte of them";
    const std::string longer(10000, 'n');
    const struct
    {
        const char* label;
        std::string written;
        rlim_t limit;    // file-size limit; 0: none
        int reservation; // the error the reservation reports; 0: as the file system does
        bool fullVolume; // the volume reports no free block
        int error;       // the reason the write gives
    } cases[] = {
        {"past the size limit", longer, old.size(), 0, false, EFBIG},
        {"refused by the volume", longer, 0, ENOSPC, false, ENOSPC},
        {"nothing reserved, past the size limit", longer, old.size(), EOPNOTSUPP, false, EFBIG},
        {"nothing reserved, no free block", longer, 0, EOPNOTSUPP, true, ENOSPC},
        {"nothing reserved (invalid), no free block", longer, 0, EINVAL, true, ENOSPC},
    };
    for (const auto& c : cases)
    {
        clear();
        put("target", old);
        bool written = true;
        bool limited = true;
        files::WriteFailure failure;
        {
            std::unique_ptr<FileSizeLimit> limit;
            if (c.limit != 0)
            {
                limit.reset(new FileSizeLimit(c.limit));
                limited = limit->set();
            }
            Fault noTemporary(Call::Mkstemp, ENOSPC);
            std::unique_ptr<Fault> reservation, volume;
            if (c.reservation != 0)
            {
                reservation.reset(new Fault(Call::Fallocate, c.reservation));
            }
            if (c.fullVolume)
            {
                volume.reset(new Fault(Call::Fstatvfs, 0));
            }
            written = files::writeFile(path("target"), c.written, false, failure);
        }
        ASSERT_TRUE(limited) << c.label;
        EXPECT_FALSE(written) << c.label;
        EXPECT_EQ(c.error, failure.error) << c.label << ": " << strerror(failure.error);
        EXPECT_EQ(0, failure.restoreError) << c.label;
        EXPECT_TRUE(get("target") == old) << c.label << ": " << get("target").size() << " bytes";
        EXPECT_EQ(1u, entries().size()) << c.label;
    }
}

// Arms the faults of one case while it lives.
using Faults = std::vector<std::unique_ptr<Fault>>;
using Arming = std::function<void(Faults&)>;

Fault& arm(Faults& faults, Call call, int error)
{
    faults.emplace_back(new Fault(call, error));
    return *faults.back();
}

// A write in place that fails once it has begun to overwrite the old bytes writes them back: the
// same file, with its old length and content, and the failure says why.
TEST_F(FilesTest, AWriteInPlaceThatFailsGivesTheOldBytesBack)
{
    const std::string old(6000, 'o');
    const std::string shorter = "new";
    const std::string longer(20000, 'n');
    const struct
    {
        const char* label;
        std::string written;
        int error;
        Arming faults;
    } cases[] = {
        {"a volume that cannot reserve runs out part way", longer, ENOSPC,
         [](Faults& f)
         {
             arm(f, Call::Fallocate, EOPNOTSUPP);
             arm(f, Call::Write, ENOSPC).after(8192).times(1);
         }},
        {"one write fails part way after the reservation", longer, EIO,
         [](Faults& f) { arm(f, Call::Write, EIO).after(100).times(1); }},
        {"one ftruncate fails, new content shorter", shorter, EIO,
         [](Faults& f) { arm(f, Call::Ftruncate, EIO).times(1); }},
        {"one ftruncate fails, new content longer", longer, EIO,
         [](Faults& f) { arm(f, Call::Ftruncate, EIO).times(1); }},
        {"one fsync fails, new content shorter", shorter, EIO,
         [](Faults& f) { arm(f, Call::Fsync, EIO).times(1); }},
        {"one fsync fails, new content longer", longer, EIO,
         [](Faults& f) { arm(f, Call::Fsync, EIO).times(1); }},
        {"the reservation grows the file, then fails", longer, ENOSPC,
         [](Faults& f) { arm(f, Call::Fallocate, ENOSPC).growing(); }},
        {"the reservation grows the file, the first write fails", longer, EIO,
         [](Faults& f) { arm(f, Call::Write, EIO).times(1); }},
    };
    for (const auto& c : cases)
    {
        for (const bool payload : {false, true})
        {
            const std::string label = std::string(c.label) + (payload ? " (bytes)" : " (text)");
            clear();
            put("target", old);
            struct stat before;
            ASSERT_EQ(0, stat(path("target").c_str(), &before));
            files::WriteFailure failure;
            bool written = true;
            {
                Faults faults;
                arm(faults, Call::Mkstemp, ENOSPC);
                c.faults(faults);
                const Payload bytes(reinterpret_cast<const std::uint8_t*>(c.written.data()),
                                    static_cast<std::uint32_t>(c.written.size()));
                written = payload ? files::writeFile(path("target"), bytes, false, failure)
                                  : files::writeFile(path("target"), c.written, false, failure);
            }
            EXPECT_FALSE(written) << label;
            EXPECT_TRUE(get("target") == old) << label << ": " << get("target").size() << " bytes";
            struct stat after;
            ASSERT_EQ(0, stat(path("target").c_str(), &after));
            EXPECT_EQ(before.st_ino, after.st_ino) << label;
            EXPECT_EQ(c.error, failure.error) << label;
            EXPECT_EQ(0, failure.restoreError) << label;
            EXPECT_EQ(": " + std::string(strerror(c.error)), files::describeFailure(failure, path("target")))
                << label;
            EXPECT_EQ(1u, entries().size()) << label;
        }
    }
}

// When the old bytes cannot be put back either, the failure says so and names the file.
TEST_F(FilesTest, AWriteInPlaceWhoseOldBytesCannotBePutBackSaysSo)
{
    const std::string old(6000, 'o');
    const std::string longer(20000, 'n');
    const struct
    {
        const char* label;
        int error;
        int restoreError;
        Arming faults;
    } cases[] = {
        {"every write fails after the first bytes", ENOSPC, ENOSPC,
         [](Faults& f) { arm(f, Call::Write, ENOSPC).after(100); }},
        {"every ftruncate fails", EIO, EIO, [](Faults& f) { arm(f, Call::Ftruncate, EIO); }},
        {"every fsync fails", EIO, EIO, [](Faults& f) { arm(f, Call::Fsync, EIO); }},
        {"the reservation grows the file, fails, and cannot be cut back", ENOSPC, EROFS,
         [](Faults& f)
         {
             arm(f, Call::Fallocate, ENOSPC).growing();
             arm(f, Call::Ftruncate, EROFS);
         }},
    };
    for (const auto& c : cases)
    {
        clear();
        put("target", old);
        files::WriteFailure failure;
        bool written = true;
        {
            Faults faults;
            arm(faults, Call::Mkstemp, ENOSPC);
            c.faults(faults);
            written = files::writeFile(path("target"), longer, false, failure);
        }
        EXPECT_FALSE(written) << c.label;
        EXPECT_EQ(c.error, failure.error) << c.label;
        EXPECT_EQ(c.restoreError, failure.restoreError) << c.label;
        EXPECT_EQ(": " + std::string(strerror(c.error)) + "; the old content of " + path("target") +
                      " could not be put back: " + strerror(c.restoreError),
                  files::describeFailure(failure, path("target")))
            << c.label;
        EXPECT_EQ(1u, entries().size()) << c.label;
    }
}

// Once the file has been cut to its new length, the tail of the old content is gone: a failure
// after the cut leaves the whole new content, and the write still fails.
TEST_F(FilesTest, AWriteInPlaceThatFailsAfterTheCutLeavesTheWholeNewContent)
{
    const std::string old(6000, 'o');
    for (const std::string& written : {std::string("new"), std::string(20000, 'n')})
    {
        const std::string label = written.size() < old.size() ? "shorter" : "longer";
        clear();
        put("target", old);
        files::WriteFailure failure;
        bool done = true;
        int syncs = 0;
        {
            Fault noTemporary(Call::Mkstemp, ENOSPC);
            Fault lastSync(Call::Fsync, EIO);
            lastSync.skipping(1);
            done = files::writeFile(path("target"), written, false, failure);
            syncs = lastSync.hits();
        }
        EXPECT_FALSE(done) << label;
        EXPECT_EQ(1, syncs) << label << ": the sync after the cut";
        EXPECT_TRUE(get("target") == written) << label << ": " << get("target").size() << " bytes";
        EXPECT_EQ(EIO, failure.error) << label;
        EXPECT_EQ(0, failure.restoreError) << label;
        EXPECT_EQ(1u, entries().size()) << label;
    }
}

// Writes the text in a child process with the signal's default action, raising the signal at each
// write call, the first one before any old byte changed; in place when inPlace, with the first sync
// failing when syncFails. The child's wait status (-1 when it could not be had).
int interruptedWrite(const std::string& target, const std::string& text, int signalNumber, bool inPlace,
                     bool syncFails)
{
    const pid_t pid = fork();
    if (pid == 0)
    {
        signal(signalNumber, SIG_DFL);
        std::unique_ptr<Fault> noTemporary(inPlace ? new Fault(Call::Mkstemp, ENOSPC) : nullptr);
        Fault interrupted(Call::Write, 0, signalNumber);
        std::unique_ptr<Fault> sync(syncFails ? new Fault(Call::Fsync, EIO) : nullptr);
        if (sync)
        {
            sync->times(1);
        }
        files::writeFile(target, text, false);
        _exit(3);
    }
    int status = 0;
    return pid > 0 && waitpid(pid, &status, 0) == pid ? status : -1;
}

// SIGINT, SIGTERM or SIGHUP during a write in place waits until the file is whole again: the whole
// new content, or the old content when the write fails; then the signal ends the process.
TEST_F(FilesTest, ASignalDuringAWriteInPlaceLeavesTheOldOrTheWholeNewContent)
{
    const std::string old(60000, 'o');
    const struct
    {
        const char* label;
        std::string written;
        bool fails; // a sync fails after the signal has come
    } cases[] = {
        {"shrinking", std::string(20000, 'n'), false},
        {"growing", std::string(100000, 'n'), false},
        {"shrinking, then failing", std::string(20000, 'n'), true},
        {"growing, then failing", std::string(100000, 'n'), true},
    };
    for (const auto& c : cases)
    {
        for (const int signalNumber : {SIGINT, SIGTERM, SIGHUP})
        {
            const std::string label = std::string(c.label) + ", " + strsignal(signalNumber);
            clear();
            put("target", old);
            const int status = interruptedWrite(path("target"), c.written, signalNumber, true, c.fails);
            EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == signalNumber) << label << ": status " << status;
            const std::string now = get("target");
            EXPECT_TRUE(now == (c.fails ? old : c.written)) << label << ": " << now.size() << " bytes";
            EXPECT_EQ(std::vector<std::string>{"target"}, entries()) << label;
        }
    }
}

// A small write in place over a large file holds only the bytes it overwrites, not the old file.
TEST_F(FilesTest, AWriteInPlaceHoldsOnlyTheBytesItOverwrites)
{
    const off_t LARGE = off_t(1) << 30;
    put("target", "");
    ASSERT_EQ(0, truncate(path("target").c_str(), LARGE));
    const std::string written(48, 'n');
    const pid_t pid = fork();
    ASSERT_NE(-1, pid);
    if (pid == 0)
    {
        struct rusage before, after;
        getrusage(RUSAGE_SELF, &before);
        Fault noTemporary(Call::Mkstemp, ENOSPC);
        const bool done = files::writeFile(path("target"), written, false);
        getrusage(RUSAGE_SELF, &after);
        // Peak resident kilobytes gained, in MiB, as the exit status.
        const long grown = (after.ru_maxrss - before.ru_maxrss) / 1024;
        _exit(done ? static_cast<int>(std::min(grown, 200L)) : 255);
    }
    int status = 0;
    ASSERT_EQ(pid, waitpid(pid, &status, 0));
    ASSERT_TRUE(WIFEXITED(status)) << status;
    ASSERT_NE(255, WEXITSTATUS(status)) << "the write failed";
    EXPECT_LT(WEXITSTATUS(status), 32) << "MiB more at the peak for a 48-byte write over 1 GiB";
    EXPECT_EQ(written, get("target"));
}

// A file with a second name stays one file: it is written in place, and both names show the new
// content.
TEST_F(FilesTest, AFileWithASecondNameIsWrittenInPlace)
{
    for (const std::string& written : {std::string("new"), std::string(20000, 'n')})
    {
        clear();
        put("a.bin", "old content of both names");
        ASSERT_EQ(0, link(path("a.bin").c_str(), path("b.bin").c_str()));
        struct stat before;
        ASSERT_EQ(0, stat(path("a.bin").c_str(), &before));
        ASSERT_TRUE(files::writeFile(path("a.bin"), written, false)) << written.size();
        EXPECT_TRUE(get("a.bin") == written) << written.size();
        EXPECT_TRUE(get("b.bin") == written) << written.size();
        struct stat after;
        ASSERT_EQ(0, stat(path("b.bin").c_str(), &after));
        EXPECT_EQ(before.st_ino, after.st_ino);
        EXPECT_EQ(2u, after.st_nlink);
        EXPECT_EQ(2u, entries().size());
    }
}

// Every name the folder takes is written by the replacing path: the temporary name is kept within
// the longest name, so an existing file is replaced (a new inode), not written in place; also where
// the folder reports a longer limit than it takes (vfat and exfat report 1530).
TEST_F(FilesTest, NamesUpToTheLongestTheFolderTakesAreReplacedWhole)
{
    const long longest = pathconf(dir.c_str(), _PC_NAME_MAX);
    ASSERT_EQ(255, longest) << "the cases are made for a folder that takes 255 bytes a name";
    for (const long reported : {0L, 1530L})
    {
        for (std::size_t length = 247; length <= 256; ++length)
        {
            SCOPED_TRACE("reported " + std::to_string(reported) + ", length " + std::to_string(length));
            clear();
            std::unique_ptr<Fault> limit(reported != 0 ? new Fault(Call::Pathconf, 0) : nullptr);
            if (limit)
            {
                limit->reports(reported);
            }
            const std::string name = std::string(length - 4, 'n') + ".bin";
            files::WriteFailure failure;
            const bool created = files::writeFile(path(name), std::string("first"), false, failure);
            if (length > 255)
            {
                EXPECT_FALSE(created);
                EXPECT_EQ(ENAMETOOLONG, failure.error);
                EXPECT_TRUE(entries().empty());
                continue;
            }
            ASSERT_TRUE(created) << strerror(failure.error);
            struct stat before;
            ASSERT_EQ(0, stat(path(name).c_str(), &before));
            EXPECT_TRUE(files::writeFile(path(name), std::string("second"), false));
            EXPECT_EQ("second", get(name));
            struct stat after;
            ASSERT_EQ(0, stat(path(name).c_str(), &after));
            EXPECT_NE(before.st_ino, after.st_ino) << "written in place";
            EXPECT_EQ(std::vector<std::string>{name}, entries());
            if (limit)
            {
                EXPECT_GE(limit->hits(), 1);
            }
        }
    }
}

// Writes the text in a child process, as OTHER_USER with the given supplementary groups when the
// test runs as root (else as the caller), in place when inPlace; the child's exit status is the
// write's error number (0: written).
int writeAsOrdinaryUser(const std::string& target, const std::string& text, bool inPlace,
                        const std::vector<gid_t>& groups = {})
{
    const pid_t pid = fork();
    if (pid == 0)
    {
        if (geteuid() == 0 && !zemta::testing::becomeUser(OTHER_USER, groups))
        {
            _exit(250);
        }
        std::unique_ptr<Fault> noTemporary(inPlace ? new Fault(Call::Mkstemp, ENOSPC) : nullptr);
        files::WriteFailure failure;
        files::writeFile(target, text, false, failure);
        _exit(failure.error & 0xff);
    }
    int status = 0;
    if (pid < 0 || waitpid(pid, &status, 0) != pid || !WIFEXITED(status))
    {
        return -1;
    }
    return WEXITSTATUS(status);
}

// A file the caller may not write is refused as opening it would refuse it, on either path; a file
// that may be written but not read is replaced, but gives no copy to write it in place.
TEST_F(FilesTest, AFileTheCallerMayNotWriteIsRefused)
{
    const bool root = geteuid() == 0;
    if (root)
    {
        ASSERT_EQ(0, chown(dir.c_str(), OTHER_USER, OTHER_GROUP));
    }
    const struct
    {
        const char* label;
        mode_t mode;
        bool inPlace;
        int error;
    } cases[] = {
        {"write-protected, replaced", 0444, false, EACCES},
        {"write-protected, in place", 0444, true, EACCES},
        {"write-only, in place", 0200, true, EACCES},
        {"write-only, replaced", 0200, false, 0},
    };
    for (const auto& c : cases)
    {
        clear();
        put("target", "old");
        ASSERT_EQ(0, chmod(path("target").c_str(), c.mode));
        if (root)
        {
            ASSERT_EQ(0, chown(path("target").c_str(), OTHER_USER, OTHER_GROUP));
        }
        EXPECT_EQ(c.error, writeAsOrdinaryUser(path("target"), "new", c.inPlace)) << c.label;
        struct stat after;
        ASSERT_EQ(0, stat(path("target").c_str(), &after));
        EXPECT_EQ(c.mode, after.st_mode & 07777) << c.label;
        // Readable for the read back, which only root may do of a write-only file.
        ASSERT_EQ(0, chmod(path("target").c_str(), c.mode | S_IRUSR));
        EXPECT_EQ(c.error == 0 ? "new" : "old", get("target")) << c.label;
        EXPECT_EQ(1u, entries().size()) << c.label;
    }
}

// In a folder of its own, an ordinary user cannot replace another owner's file it may not write;
// root replacing a user's file leaves it the user's, with its group and its set-id bits.
TEST_F(FilesTest, AReplacedFileKeepsItsOwner)
{
    if (geteuid() != 0)
    {
        GTEST_SKIP() << "a file of another owner, and a user to drop to, need root";
    }
    ASSERT_EQ(0, chown(dir.c_str(), OTHER_USER, OTHER_GROUP));
    put("theirs", "old");
    ASSERT_EQ(0, chmod(path("theirs").c_str(), 0644));
    EXPECT_EQ(EACCES, writeAsOrdinaryUser(path("theirs"), "new", false));
    EXPECT_EQ("old", get("theirs"));

    // A group other than the owner's number, so that the two cannot be swapped unseen.
    const gid_t group = OTHER_GROUP - 1;
    for (const mode_t mode : {04755, 02750})
    {
        SCOPED_TRACE(mode);
        put("users", "old");
        ASSERT_EQ(0, chown(path("users").c_str(), OTHER_USER, group));
        ASSERT_EQ(0, chmod(path("users").c_str(), mode));
        EXPECT_TRUE(files::writeFile(path("users"), std::string("new"), false));
        EXPECT_EQ("new", get("users"));
        struct stat after;
        ASSERT_EQ(0, stat(path("users").c_str(), &after));
        EXPECT_EQ(OTHER_USER, after.st_uid);
        EXPECT_EQ(group, after.st_gid);
        EXPECT_EQ(mode, after.st_mode & 07777);
        EXPECT_EQ(2u, entries().size());
    }
}

// An ordinary user who may not give a file its owner still gives it its group when the user
// belongs to it: a group-writable file of root's, replaced by a member of its group.
TEST_F(FilesTest, AReplacedFileKeepsTheGroupOfAMember)
{
    if (geteuid() != 0)
    {
        GTEST_SKIP() << "a file of another owner, and a user to drop to, need root";
    }
    const gid_t group = OTHER_GROUP - 1;
    ASSERT_EQ(0, chown(dir.c_str(), OTHER_USER, OTHER_GROUP));
    put("shared", "old");
    ASSERT_EQ(0, chown(path("shared").c_str(), 0, group));
    ASSERT_EQ(0, chmod(path("shared").c_str(), 0664));
    const int error = writeAsOrdinaryUser(path("shared"), "new", false, {group});
    ASSERT_EQ(0, error) << (error > 0 ? strerror(error) : "the child did not write");
    EXPECT_EQ("new", get("shared"));
    struct stat after;
    ASSERT_EQ(0, stat(path("shared").c_str(), &after));
    EXPECT_EQ(OTHER_USER, after.st_uid);
    EXPECT_EQ(group, after.st_gid);
    EXPECT_EQ(0664u, after.st_mode & 07777);
}

// An ordinary caller replacing its own set-user or set-group file keeps those bits: a write by such
// a caller clears them, so the mode is given after the bytes.
TEST_F(FilesTest, AnOrdinaryCallerKeepsTheSetIdBitsOfItsFile)
{
    const bool root = geteuid() == 0;
    if (root)
    {
        ASSERT_EQ(0, chown(dir.c_str(), OTHER_USER, OTHER_GROUP));
    }
    for (const mode_t mode : {04755, 02775})
    {
        SCOPED_TRACE(mode);
        clear();
        put("tool", "old");
        if (root)
        {
            ASSERT_EQ(0, chown(path("tool").c_str(), OTHER_USER, OTHER_GROUP));
        }
        ASSERT_EQ(0, chmod(path("tool").c_str(), mode));
        EXPECT_EQ(0, writeAsOrdinaryUser(path("tool"), std::string(5000, 'n'), false));
        EXPECT_EQ(5000u, get("tool").size());
        struct stat after;
        ASSERT_EQ(0, stat(path("tool").c_str(), &after));
        EXPECT_EQ(mode, after.st_mode & 07777);
        EXPECT_EQ(1u, entries().size());
    }
}

namespace
{

// An ACL as the kernel keeps it in its extended attribute: a version, then tag, permissions and id
// of each entry, little-endian.
struct AclEntry
{
    std::uint16_t tag;
    std::uint16_t perm;
    std::uint32_t id;
};

const std::uint16_t USER_OBJ = 0x01, USER = 0x02, GROUP_OBJ = 0x04, MASK = 0x10, OTHER = 0x20;
const std::uint32_t NO_ID = 0xffffffffu;

std::string aclBytes(const std::vector<AclEntry>& entries)
{
    std::string bytes;
    const auto put = [&bytes](std::uint32_t value, int size)
    {
        for (int i = 0; i < size; ++i)
        {
            bytes += static_cast<char>((value >> (8 * i)) & 0xff);
        }
    };
    put(2, 4);
    for (const AclEntry& entry : entries)
    {
        put(entry.tag, 2);
        put(entry.perm, 2);
        put(entry.id, 4);
    }
    return bytes;
}

// The attribute's bytes; "" when it is absent (error: why it could not be read, else 0).
std::string attribute(const std::string& file, const char* name, int& error)
{
    char bytes[512];
    const ssize_t size = getxattr(file.c_str(), name, bytes, sizeof(bytes));
    error = size < 0 && errno != ENODATA ? errno : 0;
    return size < 0 ? std::string() : std::string(bytes, static_cast<std::size_t>(size));
}

} // namespace

// A replaced file keeps its access ACL, the entries beside the mode included, and a file without
// one gets none from its folder's default ACL; where the new file cannot take the ACL, the file is
// written in place and keeps it.
TEST_F(FilesTest, AReplacedFileKeepsItsAccessAcl)
{
    const char ACCESS[] = "system.posix_acl_access";
    const char DEFAULT[] = "system.posix_acl_default";
    const struct
    {
        const char* label;
        std::vector<AclEntry> acl; // empty: none
        bool folderDefault;        // the folder's default ACL lets OTHER_USER read and write
        bool unsettable;           // the new file refuses the ACL
    } cases[] = {
        {"a named user denied",
         {{USER_OBJ, 6, NO_ID}, {USER, 0, OTHER_USER}, {GROUP_OBJ, 4, NO_ID}, {MASK, 4, NO_ID}, {OTHER, 4, NO_ID}},
         false,
         false},
        {"a mask wider than the group",
         {{USER_OBJ, 6, NO_ID}, {GROUP_OBJ, 4, NO_ID}, {MASK, 6, NO_ID}, {OTHER, 0, NO_ID}},
         false,
         false},
        {"none, in a folder with a default ACL", {}, true, false},
        {"a named user denied, not taken by the new file",
         {{USER_OBJ, 6, NO_ID}, {USER, 0, OTHER_USER}, {GROUP_OBJ, 4, NO_ID}, {MASK, 4, NO_ID}, {OTHER, 4, NO_ID}},
         false,
         true},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.label);
        clear();
        removexattr(dir.c_str(), DEFAULT);
        put("target", "old");
        ASSERT_EQ(0, chmod(path("target").c_str(), 0644));
        if (!c.acl.empty())
        {
            const std::string acl = aclBytes(c.acl);
            if (setxattr(path("target").c_str(), ACCESS, acl.data(), acl.size(), 0) != 0)
            {
                ASSERT_EQ(EOPNOTSUPP, errno) << strerror(errno);
                GTEST_SKIP() << "the file system of " << dir << " takes no ACL";
            }
        }
        if (c.folderDefault)
        {
            const std::string acl = aclBytes(
                {{USER_OBJ, 7, NO_ID}, {USER, 6, OTHER_USER}, {GROUP_OBJ, 5, NO_ID}, {MASK, 7, NO_ID}, {OTHER, 5, NO_ID}});
            if (setxattr(dir.c_str(), DEFAULT, acl.data(), acl.size(), 0) != 0)
            {
                ASSERT_EQ(EOPNOTSUPP, errno) << strerror(errno);
                GTEST_SKIP() << "the file system of " << dir << " takes no ACL";
            }
        }
        int error = 0;
        const std::string before = attribute(path("target"), ACCESS, error);
        ASSERT_EQ(0, error) << strerror(error);
        struct stat old;
        ASSERT_EQ(0, stat(path("target").c_str(), &old));
        {
            std::unique_ptr<Fault> refused(c.unsettable ? new Fault(Call::Fsetxattr, EOPNOTSUPP) : nullptr);
            ASSERT_TRUE(files::writeFile(path("target"), std::string("new"), false));
        }
        EXPECT_EQ("new", get("target"));
        EXPECT_EQ(before, attribute(path("target"), ACCESS, error));
        EXPECT_EQ(0, error) << strerror(error);
        struct stat now;
        ASSERT_EQ(0, stat(path("target").c_str(), &now));
        EXPECT_EQ(old.st_mode, now.st_mode);
        EXPECT_EQ(c.unsettable, old.st_ino == now.st_ino) << "written in place";
        EXPECT_EQ(1u, entries().size());
        if (!c.acl.empty() && c.acl[1].tag == USER && geteuid() == 0)
        {
            const pid_t pid = fork();
            ASSERT_NE(-1, pid);
            if (pid == 0)
            {
                _exit(zemta::testing::becomeUser(OTHER_USER) && open(path("target").c_str(), O_RDONLY) < 0 ? 0 : 1);
            }
            int status = 0;
            ASSERT_EQ(pid, waitpid(pid, &status, 0));
            EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the denied user reads the file";
        }
    }
    removexattr(dir.c_str(), DEFAULT);
}

// Every call of a write that can fail makes the write fail; a replacing write then keeps the old
// content, and no write leaves a temporary file.
TEST_F(FilesTest, EachFailingCallFailsTheWrite)
{
    enum Mode
    {
        Replace,
        InPlace,
        Append
    };
    const struct
    {
        Mode mode;
        Call call;
        int error;
        bool keepsOld;
    } cases[] = {
        {Replace, Call::Write, ENOSPC, true},    {Replace, Call::Fsync, EIO, true},
        {Replace, Call::Close, EIO, true},       {Replace, Call::Rename, EBUSY, true},
        {InPlace, Call::Write, ENOSPC, true},    {InPlace, Call::Ftruncate, EIO, true},
        {InPlace, Call::Fsync, EIO, true},       {InPlace, Call::Close, EIO, false},
        {Append, Call::Write, ENOSPC, true},     {Append, Call::Close, EIO, false},
    };
    const char* const modes[] = {"replace", "in place", "append"};
    const std::string old = "old content, longer than the new";
    const std::uint8_t bytes[] = {'n', 'e', 'w'};
    for (const auto& c : cases)
    {
        for (const bool payload : {false, true})
        {
            const std::string label = std::string(modes[c.mode]) + ", " + filefaults::name(c.call) +
                                      (payload ? " (bytes)" : " (text)");
            clear();
            put("target", old);
            bool written = true;
            int failures = 0;
            {
                std::unique_ptr<Fault> noTemporary;
                if (c.mode == InPlace)
                {
                    noTemporary.reset(new Fault(Call::Mkstemp, ENOSPC));
                }
                Fault fault(c.call, c.error);
                const bool append = c.mode == Append;
                written = payload ? files::writeFile(path("target"), Payload(bytes, 3), append)
                                  : files::writeFile(path("target"), std::string("new"), append);
                failures = fault.hits();
            }
            EXPECT_FALSE(written) << label;
            EXPECT_GE(failures, 1) << label;
            if (c.keepsOld)
            {
                EXPECT_EQ(old, get("target")) << label;
            }
            EXPECT_EQ(1u, entries().size()) << label << ": a temporary file is left";
        }
    }
}

// SIGINT, SIGTERM or SIGHUP during a replacing write ends the process by that signal, and only the
// old file is left.
TEST_F(FilesTest, ASignalDuringAReplaceRemovesTheTemporaryFile)
{
    const std::string old = "old content";
    const std::string longer(100000, 'n');
    for (const int signalNumber : {SIGINT, SIGTERM, SIGHUP})
    {
        clear();
        put("target", old);
        const int status = interruptedWrite(path("target"), longer, signalNumber, false, false);
        EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == signalNumber)
            << strsignal(signalNumber) << ": status " << status;
        EXPECT_EQ(old, get("target")) << strsignal(signalNumber);
        EXPECT_EQ(std::vector<std::string>{"target"}, entries()) << strsignal(signalNumber);
    }
}

namespace
{
volatile std::sig_atomic_t caught = 0;
void countSignal(int)
{
    ++caught;
}
} // namespace

// A write leaves the signal dispositions and the signal mask as it found them. An ignored signal
// stays ignored during the write; a signal the program handles itself still costs the temporary
// file, so that write fails and the old content stays.
TEST_F(FilesTest, SignalDispositionsSurviveAWrite)
{
    const int signals[] = {SIGINT, SIGTERM, SIGHUP};
    struct sigaction saved[3];
    for (int i = 0; i < 3; ++i)
    {
        ASSERT_EQ(0, sigaction(signals[i], nullptr, &saved[i]));
    }
    sigset_t maskBefore;
    ASSERT_EQ(0, sigprocmask(SIG_SETMASK, nullptr, &maskBefore));

    signal(SIGINT, countSignal);
    signal(SIGTERM, countSignal);
    signal(SIGHUP, SIG_IGN);
    put("target", "old");
    const bool plain = files::writeFile(path("target"), std::string("plain"), false);
    bool ignored = false;
    {
        Fault hangUp(Call::Write, 0, SIGHUP);
        ignored = files::writeFile(path("target"), std::string("ignored"), false);
    }
    const std::string afterIgnored = get("target");
    caught = 0;
    bool handled = true;
    {
        Fault interrupt(Call::Write, 0, SIGINT);
        handled = files::writeFile(path("target"), std::string("handled"), false);
    }
    const int caughtDuringWrite = caught;
    struct sigaction now[3];
    for (int i = 0; i < 3; ++i)
    {
        sigaction(signals[i], nullptr, &now[i]);
    }
    sigset_t maskAfter;
    sigprocmask(SIG_SETMASK, nullptr, &maskAfter);
    for (int i = 0; i < 3; ++i)
    {
        sigaction(signals[i], &saved[i], nullptr);
    }

    EXPECT_TRUE(plain);
    EXPECT_TRUE(ignored);
    EXPECT_EQ("ignored", afterIgnored);
    EXPECT_FALSE(handled);
    EXPECT_EQ(1, caughtDuringWrite);
    EXPECT_EQ("ignored", get("target"));
    EXPECT_EQ(std::vector<std::string>{"target"}, entries());
    EXPECT_EQ(countSignal, now[0].sa_handler);
    EXPECT_EQ(countSignal, now[1].sa_handler);
    EXPECT_EQ(SIG_IGN, now[2].sa_handler);
    for (const int signalNumber : signals)
    {
        EXPECT_EQ(sigismember(&maskBefore, signalNumber), sigismember(&maskAfter, signalNumber)) << signalNumber;
    }
}

TEST_F(FilesTest, WriteFailsForAMissingFolder)
{
    EXPECT_FALSE(files::writeFile(path("no/such"), std::string("x"), false));
    EXPECT_FALSE(files::writeFile(path("no/such"), std::string("x"), true));
    const std::uint8_t bytes[] = {1};
    EXPECT_FALSE(files::writeFile(path("no/such"), Payload(bytes, 1), false));
}

TEST_F(FilesTest, WritePayload)
{
    const std::uint8_t bytes[] = {0, 1, 10, 13, 255};
    EXPECT_TRUE(files::writeFile(path("a"), Payload(bytes, 5), false));
    EXPECT_EQ(std::string("\x00\x01\x0a\x0d\xff", 5), get("a"));
    EXPECT_TRUE(files::writeFile(path("a"), Payload(bytes, 2), true));
    EXPECT_EQ(std::string("\x00\x01\x0a\x0d\xff\x00\x01", 7), get("a"));
    const Payload back = files::readBinaryFile(path("a"));
    EXPECT_EQ(7u, back.getSize());
}

TEST_F(FilesTest, WritingAPayloadWithoutDataLeavesFilesAlone)
{
    put("a", "keep");
    EXPECT_FALSE(files::writeFile(path("a"), Payload(), false));
    EXPECT_FALSE(files::writeFile(path("a"), Payload(), true));
    EXPECT_EQ("keep", get("a"));
    EXPECT_FALSE(files::writeFile(path("missing"), Payload(), false));
    EXPECT_FALSE(files::fileExists(path("missing")));
}

TEST(Os, ErrorText)
{
    EXPECT_EQ("No such file or directory", os::getErrorText(2));
}

TEST(Os, ExecutableDirectoryIsTheProgramsFolder)
{
    const std::string folder = os::getExecutableDirectory();
    ASSERT_FALSE(folder.empty());
    EXPECT_EQ('/', folder.front());
    EXPECT_EQ('/', folder.back());
    char self[4096] = {};
    ASSERT_GT(readlink("/proc/self/exe", self, sizeof(self) - 1), 0);
    const std::string program = self;
    EXPECT_EQ(program.substr(0, program.rfind('/') + 1), folder);
}

TEST(Os, ExecutableDirectoryFallsBackWhenTheWorkingFolderIsGone)
{
    int fds[2];
    ASSERT_EQ(0, pipe(fds));
    const pid_t pid = fork();
    ASSERT_NE(-1, pid);
    if (pid == 0)
    {
        close(fds[0]);
        char pattern[] = "/tmp/qvk_cwd_XXXXXX";
        if (mkdtemp(pattern) == nullptr || chdir(pattern) != 0 || rmdir(pattern) != 0)
        {
            _exit(2);
        }
        const std::string folder = os::getExecutableDirectory();
        const ssize_t written = write(fds[1], folder.data(), folder.size());
        _exit(written == static_cast<ssize_t>(folder.size()) ? 0 : 3);
    }
    close(fds[1]);
    char buffer[4096];
    const ssize_t got = read(fds[0], buffer, sizeof(buffer));
    close(fds[0]);
    int status = 0;
    ASSERT_EQ(pid, waitpid(pid, &status, 0));
    ASSERT_TRUE(WIFEXITED(status));
    ASSERT_EQ(0, WEXITSTATUS(status));
    EXPECT_EQ("./", std::string(buffer, got > 0 ? static_cast<std::size_t>(got) : 0));
}

TEST(Os, RunCommandJoinsLinesAndReportsTheExitCode)
{
    std::int32_t code = -1;
    EXPECT_EQ("ab", os::runCommand("printf", "'a\\nb\\n'", code));
    EXPECT_EQ(0, code);
    EXPECT_EQ("err", os::runCommand("sh", "-c 'echo err >&2; exit 3'", code));
    EXPECT_EQ(3, code);
    EXPECT_EQ("", os::runCommand("kill", "-9 $$", code));
    EXPECT_EQ(0, code);
}

TEST(Os, RunCommandCollectsNonEmptyLines)
{
    std::vector<std::string> lines = {"kept"};
    EXPECT_TRUE(os::runCommand("printf 'one\\n\\nthree'", lines));
    EXPECT_EQ((std::vector<std::string>{"kept", "one", "three"}), lines);
}

TEST(Os, LibraryLookups)
{
    EXPECT_EQ(nullptr, os::loadLibrary("/nonexistent/libnothing.so"));
    void* self = os::loadLibrary("libc.so.6");
    ASSERT_NE(nullptr, self);
    EXPECT_NE(nullptr, os::getFunction(self, "strlen"));
    EXPECT_EQ(nullptr, os::getFunction(self, "qvkNoSuchFunction"));
}

TEST(Os, CloseHandle)
{
    int fds[2];
    ASSERT_EQ(0, pipe(fds));
    EXPECT_EQ(0, os::closeHandle(fds[0]));
    EXPECT_EQ(0, os::closeHandle(fds[1]));
    EXPECT_EQ(-1, os::closeHandle(fds[1]));
}
