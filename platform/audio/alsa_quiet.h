// libasound writes its own diagnostics ("ALSA lib confmisc.c:855: cannot find card '0'",
// and so on) straight to stderr while SDL looks for a device. Without a sound card that is
// a screenful at every start, and SDL's own error already says what failed.
#pragma once

namespace engine {

// Sends libasound's diagnostics nowhere, for the whole process. Does nothing where there is
// no libasound. Safe to call more than once.
void quietAlsaDiagnostics();

}  // namespace engine
