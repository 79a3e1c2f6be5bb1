// The three standard streams a program may be started without.
#pragma once

namespace kelvarin {

// Opens /dev/null as each of descriptors 0, 1 and 2 that is closed, so that
// no file the program opens later takes its number (its standard output
// would then write into a data file, or into the display's connection).
// Called first thing in main, before anything is opened.
void OpenClosedStandardStreams();

}  // namespace kelvarin
