# Writes assets.list in the folder ASSET_DIR: every file under it, one path a line,
# relative and with '/'. Packed assets (a phone's) cannot be listed; the index stands in.
if(NOT IS_DIRECTORY "${ASSET_DIR}")
  message(FATAL_ERROR "no asset folder at ${ASSET_DIR}")
endif()
file(GLOB_RECURSE files LIST_DIRECTORIES false RELATIVE "${ASSET_DIR}" "${ASSET_DIR}/*")
list(REMOVE_ITEM files assets.list)
list(SORT files)
list(JOIN files "\n" text)
file(WRITE "${ASSET_DIR}/assets.list" "${text}\n")
