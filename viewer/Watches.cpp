/*
 * Keeps the watches and their change log in step. New text from ReadAll and the freed notice of a
 * TWatch both go through Changed, which logs old and new text and then stores the new one. Changes
 * to the list or log raise FRevision.
 */
#include "viewer/Watches.h"

#include <ctime>

#include "plist/PList.h"
#include "rtl/SysUtils.h"
#include "vcl/Forms.h"

TWatch::TWatch(TCWatchList& list) : Object(nullptr, [this, &list] { list.Changed(*this, TCWatchList::FreedText); }) {}

bool TCWatchList::Add(TObject* object, const AnsiString& path, PPropInfo prop) {
    // A freed watch holds null, so it never blocks a new object at the same address.
    for (const auto& watch : FWatches)
        if (watch->Object.get() == object && watch->Prop == prop) return false;
    auto watch = std::make_unique<TWatch>(*this);
    watch->Object = object;
    watch->Path = path;
    watch->Property = prop->Name.ToAnsi();
    watch->Prop = prop;
    watch->Value = ReadValueText(object, prop);
    FWatches.push_back(std::move(watch));
    ++FRevision;
    return true;
}

void TCWatchList::Remove(std::size_t index) {
    if (index >= FWatches.size()) return;
    FWatches.erase(FWatches.begin() + static_cast<std::ptrdiff_t>(index));
    ++FRevision;
}

void TCWatchList::ReadAll() {
    for (const auto& watch : FWatches)
        if (TObject* object = watch->Object.get()) {
            AnsiString value = ReadValueText(object, watch->Prop);
            if (value != watch->Value) Changed(*watch, value);
        }
}

void TCWatchList::Changed(TWatch& watch, const AnsiString& value) {
    FLog.push_back({Application->UtcNow(), watch.Path, watch.Property, watch.Value, value});
    watch.Value = value;
    // One entry came in, so one going out restores the limit: the 10,001st pushes out the oldest
    // and FDropped becomes 1.
    if (FLog.size() > MaxLogEntries) {
        FLog.pop_front();
        ++FDropped;
    }
    ++FRevision;
}

void TCWatchList::ClearLog() {
    FLog.clear();
    FDropped = 0;
    ++FRevision;
}

AnsiString TCWatchList::TimeText(std::int64_t utcMilliseconds) {
    // Whole seconds go to the clock fields, the rest to the fraction: 32,400,250 gives 32,400 s
    // and ".250".
    const std::time_t seconds = static_cast<std::time_t>(utcMilliseconds / 1000);
    std::tm local{};
    localtime_r(&seconds, &local);
    return Format("%02d:%02d:%02d.%03d", local.tm_hour, local.tm_min, local.tm_sec,
                  static_cast<int>(utcMilliseconds % 1000));
}
