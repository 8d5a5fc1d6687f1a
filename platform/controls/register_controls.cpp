/*
 * Gathers the controls' separate class registrations behind one call, so that its caller need not
 * know the individual controls or their headers.
 */
#include "controls/register_controls.h"
#include "controls/button.h"
#include "controls/combo_box.h"
#include "controls/list_box.h"
#include "controls/scroll_bar.h"
#include "controls/static_control.h"

namespace platform::controls {

void register_controls() {
    register_button_class();
    register_static_class();
    register_list_box_classes();
    register_combo_box_class();
    register_scroll_bar_class();
}

} // namespace platform::controls
