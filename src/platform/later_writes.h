// Whole-file writes that the caller does not wait for: the autosave at every day's end. The
// bytes go to a writer of their own, which writes them as write_file_atomically does, one file
// after another, while the game goes on; flushing a save of a megabyte to the disk and renaming
// it takes milliseconds the day need not wait for.
//
// Every read and every write of a file through text_file waits first for the hand-overs of that
// file, so nobody sees an older file than the newest handed over, and a write made at once is
// never overtaken by an earlier one handed over. The program's end waits for all of them.
#pragma once

#include <cstdint>
#include <string>

#include "platform/text_file.h"

namespace tarvolin {

// Hands the bytes over and returns at once. A hand-over of the same file that has not begun
// yet is dropped for this one: only the newest bytes are written. Fails (the bytes are handed
// over all the same) when a write of this file handed over before failed and nobody was told.
// Where there is no writer to hand over to (the browser build) the bytes are written at once
// and the result is that write's.
FileStatus write_file_atomically_later(const std::string& path, std::string bytes);

// An empty string with the room of a hand-over already written, when there is one: a file of a
// megabyte a day made in fresh memory would cost the system a page at a time.
std::string later_write_buffer();

// Waits until every hand-over of `path` is written, and tells the failure of one since the
// last time it was told, if any.
FileStatus settle_writes(const std::string& path);

// Waits until every hand-over of `path` is written and tells nothing (the readers' wait).
void wait_for_writes(const std::string& path);

// Waits until every hand-over of every file is written.
void wait_for_all_writes();

// How many writes of `path` this program began, made at once or handed over: whoever keeps what
// he last wrote into a file can tell whether anyone wrote it since.
uint64_t writes_begun(const std::string& path);
// A write of `path` made at once begins (write_file_atomically calls it): it counts, and waits
// for the file's hand-overs, so none lands over it. The writer's own write of a hand-over
// neither counts again nor waits.
void begin_write(const std::string& path);

}  // namespace tarvolin
