// A class that publishes 10,000 properties made ready at its first use: its
// members published, merged with the inherited ones and sorted by name, as
// the first GetPropList of it asks for. Each iteration is a class of its own.
#include <memory>
#include <string>
#include <vector>

#include "bench/viewer/Benchmarks.h"
#include "rtl/Classes.h"

namespace {

constexpr int PropertyCount = 10000;

class TRegistered : public TComponent {
    RTL_CLASS(TRegistered, TComponent)
public:
    using TComponent::TComponent;
    int Value = 0;
};

// "Value1" .. "Value10000", in a shuffled order, so that sorting has work.
const std::vector<std::string>& Names() {
    static const std::vector<std::string> names = [] {
        std::vector<std::string> made;
        for (int i = 0; i < PropertyCount; ++i)
            made.push_back("Value" + std::to_string((i * 7919) % PropertyCount + 1));
        return made;
    }();
    return names;
}

void PublishAll(TMetaClass& meta) {
    TPublisher<TRegistered> p(meta);
    for (const std::string& name : Names()) p.Property(name.c_str(), &TRegistered::Value, &TRegistered::Value);
}

void Registration(benchmark::State& state) {
    Names();
    std::size_t ready = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto meta =
            std::make_unique<TMetaClass>("TRegistered", TComponent::StaticClass(), PublishAll, nullptr, nullptr);
        state.ResumeTiming();
        ready = meta->PropertiesByName(tkInteger).size();
        state.PauseTiming();
        meta.reset();
        state.ResumeTiming();
    }
    if (ready < PropertyCount) state.SkipWithError(("only " + std::to_string(ready) + " properties").c_str());
}

}  // namespace

RTL_PUBLISHED(TRegistered) {}

void RegisterRegistration() {
    benchmark::RegisterBenchmark("Registration/10000", Registration)->Iterations(5)->Unit(benchmark::kMillisecond);
}
