// Watches: properties of any objects, read again at every idle read of the
// viewer's live values (selected or not), with a log of every change seen:
// when, which property, the text before and after. The log keeps its last
// MaxLogEntries and counts the ones it dropped. A watched object that is
// freed reads as FreedText from then on, logged once.
#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <vector>

#include "rtl/ObjectWatch.h"
#include "rtl/TypeInfo.h"

class TCWatchList;

struct TWatch {
    // Its object's end is logged in the list.
    explicit TWatch(TCWatchList& list);
    TObjectWatch<TObject> Object;  // null once the object is freed
    AnsiString Path;               // its node's path when it was added
    AnsiString Property;
    PPropInfo Prop;
    AnsiString Value;  // as last read
};

struct TWatchChange {
    std::int64_t Time;  // Application->UtcNow()
    AnsiString Path;
    AnsiString Property;
    AnsiString Old;
    AnsiString New;
};

class TCWatchList {
public:
    static constexpr std::size_t MaxLogEntries = 10'000;
    static constexpr const char* FreedText = "(freed)";

    // Watches the property of the object, read now; false (and nothing
    // added) when that one is watched already.
    bool Add(TObject* object, const AnsiString& path, PPropInfo prop);
    void Remove(std::size_t index);
    std::size_t Count() const { return FWatches.size(); }
    const TWatch& Get(std::size_t index) const { return *FWatches[index]; }

    // Reads every watch again and logs what changed.
    void ReadAll();
    const std::deque<TWatchChange>& Log() const { return FLog; }
    // How many entries the log let go to keep its last MaxLogEntries.
    std::size_t Dropped() const { return FDropped; }
    void ClearLog();
    // Moves whenever a value or the log changes, so a window that shows
    // them knows when to show them again.
    std::uint64_t Revision() const { return FRevision; }

    // "09:00:00.250", local time.
    static AnsiString TimeText(std::int64_t utcMilliseconds);

private:
    friend struct TWatch;
    void Changed(TWatch& watch, const AnsiString& value);

    std::vector<std::unique_ptr<TWatch>> FWatches;
    std::deque<TWatchChange> FLog;
    std::size_t FDropped = 0;
    std::uint64_t FRevision = 0;
};
