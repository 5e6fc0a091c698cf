# SPDX-License-Identifier: MIT
# Compiles the locales the tests run in from the system's locale sources (the `locales`
# package) into a folder of the build, so that no test depends on the locales the machine has
# installed, and nothing of the system is changed. Tests point the program at them with
# LOCPATH.
#
#   cmake -DLOCALES_DIR=<folder> -P locales.cmake
file(MAKE_DIRECTORY ${LOCALES_DIR})
foreach(locale cs_CZ.ISO-8859-2 ru_RU.KOI8-R cs_CZ.UTF-8 vi_VN.CP1258 zh_HK.BIG5-HKSCS zh_CN.GBK
               zh_CN.GB18030 ja_JP.EUC-JP ko_KR.EUC-KR)
  string(REGEX MATCH "^[^.]+" source ${locale})
  string(REGEX REPLACE "^[^.]+\\." "" charmap ${locale})
  if(EXISTS ${LOCALES_DIR}/${locale}/LC_CTYPE)
    continue()
  endif()
  # A locale source that is not strictly ISO C makes localedef warn and exit with 1 while the
  # locale it wrote is whole; what counts is that the locale is there.
  execute_process(COMMAND localedef --no-archive -i ${source} -f ${charmap}
                          ${LOCALES_DIR}/${locale}
                  RESULT_VARIABLE status ERROR_VARIABLE errors)
  if(NOT EXISTS ${LOCALES_DIR}/${locale}/LC_CTYPE)
    message(FATAL_ERROR "localedef could not compile ${locale} (${status}): ${errors}")
  endif()
endforeach()
