/*
 * Makes the same changes to the map window that the loading screen spreads over its ticks, in a
 * single call.
 */
#include "startup/open_map.h"

#include <string>

#include "map/form1.h"
#include "platform/image.h"
#include "platform/runtime.h"
#include "state/pic.h"

namespace torvask {

using namespace forms;

void openMap() {
    Form1& map = window<Form1>();
    map.Picture4.Left = 120;
    map.Picture4.Top = 120;
    map.P1.Picture = window<pic>().d1.Picture;
    map.Picture4.Picture = LoadPicture(AppPath() + "/Images/map.bmp");
    // Unlike the loading screen, all ten monsters load here at once.
    for (int n = 1; n <= 10; ++n) {
        map.mob(n).Picture = LoadPicture(AppPath() + "/Images/mob1.bmp");
        map.mob(n).ToolTipText = "mob" + std::to_string(n);
    }
    map.Show();
}

}  // namespace torvask
