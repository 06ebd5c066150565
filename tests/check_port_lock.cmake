# The tests that need the connection check's loopback port to themselves (one serves it, one
# starts the dev server on it, the others need nothing there) take turns with it.
set_tests_properties(
  Offline.TheMenuShowsTheErrorAndTryAgainAndKeepsPlayHidden
  Offline.AutoplaySaysTheCheckFailed
  SeededReplay.TheSameSeedAndAnswersGiveTheSameSeasonHoweverLateTheAnswersCome
  FileSafety.TheGameStartsOnAFolderWithADanglingSaveLinkOrAFolderForItsWal
  PROPERTIES RESOURCE_LOCK connection_check_port)
