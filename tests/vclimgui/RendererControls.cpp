#include "tests/vclimgui/RendererControls.h"

RTL_PUBLISHED(TRendererControls) {
    p.Field("TitleLabel", &TRendererControls::TitleLabel);
    p.Field("NameEdit", &TRendererControls::NameEdit);
    p.Field("Memo1", &TRendererControls::Memo1);
    p.Field("HintsBox", &TRendererControls::HintsBox);
    p.Field("ListBox1", &TRendererControls::ListBox1);
    p.Field("OkButton", &TRendererControls::OkButton);
    p.Field("CancelButton", &TRendererControls::CancelButton);
}
