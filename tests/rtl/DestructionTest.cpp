// Destruction heard process-wide (components before what they own goes,
// every object as its last step), listener lists that change while they are
// called, and ownership chains of any depth destroyed on a bounded stack in
// the order the nesting gives.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "rtl/Classes.h"
#include "rtl/Listeners.h"

namespace {

// Logs its name and how many components it still owns when it goes.
class TLogged : public TComponent {
public:
    TLogged(TComponent* owner, std::string name, std::vector<std::string>& log)
        : TComponent(owner), FName(std::move(name)), FLog(log) {}
    // Runs before the TComponent destructor, so the components it owns are still there to be
    // counted.
    ~TLogged() override { FLog.push_back(FName + " owns " + std::to_string(GetComponentCount())); }

private:
    std::string FName;
    // A reference: the log has to outlive the logged components, so the tests declare it before
    // creating them.
    std::vector<std::string>& FLog;
};

// Not a component, so its destruction reaches the object listeners but not the component
// listeners.
class TPlain : public TPersistent {};

TEST(Destruction, ListenersMayComeAndGoWhileTheyAreCalled) {
    TListenerList<int> listeners;
    std::vector<std::string> heard;
    TListenerHandle last, added, selfRemoving;
    selfRemoving = listeners.Add([&](int n) {
        heard.push_back("self-removing " + std::to_string(n));
        selfRemoving.Reset();
        added = listeners.Add([&](int m) { heard.push_back("added " + std::to_string(m)); });
    });
    TListenerHandle nesting = listeners.Add([&](int n) {
        heard.push_back("nesting " + std::to_string(n));
        last.Reset();
        if (n == 1) listeners.Call(2);
    });
    last = listeners.Add([&](int n) { heard.push_back("last " + std::to_string(n)); });

    listeners.Call(1);
    EXPECT_EQ(heard, (std::vector<std::string>{"self-removing 1", "nesting 1", "nesting 2", "added 2"}))
        << "a listener added during a call is heard from the next one on; one removed is heard no more";
    heard.clear();
    added.Reset();
    listeners.Call(3);
    EXPECT_EQ(heard, std::vector<std::string>{"nesting 3"});
}

// A handle removes its registration when it goes, and only its own: one
// moved from or reset holds nothing, even once a new registration has taken
// the freed one's place, and one assigned another lets the old one go.
TEST(Destruction, AHandleRemovesItsOwnRegistrationAndNoOther) {
    TListenerList<> listeners;
    std::string heard;
    auto listen = [&](char name) { return listeners.Add([&heard, name] { heard += name; }); };
    {
        TListenerHandle a = listen('a');
        TListenerHandle moved = std::move(a);
        a.Reset();
        EXPECT_FALSE(a);
        listeners.Call();
        EXPECT_EQ(heard, "a") << "the handle moved from removed nothing";
        moved.Reset();
        TListenerHandle b = listen('b');
        moved.Reset();
        a = std::move(moved);
        listeners.Call();
        EXPECT_EQ(heard, "ab") << "a reset handle resets nothing more";
        b = listen('c');
        listeners.Call();
        EXPECT_EQ(heard, "abc") << "assigned another, it let the one it held go";
    }
    EXPECT_TRUE(listeners.Empty()) << "each went with its handle";
}

TEST(Destruction, ComponentsAreHeardFirstAndEveryObjectLast) {
    std::vector<std::string> log;
    TListenerHandle components =
        AddDestructionListener([&](TComponent* c) { log.push_back("component " + c->GetName().str()); });
    TListenerHandle objects = AddObjectDestructionListener([&](const TObject*) { log.push_back("object"); });
    auto* owner = new TLogged(nullptr, "Owner", log);
    owner->SetName("Owner");
    (new TLogged(owner, "Owned", log))->SetName("Owned");
    delete owner;
    delete new TPlain;
    objects.Reset();
    components.Reset();
    EXPECT_EQ(log, (std::vector<std::string>{"Owner owns 1", "component Owner", "Owned owns 0", "component Owned",
                                             "object", "object", "object"}));
}

TEST(Destruction, OwnersGoBeforeWhatTheyOwnLastComponentFirst) {
    std::vector<std::string> log;
    auto* root = new TLogged(nullptr, "root", log);
    auto* a = new TLogged(root, "a", log);
    new TLogged(a, "a1", log);
    new TLogged(a, "a2", log);
    new TLogged(root, "b", log);
    delete root;
    // Depth first, with the later component ahead of the earlier: b precedes a, and the whole of
    // a's branch follows a itself, a2 before a1.
    EXPECT_EQ(log, (std::vector<std::string>{"root owns 2", "b owns 0", "a owns 2", "a2 owns 0", "a1 owns 0"}));
}

TEST(Destruction, ChainsOfAnyDepthGoOnTheOrdinaryStack) {
    constexpr int Depth = 100'000;
    std::vector<std::string> log;
    int heard = 0;
    TListenerHandle listener = AddDestructionListener([&](TComponent*) { ++heard; });
    auto* root = new TLogged(nullptr, "link", log);
    TComponent* owner = root;
    for (int i = 1; i < Depth; ++i) owner = new TLogged(owner, "link", log);
    delete root;
    listener.Reset();
    EXPECT_EQ(heard, Depth) << "each announced once";
    ASSERT_EQ(log.size(), static_cast<std::size_t>(Depth)) << "each destroyed once";
    for (int i = 0; i + 1 < Depth; ++i) ASSERT_EQ(log[i], "link owns 1") << "link " << i << " went before its own";
}

}  // namespace
