// X errors as the window host takes them: Xlib's own handler ends the process with
// status 1 at the first one, even for a request about a window that is already gone
// (seen as a BadWindow of X_SendEvent while the window closed, on a loaded machine: a
// wake-up sent on a second connection reached the server after the window was gone).
// The show's status must stay its own, so errors of single requests are passed over.
#pragma once

namespace sundotte {

void pass_over_x_request_errors();

}  // namespace sundotte
