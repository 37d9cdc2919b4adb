# Run by CPack once the package's files are staged, before the .deb is made:
# writes what carries the package's version (the changelog, the metainfo's
# release), compresses the manual pages, strips the binaries, and computes
# the dependencies from them with dpkg-shlibdeps.
#
# The program and worvel-passwd need their libraries: Depends. The plugins
# (the web panel's Qt WebEngine, the music player's and speech's Qt
# Multimedia and eSpeak NG) are loaded when their panel is first opened,
# and one that cannot load costs a box, not the program: Recommends.

set(stage "${CPACK_TEMPORARY_DIRECTORY}")
set(usr "${stage}${CPACK_PACKAGING_INSTALL_PREFIX}")
set(version "${CPACK_PACKAGE_VERSION}")
set(doc "${usr}/share/doc/worvel")

# SOURCE_DATE_EPOCH, when set, makes both dates that of the sources.
string(TIMESTAMP release_date "%Y-%m-%d" UTC)
string(TIMESTAMP changelog_date "%a, %d %b %Y %H:%M:%S +0000" UTC)

function(gzip_file path)
  execute_process(COMMAND gzip -9nf "${path}" RESULT_VARIABLE rc)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "gzip ${path} failed")
  endif()
endfunction()

file(WRITE "${doc}/changelog"
  "worvel (${version}) unstable; urgency=medium\n\n"
  "  * Worvel ${version}.\n\n"
  " -- ${CPACK_DEBIAN_PACKAGE_MAINTAINER}  ${changelog_date}\n")
gzip_file("${doc}/changelog")

set(WORVEL_VERSION "${version}")
set(WORVEL_RELEASE_DATE "${release_date}")
configure_file("${CPACK_WORVEL_PACKAGING_DIR}/worvel.metainfo.xml.in"
  "${usr}/share/metainfo/com.example.zanq.worvel.metainfo.xml" @ONLY)

file(GLOB manual_pages "${usr}/share/man/man1/*.1")
foreach(page IN LISTS manual_pages)
  gzip_file("${page}")
endforeach()

# Stripped as dh_strip does: the symbol tables and the compiler's notes go,
# the build id stays.
set(program "${usr}/${CPACK_WORVEL_PROGRAM_DIR}")
file(GLOB plugins "${program}/plugins/*.so")
foreach(binary "${program}/Worvel" "${program}/worvel-passwd" ${plugins})
  set(unneeded)
  if(binary MATCHES "\\.so$")
    set(unneeded --strip-unneeded)
  endif()
  execute_process(COMMAND strip --remove-section=.comment --remove-section=.note ${unneeded}
                          "${binary}" RESULT_VARIABLE rc)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "strip ${binary} failed")
  endif()
endforeach()

# dpkg-shlibdeps wants a debian/control to read; the package is named there.
set(work "${CPACK_TOPLEVEL_DIRECTORY}/shlibdeps")
file(REMOVE_RECURSE "${work}")
file(WRITE "${work}/debian/control" "Source: worvel\n\nPackage: worvel\nArchitecture: any\n")
execute_process(
  COMMAND dpkg-shlibdeps -O -xworvel -dDepends "${program}/Worvel" "${program}/worvel-passwd"
          -dRecommends ${plugins}
  WORKING_DIRECTORY "${work}"
  OUTPUT_VARIABLE substvars
  ERROR_VARIABLE shlibdeps_warnings
  RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "dpkg-shlibdeps failed:\n${shlibdeps_warnings}")
endif()
set(shlibs_Depends "")
set(shlibs_Recommends "")
string(REPLACE "\n" ";" substvars "${substvars}")
foreach(line IN LISTS substvars)
  if(line MATCHES "^shlibs:(Depends|Recommends)=(.*)$")
    set(shlibs_${CMAKE_MATCH_1} "${CMAKE_MATCH_2}")
  endif()
endforeach()
if(shlibs_Depends STREQUAL "")
  message(FATAL_ERROR "dpkg-shlibdeps found no libraries:\n${shlibdeps_warnings}")
endif()

# Libraries the program loads itself, which no linker records: libcrypto at
# the first add-words login (the login cannot be checked without it),
# libXrandr when a screen mode is first looked at, SQLite when the lookup
# history is first kept, Hunspell when a misspelled word is first looked up.
# Their packages are those that hold them on this system.
execute_process(COMMAND dpkg-architecture -qDEB_HOST_MULTIARCH
  OUTPUT_VARIABLE multiarch OUTPUT_STRIP_TRAILING_WHITESPACE)
function(package_of library out)
  execute_process(COMMAND dpkg-query -S "/usr/lib/${multiarch}/${library}"
    OUTPUT_VARIABLE owner RESULT_VARIABLE rc OUTPUT_STRIP_TRAILING_WHITESPACE)
  if(NOT rc EQUAL 0 OR NOT owner MATCHES "^([^:,]+)")
    message(FATAL_ERROR "no installed package holds ${library}")
  endif()
  set(${out} "${CMAKE_MATCH_1}" PARENT_SCOPE)
endfunction()
package_of(libcrypto.so.3 crypto_package)
package_of(libXrandr.so.2 xrandr_package)
package_of(libsqlite3.so.0 sqlite_package)
package_of(libhunspell-1.7.so.0 hunspell_package)

# GStreamer's plugins decode what the player and speech play; the CJK fonts
# and Qt's Chinese translation are what the interface is shown with; the
# history needs SQLite, the spelling suggestions Hunspell and its American
# word list. The program starts and works without each of them.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "${shlibs_Depends}, ${crypto_package}")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "${shlibs_Recommends}, ${xrandr_package}, ${sqlite_package}, ${hunspell_package}, hunspell-en-us, gstreamer1.0-plugins-base, gstreamer1.0-plugins-good, gstreamer1.0-plugins-ugly, gstreamer1.0-libav, fonts-noto-cjk, qt6-translations-l10n")
