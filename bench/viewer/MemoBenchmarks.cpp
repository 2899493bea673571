// The property info report's window (TForm2) holding a megabyte of text,
// drawn by the model renderer: in one word, and in lines of sixty
// characters; a frame with nothing changed, and a character typed into the
// middle of the text with its frame. The memo wraps, with a vertical bar.
#include <memory>
#include <string>

#include "bench/viewer/Benchmarks.h"
#include "vclimgui/DesktopRenderer.h"
#include "windows/ViewTextForm.h"

namespace {

constexpr std::size_t Megabyte = 1 << 20;
constexpr int Frames = 100;

enum class TMemoText { Word, Lines };

// "abcd...", as a word or broken into lines of sixty letters.
std::string MegabyteOf(TMemoText shape) {
    std::string text;
    text.reserve(Megabyte + Megabyte / 60);
    for (std::size_t i = 0; i < Megabyte; ++i) {
        if (shape == TMemoText::Lines && i > 0 && i % 60 == 0) text += '\n';
        text += static_cast<char>('a' + i % 26);
    }
    return text;
}

std::size_t LengthOf(TMemo& memo) {
    std::size_t length = 0;
    for (int i = 0; i < memo.GetLines()->GetCount(); ++i) length += memo.GetLines()->Get(i).str().size();
    return length;
}

void MemoFrames(benchmark::State& state, TDesktopRenderer& renderer, TMemoText shape, bool typing) {
    auto form = std::make_unique<TForm2>(nullptr);
    TMemo& memo = *form->Memo1;
    memo.SetScrollBars(ssVertical);
    memo.GetLines()->SetText(MegabyteOf(shape));
    form->Show();
    form->SetActiveControl(&memo);
    const int middle = memo.GetLines()->GetCount() / 2;
    memo.SetCaretPos({middle, static_cast<int>(memo.GetLines()->Get(middle).Length()) / 2});
    renderer.RenderFrame();
    const std::size_t before = LengthOf(memo);
    TTimes times;
    for (auto _ : state)
        times.Time([&] {
            if (typing) memo.TextInput("y");
            renderer.RenderFrame();
        });
    times.Report(state);
    const std::size_t typed = typing ? static_cast<std::size_t>(state.iterations()) : 0;
    if (before < Megabyte || LengthOf(memo) != before + typed)
        state.SkipWithError(("the memo holds " + std::to_string(LengthOf(memo)) + " bytes").c_str());
    form->Hide();
}

}  // namespace

std::string MemoFigureName(bool oneWord, bool typing) {
    return std::string("Memo/") + (oneWord ? "word" : "lines") + (typing ? "/typed" : "/frame");
}

void RegisterMemoFrames(TDesktopRenderer& renderer) {
    TDesktopRenderer* drawer = &renderer;
    for (TMemoText shape : {TMemoText::Word, TMemoText::Lines})
        for (bool typing : {false, true})
            benchmark::RegisterBenchmark(MemoFigureName(shape == TMemoText::Word, typing).c_str(),
                                         [=](benchmark::State& state) { MemoFrames(state, *drawer, shape, typing); })
                ->Iterations(Frames)
                ->Unit(benchmark::kMillisecond);
}
