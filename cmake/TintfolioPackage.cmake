# The Debian package of both programs: `cpack -G DEB` in a release build directory.
set(CPACK_PACKAGE_NAME tintfolio)
set(CPACK_PACKAGE_VENDOR "Tintfolio developers")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Colour palettes of three tones for cel-style painting")
# One string: set() with several would join them as a list, with ";" at each line's start.
string(CONCAT CPACK_PACKAGE_DESCRIPTION
       "Tintfolio builds colour palettes for cel-style shading: every entry is a colour set of a\n"
       "lit surface, its shadow and a deeper shade, steered by nine numbers. Includes the editor\n"
       "and tintfolio-cli for scripts.")
set(CPACK_PACKAGE_CONTACT "Tintfolio developers <dev@tintfolio.org>")
set(CPACK_DEBIAN_PACKAGE_SECTION graphics)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Qt's own translations give its dialogs and buttons the language of the window, the C
# library's give the reasons in error messages that language. Qt reads TIFF and WebP pictures
# through the image format plugins.
set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "qt6-qpa-plugins, qt6-translations-l10n, libc-l10n, qt6-image-formats-plugins")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-noto-cjk, qt6-wayland")
set(CPACK_STRIP_FILES ON)
include(CPack)
