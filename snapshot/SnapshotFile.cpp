/*
 * Keeps snapshots as SQLite files. Saving writes a temporary file beside the target and renames it
 * over the target once it is complete, closed and synced, so a failure before that leaves a former
 * file untouched. Opening checks the kind of file, its version and its columns, then the counts,
 * then row after row, because the ids in the file become indices in memory. For the same reason
 * the rows must be numbered from 0 without gaps. A TFileJob goes along with either task and turns
 * failures into an ESnapshotFileError that names the task and the path.
 */
#include "snapshot/SnapshotFile.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <memory>
#include <new>
#include <stdexcept>

RTL_PUBLISHED(ESnapshotFileError) {}

namespace {

// The tables, in the order a file holds them; docs/snapshots.md explains each.
constexpr const char* Schema = R"(
CREATE TABLE snapshot (
    format_version INTEGER NOT NULL,
    taken_at TEXT NOT NULL,
    root_caption TEXT NOT NULL,
    object_count INTEGER NOT NULL,
    property_count INTEGER NOT NULL,
    text_count INTEGER NOT NULL
);
CREATE TABLE texts (id INTEGER PRIMARY KEY, text TEXT NOT NULL);
CREATE TABLE objects (
    id INTEGER PRIMARY KEY,
    parent INTEGER REFERENCES objects (id),
    folder INTEGER NOT NULL REFERENCES texts (id),
    caption INTEGER NOT NULL REFERENCES texts (id),
    class INTEGER NOT NULL REFERENCES texts (id),
    address INTEGER NOT NULL
);
CREATE TABLE properties (
    id INTEGER PRIMARY KEY,
    object INTEGER NOT NULL REFERENCES objects (id),
    name INTEGER NOT NULL REFERENCES texts (id),
    value INTEGER NOT NULL REFERENCES texts (id)
);
CREATE VIEW object_paths (id, path, class, address) AS
    WITH RECURSIVE walk (id, path) AS (
        SELECT o.id, c.text FROM objects o JOIN texts c ON c.id = o.caption WHERE o.parent IS NULL
        UNION ALL
        SELECT o.id, walk.path || '|' || CASE WHEN o.folder = 0 THEN '' ELSE f.text || '|' END || c.text
        FROM objects o JOIN walk ON o.parent = walk.id
        JOIN texts f ON f.id = o.folder JOIN texts c ON c.id = o.caption)
    SELECT walk.id, walk.path, k.text, o.address FROM walk
    JOIN objects o ON o.id = walk.id JOIN texts k ON k.id = o.class;
CREATE VIEW property_values (object, path, class, property, value) AS
    SELECT p.object, op.path, op.class, n.text, v.text FROM properties p
    JOIN object_paths op ON op.id = p.object
    JOIN texts n ON n.id = p.name JOIN texts v ON v.id = p.value;
)";

// Each table and the columns it must have, to tell a snapshot from a
// database that merely carries its application id.
struct TTableShape {
    const char* Name;
    const char* Columns;
};
// CheckShape compares these names, joined by commas in the order of the columns, with what the
// file reports. They must change together with the schema above, or files written here would be
// refused on opening.
constexpr TTableShape Tables[] = {
    {"snapshot", "format_version,taken_at,root_caption,object_count,property_count,text_count"},
    {"texts", "id,text"},
    {"objects", "id,parent,folder,caption,class,address"},
    {"properties", "id,object,name,value"},
};

// SQLite refuses to close a database while one of its statements is not finalized, so each
// TStatement must be gone before the TDb it was prepared on.
struct TDbClose {
    void operator()(sqlite3* db) const { sqlite3_close(db); }
};
struct TStmtFinalize {
    void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
};
using TDb = std::unique_ptr<sqlite3, TDbClose>;
using TStatement = std::unique_ptr<sqlite3_stmt, TStmtFinalize>;

// Words every failure the same way, as in: Cannot open snapshot "a": it is empty. Reasons are
// therefore passed without a full stop. It keeps a pointer to the verb and a reference to the
// path, so both must outlive it.
class TFileJob {
public:
    TFileJob(const char* verb, const std::string& path) : FVerb(verb), FPath(path) {}
    [[noreturn]] void Fail(const std::string& reason) const {
        throw ESnapshotFileError(AnsiString("Cannot ") + FVerb + " snapshot \"" + ShownWhole(AnsiString(FPath)) +
                                 "\": " + ShownWhole(AnsiString(reason)) + ".");
    }
    void Check(sqlite3* db, int code) const {
        // A row and the end of the rows count as success too, so a loop that steps until there is
        // no further row can hand its last code here and have just a real error fail.
        if (code != SQLITE_OK && code != SQLITE_DONE && code != SQLITE_ROW) FailOn(db, code);
    }
    [[noreturn]] void FailOn(sqlite3* db, int code) const {
        if (code == SQLITE_NOTADB) Fail("it is not an SQLite database");
        if (code == SQLITE_CORRUPT) Fail(std::string("it is damaged (") + sqlite3_errmsg(db) + ")");
        // An open that fails for want of memory leaves no database to ask, so the text then comes
        // from the code alone.
        Fail(db ? sqlite3_errmsg(db) : sqlite3_errstr(code));
    }
    TStatement Prepare(sqlite3* db, const char* sql) const {
        sqlite3_stmt* statement = nullptr;
        // A failed prepare leaves the statement null, so nothing is lost when Check throws before
        // the TStatement takes it over.
        Check(db, sqlite3_prepare_v2(db, sql, -1, &statement, nullptr));
        return TStatement(statement);
    }
    void Exec(sqlite3* db, const char* sql) const { Check(db, sqlite3_exec(db, sql, nullptr, nullptr, nullptr)); }
    // Runs a statement whose bindings are set, and readies it for the next.
    void Step(sqlite3* db, sqlite3_stmt* statement) const {
        Check(db, sqlite3_step(statement));
        // A reset keeps the bindings, so a caller that uses the statement for many rows must bind
        // each column again for each row.
        sqlite3_reset(statement);
    }

private:
    const char* FVerb;
    const std::string& FPath;
};

std::string TimeText(std::int64_t seconds) {
    const std::time_t time = static_cast<std::time_t>(seconds);
    std::tm utc{};
    gmtime_r(&time, &utc);
    char text[32];
    // Always in UTC, as the Z says: 0 seconds gives 1970-01-01T00:00:00Z. With a year of four
    // digits that is 20 characters and the closing zero.
    std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%SZ", &utc);
    return text;
}

std::int64_t TimeFromText(const TFileJob& job, const char* text) {
    std::tm utc{};
    // strptime stops after what it could match, so a time with more text behind it is found by
    // looking at where it ended. A null column fails here as well.
    const char* end = text ? strptime(text, "%Y-%m-%dT%H:%M:%SZ", &utc) : nullptr;
    if (!end || *end) job.Fail("its time is not a time");
    // timegm reads the fields as UTC, where mktime would take them as local time and shift the
    // result by the zone.
    return static_cast<std::int64_t>(timegm(&utc));
}

void BindText(sqlite3_stmt* statement, int column, std::string_view text) {
    // SQLite keeps the pointer and makes no copy, so the text must stay alive and unchanged until
    // the statement has been stepped.
    sqlite3_bind_text(statement, column, text.data(), static_cast<int>(text.size()), SQLITE_STATIC);
}

void WriteTables(const TFileJob& job, sqlite3* db, const TCSnapshot& snapshot) {
    // Without a journal a failed write cannot be rolled back, which is bearable because
    // SaveSnapshot then removes the whole temporary file. The two settings come before BEGIN, as
    // they cannot be changed inside a transaction. One transaction around all rows spares a commit
    // for each.
    job.Exec(db, "PRAGMA journal_mode = OFF; PRAGMA synchronous = OFF; BEGIN");
    job.Exec(db, Schema);
    job.Exec(db, ("PRAGMA application_id = " + std::to_string(SnapshotApplicationId) +
                  "; PRAGMA user_version = " + std::to_string(SnapshotFormatVersion))
                     .c_str());
    TStatement header = job.Prepare(db, "INSERT INTO snapshot VALUES (?, ?, ?, ?, ?, ?)");
    sqlite3_bind_int(header.get(), 1, SnapshotFormatVersion);
    // Held in a variable of its own because BindText does not copy: a temporary would be gone
    // before the step.
    const std::string taken = TimeText(snapshot.TakenAt);
    BindText(header.get(), 2, taken);
    BindText(header.get(), 3, snapshot.RootCaption());
    sqlite3_bind_int64(header.get(), 4, static_cast<sqlite3_int64>(snapshot.Objects().size()));
    sqlite3_bind_int64(header.get(), 5, static_cast<sqlite3_int64>(snapshot.Properties().size()));
    sqlite3_bind_int64(header.get(), 6, static_cast<sqlite3_int64>(snapshot.Texts().Count()));
    job.Step(db, header.get());

    TStatement text = job.Prepare(db, "INSERT INTO texts VALUES (?, ?)");
    // Written in the order of their ids, so that ReadTables can intern them one after another and
    // get the same ids back.
    for (TTextId id = 0; id < snapshot.Texts().Count(); ++id) {
        sqlite3_bind_int64(text.get(), 1, id);
        BindText(text.get(), 2, snapshot.Text(id));
        job.Step(db, text.get());
    }
    TStatement object = job.Prepare(db, "INSERT INTO objects VALUES (?, ?, ?, ?, ?, ?)");
    TStatement property = job.Prepare(db, "INSERT INTO properties VALUES (?, ?, ?, ?)");
    for (std::uint32_t id = 0; id < snapshot.Objects().size(); ++id) {
        const TSnapshotObject& o = snapshot.Objects()[id];
        sqlite3_bind_int64(object.get(), 1, id);
        // A null parent marks the root for ReadTables, and the object_paths view starts its walk
        // from it.
        if (o.Parent == TCSnapshot::NoParent) sqlite3_bind_null(object.get(), 2);
        else sqlite3_bind_int64(object.get(), 2, o.Parent);
        sqlite3_bind_int64(object.get(), 3, o.Folder);
        sqlite3_bind_int64(object.get(), 4, o.Caption);
        sqlite3_bind_int64(object.get(), 5, o.ClassName);
        // SQLite's integers are signed, so an address with its top bit set is stored as a negative
        // number; the opposite cast on reading restores it bit for bit.
        sqlite3_bind_int64(object.get(), 6, static_cast<sqlite3_int64>(o.Address));
        job.Step(db, object.get());
        // The row's id is the property's place in the whole list. An object with 3 properties
        // followed by one with 2 gives ids 0 to 2 and 3 to 4, the unbroken numbering that
        // ReadTables asks for.
        for (std::uint32_t at = o.FirstProperty; at < o.FirstProperty + o.PropertyCount; ++at) {
            sqlite3_bind_int64(property.get(), 1, at);
            sqlite3_bind_int64(property.get(), 2, id);
            sqlite3_bind_int64(property.get(), 3, snapshot.Properties()[at].Name);
            sqlite3_bind_int64(property.get(), 4, snapshot.Properties()[at].Value);
            job.Step(db, property.get());
        }
    }
    job.Exec(db, "COMMIT");
}

// SQLite's writes are not synced (its journal is off for speed); the file
// is synced once before it is renamed into place.
void SyncFile(const TFileJob& job, const std::string& path) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0 || ::fsync(fd) != 0) {
        // Saved at once, since the close below may change errno.
        const int error = errno;
        if (fd >= 0) ::close(fd);
        job.Fail(std::strerror(error));
    }
    ::close(fd);
}

std::int64_t ColumnInteger(sqlite3_stmt* statement, int column) { return sqlite3_column_int64(statement, column); }

std::int64_t QueryInteger(const TFileJob& job, sqlite3* db, const char* sql) {
    TStatement statement = job.Prepare(db, sql);
    const int code = sqlite3_step(statement.get());
    // A query without a row is no error to SQLite, but here a value was expected, so it is
    // reported as damage.
    if (code != SQLITE_ROW) job.FailOn(db, code == SQLITE_DONE ? SQLITE_CORRUPT : code);
    return ColumnInteger(statement.get(), 0);
}

void CheckShape(const TFileJob& job, sqlite3* db) {
    // SQLite puts off reading a file until the first query, so a file that is no database fails
    // here and not when it is opened. The id is checked before the version and the version before
    // the columns, so that the message names the most basic mismatch.
    if (QueryInteger(job, db, "PRAGMA application_id") != SnapshotApplicationId)
        job.Fail("it is an SQLite database but not a snapshot");
    const std::int64_t version = QueryInteger(job, db, "PRAGMA user_version");
    if (version != SnapshotFormatVersion)
        job.Fail("it is in snapshot format version " + std::to_string(version) + "; this program reads version " +
                 std::to_string(SnapshotFormatVersion));
    for (const TTableShape& table : Tables) {
        TStatement columns = job.Prepare(db, (std::string("PRAGMA table_info(") + table.Name + ")").c_str());
        std::string names;
        // A table that does not exist gives no rows, so its names stay empty and differ from the
        // expected ones. Column 1 of each row is the column's name.
        while (sqlite3_step(columns.get()) == SQLITE_ROW) {
            if (!names.empty()) names += ',';
            names += reinterpret_cast<const char*>(sqlite3_column_text(columns.get(), 1));
        }
        if (names != table.Columns) job.Fail(std::string("its table ") + table.Name + " is not a snapshot's");
    }
}

// A row that points outside what the file holds.
void CheckRange(const TFileJob& job, std::int64_t value, std::size_t limit, const char* what) {
    // The limit itself is out of range: with 10 texts, ids 0 to 9 pass.
    if (value < 0 || static_cast<std::uint64_t>(value) >= limit) job.Fail(std::string("it is damaged (") + what + ")");
}

// Reads texts, then objects, then properties, since each table is checked against those read
// before it. The snapshot is filled as the rows come, so after a failure it holds a part and must
// be dropped.
void ReadTables(const TFileJob& job, sqlite3* db, TCSnapshot& snapshot) {
    // The inner query brings the number of header rows along with the first one, so a second
    // header is noticed without another step.
    TStatement header = job.Prepare(db,
                                    "SELECT format_version, taken_at, object_count, property_count, text_count, "
                                    "(SELECT count(*) FROM snapshot) FROM snapshot");
    int code = sqlite3_step(header.get());
    if (code != SQLITE_ROW) job.FailOn(db, code == SQLITE_DONE ? SQLITE_CORRUPT : code);
    if (ColumnInteger(header.get(), 5) != 1) job.Fail("it is damaged (its header is not one row)");
    if (ColumnInteger(header.get(), 0) != SnapshotFormatVersion) job.Fail("its header names another format version");
    snapshot.TakenAt = TimeFromText(job, reinterpret_cast<const char*>(sqlite3_column_text(header.get(), 1)));
    const std::int64_t objects = ColumnInteger(header.get(), 2);
    const std::int64_t properties = ColumnInteger(header.get(), 3);
    const std::int64_t texts = ColumnInteger(header.get(), 4);
    // The snapshot's indices have 32 bits. At the largest count let through, the last index is
    // still one below NoParent, so no real object can be mistaken for it.
    if (objects < 0 || properties < 0 || texts < 1 || objects > UINT32_MAX || properties > UINT32_MAX ||
        texts > UINT32_MAX)
        job.Fail("it is damaged (its counts are out of range)");
    // Counted before anything is made room for, so that a header's counts
    // never decide how much memory is taken.
    const struct {
        const char* Table;
        std::int64_t Expected;
    } counts[] = {{"texts", texts}, {"objects", objects}, {"properties", properties}};
    for (const auto& c : counts)
        if (const std::int64_t held = QueryInteger(job, db, (std::string("SELECT count(*) FROM ") + c.Table).c_str());
            held != c.Expected)
            job.Fail("it is damaged (it holds " + std::to_string(held) + " " + c.Table + " of " +
                     std::to_string(c.Expected) + ")");

    snapshot.Texts().Reserve(static_cast<std::size_t>(texts));
    TStatement text = job.Prepare(db, "SELECT id, text FROM texts ORDER BY id");
    std::int64_t expected = 0;
    // The row number, the id in the file and the id from the pool must all agree. A text at row 3
    // that repeats the one at row 1 comes back from the pool as 1 and is refused.
    while ((code = sqlite3_step(text.get())) == SQLITE_ROW) {
        // The text is fetched before its length, as fetching may convert the value and so change
        // the length. Taking the length from SQLite also keeps texts with a zero byte inside
        // whole.
        const auto* chars = reinterpret_cast<const char*>(sqlite3_column_text(text.get(), 1));
        const std::string_view value(chars ? chars : "", static_cast<std::size_t>(sqlite3_column_bytes(text.get(), 1)));
        // Interning keeps ids only while the texts are distinct and in order.
        if (ColumnInteger(text.get(), 0) != expected || snapshot.Texts().Intern(value) != expected)
            job.Fail("it is damaged (its texts are not numbered one by one)");
        ++expected;
    }
    // The loop ends at the last row and on an error alike; this tells the two apart, so that a
    // broken read does not pass for a short table.
    job.Check(db, code);

    snapshot.Reserve(static_cast<std::size_t>(objects), static_cast<std::size_t>(properties), 0);
    TStatement object = job.Prepare(db, "SELECT id, parent, folder, caption, class, address FROM objects ORDER BY id");
    std::int64_t at = 0;
    while ((code = sqlite3_step(object.get())) == SQLITE_ROW) {
        if (ColumnInteger(object.get(), 0) != at) job.Fail("it is damaged (its objects are not numbered one by one)");
        // Asks for the type because a null read as an integer gives 0, which is the root's own id
        // and would look like a valid parent.
        const bool root = sqlite3_column_type(object.get(), 1) == SQLITE_NULL;
        // Row 0 must be the root and no other row may be one: RootCaption and the comparison take
        // object 0 for the root.
        if (root != (at == 0)) job.Fail("it is damaged (its tree has no single root)");
        TSnapshotObject o{};
        o.Parent = TCSnapshot::NoParent;
        if (!root) {
            // The limit is the object's own number, so object 5 can have a parent from 0 to 4.
            // That rules out loops in the tree, without which PathOf would never reach the root.
            CheckRange(job, ColumnInteger(object.get(), 1), static_cast<std::size_t>(at), "a parent after its child");
            o.Parent = static_cast<std::uint32_t>(ColumnInteger(object.get(), 1));
        }
        for (int column : {2, 3, 4})
            CheckRange(job, ColumnInteger(object.get(), column), snapshot.Texts().Count(), "a text that is not there");
        o.Folder = static_cast<TTextId>(ColumnInteger(object.get(), 2));
        o.Caption = static_cast<TTextId>(ColumnInteger(object.get(), 3));
        o.ClassName = static_cast<TTextId>(ColumnInteger(object.get(), 4));
        o.Address = static_cast<std::uint64_t>(ColumnInteger(object.get(), 5));
        snapshot.AddObjectIds(o);
        ++at;
    }
    job.Check(db, code);

    TStatement property = job.Prepare(db, "SELECT id, object, name, value FROM properties ORDER BY id");
    std::int64_t owner = 0;
    at = 0;
    while ((code = sqlite3_step(property.get())) == SQLITE_ROW) {
        const std::int64_t of = ColumnInteger(property.get(), 1);
        if (ColumnInteger(property.get(), 0) != at)
            job.Fail("it is damaged (its properties are not numbered one by one)");
        // Owners may repeat or skip ahead but not go back: 0, 0, 2 passes, and 0, 2, 0 fails.
        // AddPropertyTo needs this, since an object's properties must lie in one run. A negative
        // owner fails too, as the first one is compared with 0.
        if (of < owner || of >= objects)
            job.Fail("it is damaged (its properties are not in the order of their objects)");
        owner = of;
        const std::int64_t name = ColumnInteger(property.get(), 2), value = ColumnInteger(property.get(), 3);
        CheckRange(job, name, snapshot.Texts().Count(), "a text that is not there");
        CheckRange(job, value, snapshot.Texts().Count(), "a text that is not there");
        snapshot.AddPropertyTo(static_cast<std::uint32_t>(of),
                               {static_cast<TTextId>(name), static_cast<TTextId>(value)});
        ++at;
    }
    job.Check(db, code);
}

}  // namespace

void SaveSnapshot(const TCSnapshot& snapshot, const std::string& path) {
    const TFileJob job("save", path);
    const std::string temporary = path + ".writing";
    std::error_code ignored;
    // Clears what a save cut short may have left, which would make the exclusive open below fail.
    // If the removal itself fails, that open reports it.
    std::filesystem::remove(temporary, ignored);
    // Made here rather than by SQLite, whose error would not say why.
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0644);
    if (fd < 0) job.Fail(std::strerror(errno));
    ::close(fd);
    try {
        {
            sqlite3* opened = nullptr;
            const int code =
                sqlite3_open_v2(temporary.c_str(), &opened, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOFOLLOW, nullptr);
            // Taken over before the code is looked at, because SQLite can hand out a database that
            // needs closing even when the open failed.
            TDb db(opened);
            if (code != SQLITE_OK) job.FailOn(db.get(), code);
            WriteTables(job, db.get(), snapshot);
            // Closed by hand to see the result, which the deleter would drop. The statements went
            // with the return of WriteTables, so none of them holds the database open.
            const int closed = sqlite3_close(db.release());
            if (closed != SQLITE_OK) job.Fail(sqlite3_errstr(closed));
        }
        SyncFile(job, temporary);
        // The rename replaces a former file in one step, so whoever opens the path finds the old
        // snapshot or the new one, never half of either.
        if (std::rename(temporary.c_str(), path.c_str()) != 0) job.Fail(std::strerror(errno));
    } catch (...) {
        // Uses the form that reports through a code, so that a failed removal cannot replace the
        // error being passed on.
        std::filesystem::remove(temporary, ignored);
        throw;
    }
}

TCSnapshot OpenSnapshot(const std::string& path) {
    const TFileJob job("open", path);
    std::error_code error;
    const bool regular = std::filesystem::is_regular_file(path, error);
    if (error || !regular) job.Fail(error ? error.message() : "it is not a file");
    // SQLite takes an empty file for a database without tables, which would then be reported as
    // some other program's database.
    if (std::filesystem::file_size(path, error) == 0) job.Fail("it is empty");
    sqlite3* opened = nullptr;
    const int code = sqlite3_open_v2(path.c_str(), &opened, SQLITE_OPEN_READONLY, nullptr);
    TDb db(opened);
    if (code != SQLITE_OK) job.FailOn(db.get(), code);
    // Its RunId stays 0, so when it is the earlier side of a comparison its objects are matched by
    // place alone, though the file holds their addresses.
    TCSnapshot snapshot;
    CheckShape(job, db.get());
    // A file whose counts are true can still hold more than fits in memory, so these two failures
    // are turned into the same kind of error as the others.
    try {
        ReadTables(job, db.get(), snapshot);
    } catch (const std::bad_alloc&) {
        job.Fail("it is larger than the memory there is");
    } catch (const std::length_error& e) {
        job.Fail(e.what());
    }
    return snapshot;
}
