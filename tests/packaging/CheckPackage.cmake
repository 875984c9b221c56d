cmake_minimum_required(VERSION 3.25)
# Builds the Debian package into a scratch folder and checks it with dpkg-deb: its name,
# its control fields, and the files it puts in place, as a desktop and lintian expect them.
# Arguments: BUILD (the build folder), VERSION (the project's), ID (the program's desktop id).
set(scratch "${BUILD}/package-check")
file(REMOVE_RECURSE "${scratch}")

function(run)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE failed OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(failed)
    message(FATAL_ERROR "${ARGN} failed:\n${out}${err}")
  endif()
  set(out "${out}" PARENT_SCOPE)
endfunction()

function(expect text pattern what)
  if(NOT text MATCHES "${pattern}")
    message(FATAL_ERROR "${what}: no match for '${pattern}' in:\n${text}")
  endif()
endfunction()

run(dpkg --print-architecture)
string(STRIP "${out}" arch)
run(cpack -G DEB --config "${BUILD}/CPackConfig.cmake" -B "${scratch}")
file(GLOB debs "${scratch}/*.deb")
if(NOT debs STREQUAL "${scratch}/zentrow-sudoku_${VERSION}_${arch}.deb")
  message(FATAL_ERROR "expected one zentrow-sudoku_${VERSION}_${arch}.deb, got: ${debs}")
endif()

run(dpkg-deb --field "${debs}")
set(control "${out}")
foreach(field "Package: zentrow-sudoku" "Version: ${VERSION}" "Architecture: ${arch}" "Section: games"
              "Priority: optional" "Homepage: https://www.zentrow.example/" "Maintainer: [^\n]+ <[^\n]+@[^\n]+>"
              "Description: [^\n]+\n [^\n]+" "Installed-Size: [0-9]+")
  expect("${control}" "(^|\n)${field}\n" "control field")
endforeach()
# Depends: what dpkg-shlibdeps found in the programs, and the packages they load at run time.
string(REGEX MATCH "(^|\n)Depends: [^\n]+" depends "${control}")
foreach(package libc6 libqt6widgets6 libqt6sql6 libxlsxwriter[0-9]+ libqt6sql6-sqlite qt6-translations-l10n xdg-utils)
  expect("${depends}" "[ ,]${package}[ ,(\n]|[ ,]${package}$" "Depends")
endforeach()

run(dpkg-deb --contents "${debs}")
set(listing "${out}")
set(icons ./usr/share/icons/hicolor)
foreach(entry "-rwxr-xr-x root/root .* ./usr/games/zentrow-sudoku"
              "-rwxr-xr-x root/root .* ./usr/bin/sudoku-bench"
              "-rwxr-xr-x root/root .* ./usr/libexec/zentrow-sudoku/sudoku-bench-read"
              " ./usr/share/zentrow-sudoku/ZentrowSudokuTranslation.xml"
              " ./usr/share/applications/${ID}.desktop"
              " ./usr/share/metainfo/${ID}.metainfo.xml"
              " ${icons}/scalable/apps/${ID}.svg"
              " ${icons}/48x48/apps/${ID}.png" " ${icons}/64x64/apps/${ID}.png"
              " ${icons}/128x128/apps/${ID}.png" " ${icons}/256x256/apps/${ID}.png"
              " ./usr/share/man/man6/zentrow-sudoku.6.gz" " ./usr/share/man/man1/sudoku-bench.1.gz"
              " ./usr/share/doc/zentrow-sudoku/copyright" " ./usr/share/doc/zentrow-sudoku/changelog.gz")
  expect("${listing}" "${entry}\n" "package contents")
endforeach()

# The files themselves: icons at their sizes, pages compressed, programs stripped, and the
# software-centre entry naming this version as its newest release.
set(root "${scratch}/root")
run(dpkg-deb --extract "${debs}" "${root}")
foreach(size 48 64 128 256)
  run(file --brief "${root}/usr/share/icons/hicolor/${size}x${size}/apps/${ID}.png")
  expect("${out}" "^PNG image data, ${size} x ${size}," "icon ${size}")
endforeach()
foreach(page man6/zentrow-sudoku.6.gz man1/sudoku-bench.1.gz)
  run(file --brief "${root}/usr/share/man/${page}")
  expect("${out}" "^gzip compressed data, max compression" "${page}")
endforeach()
foreach(program games/zentrow-sudoku bin/sudoku-bench libexec/zentrow-sudoku/sudoku-bench-read)
  run(file --brief "${root}/usr/${program}")
  expect("${out}" "^ELF .*, stripped" "${program}")
endforeach()

# What the packaged program loads at run time beyond the libraries it links: every plugin
# it opens in a short run (dynamic loader's log) and the font that stands in for Arial,
# the printed sheet's font, each mapped to its Debian package, which Depends must name
# (or be one that dpkg-shlibdeps found).
set(home "${scratch}/home")
file(MAKE_DIRECTORY "${home}")
execute_process(COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen XDG_DATA_HOME=${home} XDG_RUNTIME_DIR=${home}
                        LD_DEBUG=files LD_DEBUG_OUTPUT=${home}/loader
                        timeout -s TERM 4 "${root}/usr/games/zentrow-sudoku"
                OUTPUT_QUIET ERROR_QUIET)
file(GLOB logs "${home}/loader.*")
set(opened)
foreach(log ${logs})
  file(STRINGS "${log}" lines REGEX "file=/[^ ]+ \\[0\\];  dynamically loaded")
  foreach(line ${lines})
    string(REGEX MATCH "file=(/[^ ]+)" match "${line}")
    if(EXISTS "${CMAKE_MATCH_1}") # not the variants the loader only looked for
      list(APPEND opened "${CMAKE_MATCH_1}")
    endif()
  endforeach()
endforeach()
list(FILTER opened EXCLUDE REGEX "/platforms/") # the offscreen platform of this run
if(NOT opened MATCHES "/sqldrivers/libqsqlite")
  message(FATAL_ERROR "the loader's log shows no plugin of the run: ${opened}")
endif()
run(fc-match --format=%{file} Arial)
list(APPEND opened "${out}")
list(REMOVE_DUPLICATES opened)
foreach(loaded ${opened})
  run(dpkg-query --search "${loaded}")
  string(REGEX REPLACE "[:,].*" "" package "${out}")
  expect("${depends}" "[ ,]${package}[ ,(\n]|[ ,]${package}$" "Depends (for ${loaded})")
endforeach()

# sudoku-bench read hands over to its picture reader in libexec/, found from where the
# program is: a file that is no picture is refused by the reader, not "cannot be started".
execute_process(COMMAND "${root}/usr/bin/sudoku-bench" read "${root}/usr/share/doc/zentrow-sudoku/copyright"
                OUTPUT_VARIABLE out ERROR_VARIABLE err)
expect("${out}" "^unreadable [a-z-]+ [^\n]+/copyright\nread 0, unreadable 1," "sudoku-bench read from the package")

file(READ "${root}/usr/share/metainfo/${ID}.metainfo.xml" metainfo)
expect("${metainfo}" "<releases>[ \n]*<release version=\"${VERSION}\"" "newest release in the metainfo")
file(REMOVE_RECURSE "${scratch}")
