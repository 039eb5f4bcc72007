#pragma once
// The commands of the command line, each defined in a file of its own.
#include "app/CommandLine.h"

const Command& RenderCommand();
const Command& ExportCommand();
const Command& ImportCommand();
const Command& RecordCommand();
const Command& MeasureCommand();
const Command& InfoCommand();
