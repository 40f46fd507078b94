# The page's Chinese font, made at build time by tools/subset_font.py: Noto Sans CJK's Simplified
# Chinese face (Debian's fonts-noto-cjk) cut down to the characters the texts use and DejaVu
# Sans lacks, its outlines made quadratic (TrueType's, which the distance fields are drawn from),
# and checked to leave no character of any text undrawn. Made again whenever a text asset
# changes. The desktop draws Chinese with the system's WenQuanYi Micro Hei; the tests check both.
set(COCOA_MAIN_FONTS /usr/share/fonts/truetype/dejavu/DejaVuSans.ttf
                     /usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf)
set(COCOA_CJK_SOURCE /usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc)
set(COCOA_CJK_FACE "Noto Sans CJK SC")
set(COCOA_CJK_FONT ${CMAKE_BINARY_DIR}/fonts/NotoSansSC-Subset.ttf)
function(cocoa_cjk_font target)
  # Debian's own Python, which python3-fonttools installs into; looked for only by the builds
  # that make the font (the page's and the tests'), so that the game's alone needs no Python.
  find_program(COCOA_FONT_PYTHON python3 PATHS /usr/bin NO_DEFAULT_PATH REQUIRED)
  file(GLOB_RECURSE texts CONFIGURE_DEPENDS
       ${CMAKE_SOURCE_DIR}/assets/Data/*.xml ${CMAKE_SOURCE_DIR}/assets/UI/*.json
       ${CMAKE_SOURCE_DIR}/assets/Scenes/*.json ${CMAKE_SOURCE_DIR}/assets/Prefab/*.json)
  add_custom_command(
    OUTPUT ${COCOA_CJK_FONT}
    COMMAND ${COCOA_FONT_PYTHON} ${CMAKE_SOURCE_DIR}/tools/subset_font.py
            --assets ${CMAKE_SOURCE_DIR}/assets --main ${COCOA_MAIN_FONTS}
            --source ${COCOA_CJK_SOURCE} --face ${COCOA_CJK_FACE} --output ${COCOA_CJK_FONT}
    DEPENDS ${CMAKE_SOURCE_DIR}/tools/subset_font.py ${texts} ${COCOA_CJK_SOURCE}
    COMMENT "Cutting the Chinese font down to the game's texts"
    VERBATIM)
  add_custom_target(${target} ALL DEPENDS ${COCOA_CJK_FONT})
endfunction()
