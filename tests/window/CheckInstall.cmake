cmake_minimum_required(VERSION 3.25)
# Installs the build into a scratch prefix and checks that the programs, the translation
# inventory, the manual pages, the menu entry and the icons land where a desktop finds them.
set(prefix "${BUILD}/install-check")
file(REMOVE_RECURSE "${prefix}")
execute_process(COMMAND "${CMAKE_COMMAND}" --install "${BUILD}" --prefix "${prefix}" RESULT_VARIABLE failed OUTPUT_QUIET)
if(failed)
  message(FATAL_ERROR "cmake --install failed")
endif()
set(id example.zentrow.SudokuResolver)
foreach(file games/zentrow-sudoku bin/sudoku-bench share/zentrow-sudoku/ZentrowSudokuTranslation.xml
             share/man/man6/zentrow-sudoku.6.gz share/man/man1/sudoku-bench.1.gz
             share/applications/${id}.desktop share/metainfo/${id}.metainfo.xml
             share/icons/hicolor/scalable/apps/${id}.svg share/icons/hicolor/48x48/apps/${id}.png
             share/icons/hicolor/64x64/apps/${id}.png share/icons/hicolor/128x128/apps/${id}.png
             share/icons/hicolor/256x256/apps/${id}.png)
  if(NOT EXISTS "${prefix}/${file}")
    message(FATAL_ERROR "not installed: ${file}")
  endif()
endforeach()
file(STRINGS "${prefix}/share/applications/${id}.desktop" entry)
foreach(line "Exec=zentrow-sudoku" "Icon=${id}" "Type=Application")
  if(NOT "${line}" IN_LIST entry)
    message(FATAL_ERROR "the menu entry lacks ${line}")
  endif()
endforeach()
file(REMOVE_RECURSE "${prefix}")
