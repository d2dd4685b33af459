/*
 * Reads the command line, then prints the scene names or runs the gallery, failing early when the
 * bundle or the display is not there.
 */
#include <CLI/CLI.hpp>
#include <iostream>

#include "gallery/GalleryApplication.h"
#include "tessaryui/toolbox.h"

namespace {

int Fail(std::string_view reason) {
  std::cerr << "scl-gallery: " << reason << '\n';
  return EXIT_FAILURE;
}

}  // namespace

int main(int argc, char** argv) {
  if (!GalleryApplication::FindBundle()) return Fail("Gallery.bundle is not installed");
  const std::vector<std::string> scenes = GalleryApplication::ListScenes();

  std::string scene;
  bool list = false;
  CLI::App options("Try the parts of the class library.");
  options.add_option("scene", scene, "The scene to open")->check(CLI::IsMember(scenes));
  options.add_flag("--list", list, "Print the names of the scenes");
  CLI11_PARSE(options, argc, argv);

  if (list) {
    for (const std::string& name : scenes) std::cout << name << '\n';
    return EXIT_SUCCESS;
  }
  // Comes after the options, so that listing the scenes or refusing an unknown name needs no
  // display.
  if (!ToolboxOpenDisplay()) return Fail("there is no display to open");
  return GalleryApplication::Main(scene);
}
