#include "ChildProcess.h"
#include "DialogTestSupport.h"
#include "FileDescriptor.h"
#include "GuardedXml.h"
#include "MenuTreeSupport.h"
#include "PresetFiles.h"
#include "PresetTestSupport.h"
#include "SaveTemporaries.h"
#include "StompixZR7714AudioProcessor.h"
#include "TemporaryHome.h"
#include "UnprivilegedUser.h"
#include "VelmorFileBrowser.h"
#include "VelmorFolderWalk.h"
#include "VelmorPresetMenu.h"
#include "VelmorPresetSaving.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <sched.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace
{
// A save's temporary file as the save names it: the test lays such names out by hand to see
// which ones the next save takes for leftovers.
juce::String temporaryName(pid_t process, const char* hexDigits)
{
    return ".vzrp-saving." + juce::String(process) + "." + hexDigits;
}

// A process that has ended: its id names no running process any more.
pid_t endedProcess()
{
    const pid_t child = ::fork();
    if (child == 0)
        ::_exit(0);
    int status = 0;
    ::waitpid(child, &status, 0);
    return child;
}

juce::String namesOf(const juce::Array<juce::File>& files)
{
    juce::StringArray names;
    for (const auto& file : files)
        names.add(file.getFileName());
    return names.joinIntoString(", ");
}

struct stat statusOf(const juce::File& file)
{
    struct stat status = {};
    ::lstat(file.getFullPathName().toRawUTF8(), &status);
    return status;
}

juce::MemoryBlock contentsOf(const juce::File& file)
{
    juce::MemoryBlock contents;
    file.loadFileAsData(contents);
    return contents;
}

// Saving over what a preset folder may hold, through the editor's save path: the processor's
// settings (a depth of 0.75) over presets saved with a depth of 0.25, in the preset folder and in
// a shared folder beside it ("elsewhere").
class PresetReplacing : public ::testing::Test
{
protected:
    PresetReplacing()
    {
        StompixZR7714AudioProcessor older;
        older.setParameter(4, 0.25f); // depth
        juce::MemoryOutputStream document(oldPreset, false);
        older.writePreset(true).writeTo(document);
        processor.setParameter(4, 0.75f);
    }

    void TearDown() override
    {
        folder.deleteRecursively();
        elsewhere.deleteRecursively();
    }

    // The folders as each case starts: Init.vzrp in the preset folder, selected, and an empty
    // shared folder.
    void layAnew()
    {
        TearDown();
        ASSERT_TRUE(folder.createDirectory() && elsewhere.createDirectory());
        writeOldPreset(init);
        menu.setDirectoryPath(folder.getFullPathName());
        menu.setFileExtension("*.vzrp");
        menu.setSelectedFilePath("Init.vzrp");
        slotPath() = "Init.vzrp";
    }

    void writeOldPreset(const juce::File& file) const
    {
        ASSERT_TRUE(file.replaceWithData(oldPreset.getData(), oldPreset.getSize()));
    }

    juce::String& slotPath() { return activePresetPath(processor); }
    static float depthIn(const juce::File& file) { return depthInPreset(file); }

    // Every entry of both folders, whatever it is, the shared folder's as "elsewhere/<name>".
    juce::String entries() const
    {
        juce::StringArray names;
        for (const auto& [root, prefix] :
             {std::pair{folder, juce::String()}, std::pair{elsewhere, juce::String("elsewhere/")}})
        {
            std::error_code error;
            const std::filesystem::path top = root.getFullPathName().toStdString();
            for (const auto& entry : std::filesystem::recursive_directory_iterator(top, error))
                names.add(prefix + juce::String(entry.path().lexically_relative(top).string()));
        }
        names.sort(false);
        return names.joinIntoString(", ");
    }

    juce::Result save(const juce::File& target)
    {
        return velmor::saveCurrentPreset(processor, menu, target);
    }

    // The save as a user who may not write every file (in a child process when this is root),
    // with the outcome told through the exit status.
    juce::Result saveUnprivileged(const juce::File& target, const juce::String& expectedFailure)
    {
        enum Outcome
        {
            saved,
            failedAsExpected,
            failedOtherwise
        };
        const int outcome = unprivileged::run(folder,
                                              [&]
                                              {
                                                  const auto result = save(target);
                                                  if (result.wasOk())
                                                      return saved;
                                                  return result.getErrorMessage() == expectedFailure
                                                             ? failedAsExpected
                                                             : failedOtherwise;
                                              });
        if (outcome == saved)
            return juce::Result::ok();
        return juce::Result::fail(outcome == failedAsExpected
                                      ? expectedFailure
                                      : "another failure, or an end in the child: " +
                                            juce::String(outcome));
    }

    // A save over Init.vzrp in a child process that a file-size limit ends, as a shell's limit
    // does (SIGXFSZ, whose default action ends the process), while its new contents are written:
    // before they could take the preset's place.
    void saveKilledMidWay()
    {
        const auto ending = childprocess::run(
            [&]
            {
                const rlimit noCore{0, 0}, fewBytes{64, RLIM_INFINITY};
                ::signal(SIGXFSZ, SIG_DFL);
                ::setrlimit(RLIMIT_CORE, &noCore);
                ::setrlimit(RLIMIT_FSIZE, &fewBytes);
                return save(init).wasOk() ? 0 : 1;
            });
        ASSERT_EQ(ending.kind, childprocess::Ending::killed) << "it ended with " << ending.code;
        ASSERT_EQ(ending.code, SIGXFSZ);
    }

    const juce::File folder = presetFolderInTemporaryHome();
    const juce::File elsewhere = folder.getSiblingFile("Shared presets");
    const juce::File init = folder.getChildFile("Init.vzrp");
    juce::MemoryBlock oldPreset;
    StompixZR7714AudioProcessor processor;
    VelmorPresetMenu menu{"presetMenu_"};
    VelmorFileBrowser browser{"browser_", "Save", folder, "*.vzrp", 5, 1, 5, 3, 8};
};
} // namespace

TEST_F(PresetReplacing, SavesOverWhatAFolderMayHoldAsACarefulEditorDoes)
{
    const bool root = ::geteuid() == 0;
    const auto longName = juce::String::repeatedString("n", 240) + ".vzrp"; // 245 of 255 bytes
    const auto shared = elsewhere.getChildFile("Shared.vzrp");
    const auto ended = endedProcess();
    const auto own = ::getpid();

    // Leftovers of earlier saves and what only looks like them. The save over Init.vzrp removes
    // the regular files of this user named exactly as a save names them that no save holds,
    // fresh (0123...) or two hours old (...bb), and nothing else. A save under way holds its file
    // whatever process id its name holds (one of another process namespace may name a process
    // that has ended here) and however long it takes.
    juce::StringArray keptBesideInit{
        "Init.vzrp",
        "Init_temp0123456789abcdef.vzrp",                   // an older build's, or a user's name
        temporaryName(own, "00000000000000aa"),             // a save under way
        temporaryName(ended, "cccccccccccccccc"),           // one under another process's id
        temporaryName(ended, "dddddddddddddddd"),           // one that takes hours
        temporaryName(ended, "0123456789abcdef") + ".vzrp", // a longer name
        temporaryName(ended, "1111111111111111"),           // a link
        temporaryName(ended, "2222222222222222"),           // a folder
        temporaryName(ended, "2222222222222222") + "/Inside.vzrp",
        temporaryName(ended, "BADC0FFEE0DDF00D"), // not the scheme's digits
        "elsewhere/Target.vzrp"};
    if (root)
        keptBesideInit.add(temporaryName(ended, "3333333333333333")); // another user's
    keptBesideInit.sort(false);

    struct Case
    {
        const char* what;
        std::function<void()> arrange;
        juce::String name; // saved, below the preset folder
        juce::String failure;
        juce::String entriesAfter;
        std::function<void()> check;
        bool byAUserWhoMayNotWriteEverything = false;
    };

    // Files that saves in progress made, open and locked as those saves hold them, under the
    // names given.
    std::vector<SaveTemporaries::Temporary> savesUnderWay;
    const auto saveUnderWay = [&](const juce::String& name)
    {
        auto made = SaveTemporaries::create(folder.getFullPathName().toStdString(), 0600);
        ASSERT_TRUE(made.file.isOpen());
        ASSERT_EQ(
            ::rename(made.path.c_str(), folder.getChildFile(name).getFullPathName().toRawUTF8()),
            0);
        savesUnderWay.push_back(std::move(made));
    };

    const std::vector<Case> cases{
        {"a save killed before its rename, then the next save",
         [&]
         {
             saveKilledMidWay();
             auto left = folder.findChildFiles(juce::File::findFiles, false, "*");
             left.removeFirstMatchingValue(init);
             ASSERT_EQ(left.size(), 1) << entries();
             const auto leftover = left.getFirst();

             // Neither the menu, its steps, the folder walk nor the browser offers it.
             EXPECT_FLOAT_EQ(depthIn(init), 0.25f);
             menu.createMenuTree();
             EXPECT_EQ(listingOfLastBuild(menu).fileNames.joinIntoString(", "), "Init");
             for (int step = 0; step < 3; ++step)
             {
                 step < 2 ? menu.nextResult() : menu.previousResult();
                 EXPECT_EQ(menu.getSelectedFilePath(), "Init.vzrp");
             }
             EXPECT_EQ(namesOf(VelmorFolderWalk::filesIn(folder, "*.vzrp")), "Init.vzrp");
             EXPECT_FALSE(fileBrowserIn(browser).isFileSuitable(leftover));
             // It stays until a save into its folder.
             EXPECT_TRUE(leftover.existsAsFile());
         },
         "Init.vzrp",
         {},
         "Init.vzrp",
         [] {}},

        {"leftovers of saves that never finished, and what only looks like them",
         [&]
         {
             saveUnderWay(temporaryName(own, "00000000000000aa"));
             saveUnderWay(temporaryName(ended, "cccccccccccccccc"));
             saveUnderWay(temporaryName(ended, "dddddddddddddddd"));
             ASSERT_TRUE(folder.getChildFile(temporaryName(ended, "dddddddddddddddd"))
                             .setLastModificationTime(juce::Time::getCurrentTime() -
                                                      juce::RelativeTime::hours(2)));
             for (const auto& name :
                  {temporaryName(ended, "0123456789abcdef"), temporaryName(own, "00000000000000bb"),
                   juce::String("Init_temp0123456789abcdef.vzrp"),
                   temporaryName(ended, "0123456789abcdef") + ".vzrp",
                   temporaryName(ended, "2222222222222222") + "/Inside.vzrp",
                   temporaryName(ended, "BADC0FFEE0DDF00D")})
                 writeTextFile(folder.getChildFile(name));
             writeTextFile(elsewhere.getChildFile("Target.vzrp"));
             ASSERT_TRUE(folder.getChildFile(temporaryName(own, "00000000000000bb"))
                             .setLastModificationTime(juce::Time::getCurrentTime() -
                                                      juce::RelativeTime::hours(2)));
             ASSERT_TRUE(
                 elsewhere.getChildFile("Target.vzrp")
                     .createSymbolicLink(
                         folder.getChildFile(temporaryName(ended, "1111111111111111")), false));
             if (root)
             {
                 const auto foreign = folder.getChildFile(temporaryName(ended, "3333333333333333"));
                 writeTextFile(foreign);
                 ASSERT_EQ(::chown(foreign.getFullPathName().toRawUTF8(), 65534, 65534), 0);
             }
         },
         "Init.vzrp",
         {},
         keptBesideInit.joinIntoString(", "),
         [&] { EXPECT_TRUE(elsewhere.getChildFile("Target.vzrp").existsAsFile()); }},

        {"a name of 240 characters",
         [] {},
         longName,
         {},
         "Init.vzrp, " + longName,
         [&]
         {
             StompixZR7714AudioProcessor fresh;
             EXPECT_EQ(menu.readPreset(&fresh, longName), 1);
             EXPECT_FLOAT_EQ(fresh.getParameter(4), 0.75f);
         }},

        {"a link to a preset in a shared folder",
         [&]
         {
             writeOldPreset(shared);
             ASSERT_TRUE(shared.createSymbolicLink(folder.getChildFile("Shared.vzrp"), false));
         },
         "Shared.vzrp",
         {},
         "Init.vzrp, Shared.vzrp, elsewhere/Shared.vzrp",
         [&]
         {
             EXPECT_EQ(folder.getChildFile("Shared.vzrp").getNativeLinkedTarget(),
                       shared.getFullPathName());
             EXPECT_FLOAT_EQ(depthIn(shared), 0.75f);
         }},

        {"a chain of links, the last one relative",
         [&]
         {
             writeOldPreset(shared);
             ASSERT_TRUE(juce::File::createSymbolicLink(elsewhere.getChildFile("Hop.vzrp"),
                                                        "Shared.vzrp", false));
             ASSERT_TRUE(elsewhere.getChildFile("Hop.vzrp")
                             .createSymbolicLink(folder.getChildFile("Chain.vzrp"), false));
         },
         "Chain.vzrp",
         {},
         "Chain.vzrp, Init.vzrp, elsewhere/Hop.vzrp, elsewhere/Shared.vzrp",
         [&]
         {
             EXPECT_EQ(folder.getChildFile("Chain.vzrp").getNativeLinkedTarget(),
                       elsewhere.getChildFile("Hop.vzrp").getFullPathName());
             EXPECT_EQ(elsewhere.getChildFile("Hop.vzrp").getNativeLinkedTarget(), "Shared.vzrp");
             EXPECT_FLOAT_EQ(depthIn(shared), 0.75f);
         }},

        {"a link to a file that is missing",
         [&]
         {
             ASSERT_TRUE(elsewhere.getChildFile("Moved.vzrp")
                             .createSymbolicLink(folder.getChildFile("Gone.vzrp"), false));
         },
         "Gone.vzrp", "Couldn't save the preset! The preset is a link to a file that is missing.",
         "Gone.vzrp, Init.vzrp",
         [&]
         {
             EXPECT_EQ(folder.getChildFile("Gone.vzrp").getNativeLinkedTarget(),
                       elsewhere.getChildFile("Moved.vzrp").getFullPathName());
         }},

        {"a link to a device",
         [&]
         {
             ASSERT_TRUE(juce::File("/dev/zero")
                             .createSymbolicLink(folder.getChildFile("Zero.vzrp"), false));
         },
         "Zero.vzrp", "Couldn't save the preset! The preset is not a regular file.",
         "Init.vzrp, Zero.vzrp",
         [&] { EXPECT_EQ(folder.getChildFile("Zero.vzrp").getNativeLinkedTarget(), "/dev/zero"); }},

        {"a preset of mode 600",
         [&] { ASSERT_EQ(::chmod(init.getFullPathName().toRawUTF8(), 0600), 0); },
         "Init.vzrp",
         {},
         "Init.vzrp",
         [&] { EXPECT_EQ(statusOf(init).st_mode & 07777, 0600u); }},

        {"a preset of mode 664, in another group where this user may give it one",
         [&]
         {
             ASSERT_EQ(::chmod(init.getFullPathName().toRawUTF8(), 0664), 0);
             if (root)
             {
                 ASSERT_EQ(::chown(init.getFullPathName().toRawUTF8(), 0, 65534), 0);
             }
         },
         "Init.vzrp",
         {},
         "Init.vzrp",
         [&]
         {
             EXPECT_EQ(statusOf(init).st_mode & 07777, 0664u);
             EXPECT_EQ(statusOf(init).st_gid, root ? 65534u : ::getegid());
         }},

        {"a write-protected preset in a folder the user may write",
         [&] { ASSERT_EQ(::chmod(init.getFullPathName().toRawUTF8(), 0444), 0); }, "Init.vzrp",
         "Couldn't save the preset! The preset is write-protected.", "Init.vzrp",
         [&]
         {
             EXPECT_TRUE(contentsOf(init) == oldPreset);
             EXPECT_EQ(statusOf(init).st_mode & 07777, 0444u);
         },
         true},
    };

    for (const auto& row : cases)
    {
        SCOPED_TRACE(row.what);
        layAnew();
        row.arrange();
        if (HasFatalFailure())
            return;

        const auto target = fileBelow(folder, row.name);
        const auto result = row.byAUserWhoMayNotWriteEverything
                                ? saveUnprivileged(target, row.failure)
                                : save(target);
        EXPECT_EQ(result.getErrorMessage(), row.failure);
        if (result.wasOk())
        {
            EXPECT_FLOAT_EQ(depthIn(target), 0.75f);
        }
        EXPECT_EQ(slotPath(), result.wasOk() ? row.name : "Init.vzrp");
        EXPECT_EQ(entries(), row.entriesAfter) << "nothing more, nothing less";
        row.check();
    }
}

namespace
{
constexpr int savesEach = 300;
constexpr int saverCouldNotStart = 120;

// Saves the preset over target savesEach times once a byte arrives on start; the exit status is
// the number of saves that failed (at most 100).
int saveRepeatedly(int start, const juce::File& target, const juce::MemoryBlock& preset)
{
    char go = 0;
    if (::read(start, &go, 1) != 1)
        return saverCouldNotStart;
    int failures = 0;
    for (int save = 0; save < savesEach; ++save)
        if (PresetFiles::replaceWhole(target, preset.getData(), preset.getSize()) !=
            PresetFiles::Replacement::replaced)
            ++failures;
    return std::min(failures, 100);
}

// Makes the calling process the first of a process namespace of its own, as a sandboxed host
// runs: root may do so; another user does it in a user namespace of its own, as that user.
bool enterProcessNamespaceOfItsOwn()
{
    if (::unshare(CLONE_NEWPID) == 0)
        return true;

    const auto user = ::geteuid();
    const auto group = ::getegid();
    if (::unshare(CLONE_NEWUSER | CLONE_NEWPID) != 0)
        return false;
    const auto writeTo = [](const char* path, const std::string& text)
    {
        const FileDescriptor file(::open(path, O_WRONLY | O_CLOEXEC));
        return file.isOpen() &&
               ::write(file.get(), text.data(), text.size()) == static_cast<ssize_t>(text.size());
    };
    return writeTo("/proc/self/uid_map",
                   std::to_string(user) + " " + std::to_string(user) + " 1") &&
           writeTo("/proc/self/setgroups", "deny") &&
           writeTo("/proc/self/gid_map",
                   std::to_string(group) + " " + std::to_string(group) + " 1");
}

// A saver in a process of its own; with ownNamespace, as process 1 of a new process namespace,
// whose process ids mean nothing outside it. Its id, to wait for.
pid_t startSaver(int start, const juce::File& target, const juce::MemoryBlock& preset,
                 bool ownNamespace)
{
    const pid_t saver = ::fork();
    if (saver != 0)
        return saver;
    if (!ownNamespace)
        ::_exit(saveRepeatedly(start, target, preset));

    if (!enterProcessNamespaceOfItsOwn())
        ::_exit(saverCouldNotStart);
    const pid_t first = ::fork();
    if (first == 0)
        ::_exit(::getpid() == 1 ? saveRepeatedly(start, target, preset) : saverCouldNotStart);
    int status = 0;
    ::_exit(first > 0 && ::waitpid(first, &status, 0) == first && WIFEXITED(status)
                ? WEXITSTATUS(status)
                : saverCouldNotStart);
}

// The saver's exit status, or saverCouldNotStart for a saver that did not end within minutes.
int failuresOf(pid_t saver)
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(3);
    for (;;)
    {
        int status = 0;
        const pid_t ended = ::waitpid(saver, &status, WNOHANG);
        if (ended == saver)
            return WIFEXITED(status) ? WEXITSTATUS(status) : saverCouldNotStart;
        if (ended < 0 || std::chrono::steady_clock::now() > deadline)
        {
            ::kill(saver, SIGKILL);
            ::waitpid(saver, &status, 0);
            return saverCouldNotStart;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
}
} // namespace

// A host and a sandboxed host (in a process namespace of its own, where process ids name other
// processes or none) save into one preset folder at once: neither takes the other's save under
// way for the leftover of one that never finished.
TEST_F(PresetReplacing, SavesOfAHostInAnotherProcessNamespaceNeverFail)
{
    layAnew();
    int start[2] = {-1, -1};
    ASSERT_EQ(::pipe2(start, O_CLOEXEC), 0);
    const auto native = folder.getChildFile("Native.vzrp");
    const auto sandboxed = folder.getChildFile("Sandboxed.vzrp");

    const pid_t savers[] = {startSaver(start[0], native, oldPreset, false),
                            startSaver(start[0], sandboxed, oldPreset, true)};
    ASSERT_GT(savers[0], 0);
    ASSERT_GT(savers[1], 0);
    const char go[] = {1, 1};
    EXPECT_EQ(::write(start[1], go, sizeof(go)), 2);
    ::close(start[0]);
    ::close(start[1]);

    EXPECT_EQ(failuresOf(savers[0]), 0) << "saves of the host that failed";
    const int sandboxedFailures = failuresOf(savers[1]);
    ASSERT_NE(sandboxedFailures, saverCouldNotStart)
        << "no process namespace of its own could be made here";
    EXPECT_EQ(sandboxedFailures, 0) << "saves of the sandboxed host that failed";
    EXPECT_FLOAT_EQ(depthIn(native), 0.25f);
    EXPECT_FLOAT_EQ(depthIn(sandboxed), 0.25f);
    EXPECT_EQ(entries(), "Init.vzrp, Native.vzrp, Sandboxed.vzrp") << "nothing left over";
}
