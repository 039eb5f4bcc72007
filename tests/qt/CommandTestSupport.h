#pragma once
// The command line run in-process, as `orvanta ARGS` runs it.
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "app/CommandLine.h"

struct Outcome {
  int status = -1;
  std::string out, err;
};

// Runs `orvanta ARGS` in this process, with its standard output and error caught.
inline Outcome Orvanta(std::vector<std::string> args) {
  args.insert(args.begin(), "orvanta");
  std::vector<char*> argv;
  for (std::string& arg : args) argv.push_back(arg.data());
  argv.push_back(nullptr);
  std::ostringstream out, err;
  std::streambuf* oldOut = std::cout.rdbuf(out.rdbuf());
  std::streambuf* oldErr = std::cerr.rdbuf(err.rdbuf());
  Outcome outcome;
  outcome.status = RunCommandLine(static_cast<int>(args.size()), argv.data());
  std::cout.rdbuf(oldOut);
  std::cerr.rdbuf(oldErr);
  outcome.out = out.str();
  outcome.err = err.str();
  return outcome;
}
