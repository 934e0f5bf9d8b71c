// The style's pictures of the toolbar and menu-bar extension buttons, loaded
// when a button is first drawn.
#pragma once

namespace app::deferredicons {

// Wraps the application's style; call before the first widget is made.
void install();

} // namespace app::deferredicons
