/*
 * Hands the process arguments to RunCommandLine and returns its result as exit code.
 */
#include "app/CommandLine.h"

int main(int argc, char* argv[]) { return RunCommandLine(argc, argv); }
