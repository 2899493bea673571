/*
 * Tests that a saved snapshot opens with the same content, that its file can be queried as a plain
 * SQLite database, that files which are no whole snapshot are refused with a reason, and that a
 * failed save keeps the earlier file. The tests share a fixture with a temporary folder and a
 * sample snapshot. Bad files are mostly copies of a good one altered with SQL, so that one thing
 * is wrong at a time.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <string>

#include "snapshot/SnapshotCompare.h"
#include "snapshot/SnapshotFile.h"
#include "tests/snapshot/SnapshotBuilder.h"
#include "tests/support/TempFolder.h"

namespace fs = std::filesystem;

namespace {

class SnapshotFile : public ::testing::Test {
protected:
    std::string File(const char* name) const { return (FFolder / name).string(); }
    void Write(const std::string& path, const std::string& bytes) const {
        std::ofstream(path, std::ios::binary) << bytes;
    }
    std::string Read(const std::string& path) const {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }
    // ASSERT_EQ returns from this function alone, which must therefore return void, and the
    // calling test runs on. The connection is closed before returning, so the change is in the
    // file when the snapshot code opens it.
    void Sql(const std::string& path, const char* sql) const {
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
        EXPECT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
        sqlite3_close(db);
    }
    // Gives the message a refused file raises, or "opened" when none is raised, so a file wrongly
    // accepted fails its case with that word and the other cases still run.
    std::string Refusal(const std::string& path) const {
        try {
            OpenSnapshot(path);
        } catch (const ESnapshotFileError& e) {
            return e.Message.str();
        }
        return "opened";
    }

    // Declared before FFolder, which refers to its path: members are initialised in the order
    // declared and destroyed in reverse.
    TTempFolder FTemp{"snapshot-test"};
    const fs::path& FFolder = FTemp.Path();
    // Four objects and six properties; the case "short" counts on the six. The last object has
    // none, so an object without properties is saved and opened too.
    const TCSnapshot FSample = BuildSnapshot({
        "TApplication*_Application 10 TApplication | Tag=0 Title=IDE",
        "  Components/TForm*_Main 20 TForm | Caption=Main_window Tag=0",
        "    Controls/TButton*_OK 30 TButton | Caption=OK Tag=1",
        "    Font:_TFont 40 TFont",
    });
};

}  // namespace

TEST_F(SnapshotFile, WhatIsSavedOpensAsItWasAndComparesEqualByPlace) {
    const std::string path = File("ide.qvsnap");
    SaveSnapshot(FSample, path);
    EXPECT_FALSE(fs::exists(path + ".writing"));
    const TCSnapshot opened = OpenSnapshot(path);
    // A file's addresses are kept but no longer count, even when this same run took the snapshot,
    // so the comparison below has to match objects by place.
    EXPECT_EQ(opened.RunId, 0u);
    EXPECT_EQ(opened.TakenAt, FSample.TakenAt);
    ASSERT_EQ(opened.Objects().size(), FSample.Objects().size());
    ASSERT_EQ(opened.Properties().size(), FSample.Properties().size());
    for (std::uint32_t i = 0; i < opened.Objects().size(); ++i) {
        EXPECT_EQ(opened.PathOf(i), FSample.PathOf(i));
        EXPECT_EQ(opened.Objects()[i].Address, FSample.Objects()[i].Address);
        EXPECT_EQ(opened.Text(opened.Objects()[i].ClassName), FSample.Text(FSample.Objects()[i].ClassName));
        EXPECT_EQ(opened.PropertiesOf(i).size(), FSample.PropertiesOf(i).size());
    }
    TCSnapshotComparison comparison(opened, FSample);
    comparison.Run();
    EXPECT_TRUE(comparison.Differences().empty());
    // Guards against a list of differences that is empty because nothing was compared: all six
    // properties must have found their partner.
    EXPECT_EQ(comparison.ComparedProperties(), FSample.Properties().size());
}

TEST_F(SnapshotFile, TheSqliteShellSeesPathsAndValues) {
    const std::string path = File("ide.qvsnap");
    SaveSnapshot(FSample, path);
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
    sqlite3_stmt* statement = nullptr;
    ASSERT_EQ(sqlite3_prepare_v2(db, "SELECT path, value FROM property_values WHERE property = 'Caption' ORDER BY path",
                                 -1, &statement, nullptr),
              SQLITE_OK);
    std::vector<std::string> rows;
    // The pointers sqlite3_column_text returns last until the next step at most, so the texts are
    // copied into strings here.
    while (sqlite3_step(statement) == SQLITE_ROW)
        rows.push_back(std::string(reinterpret_cast<const char*>(sqlite3_column_text(statement, 0))) + " = " +
                       reinterpret_cast<const char*>(sqlite3_column_text(statement, 1)));
    sqlite3_finalize(statement);
    sqlite3_close(db);
    EXPECT_EQ(rows, (std::vector<std::string>{
                        "TApplication* Application|Components|TForm* Main = Main_window",
                        "TApplication* Application|Components|TForm* Main|Controls|TButton* OK = OK",
                    }));
}

TEST_F(SnapshotFile, FilesThatAreNoWholeSnapshotAreRefusedWithTheirReason) {
    const std::string good = File("good.qvsnap");
    SaveSnapshot(FSample, good);
    const std::string bytes = Read(good);
    std::mt19937 random(7);
    std::string noise(4096, '\0');
    for (char& c : noise) c = static_cast<char>(random());

    Write(File("empty"), "");
    Write(File("noise"), noise);
    Write(File("truncated"), bytes.substr(0, bytes.size() / 2));
    Sql(File("other.db"), "CREATE TABLE t (x); INSERT INTO t VALUES (1)");
    fs::copy_file(good, File("newer"));
    Sql(File("newer"), "PRAGMA user_version = 2");
    fs::copy_file(good, File("short"));
    // Takes one of the six rows away while the file still promises six, hence "5 properties of 6".
    Sql(File("short"), "DELETE FROM properties WHERE id = (SELECT max(id) FROM properties)");
    fs::copy_file(good, File("reshaped"));
    Sql(File("reshaped"), "ALTER TABLE texts ADD COLUMN extra");
    fs::copy_file(good, File("dangling"));
    Sql(File("dangling"), "UPDATE properties SET value = 999 WHERE id = 0");
    fs::copy_file(good, File("gap"));
    // The count stays at six here, so the row moved from 2 to 100 can be noticed by its number but
    // not by counting.
    Sql(File("gap"), "UPDATE properties SET id = 100 WHERE id = 2");

    const struct {
        const char* Name;
        const char* Reason;
    } cases[] = {
        {"missing", "No such file or directory"},
        {"empty", "it is empty"},
        {"noise", "it is not an SQLite database"},
        {"other.db", "it is an SQLite database but not a snapshot"},
        {"newer", "it is in snapshot format version 2; this program reads version 1"},
        {"truncated", "it is damaged"},
        {"short", "it is damaged (it holds 5 properties of 6)"},
        {"reshaped", "its table texts is not a snapshot's"},
        {"dangling", "it is damaged (a text that is not there)"},
        {"gap", "it is damaged (its properties are not numbered one by one)"},
    };
    for (const auto& c : cases) {
        const std::string message = Refusal(File(c.Name));
        // Searching backwards from position 0 tests for a prefix, so "it is damaged" also accepts
        // a message that goes on with details.
        EXPECT_EQ(message.rfind("Cannot open snapshot \"" + File(c.Name) + "\": " + c.Reason, 0), 0u)
            << c.Name << ": " << message;
    }
}

TEST_F(SnapshotFile, ASaveThatFailsLeavesWhatWasThere) {
    const std::string path = File("kept.qvsnap");
    SaveSnapshot(FSample, path);
    const std::string before = Read(path);
    // A folder the program may not write to: root may write anywhere, so the
    // file's place is taken by a folder there instead.
    fs::permissions(FFolder, fs::perms::owner_read | fs::perms::owner_exec);
    const bool writable = ::access(FFolder.c_str(), W_OK) == 0;
    if (writable) {
        fs::permissions(FFolder, fs::perms::owner_all);
        fs::create_directory(path + ".writing");
        // A folder with something in it cannot be removed as an empty one could, so the save finds
        // its ".writing" path taken for good.
        Write(path + ".writing/in-the-way", "");
    }
    try {
        SaveSnapshot(BuildSnapshot({"Other 10 TApplication"}), path);
        ADD_FAILURE() << "saved";
    } catch (const ESnapshotFileError& e) {
        EXPECT_EQ(e.Message.str().rfind("Cannot save snapshot \"" + path + "\": ", 0), 0u) << e.Message.str();
        EXPECT_NE(e.Message.str().find(writable ? "exists" : "Permission denied"), std::string::npos)
            << e.Message.str();
    }
    // Restored before the folder is cleaned up, since entries cannot be deleted from a folder
    // without write permission.
    fs::permissions(FFolder, fs::perms::owner_all);
    EXPECT_EQ(Read(path), before);
    EXPECT_EQ(OpenSnapshot(path).Objects().size(), FSample.Objects().size());
}
