/*
 * Reads the options, plays one script on a Driver with its output on standard output, and returns
 * the game's exit code, or EXIT_FAILURE with a message when something throws.
 */
#include <CLI/CLI.hpp>
#include <fstream>
#include <iostream>

#include "app/launch.h"
#include "core/codec.h"
#include "drive/driver.h"
#include "drive/script.h"
#include "engine/sdl/outside_endings.h"

int main(int argc, char** argv) {
  kivo::OutsideEndings::OutlastClosedOutput();
  kivo::DriverOptions options;
  // Date and size are taken as text and parsed inside the try block, so a malformed one is
  // reported like other errors.
  std::string now = options.now.ToIso(), size = "540x960", script;
  CLI::App cli("Plays Kivo Farm from a script, without a window. The commands are in tools/drive/README.md.");
  cli.add_option("--data-dir", options.dataFolder, "The saved game (default: a fresh temporary folder)");
  cli.add_option("--assets", options.assets, "Another folder of game data");
  cli.add_option("--seed", options.seed, "Seeds the random numbers")->capture_default_str();
  cli.add_option("--now", now, "The date at the start")->capture_default_str();
  cli.add_option("--size", size, "The screen's size")->type_name("WxH")->capture_default_str();
  cli.add_option("script", script, "A file, or - for standard input")->required();
  // Returns from main by itself after --help or a wrong argument.
  CLI11_PARSE(cli, argc, argv);

  try {
    options.now = kivo::FromJson<kivo::DateTime>(now);
    options.size = kivo::ParseScreenSize(size);
    std::ifstream file(script);
    if (script != "-" && !file) throw kivo::Error("The script cannot be read");
    kivo::Driver driver(options);
    kivo::RunScript(driver, script == "-" ? std::cin : file, std::cout);
    // Read before Quit, which destroys the engine.
    const int exitCode = driver.GetEngine().ExitCode();
    driver.Quit();
    return exitCode;
  } catch (const std::exception& error) {
    std::cerr << script << ": " << error.what() << '\n';
    return EXIT_FAILURE;
  }
}
