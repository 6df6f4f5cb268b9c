#pragma once
// The end of a program whose output has lost its reader (a pipe into
// "head" that has closed): quietly, as the default action of SIGPIPE
// would, with the status a shell shows as 141. The programs ignore
// SIGPIPE so that every other write failure is reported where it
// happens; this is the one failure that is not a message.

[[noreturn]] void endForBrokenPipe();
