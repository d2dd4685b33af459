# Third-party libraries. Their Debian packages are listed in scripts/packages.txt.

find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)

pkg_check_modules(Cairo REQUIRED QUIET IMPORTED_TARGET cairo cairo-pdf cairo-png pixman-1)
pkg_check_modules(Expat REQUIRED QUIET IMPORTED_TARGET expat)
pkg_check_modules(GIO REQUIRED QUIET IMPORTED_TARGET gio-2.0 gio-unix-2.0)
pkg_check_modules(ICU REQUIRED QUIET IMPORTED_TARGET icu-uc icu-i18n)
# ICU is opened when it is first called, so its libraries are not linked.
add_library(ICUHeaders INTERFACE)
target_include_directories(ICUHeaders INTERFACE ${ICU_INCLUDE_DIRS})
target_compile_options(ICUHeaders INTERFACE ${ICU_CFLAGS_OTHER})
pkg_check_modules(JPEG REQUIRED QUIET IMPORTED_TARGET libjpeg)
# So is libjpeg, when the first picture is decoded. The tests link it, to make their pictures.
add_library(JPEGHeaders INTERFACE)
target_include_directories(JPEGHeaders INTERFACE ${JPEG_INCLUDE_DIRS})
# GStreamer plays movies. It is opened when the first one is made, so only its headers are used;
# the resource compiler links it, to make the movies of layouts.
pkg_check_modules(GStreamer REQUIRED QUIET IMPORTED_TARGET gstreamer-1.0)
add_library(GStreamerHeaders INTERFACE)
target_include_directories(GStreamerHeaders INTERFACE ${GStreamer_INCLUDE_DIRS})
target_compile_options(GStreamerHeaders INTERFACE ${GStreamer_CFLAGS_OTHER})
pkg_check_modules(Pango REQUIRED QUIET IMPORTED_TARGET pangocairo fontconfig)
pkg_check_modules(Plist REQUIRED QUIET IMPORTED_TARGET libplist-2.0)
pkg_check_modules(SQLite REQUIRED QUIET IMPORTED_TARGET sqlite3)
pkg_check_modules(XCB REQUIRED QUIET IMPORTED_TARGET xcb xcb-shape xcb-randr xcb-render
                  xcb-icccm xcb-xkb xkbcommon-x11)
# Opened when a theme's cursor or an input method is first wanted, so the toolbox uses only their
# headers at build time. The tests' input method server links the second.
pkg_check_modules(XCBCursor REQUIRED QUIET xcb-cursor)
pkg_check_modules(XCBIMdkit REQUIRED QUIET IMPORTED_TARGET xcb-imdkit)

# For the resource compiler only.
pkg_check_modules(RSVG REQUIRED QUIET IMPORTED_TARGET librsvg-2.0)
pkg_check_modules(YAML REQUIRED QUIET IMPORTED_TARGET yaml-cpp)
