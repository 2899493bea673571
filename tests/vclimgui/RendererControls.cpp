/*
 * Publishes the controls so that reading the form resource can set them.
 */
#include "tests/vclimgui/RendererControls.h"

RTL_PUBLISHED(TRendererControls) {
    RTL_FIELDS(TitleLabel, NameEdit, Memo1, HintsBox, ListBox1, OkButton, CancelButton);
}
