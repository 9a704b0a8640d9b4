# The fuzz targets, one line each: game_fuzz_target(<name> <sources under fuzz/>).
# <name> is the FUZZ_TARGET(<name>) in the source, its seed corpus folder
# fuzz/corpus/<name>, and the folder tests/fuzz_regressions/inputs/<name> where
# the fuzz step keeps its crash inputs. The fuzz build makes one libFuzzer
# program per line; the regression suite replays them all.
game_fuzz_target(streams targets/StreamsFuzz.cpp)
game_fuzz_target(dispatcher targets/DispatcherFuzz.cpp)
game_fuzz_target(decoder targets/FrameDecoderFuzz.cpp)
game_fuzz_target(layout targets/LayoutFuzz.cpp)
game_fuzz_target(walkgrid targets/WalkGridFuzz.cpp)
game_fuzz_target(tmx targets/TmxFuzz.cpp)
game_fuzz_target(packs targets/PackFuzz.cpp)
game_fuzz_target(plist targets/PlistFuzz.cpp)
game_fuzz_target(settings targets/SettingsFuzz.cpp)
game_fuzz_target(zip targets/ZipFuzz.cpp)
game_fuzz_target(image targets/ImageFuzz.cpp)
game_fuzz_target(sheet targets/SheetFuzz.cpp)
game_fuzz_target(particle targets/ParticleFuzz.cpp)
game_fuzz_target(font targets/FontFuzz.cpp)
game_fuzz_target(webanswers targets/WebAnswersFuzz.cpp)
game_fuzz_target(manifest targets/ManifestFuzz.cpp)
game_fuzz_target(updateaddress targets/UpdateAddressFuzz.cpp)
game_fuzz_target(entryname targets/EntryNameFuzz.cpp)
game_fuzz_target(maplink targets/MapLinkFuzz.cpp)
game_fuzz_target(richtext targets/RichTextFuzz.cpp)
game_fuzz_target(tasktargets targets/TaskTargetsFuzz.cpp)
game_fuzz_target(guildrecords targets/GuildRecordsFuzz.cpp)
